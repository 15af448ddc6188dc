/*
 * Copies glTF accessors out of a loaded model into flat arrays of floats or whole numbers.
 * ReadFloats() and ReadUints() both go through Locate(), which checks the chain from accessor to
 * buffer view to buffer and hands back a View of the bytes; they then walk it by its stride and
 * convert each component. A failure gives nullopt and a message in error. The macros must stand
 * before tiny_gltf.h, as they switch off its image and file support.
 */
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#define TINYGLTF_NO_FS
#include "engine/render/GltfAccessors.h"

#include <cstring>
#include <fmt/format.h>
#include <tiny_gltf.h>

namespace engine::gltf {

namespace {

// More elements than any model of the game has; a larger count is taken as hostile.
constexpr uint64_t kMaxElements = 1u << 24;

// Borrows the model's bytes, so it must not outlive the model or a change to its buffer. The
// stride counts bytes from one element's start to the next. Locate() never returns one with a
// count of 0.
struct View {
    const uint8_t* data = nullptr;
    size_t count = 0;
    size_t stride = 0;
    int componentType = 0;
    bool normalized = false;
};

// Bytes per component; 0 marks a type that Locate() refuses, doubles among them.
int ComponentSize(int type) {
    switch (type) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return 1;
    case TINYGLTF_COMPONENT_TYPE_SHORT:
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return 2;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
        return 4;
    default:
        return 0;
    }
}

// Locate() compares these counts and not the types, so a request for 4 components accepts a VEC4
// as well as a MAT2. Unknown types give 0.
int ComponentsOf(int type) {
    switch (type) {
    case TINYGLTF_TYPE_SCALAR:
        return 1;
    case TINYGLTF_TYPE_VEC2:
        return 2;
    case TINYGLTF_TYPE_VEC3:
        return 3;
    case TINYGLTF_TYPE_VEC4:
    case TINYGLTF_TYPE_MAT2:
        return 4;
    case TINYGLTF_TYPE_MAT3:
        return 9;
    case TINYGLTF_TYPE_MAT4:
        return 16;
    default:
        return 0;
    }
}

std::optional<View> Locate(const tinygltf::Model& m, int index, int components,
                           std::string& error) {
    if (index < 0 || static_cast<size_t>(index) >= m.accessors.size()) {
        error = fmt::format("accessor {} does not exist", index);
        return std::nullopt;
    }
    const tinygltf::Accessor& a = m.accessors[static_cast<size_t>(index)];
    const int size = ComponentSize(a.componentType);
    // A sparse accessor replaces some elements with values stored elsewhere, which a single
    // pointer and stride cannot describe.
    if (a.sparse.isSparse || size == 0 || ComponentsOf(a.type) != components) {
        error = fmt::format("accessor {} has an unsupported type or shape", index);
        return std::nullopt;
    }
    if (a.bufferView < 0 || static_cast<size_t>(a.bufferView) >= m.bufferViews.size()) {
        error = fmt::format("accessor {} names no buffer view", index);
        return std::nullopt;
    }
    const tinygltf::BufferView& v = m.bufferViews[static_cast<size_t>(a.bufferView)];
    if (v.buffer < 0 || static_cast<size_t>(v.buffer) >= m.buffers.size()) {
        error = fmt::format("buffer view {} names no buffer", a.bufferView);
        return std::nullopt;
    }
    const std::vector<unsigned char>& bytes = m.buffers[static_cast<size_t>(v.buffer)].data;
    const uint64_t element = static_cast<uint64_t>(size) * static_cast<uint64_t>(components);
    // A stride of 0 means tightly packed: a VEC3 of floats then steps by 12 bytes.
    const uint64_t stride = v.byteStride != 0 ? v.byteStride : element;
    const uint64_t count = a.count;
    const uint64_t viewEnd = static_cast<uint64_t>(v.byteOffset) + v.byteLength;
    const uint64_t start = static_cast<uint64_t>(v.byteOffset) + a.byteOffset;
    // A count of 0 is refused first, since count - 1 would wrap. The last element needs its own
    // bytes but no padding after it: three elements of 12 bytes at a stride of 16 take 2 * 16 + 12
    // = 44 bytes, not 48.
    if (count == 0 || count > kMaxElements || stride < element || viewEnd > bytes.size() ||
        start + stride * (count - 1) + element > viewEnd) {
        error = fmt::format("accessor {} reaches outside its buffer", index);
        return std::nullopt;
    }
    return View{bytes.data() + start, static_cast<size_t>(count), static_cast<size_t>(stride),
                a.componentType, a.normalized};
}

template <class T> T Load(const uint8_t* p) {
    T value;
    // Copied because the address may not be aligned for T, which a cast pointer would require.
    std::memcpy(&value, p, sizeof(T));
    return value;
}

// Normalized integers map to 0..1 when unsigned and to -1..1 when signed; others keep their value.
// The type must be one that ComponentSize() knows, or the result is 0.
float AsFloat(const uint8_t* p, int type, bool normalized) {
    switch (type) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
        return Load<float>(p);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return normalized ? p[0] / 255.0f : p[0];
    case TINYGLTF_COMPONENT_TYPE_BYTE: {
        const auto v = static_cast<float>(Load<int8_t>(p));
        // The lowest value lies one step beyond the range: -128 / 127 is about -1.008, so it is
        // clamped to -1. Shorts do the same with -32768.
        return normalized ? std::max(v / 127.0f, -1.0f) : v;
    }
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return normalized ? Load<uint16_t>(p) / 65535.0f : Load<uint16_t>(p);
    case TINYGLTF_COMPONENT_TYPE_SHORT: {
        const auto v = static_cast<float>(Load<int16_t>(p));
        return normalized ? std::max(v / 32767.0f, -1.0f) : v;
    }
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        // The normalized flag has no effect here, and values above 2^24 may be rounded, as a float
        // has 24 bits of precision.
        return static_cast<float>(Load<uint32_t>(p));
    default:
        return 0;
    }
}

} // namespace

