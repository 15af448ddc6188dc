/*
 * Builds a model's object tree in passes that must keep their order. MakeNode first creates the
 * objects from the roots down and notes each in objects_ under its node index. Only then are
 * renderers and colliders added, because a skin may name joints anywhere in the tree. The clips go
 * on the top object last. Parts that look alike share a material through materials_.
 */
#include "engine/render/ModelBuilder.h"

#include "engine/animation/Animation.h"
#include "engine/render/GpuMesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rehearsal.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

namespace engine {

namespace {

SceneObject& Holder() {
    static Ref<SceneObject> holder;
    // Made on first use, and again should the reference no longer hold an object.
    if (!holder) {
        SceneObject& made = World::Get().Create("Model templates");
        made.SetActive(false);
        World::Get().DontDestroyOnLoad(made);
        holder = made;
    }
    return *holder;
}

} // namespace

SceneObject& ModelBuilder::Build() {
    SceneObject& root = World::Get().Create(data_.name, &Holder().transform());
    root.SetLayer(data_.rootLayer);
    root.SetTag(data_.rootTag);
    // A node that no root leads to keeps its null here: it gets no renderer or collider, and a
    // skin that names it gets a null bone.
    objects_.assign(data_.nodes.size(), nullptr);
    for (int index : data_.roots) {
        MakeNode(index, root.transform());
    }
    for (size_t i = 0; i < data_.nodes.size(); ++i) {
        if (objects_[i]) {
            AddRenderers(data_.nodes[i], *objects_[i]);
            AddCollider(data_.nodes[i], *objects_[i]);
        }
    }
    if (!data_.clips.empty()) {
        Animation& animation = root.AddComponent<Animation>();
        for (const std::shared_ptr<const AnimationClip>& clip : data_.clips) {
            if (!animation.AddClip(clip)) {
                Log::Warning("Model: '{}' clip '{}' cannot be played", data_.name, clip->name);
            }
        }
    }
    return root;
}

// Makes the node before its children, who need its transform as their parent. The child lists must
// form a tree, since a cycle would recurse without end.
SceneObject& ModelBuilder::MakeNode(int index, Transform& parent) {
    const ModelNode& node = data_.nodes[static_cast<size_t>(index)];
    SceneObject& object = World::Get().Create(node.name, &parent);
    object.transform().SetLocalPositionAndRotation(node.position, node.rotation);
    object.transform().SetLocalScale(node.scale);
    object.SetLayer(node.layer);
    object.SetTag(node.tag);
    objects_[static_cast<size_t>(index)] = &object;
    for (int child : node.children) {
        MakeNode(child, object.transform());
    }
    return object;
}

// Materials match on the same texture object, rim and outline. Two nodes with one texture but rims
// of 0.25 and 0.5 get two materials, numbered 0 and 1 after the model's name.
std::shared_ptr<Material> ModelBuilder::MaterialFor(const ModelNode& node, const ModelPart& part) {
    for (const auto& m : materials_) {
        if (m->texture == part.texture && m->rim == node.rim && m->outline == node.outline) {
            return m;
        }
    }
    auto m = std::make_shared<Material>();
    m->name = fmt::format("{} {}", data_.name, materials_.size());
    m->texture = part.texture;
    m->rim = node.rim;
    m->outline = node.outline;
    materials_.push_back(m);
    return m;
}

void ModelBuilder::AddRenderers(const ModelNode& node, SceneObject& object) {
    if (node.mesh < 0 || !node.render) {
        return;
    }
    const ModelMesh& mesh = data_.meshes[static_cast<size_t>(node.mesh)];
    // A node "Body" with three parts draws the first itself and the others from children "Body.1"
    // and "Body.2".
    for (size_t p = 0; p < mesh.parts.size(); ++p) {
        // Parts after the first, of other textures, hang below the node.
        SceneObject& holder =
            p == 0 ? object
                   : World::Get().Create(fmt::format("{}.{}", node.name, p), &object.transform());
        holder.SetLayer(node.layer);
        MeshRenderer* renderer = nullptr;
        if (node.skin >= 0) {
            const ModelSkin& skin = data_.skins[static_cast<size_t>(node.skin)];
            auto& skinned = holder.AddComponent<SkinnedMeshRenderer>();
            for (int joint : skin.joints) {
                // A missing joint still takes its place as null, because vertices and inverseBind
                // go by position in this list.
                skinned.bones.emplace_back(objects_[static_cast<size_t>(joint)]
                                               ? &objects_[static_cast<size_t>(joint)]->transform()
                                               : nullptr);
            }
            skinned.inverseBind = skin.inverseBind;
            // Without a named skeleton the first joint serves as root, so such a skin must have at
            // least one joint.
            const int top = skin.skeleton >= 0 ? skin.skeleton : skin.joints.front();
            if (SceneObject* o = objects_[static_cast<size_t>(top)]) {
                skinned.rootBone = o->transform();
            }
            renderer = &skinned;
        } else {
            renderer = &holder.AddComponent<MeshRenderer>();
        }
        renderer->mesh = mesh.parts[p].mesh;
        renderer->material = MaterialFor(node, mesh.parts[p]);
        // Like its textures, a drawn mesh is uploaded as its model loads rather than when a run
        // first sees it.
        if (renderer->mesh) {
            gpu::Prepare(*renderer->mesh);
        }
        // Rehearsal draws with a single instance transform and passes no bones, so skinned parts
        // are not queued.
        if (node.skin < 0) {
            Rehearsal::Add(renderer->mesh, renderer->material);
        }
    }
}

// Works from the node's mesh even when `render` is off, so an undrawn node can still collide.
void ModelBuilder::AddCollider(const ModelNode& node, SceneObject& object) {
    const ModelMesh* mesh =
        node.mesh >= 0 ? &data_.meshes[static_cast<size_t>(node.mesh)] : nullptr;
    if (node.collider == ModelCollider::Mesh) {
        if (!mesh || mesh->collision->indices.empty()) {
            Log::Warning("Model: '{}' node '{}' wants a mesh collider but has no mesh", data_.name,
                         node.name);
            return;
        }
        object.AddComponent<MeshCollider>().mesh = mesh->collision;
        return;
    }
    if (node.collider != ModelCollider::Box) {
        return;
    }
    if (!node.boxSize && !mesh) {
        Log::Warning("Model: '{}' node '{}' wants a box collider but has no size", data_.name,
                     node.name);
        return;
    }
    auto& box = object.AddComponent<BoxCollider>();
    // Size and centre fall back separately. A given size without a centre is placed at the centre
    // of the mesh's bounds, or at the node's origin when there is no mesh.
    box.size = node.boxSize ? *node.boxSize : mesh->bounds.Size();
    box.center = node.boxCenter ? *node.boxCenter : (mesh ? mesh->bounds.center : Vec3(0));
}

} // namespace engine
