#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {

// Until the renderer owns GPU objects there is nothing to free.
Mesh::~Mesh() = default;
Texture::~Texture() = default;

} // namespace engine
