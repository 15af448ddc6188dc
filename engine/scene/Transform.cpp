/*
 * Keeps position, rotation and scale relative to the parent and derives world values by walking up
 * the parent chain. Setters end in MarkMoved, which flags the cached matrix here and below;
 * LocalToWorld rebuilds it on the next read, parents first. World-space setters convert into the
 * parent's space and store local values. A link is held twice, as parent_ and in the parent's
 * children_, so SetParent and Detach change both sides together.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Transform::~Transform() {
    Detach();
}

Vec3 Transform::LocalEulerAngles() const {
    return engine::EulerAngles(localRotation_);
}

void Transform::SetLocalPosition(const Vec3& p) {
    localPosition_ = p;
    MarkMoved();
}

void Transform::SetLocalRotation(const Quat& r) {
    // Normalised on the way in: products of many quaternions drift from unit length, and a
    // non-unit one would distort the matrix.
    localRotation_ = glm::normalize(r);
    MarkMoved();
}

void Transform::SetLocalScale(const Vec3& s) {
    localScale_ = s;
    MarkMoved();
}

void Transform::SetLocalEulerAngles(const Vec3& degrees) {
    SetLocalRotation(Euler(degrees));
}

void Transform::SetLocalPositionAndRotation(const Vec3& p, const Quat& r) {
    localPosition_ = p;
    localRotation_ = glm::normalize(r);
    MarkMoved();
}

Vec3 Transform::Position() const {
    return Vec3(LocalToWorld()[3]);
}

Quat Transform::Rotation() const {
    Quat r = localRotation_;
    for (const Transform* p = parent_; p; p = p->parent_) {
        // Ancestors multiply from the left, so the innermost rotation is applied first.
        r = p->localRotation_ * r;
    }
    return r;
}

Vec3 Transform::EulerAngles() const {
    return engine::EulerAngles(Rotation());
}

Vec3 Transform::LossyScale() const {
    Vec3 s = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_) {
        // Multiplied per axis without regard to rotations between the levels, so below a rotated,
        // unevenly scaled parent this only approximates the matrix's scale.
        s *= p->localScale_;
    }
    return s;
}

void Transform::SetPosition(const Vec3& p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const Quat& r) {
    // Solves world = parentWorld * local for local; scale plays no part.
    SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * r : r);
}

void Transform::SetEulerAngles(const Vec3& degrees) {
    SetRotation(Euler(degrees));
}

void Transform::SetPositionAndRotation(const Vec3& p, const Quat& r) {
    if (parent_) {
        localPosition_ = parent_->InverseTransformPoint(p);
        localRotation_ = glm::normalize(glm::inverse(parent_->Rotation()) * r);
    } else {
        localPosition_ = p;
        localRotation_ = glm::normalize(r);
    }
    MarkMoved();
}

Vec3 Transform::Forward() const {
    return Rotation() * axis::kForward;
}
Vec3 Transform::Right() const {
    return Rotation() * axis::kRight;
}
Vec3 Transform::Up() const {
    return Rotation() * axis::kUp;
}

void Transform::Translate(const Vec3& delta, Space space) {
    // A Self delta is rotated but not scaled: (1, 0, 0) moves one world unit along the object's
    // own x axis even at scale 5.
    SetPosition(Position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vec3& eulerDegrees, Space space) {
    const Quat q = Euler(eulerDegrees);
    if (space == Space::Self) {
        // Multiplying q on the right turns about the object's own axes; on the left, as below,
        // about the world's.
        SetLocalRotation(localRotation_ * q);
    } else {
        const Quat world = Rotation();
        SetRotation(q * world);
    }
}

void Transform::RotateAround(const Vec3& point, const Vec3& axisDir, float degrees) {
    const Quat q = AngleAxis(degrees, axisDir);
    // Turns the offset from the pivot and the object by the same q. With point (1, 0, 0), position
    // (3, 0, 0) and 180 degrees about y, the offset (2, 0, 0) becomes (-2, 0, 0) and the position
    // (-1, 0, 0).
    SetPositionAndRotation(point + q * (Position() - point), q * Rotation());
}

void Transform::LookAt(const Vec3& target, const Vec3& up) {
    SetRotation(LookRotation(target - Position(), up));
}

Vec3 Transform::TransformPoint(const Vec3& p) const {
    return Vec3(LocalToWorld() * Vec4(p, 1));
}

Vec3 Transform::InverseTransformPoint(const Vec3& p) const {
    return Vec3(WorldToLocal() * Vec4(p, 1));
}

Vec3 Transform::TransformDirection(const Vec3& d) const {
    return Rotation() * d;
}

Vec3 Transform::InverseTransformDirection(const Vec3& d) const {
    return glm::inverse(Rotation()) * d;
}

Vec3 Transform::TransformVector(const Vec3& v) const {
    return Vec3(LocalToWorld() * Vec4(v, 0));
}

const Mat4& Transform::LocalToWorld() const {
    if (dirty_) {
        // Scale applies first, then rotation, then translation: with no rotation, scale 2 and
        // position (5, 0, 0), the local point (1, 0, 0) lands at (7, 0, 0).
        Mat4 local = glm::translate(Mat4(1), localPosition_) * glm::mat4_cast(localRotation_);
        local = glm::scale(local, localScale_);
        localToWorld_ = parent_ ? parent_->LocalToWorld() * local : local;
        dirty_ = false;
    }
    return localToWorld_;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Going under itself or one of its own descendants would close a loop, and the walks up
    // parent_ would not end.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) {
        return;
    }
    // Read before Detach, because they depend on the old chain of parents.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = LossyScale();
    Detach();
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
    }
    if (worldPositionStays) {
        const Vec3 parentScale = parent_ ? parent_->LossyScale() : Vec3(1);
        // Undoes the new parent's scale per axis: world 6 under parent -2 gives 6 / 2 * -1 = -3,
        // and -3 * -2 is 6 again. The floor avoids dividing by zero; a parent axis of 0 has sign 0
        // and gives a local 0.
        localScale_ =
            scale / glm::max(glm::abs(parentScale), Vec3(1e-12f)) * glm::sign(parentScale);
        SetPositionAndRotation(position, rotation);
    } else {
        MarkMoved();
    }
    owner_->OnParentChanged();
}

void Transform::Detach() {
    if (!parent_) {
        return;
    }
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent_) {
        t = t->parent_;
    }
    return t;
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &other) {
            return true;
        }
    }
    return false;
}

size_t Transform::SiblingIndex() const {
    if (!parent_) {
        return 0;
    }
    const auto& s = parent_->children_;
    return static_cast<size_t>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(size_t index) {
    if (!parent_) {
        return;
    }
    auto& s = parent_->children_;
    // Taken out first, so the index counts the remaining siblings: in A, B, C, moving A to 2
    // leaves B, C and then gives B, C, A. Larger indices are cut to the end.
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    s.insert(s.begin() + static_cast<ptrdiff_t>(std::min(index, s.size())), this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(SIZE_MAX);
}

Transform* Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->object().Name() == head) {
            if (slash == std::string_view::npos) {
                return child;
            }
            // A failed search below one match goes on to the next sibling of the same name, so
            // "Body/Head" finds a Head under the second Body if the first has none.
            if (Transform* found = child->Find(path.substr(slash + 1))) {
                return found;
            }
        }
    }
    return nullptr;
}

Transform* Transform::FindDeep(std::string_view name) const {
    for (Transform* child : children_) {
        if (child->object().Name() == name) {
            return child;
        }
        // Depth first: a match deep under the first child wins over the second child itself.
        if (Transform* found = child->FindDeep(name)) {
            return found;
        }
    }
    return nullptr;
}

void Transform::MarkMoved() {
    // Nothing reads a descendant's matrix before its ancestor's, so below a transform that is still
    // marked every descendant is marked too.
    if (dirty_) {
        return;
    }
    dirty_ = true;
    // Counts only the step from clean to marked, so several changes between two matrix reads count
    // once.
    ++changeCount_;
    for (Transform* child : children_) {
        child->MarkMoved();
    }
}

} // namespace engine
