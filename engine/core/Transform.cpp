/*
 * Keeps each object's placement and its position in the hierarchy. Local values are the truth:
 * setters write them and mark the subtree dirty, and world getters call UpdateWorld, which
 * rebuilds the caches from the parent chain on demand. World setters convert to local values
 * through the parent first. A transform is listed either in its parent's children or, as a root,
 * in its scene's roots, and SetParent keeps those lists and parent_ in step.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/World.h"

namespace engine {

ENGINE_REGISTER(Transform, "Transform") {}

// The early return relies on a rule: below a dirty transform everything is dirty. UpdateWorld
// keeps it by cleaning the parent before the child.
void Transform::MarkDirty() {
    hasChanged = true;
    if (dirty_) return;  // a dirty transform's children are dirty already
    dirty_ = true;
    for (Transform* c : children_) c->MarkDirty();
}

// Climbs only as far as the first clean ancestor, then fills the caches on the way back down.
void Transform::UpdateWorld() const {
    if (!dirty_) return;
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    if (parent_) {
        parent_->UpdateWorld();
        localToWorld_ = parent_->localToWorld_ * local;
        // Rotation is combined from quaternions, not read from the matrix, which also holds scale;
        // normalizing stops rounding errors from building up down the chain.
        worldRotation_ = (parent_->worldRotation_ * localRotation_).normalized();
        worldPosition_ = parent_->localToWorld_.MultiplyPoint3x4(localPosition_);
    } else {
        localToWorld_ = local;
        worldRotation_ = localRotation_;
        worldPosition_ = localPosition_;
    }
    dirty_ = false;
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    MarkDirty();
}
void Transform::SetLocalRotation(Quaternion q) {
    localRotation_ = q.normalized();
    MarkDirty();
}
void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    MarkDirty();
}

Vector3 Transform::position() const {
    UpdateWorld();
    return worldPosition_;
}
Quaternion Transform::rotation() const {
    UpdateWorld();
    return worldRotation_;
}
Vector3 Transform::lossyScale() const {
    UpdateWorld();
    return localToWorld_.lossyScale();
}
const Matrix4x4& Transform::localToWorldMatrix() const {
    UpdateWorld();
    return localToWorld_;
}

// Converts the world point into the parent's space, because only local values are stored.
void Transform::SetPosition(Vector3 p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}
// World rotation is parent * local, so local is the parent's inverse * world.
void Transform::SetRotation(Quaternion q) {
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}
void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    SetPosition(p);
    SetRotation(q);
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }

// In Self space the delta follows the object's own axes but ignores its scale.
void Transform::Translate(Vector3 delta, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

// Multiplying on the right turns about the object's own axes, on the left about the world's;
// swapping the order swaps the meaning. The axis and angle overload does the same.
void Transform::Rotate(Vector3 eulers, Space relativeTo) {
    Quaternion q = Quaternion::Euler(eulers);
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::Rotate(Vector3 axis, float angle, Space relativeTo) {
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
    else
        SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
}

// Swings the offset from the point and turns the object by the same amount. Half a turn about the
// y axis through the origin takes (1, 0, 0) to (-1, 0, 0).
void Transform::RotateAround(Vector3 point, Vector3 axis, float angle) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    Vector3 dir = worldPosition - position();
    // A target closer than about 1e-6 units gives no usable direction, so the rotation is kept.
    if (dir.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= int(children_.size())) {
        Debug::LogError("Transform child index {} out of range ({} children) on {}", index, children_.size(), DebugPath());
        return nullptr;
    }
    return children_[size_t(index)];
}

namespace {
// The list whose order defines sibling indices: the parent's children, or the scene's roots for a
// root. Null for a root whose scene has no record. The cast lets SetSiblingIndex reorder a list
// that is exposed as const.
std::vector<Transform*>* SiblingList(const Transform* t) {
    if (Transform* p = t->parent()) return const_cast<std::vector<Transform*>*>(&p->children());
    if (detail::SceneRecord* s = detail::FindSceneRecord(t->gameObject()->scene().handle)) return &s->roots;
    return nullptr;
}
}  // namespace

// Also gives 0 when the transform is in no list, so 0 does not prove it is first.
int Transform::GetSiblingIndex() const {
    auto* list = SiblingList(this);
    if (!list) return 0;
    auto it = std::find(list->begin(), list->end(), this);
    return it == list->end() ? 0 : int(it - list->begin());
}

void Transform::SetSiblingIndex(int index) {
    auto* list = SiblingList(this);
    if (!list) return;
    auto it = std::find(list->begin(), list->end(), this);
    if (it == list->end()) return;
    list->erase(it);
    // Clamped after the removal, so the index means the final place. Moving A to 2 in A, B, C
    // leaves B, C, and inserting at 2 gives B, C, A. The huge index from SetAsLastSibling lands at
    // the end in the same way.
    index = std::clamp(index, 0, int(list->size()));
    list->insert(list->begin() + index, this);
}

// A transform counts as its own child, which is how SetParent also refuses to parent an object to
// itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

// Takes the first child that matches each part and does not go back: with two children named Arm,
// "Arm/Hand" searches only the first. An empty path gives this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : t->children_)
            if (c->gameObject()->name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        t = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(t);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    GameObject* go = gameObject();
    if (newParent && newParent->IsChildOf(*this)) {
        Debug::LogError("Cannot parent {} under its own child {}", DebugPath(), newParent->DebugPath());
        return;
    }
    if (newParent && newParent->gameObject()->isTemplate() != go->isTemplate()) {
        Debug::LogError("Cannot mix template objects and scene objects in one hierarchy ({})", DebugPath());
        return;
    }
    // Read before the links change, since the world values are computed through parent_.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();

    if (parent_) {
        std::erase(parent_->children_, this);
    } else if (detail::SceneRecord* s = detail::FindSceneRecord(go->scene().handle)) {
        std::erase(s->roots, this);
    }
    parent_ = newParent;
    if (newParent) {
        newParent->children_.push_back(this);
        int scene = newParent->gameObject()->scene().handle;
        if (scene != go->scene().handle) {
            // The subtree follows its new parent into that scene.
            parent_ = nullptr;
            detail::MoveToScene(go, scene);
            // The move ran with parent_ cleared, as for a root; the object ends as a child, so it
            // must not stay among the scene's roots.
            if (detail::SceneRecord* s = detail::FindSceneRecord(scene)) std::erase(s->roots, this);
            parent_ = newParent;
        }
    } else if (detail::SceneRecord* s = detail::FindSceneRecord(go->scene().handle)) {
        s->roots.push_back(this);
    }
    MarkDirty();
    dirty_ = true;
    for (Transform* c : children_) c->MarkDirty();

    // Local values are worked out again against the new parent. World scale 2 under a parent of
    // scale 4 becomes local 0.5; on an axis where the parent's scale is 0, the world value is used
    // as it is.
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        if (parent_) {
            Vector3 ps = parent_->lossyScale();
            auto div = [](float a, float b) { return b == 0 ? a : a / b; };
            SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
        } else {
            SetLocalScale(worldScale);
        }
    }
    // The object may be active under one parent and not under another. This comes last so that
    // code it triggers sees the final placement.
    if (!go->isTemplate()) detail::ApplyActivation(go);
}

// Each SetParent removes the child from children_, which ends the loop. Going from the back,
// children A, B, C join the scene's roots as C, B, A.
void Transform::DetachChildren() {
    while (!children_.empty()) children_.back()->SetParent(nullptr, true);
}

}  // namespace engine
