#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/base/Errors.h"
#include "engine/base/MathUtil.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneRegistry.h"

namespace ember {
namespace {

Task<> DestroyLater(Ref<Node> node, double seconds) {
    co_await Delay(seconds, node->DestroyToken());
    node->Destroy();
}

float DivideOrZero(float value, float divisor) {
    return divisor == 0 ? 0 : value / divisor;
}

}  // namespace

Node::Node(std::string name) : name(std::move(name)) {}

Node::~Node() = default;

Node* Node::Create(std::string name, Node* parent) {
    if (parent) {
        parent->RequireAlive();
    }

    auto* node = new Node(std::move(name));
    node->Link(parent);
    node->RefreshActivity();
    return node;
}

void Node::Destroy() {
    if (std::exchange(isDying, true)) {
        return;
    }

    // Each step runs game code, which may rescue a child or destroy an ancestor.
    RefreshActivity();
    for (Component* component : GetComponentsInChildren<Component>(Inactive::INCLUDE)) {
        component->NotifyDestroyed();
    }
    for (Component* component : GetComponentsInChildren<Component>(Inactive::INCLUDE)) {
        component->EndCoroutines();
    }

    if (IsAlive()) {
        Unlink();
        Release();
    }
}

void Node::Release() {
    isDying = true;
    for (Node* child : std::exchange(children, {})) {
        child->Release();
    }
    while (!components.empty()) {
        RemoveComponent(*components.back());
    }

    EndLifetime();
    SceneRegistry::Current().FreeAtFrameEnd(this);
}

void Node::DestroyAfter(double scaledSeconds) {
    if (IsAlive()) {
        DestroyLater(this, scaledSeconds);
    }
}

void Node::DestroyChildren() {
    for (Node* child : Children()) {
        child->Destroy();
    }
}

void Node::RequireAlive() const {
    if (!IsAlive()) {
        throw NullReferenceError("The node " + name + " is destroyed");
    }
}

std::string Node::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

void Node::SetPersistent() {
    SetParent(nullptr, KeepPose::WORLD);
    isPersistent = true;
}

void Node::SetActive(bool active) {
    if (active == activeSelf || isDying) {
        return;
    }

    activeSelf = active;
    NotifyParent();
    RefreshActivity();
}

void Node::RefreshActivity() {
    // The flags are settled before any hook runs, and each step checks them again: hooks change the tree.
    std::vector<Component*> affected;
    SpreadActivity(affected);

    if (!activeInHierarchy) {
        for (Component* component : affected) {
            component->StopAllRoutines();
        }
    }
    for (Component* component : affected) {
        component->CreateIfActive();
    }
    for (Component* component : affected) {
        component->MatchActivity();
    }
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = activeSelf && !isDying && (!parent || parent->activeInHierarchy);
    if (active == activeInHierarchy) {
        return;
    }

    activeInHierarchy = active;
    for (Node* child : children) {
        child->SpreadActivity(affected);
    }
    affected.insert(affected.end(), components.begin(), components.end());
}

void Node::SetParent(Node* newParent, KeepPose keep) {
    RequireAlive();
    if (newParent == parent) {
        return;
    }
    if (newParent) {
        newParent->RequireAlive();
        if (newParent->IsChildOf(this)) {
            throw ArgumentError("The node " + Path() + " cannot be moved below itself");
        }
    }

    const Vector3 position = Position();
    const Vector3 scale = WorldScale();
    const float rotation = Rotation();
    Unlink();
    Link(newParent);
    NotifySubtree(NodeChange::PARENT);

    if (keep == KeepPose::WORLD) {
        const Vector3 outer = parent ? parent->WorldScale() : Vector3::One();
        SetLocalScale(
            {DivideOrZero(scale.x, outer.x), DivideOrZero(scale.y, outer.y), DivideOrZero(scale.z, outer.z)});
        SetLocalRotation(rotation - (parent ? parent->Rotation() : 0));
        SetPosition(position);
    }
    RefreshActivity();
}

std::vector<Node*>& Node::Siblings() const {
    return parent ? parent->children : SceneRegistry::Current().Roots();
}

void Node::Link(Node* newParent) {
    parent = newParent;
    Siblings().push_back(this);
    InvalidateWorldTransform();
    NotifyParent();
}

void Node::Unlink() {
    std::erase(Siblings(), this);
    NotifyParent();
    parent = nullptr;
}

void Node::Notify(NodeChange change) const {
    for (Component* component : components) {
        component->OnNodeChanged(change);
    }
}

void Node::NotifyParent() const {
    if (parent) {
        parent->Notify(NodeChange::CHILDREN);
    }
}

void Node::NotifySubtree(NodeChange change) const {
    Notify(change);
    for (const Node* child : children) {
        child->NotifySubtree(change);
    }
}

bool Node::IsChildOf(const Node* ancestor) const {
    return this == ancestor || (parent && parent->IsChildOf(ancestor));
}

Node* Node::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw IndexOutOfRangeError(index, children.size());
    }
    return children[index];
}

std::vector<Node*> Node::Roots() {
    return SceneRegistry::Current().Roots();
}

int Node::SiblingIndex() const {
    const std::vector<Node*>& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    RequireAlive();
    std::vector<Node*>& siblings = Siblings();
    index = Clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (siblings[index] == this) {
        return;
    }

    std::erase(siblings, this);
    siblings.insert(siblings.begin() + index, this);
    NotifyParent();
}