std::optional<std::vector<float>> ReadFloats(const tinygltf::Model& model, int accessor,
                                             int components, std::string& error) {
    const auto view = Locate(model, accessor, components, error);
    if (!view) {
        return std::nullopt;
    }
    const int size = ComponentSize(view->componentType);
    // Locate() has capped the count and matched the components, at most 16, so the product stays
    // bounded.
    std::vector<float> out(view->count * static_cast<size_t>(components));
    for (size_t i = 0; i < view->count; ++i) {
        const uint8_t* element = view->data + i * view->stride;
        for (int c = 0; c < components; ++c) {
            const float v = AsFloat(element + c * size, view->componentType, view->normalized);
            // Elements lie back to back whatever the source stride: component 1 of element 2 in a
            // VEC3 goes to 2 * 3 + 1 = 7. NaN and infinity become 0, so callers receive finite
            // numbers only.
            out[i * static_cast<size_t>(components) + static_cast<size_t>(c)] =
                std::isfinite(v) ? v : 0.0f;
        }
    }
    return out;
}

std::optional<std::vector<uint32_t>> ReadUints(const tinygltf::Model& model, int accessor,
                                               int components, std::string& error) {
    const auto view = Locate(model, accessor, components, error);
    if (!view) {
        return std::nullopt;
    }
    const int type = view->componentType;
    // Signed and float components are refused rather than converted, so a negative number cannot
    // turn into a huge index.
    if (type != TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE &&
        type != TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT &&
        type != TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT) {
        error = fmt::format("accessor {} holds no whole numbers", accessor);
        return std::nullopt;
    }
    const int size = ComponentSize(type);
    std::vector<uint32_t> out(view->count * static_cast<size_t>(components));
    for (size_t i = 0; i < view->count; ++i) {
        const uint8_t* element = view->data + i * view->stride;
        for (int c = 0; c < components; ++c) {
            const uint8_t* p = element + c * size;
            // After the test above the size alone tells the three types apart. Values are taken
            // raw, even if the accessor is marked normalized.
            const uint32_t v = size == 1 ? p[0] : size == 2 ? Load<uint16_t>(p) : Load<uint32_t>(p);
            out[i * static_cast<size_t>(components) + static_cast<size_t>(c)] = v;
        }
    }
    return out;
}

// The count as the model declares it, without the checks of Locate(); a read may still fail. An
// accessor that does not exist gives 0.
size_t ElementCount(const tinygltf::Model& model, int accessor) {
    if (accessor < 0 || static_cast<size_t>(accessor) >= model.accessors.size()) {
        return 0;
    }
    return model.accessors[static_cast<size_t>(accessor)].count;
}

// Lets a caller learn the shape before reading, for instance 3 or 4 components, since the readers
// refuse a number that does not match. 0 stands for a missing accessor or an unknown type.
int ComponentCount(const tinygltf::Model& model, int accessor) {
    if (accessor < 0 || static_cast<size_t>(accessor) >= model.accessors.size()) {
        return 0;
    }
    return ComponentsOf(model.accessors[static_cast<size_t>(accessor)].type);
}

} // namespace engine::gltf
