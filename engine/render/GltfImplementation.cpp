// The glTF parser's implementation, compiled once. No file system and no image decoding of its
// own: a .glb carries its buffers and the loader decodes pictures itself.
#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#define TINYGLTF_NO_FS
#include <fstream> // the header writes files without including it
#include <tiny_gltf.h>