void Node::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

Node* Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const auto child = std::ranges::find(children, path.substr(0, slash), &Node::name);
    if (child == children.end()) {
        return nullptr;
    }
    return slash == std::string_view::npos ? *child : (*child)->Find(path.substr(slash + 1));
}

Node* Node::FindDescendant(std::string_view wanted) const {
    for (Node* child : children) {
        if (Node* found = child->name == wanted ? child : child->FindDescendant(wanted)) {
            return found;
        }
    }
    return nullptr;
}

void Node::SetLocalPosition(Vector3 value) {
    if (std::exchange(localPosition, value) != value) {
        InvalidateWorldTransform();
        Notify(NodeChange::POSITION);
    }
}

void Node::SetLocalScale(Vector3 value) {
    if (std::exchange(localScale, value) != value) {
        InvalidateWorldTransform();
    }
}

void Node::SetLocalRotation(float degrees) {
    if (std::exchange(localRotation, degrees) != degrees) {
        InvalidateWorldTransform();
    }
}

Vector3 Node::Position() const {
    return parent ? parent->TransformPoint(localPosition) : localPosition;
}

void Node::SetPosition(Vector3 world) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

Vector3 Node::WorldScale() const {
    return parent ? parent->WorldScale() * localScale : localScale;
}

float Node::Rotation() const {
    return parent ? parent->Rotation() + localRotation : localRotation;
}

Affine Node::LocalTransform() const {
    Affine local = Affine::Scaling(localScale.XY());
    if (localRotation != 0) {
        local = Affine::Rotation(localRotation) * local;
    }
    local.origin = localPosition.XY();
    return local;
}

const Affine& Node::WorldTransform() const {
    if (std::exchange(isWorldTransformStale, false)) {
        worldTransform = parent ? parent->WorldTransform() * LocalTransform() : LocalTransform();
    }
    return worldTransform;
}

void Node::InvalidateWorldTransform() {
    // Below a stale node all are stale already.
    if (!std::exchange(isWorldTransformStale, true)) {
        for (Node* child : children) {
            child->InvalidateWorldTransform();
        }
    }
}

float Node::WorldDepth() const {
    return parent ? parent->WorldDepth() + localPosition.z : localPosition.z;
}

Vector3 Node::TransformPoint(Vector3 local) const {
    return {WorldTransform().Apply(local.XY()), WorldDepth() + local.z};
}

Vector3 Node::InverseTransformPoint(Vector3 world) const {
    if (WorldTransform().Determinant() == 0) {
        return {};
    }
    return {WorldTransform().Inverse().Apply(world.XY()), world.z - WorldDepth()};
}

void Node::Attach(Component* component, Component* (*createBlank)()) {
    std::unique_ptr<Component> owned(component);
    RequireAlive();

    component->node = this;
    component->createBlank = createBlank;
    components.push_back(owned.release());
    Notify(NodeChange::COMPONENTS);

    component->CreateIfActive();
    component->MatchActivity();
}

void Node::RemoveComponent(Component& component) {
    if (std::erase(components, &component) == 0) {
        return;
    }

    component.isDestroyed = true;
    component.EndLifetime();
    SceneRegistry::Current().FreeAtFrameEnd(&component);
    if (!isDying) {
        Notify(NodeChange::COMPONENTS);
    }
}

void* Node::FindOwn(Caster cast) const {
    for (Component* component : components) {
        if (void* found = cast(component)) {
            return found;
        }
    }
    return nullptr;
}

void* Node::FindAbove(Caster cast) const {
    void* own = FindOwn(cast);
    return own || !parent ? own : parent->FindAbove(cast);
}

void* Node::FindBelow(Caster cast, Inactive inactive) const {
    void* found = FindOwn(cast);
    for (auto child = children.begin(); !found && child != children.end(); ++child) {
        if ((*child)->IsSearched(inactive)) {
            found = (*child)->FindBelow(cast, inactive);
        }
    }
    return found;
}

bool Node::IsSearched(Inactive inactive) const {
    return activeSelf || inactive == Inactive::INCLUDE;
}

void* Node::FindInScene(Caster cast, Inactive inactive) {
    for (const Node* root : SceneRegistry::Current().Roots()) {
        if (!root->IsSearched(inactive)) {
            continue;
        }
        if (void* found = root->FindBelow(cast, inactive)) {
            return found;
        }
    }
    return nullptr;
}

std::vector<void*> Node::Collect(const Node* top, Caster cast, Inactive inactive) {
    std::vector<void*> found;
    if (top) {
        top->CollectBelow(cast, inactive, found);
        return found;
    }

    for (const Node* root : SceneRegistry::Current().Roots()) {
        if (root->IsSearched(inactive)) {
            root->CollectBelow(cast, inactive, found);
        }
    }
    return found;
}

void Node::CollectBelow(Caster cast, Inactive inactive, std::vector<void*>& found) const {
    for (Component* component : components) {
        if (void* match = cast(component)) {
            found.push_back(match);
        }
    }
    for (const Node* child : children) {
        if (child->IsSearched(inactive)) {
            child->CollectBelow(cast, inactive, found);
        }
    }
}

}  // namespace ember
