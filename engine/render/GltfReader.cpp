/*
 * Reads a .glb held in memory into ModelData, or returns null with a message. Parse runs the glTF
 * parser, which hands pictures to DecodeImage, and ReadGlb then passes the parsed model and the
 * textures through the mesh, node, skin and clip readers.
 */
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#define TINYGLTF_NO_FS
#include "engine/render/GltfReader.h"

#include <fmt/format.h>
#include <tiny_gltf.h>

namespace engine::gltf {

namespace {

// A .glb larger than this is refused before parsing.
constexpr size_t kMaxFileBytes = 256u << 20;

using Images = std::vector<std::shared_ptr<Texture>>;

// Pictures are decoded here rather than by the parser, with our own limits; one that fails
// leaves its slot empty and the mesh untextured.
bool DecodeImage(tinygltf::Image* /*image*/, const int index, std::string* /*err*/,
                 std::string* warn, int, int, const unsigned char* bytes, int size, void* user) {
    // The pointer is the Images that Parse gave to SetImageLoader. Every path here returns true,
    // so that a bad picture does not end the parse.
    auto& images = *static_cast<Images*>(user);
    if (index < 0 || size <= 0) {
        return true;
    }
    if (images.size() <= static_cast<size_t>(index)) {
        images.resize(static_cast<size_t>(index) + 1);
    }
    images[static_cast<size_t>(index)] = Texture::Decode(std::vector<uint8_t>(bytes, bytes + size));
    if (!images[static_cast<size_t>(index)] && warn) {
        *warn += fmt::format("image {} cannot be decoded; ", index);
    }
    return true;
}

bool Parse(const std::vector<uint8_t>& bytes, tinygltf::Model& model, Images& images,
           std::string& error) {
    // The limit of 268435456 bytes also keeps the size within the unsigned int that the parser
    // takes below.
    if (bytes.size() > kMaxFileBytes) {
        error = "the file is too large";
        return false;
    }
    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(DecodeImage, &images);
    std::string warning;
    try {
        if (!parser.LoadBinaryFromMemory(&model, &error, &warning, bytes.data(),
                                         static_cast<unsigned int>(bytes.size()))) {
            if (error.empty()) {
                error = "not a glTF binary";
            }
            return false;
        }
    } catch (const std::exception& e) {
        error = fmt::format("unreadable: {}", e.what());
        return false;
    }
    // Leaves one slot for each glTF image, null where nothing was decoded, so that an image number
    // fits both lists.
    images.resize(model.images.size());
    return true;
}

} // namespace

std::shared_ptr<ModelData> ReadGlb(const std::vector<uint8_t>& bytes, std::string_view name,
                                   std::string& error) {
    tinygltf::Model model;
    Images images;
    if (!Parse(bytes, model, images, error)) {
        return nullptr;
    }
    auto data = std::make_shared<ModelData>();
    data->name = std::string(name);
    try {
        // The order matters: nodes check their mesh numbers against the meshes read, skins need
        // nodes and meshes, and clips need node names and parents. A failure drops the half-filled
        // data.
        if (!ReadMeshes(model, images, *data, error) || !ReadNodes(model, *data, error) ||
            !ReadSkins(model, *data, error) || !ReadClips(model, *data, error)) {
            return nullptr;
        }
    } catch (const std::exception& e) {
        error = fmt::format("unreadable: {}", e.what());
        return nullptr;
    }
    return data;
}

} // namespace engine::gltf
