#pragma once
// Position, rotation and scale of a scene object, and its place in the hierarchy. The world matrix
// is computed when asked for; a change marks the transform and everything below it as moved.
#include "engine/math/Math.h"
#include "engine/scene/Tracked.h"

#include <string_view>
#include <vector>

namespace engine {

class SceneObject;

enum class Space { Self, World };

class Transform final : public Tracked {
public:
    explicit Transform(SceneObject& owner)
        : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;
    ~Transform() override;

    SceneObject& object() const { return *owner_; }

    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalScale() const { return localScale_; }
    Vec3 LocalEulerAngles() const;
    void SetLocalPosition(const Vec3& p);
    void SetLocalRotation(const Quat& r);
    void SetLocalScale(const Vec3& s);
    void SetLocalEulerAngles(const Vec3& degrees);
    void SetLocalPositionAndRotation(const Vec3& p, const Quat& r);

    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 EulerAngles() const;
    Vec3 LossyScale() const;
    void SetPosition(const Vec3& p);
    void SetRotation(const Quat& r);
    void SetEulerAngles(const Vec3& degrees);
    void SetPositionAndRotation(const Vec3& p, const Quat& r);

    Vec3 Forward() const;
    Vec3 Right() const;
    Vec3 Up() const;

    void Translate(const Vec3& delta, Space space = Space::Self);
    void Rotate(const Vec3& eulerDegrees, Space space = Space::Self);
    void RotateAround(const Vec3& point, const Vec3& axis, float degrees);
    void LookAt(const Vec3& target, const Vec3& up = axis::kUp);

    Vec3 TransformPoint(const Vec3& p) const;
    Vec3 InverseTransformPoint(const Vec3& p) const;
    Vec3 TransformDirection(const Vec3& d) const; // rotation only
    Vec3 InverseTransformDirection(const Vec3& d) const;
    Vec3 TransformVector(const Vec3& v) const; // rotation and scale

    const Mat4& LocalToWorld() const;
    Mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }

    Transform* Parent() const { return parent_; }
    // Puts this transform under `parent` (or at the root for null); with `worldPositionStays` it
    // keeps its place in the world, otherwise its local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& Children() const { return children_; }
    size_t ChildCount() const { return children_.size(); }
    Transform& Child(size_t index) const { return *children_.at(index); }
    Transform* Root();
    bool IsChildOf(const Transform& other) const; // true for itself too
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsLastSibling();
    // A descendant by a path of names separated by '/', such as "Body/Head".
    Transform* Find(std::string_view path) const;
    // The first descendant of that name, at any depth.
    Transform* FindDeep(std::string_view name) const;

    // Grows whenever the world matrix may have changed; colliders and renderers compare it.
    uint64_t ChangeCount() const { return changeCount_; }

private:
    friend class World;

    void MarkMoved();
    // Leaves the parent without any notification; for destruction only.
    void Detach();

    SceneObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
    mutable Mat4 localToWorld_{1};
    mutable bool dirty_ = true;
    uint64_t changeCount_ = 1;
};

} // namespace engine
