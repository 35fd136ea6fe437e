#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/async/Ref.h"
#include "engine/base/Affine.h"
#include "engine/base/Geometry.h"

namespace ember {

class Component;
enum class NodeChange;

/// Which pose a node keeps when it gets another parent.
enum class KeepPose {
    LOCAL,
    WORLD
};

/// Whether a search goes down into nodes that are switched off.
enum class Inactive {
    SKIP,
    INCLUDE
};

/// Whether the root of a new subtree is active. AS_IS follows its template or original; with INACTIVE no
/// lifecycle hook is called yet.
enum class Spawn {
    AS_IS,
    ACTIVE,
    INACTIVE
};

template <class T>
Component* CreateComponent() {
    return new T();
}

/// A place in the one tree that holds both the world and the interface: a name, a pose, an active flag,
/// children and components. The scene owns it. Keep a `Ref<Node>`; a plain pointer is good only until
/// the end of the frame.
class Node final : public Object {
public:
    /// An active node, last among its siblings. Without a parent it is a root of the scene.
    static Node* Create(std::string name, Node* parent = nullptr);
    ~Node() override;

    /// Disables and destroys the whole subtree now; the memory is freed at the end of the frame.
    void Destroy();
    void DestroyAfter(double scaledSeconds);
    void DestroyChildren();

    /// Copies the subtree as it is now: poses, flags, and all that its components list in `Bind`.
    /// References into the subtree, and handlers bound by a template, lead into the copy.
    Node* Clone(Node* parent, Spawn spawn = Spawn::AS_IS) const;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the root down, joined by slashes.
    std::string Path() const;

    /// Makes this a root that outlasts the loading of another scene.
    void SetPersistent();
    bool IsPersistent() const { return isPersistent; }

    // Activity

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    // The tree

    Node* Parent() const { return parent; }
    /// The node becomes the last child, unless it has that parent already.
    void SetParent(Node* newParent, KeepPose keep = KeepPose::LOCAL);
    /// True for the node itself too.
    bool IsChildOf(const Node* ancestor) const;

    /// A copy, so a loop over it may change the tree.
    std::vector<Node*> Children() const { return children; }
    /// For passes that leave the tree alone.
    std::span<Node* const> ChildrenView() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Node* Child(int index) const;
    static std::vector<Node*> Roots();

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();

    /// A child by name, or a deeper node by a path such as "header/title". Null when there is none.
    Node* Find(std::string_view path) const;
    /// The first node of that name anywhere below, depth first.
    Node* FindDescendant(std::string_view wanted) const;

    // The pose. Rotation is about the z axis, in degrees, anticlockwise.

    Vector3 LocalPosition() const { return localPosition; }
    Vector3 LocalScale() const { return localScale; }
    float LocalRotation() const { return localRotation; }
    void SetLocalPosition(Vector3 value);
    void SetLocalScale(Vector3 value);
    void SetLocalRotation(float degrees);

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    Vector3 WorldScale() const;
    float Rotation() const;

    Affine LocalTransform() const;
    const Affine& WorldTransform() const;
    Vector3 TransformPoint(Vector3 local) const;
    /// Gives the origin when a scale of zero leaves no answer.
    Vector3 InverseTransformPoint(Vector3 world) const;

    // Components. T may be a base class or an interface; a search that finds none gives null.

    /// On an active node, OnCreate and OnEnable run inside this call.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        if constexpr (sizeof...(Args) == 0) {
            Attach(component, CreateComponent<T>);
        } else {
            Attach(component, nullptr);
        }
        return component;
    }

    template <class T>
    T* GetOrAddComponent() {
        T* existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }

    std::span<Component* const> Components() const { return components; }

    template <class T>
    T* GetComponent() const {
        return static_cast<T*>(FindOwn(Cast<T>));
    }

    /// These look at the node itself first.
    template <class T>
    T* GetComponentInParent() const {
        return static_cast<T*>(FindAbove(Cast<T>));
    }

    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::SKIP) const {
        return static_cast<T*>(FindBelow(Cast<T>, inactive));
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::SKIP) const {
        return Typed<T>(Collect(this, Cast<T>, inactive));
    }

    /// In the whole scene.
    template <class T>
    static std::vector<T*> FindComponents(Inactive inactive = Inactive::SKIP) {
        return Typed<T>(Collect(nullptr, Cast<T>, inactive));
    }

    /// The first of `FindComponents`; the search ends there, as the whole scene is large.
    template <class T>
    static T* FindComponent(Inactive inactive = Inactive::SKIP) {
        return static_cast<T*>(FindInScene(Cast<T>, inactive));
    }

private:
    friend class Component;
    friend class ComponentAccess;

    using Caster = void* (*)(Component*);

    template <class T>
    static void* Cast(Component* component) {
        return dynamic_cast<T*>(component);
    }

    template <class T>
    static std::vector<T*> Typed(const std::vector<void*>& found) {
        std::vector<T*> typed(found.size());
        for (size_t i = 0; i < found.size(); ++i) {
            typed[i] = static_cast<T*>(found[i]);
        }
        return typed;
    }

    explicit Node(std::string name);

    bool IsSearched(Inactive inactive) const;
    void* FindOwn(Caster cast) const;
    void* FindAbove(Caster cast) const;
    void* FindBelow(Caster cast, Inactive inactive) const;
    static void* FindInScene(Caster cast, Inactive inactive);
    static std::vector<void*> Collect(const Node* top, Caster cast, Inactive inactive);
    void CollectBelow(Caster cast, Inactive inactive, std::vector<void*>& found) const;

    /// Takes ownership of the component.
    void Attach(Component* component, Component* (*createBlank)());
    void RemoveComponent(Component& component);

    std::vector<Node*>& Siblings() const;
    void Link(Node* newParent);
    void Unlink();
    void Notify(NodeChange change) const;
    void NotifyParent() const;
    void NotifySubtree(NodeChange change) const;

    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void Release();
    void RequireAlive() const;
    void InvalidateWorldTransform();
    float WorldDepth() const;

    std::string name;
    Node* parent = nullptr;
    std::vector<Node*> children;
    std::vector<Component*> components;

    Vector3 localPosition;
    Vector3 localScale = Vector3::One();
    float localRotation = 0;
    mutable Affine worldTransform;
    mutable bool isWorldTransformStale = true;

    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool isPersistent = false;
    bool isDying = false;
};

}  // namespace ember
