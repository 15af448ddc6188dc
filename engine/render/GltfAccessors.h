#pragma once
// Checked reads of glTF accessors: every index, count, stride and byte range is checked against
// the file before a byte is touched. Values come out as floats (normalised integers scaled to
// 0..1 or -1..1) or as whole numbers.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tinygltf {
class Model;
}

namespace engine::gltf {

// An accessor's values, `components` to an element; empty with `error` set when the accessor is
// missing, out of range or of another shape.
std::optional<std::vector<float>> ReadFloats(const tinygltf::Model& model, int accessor,
                                             int components, std::string& error);
std::optional<std::vector<uint32_t>> ReadUints(const tinygltf::Model& model, int accessor,
                                               int components, std::string& error);
// The number of elements, or 0 for a bad accessor index.
size_t ElementCount(const tinygltf::Model& model, int accessor);
// Components of an element (3 for a VEC3), or 0 for a bad accessor index.
int ComponentCount(const tinygltf::Model& model, int accessor);

} // namespace engine::gltf
