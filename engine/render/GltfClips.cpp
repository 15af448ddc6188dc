/*
 * Turns the animations of a parsed glTF into clips whose curves find their node by a path of
 * names. ReadClips builds one clip per animation and hands each channel to ReadCurve, which checks
 * the keys, unpacks the values and mirrors them into game space. It needs the nodes with their
 * parents linked and free of loops, so ReadNodes must have run on the same ModelData. The first
 * bad channel stops the whole read with a message naming its clip.
 */
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#define TINYGLTF_NO_FS
#include "engine/render/GltfAccessors.h"
#include "engine/render/GltfReader.h"
#include "engine/render/GltfSpace.h"
#include "engine/scene/Log.h"

#include <cmath>
#include <fmt/format.h>
#include <tiny_gltf.h>

namespace engine::gltf {

namespace {

// The names from the model's top node down to `node`, as clips and Transform::Find take them.
std::string PathOf(const ModelData& data, int node) {
    // Walks the parent links upwards and puts each name in front, so Hand under Arm under Body
    // gives "Body/Arm/Hand". The walk ends only at a parent below 0; DepthWithinLimit has already
    // refused loops.
    std::string path = data.nodes[static_cast<size_t>(node)].name;
    for (int p = data.nodes[static_cast<size_t>(node)].parent; p >= 0;
         p = data.nodes[static_cast<size_t>(p)].parent) {
        path.insert(0, data.nodes[static_cast<size_t>(p)].name + "/");
    }
    return path;
}

// Equal neighbours pass, so two keys may share a time. The comparison is negated so that a NaN
// fails it, and once the order holds the front alone proves that no time is negative.
bool Ascending(const std::vector<float>& times) {
    for (size_t i = 1; i < times.size(); ++i) {
        if (!(times[i] >= times[i - 1])) {
            return false;
        }
    }
    return !times.empty() && times.front() >= 0;
}

Vec4 Converted(CurveProperty property, const float* v) {
    switch (property) {
    case CurveProperty::Translation:
        return Vec4(Mirror(Vec3(v[0], v[1], v[2])), 0);
    case CurveProperty::Rotation: {
        const Quat q = MirrorRotation(v[0], v[1], v[2], v[3]);
        const float length = glm::length(q);
        // A quaternion too short to normalise becomes no rotation instead of being divided by
        // almost zero.
        const Quat n = length > 1e-6f ? q / length : Quat(1, 0, 0, 0);
        return Vec4(n.x, n.y, n.z, n.w);
    }
    case CurveProperty::Scale:
        return Vec4(v[0], v[1], v[2], 0);
    }
    return Vec4(0);
}

std::optional<CurveProperty> PropertyOf(const std::string& path) {
    if (path == "translation") {
        return CurveProperty::Translation;
    }
    if (path == "rotation") {
        return CurveProperty::Rotation;
    }
    if (path == "scale") {
        return CurveProperty::Scale;
    }
    return std::nullopt; // morph weights are not played
}

bool ReadCurve(const tinygltf::Model& model, const tinygltf::Animation& anim,
               const tinygltf::AnimationChannel& channel, const ModelData& data,
               AnimationCurve& curve, std::string& error) {
    const auto property = PropertyOf(channel.target_path);
    // A skipped channel returns true with the curve empty; ReadClips tells it by the missing
    // times.
    if (!property) {
        return true;
    }
    if (channel.target_node < 0 || static_cast<size_t>(channel.target_node) >= data.nodes.size() ||
        channel.sampler < 0 || static_cast<size_t>(channel.sampler) >= anim.samplers.size()) {
        error = "a channel names a node or sampler that does not exist";
        return false;
    }
    const tinygltf::AnimationSampler& sampler = anim.samplers[static_cast<size_t>(channel.sampler)];
    const int components = *property == CurveProperty::Rotation ? 4 : 3;
    auto times = ReadFloats(model, sampler.input, 1, error);
    auto values = times ? ReadFloats(model, sampler.output, components, error) : std::nullopt;
    if (!times || !values || !Ascending(*times)) {
        error = times && values ? "key times are not ascending" : error;
        return false;
    }
    // Cubic keys hold (in-tangent, value, out-tangent); the values alone are played linearly.
    const bool cubic = sampler.interpolation == "CUBICSPLINE";
    const size_t stride = cubic ? 3 : 1;
    // Two cubic translation keys need 2 * 3 * 3 = 18 floats. The exact match keeps the indexing
    // below within bounds.
    if (values->size() != times->size() * stride * static_cast<size_t>(components)) {
        error = "a sampler's values do not match its keys";
        return false;
    }
    curve.path = PathOf(data, channel.target_node);
    curve.property = *property;
    curve.interpolation =
        sampler.interpolation == "STEP" ? CurveInterpolation::Step : CurveInterpolation::Linear;
    curve.times = std::move(*times);
    for (size_t k = 0; k < curve.times.size(); ++k) {
        // For cubic keys the middle of the three is taken: the value of translation key 1 starts
        // at (1 * 3 + 1) * 3 = 12.
        const size_t at = (k * stride + (cubic ? 1 : 0)) * static_cast<size_t>(components);
        curve.values.push_back(Converted(*property, &(*values)[at]));
    }
    return true;
}

} // namespace

bool ReadClips(const tinygltf::Model& model, ModelData& data, std::string& error) {
    for (size_t a = 0; a < model.animations.size(); ++a) {
        const tinygltf::Animation& anim = model.animations[a];
        AnimationClip clip;
        clip.name = anim.name.empty() ? fmt::format("Clip{}", a) : anim.name;
        for (const tinygltf::AnimationChannel& channel : anim.channels) {
            AnimationCurve curve;
            if (!ReadCurve(model, anim, channel, data, curve, error)) {
                error = fmt::format("clip '{}': {}", clip.name, error);
                return false;
            }
            if (!curve.times.empty()) {
                // The clip lasts as long as its latest curve: curves ending at 1.5 and 2.0 give
                // 2.0.
                clip.length = std::max(clip.length, curve.times.back());
                clip.curves.push_back(std::move(curve));
            }
        }
        data.clips.push_back(std::make_shared<const AnimationClip>(std::move(clip)));
    }
    return true;
}

} // namespace engine::gltf
