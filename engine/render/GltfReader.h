#pragma once
// Turns .glb bytes into ModelData in game space. Each part checks what it reads against the file
// and fails with a message instead of reading out of range.
#include "engine/render/ModelData.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tinygltf {
class Model;
}

namespace engine::gltf {

std::shared_ptr<ModelData> ReadGlb(const std::vector<uint8_t>& bytes, std::string_view name,
                                   std::string& error);

// `images` holds the decoded picture of each glTF image, null where there is none.
bool ReadMeshes(const tinygltf::Model& model, const std::vector<std::shared_ptr<Texture>>& images,
                ModelData& data, std::string& error);
bool ReadNodes(const tinygltf::Model& model, ModelData& data, std::string& error);
bool ReadSkins(const tinygltf::Model& model, ModelData& data, std::string& error);
bool ReadClips(const tinygltf::Model& model, ModelData& data, std::string& error);

} // namespace engine::gltf
