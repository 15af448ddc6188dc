/*
 * Builds a glTF 2.0 binary in memory from two parts that grow together: the public JSON and a
 * private byte buffer. Data is appended to the buffer, described by a buffer view and an accessor,
 * and known from then on by the accessor's index. Bytes() pads both parts and wraps them in the
 * GLB header and chunks; it works on copies, so the writer can still be filled afterwards.
 */
#include "GlbWriter.h"

#include <cstring>

namespace test {

namespace {

// Values per element, used to turn a value count into an element count: 12 floats of "VEC3" give
// 4. A type not named here counts as four values.
size_t Components(const std::string& type) {
    if (type == "SCALAR") {
        return 1;
    }
    if (type == "VEC2") {
        return 2;
    }
    if (type == "VEC3") {
        return 3;
    }
    if (type == "MAT4") {
        return 16;
    }
    return 4;
}

// Shifting writes the low byte first whatever the host's byte order, as GLB requires: 0x46546C67
// goes out as 67 6C 54 46.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
}

} // namespace

GlbWriter::GlbWriter() {
    json = {{"asset", {{"version", "2.0"}}},
            {"scene", 0},
            {"scenes", {{{"nodes", nlohmann::json::array()}}}},
            {"nodes", nlohmann::json::array()},
            {"meshes", nlohmann::json::array()},
            {"accessors", nlohmann::json::array()},
            {"bufferViews", nlohmann::json::array()},
            {"buffers", nlohmann::json::array()}};
}

int GlbWriter::AddView(const void* data, size_t bytes) {
    // Views start on a multiple of four, as 32-bit accessors need. After 5 bytes, three zeros are
    // added and the next view begins at 8.
    while (bin_.size() % 4 != 0) {
        bin_.push_back(0);
    }
    const size_t offset = bin_.size();
    bin_.resize(offset + bytes);
    std::memcpy(bin_.data() + offset, data, bytes);
    json["bufferViews"].push_back({{"buffer", 0}, {"byteOffset", offset}, {"byteLength", bytes}});
    return static_cast<int>(json["bufferViews"].size()) - 1;
}

int GlbWriter::AddAccessor(int view, int componentType, size_t count, const std::string& type,
                           bool normalized) {
    nlohmann::json a = {
        {"bufferView", view}, {"componentType", componentType}, {"count", count}, {"type", type}};
    if (normalized) {
        a["normalized"] = true;
    }
    json["accessors"].push_back(a);
    return static_cast<int>(json["accessors"].size()) - 1;
}

int GlbWriter::AddFloats(const std::vector<float>& values, const std::string& type) {
    const int view = AddView(values.data(), values.size() * sizeof(float));
    return AddAccessor(view, 5126, values.size() / Components(type), type, false);
}

int GlbWriter::AddUints(const std::vector<uint32_t>& values, const std::string& type) {
    const int view = AddView(values.data(), values.size() * sizeof(uint32_t));
    return AddAccessor(view, 5125, values.size() / Components(type), type, false);
}

int GlbWriter::AddBytes(const std::vector<uint8_t>& values, const std::string& type,
                        bool normalized) {
    const int view = AddView(values.data(), values.size());
    return AddAccessor(view, 5121, values.size() / Components(type), type, normalized);
}

int GlbWriter::AddMesh(const std::vector<float>& positions, const std::vector<uint32_t>& indices,
                       const std::vector<float>& colors) {
    // The braces evaluate from left to right, so a first mesh in a new writer gets accessor 0 for
    // positions, 1 for indices and 2 for colours.
    nlohmann::json primitive = {{"attributes", {{"POSITION", AddFloats(positions, "VEC3")}}},
                                {"indices", AddUints(indices, "SCALAR")}};
    if (!colors.empty()) {
        primitive["attributes"]["COLOR_0"] = AddFloats(colors, "VEC4");
    }
    json["meshes"].push_back({{"primitives", {primitive}}});
    return static_cast<int>(json["meshes"].size()) - 1;
}

int GlbWriter::AddNode(nlohmann::json node, int parent) {
    json["nodes"].push_back(std::move(node));
    const int index = static_cast<int>(json["nodes"].size()) - 1;
    // A negative parent makes the node a root of scene 0. Otherwise the parent must already have
    // been added; its "children" array appears with the first push.
    if (parent < 0) {
        json["scenes"][0]["nodes"].push_back(index);
    } else {
        json["nodes"][static_cast<size_t>(parent)]["children"].push_back(index);
    }
    return index;
}

std::vector<uint8_t> GlbWriter::Bytes() const {
    nlohmann::json j = json;
    std::vector<uint8_t> bin = bin_;
    while (bin.size() % 4 != 0) {
        bin.push_back(0);
    }
    // An entry the caller put into `json` is kept. The length is taken after the padding, so it
    // matches the chunk.
    if (j["buffers"].empty()) {
        j["buffers"] = {{{"byteLength", bin.size()}}};
    }
    std::string text = j.dump();
    // JSON is padded with spaces, which a parser skips, where zeros would break the text.
    while (text.size() % 4 != 0) {
        text.push_back(' ');
    }
    std::vector<uint8_t> out;
    Put32(out, 0x46546C67); // "glTF"
    Put32(out, 2);
    // The total covers the 12-byte header and 8 bytes before each chunk: 100 of text and 36 of
    // data give 164.
    Put32(out, static_cast<uint32_t>(12 + 8 + text.size() + 8 + bin.size()));
    Put32(out, static_cast<uint32_t>(text.size()));
    Put32(out, 0x4E4F534A); // JSON
    out.insert(out.end(), text.begin(), text.end());
    Put32(out, static_cast<uint32_t>(bin.size()));
    Put32(out, 0x004E4942); // BIN
    out.insert(out.end(), bin.begin(), bin.end());
    return out;
}

} // namespace test
