#pragma once
// Writes small glTF binaries for tests: accessors over one buffer, and the JSON for the rest.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace test {

class GlbWriter {
public:
    GlbWriter();

    // An accessor over new bytes of floats; `type` is "SCALAR", "VEC3", ...
    int AddFloats(const std::vector<float>& values, const std::string& type);
    int AddUints(const std::vector<uint32_t>& values, const std::string& type);
    int AddBytes(const std::vector<uint8_t>& values, const std::string& type, bool normalized);
    // A triangle mesh with positions, optional colours and indices; returns the mesh index.
    int AddMesh(const std::vector<float>& positions, const std::vector<uint32_t>& indices,
                const std::vector<float>& colors = {});
    int AddNode(nlohmann::json node, int parent = -1);

    std::vector<uint8_t> Bytes() const;

    nlohmann::json json;

private:
    int AddView(const void* data, size_t bytes);
    int AddAccessor(int view, int componentType, size_t count, const std::string& type,
                    bool normalized);

    std::vector<uint8_t> bin_;
};

} // namespace test
