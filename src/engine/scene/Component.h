#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/async/Ref.h"
#include "engine/async/Signal.h"
#include "engine/async/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

namespace ember {

class Bindings;

enum class NodeChange {
    /// The node, or one of its ancestors, has another parent.
    PARENT,
    /// A child was added, removed or moved among its siblings, or its own active flag changed.
    CHILDREN,
    /// The local position was set to another value.
    POSITION,
    /// A component was added to the node or removed from it.
    COMPONENTS,
};

/// A piece of behaviour on a node. Derive from it, override the hooks you need, list what a template
/// fills in `Bind`, and write `REGISTER_COMPONENT(Class);` in the .cpp so that templates can name it.
///
/// An error that escapes a hook is reported and ends only that call.
class Component : public Object {
public:
    Component();
    ~Component() override;

    /// Not available in the constructor. Stays usable until the end of the frame that destroys it.
    Node& GetNode() const { return *node; }

    /// Shorthands for the node's.
    void SetActive(bool active) const { node->SetActive(active); }
    bool ActiveSelf() const { return node->ActiveSelf(); }
    bool ActiveInHierarchy() const { return node->ActiveInHierarchy(); }

    template <class T>
    T* GetComponent() const {
        return node->GetComponent<T>();
    }

    /// A disabled component gets no updates, but its routines go on.
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const { return isRunning; }

    /// Removes only this component. `GetNode().Destroy()` removes the node.
    void DestroyComponent();

    /// Runs the routine at once to its first wait. It ends for good when it is stopped, or when the node
    /// goes inactive or is destroyed. On an inactive node it never starts, and the slot is left empty.
    RoutineSlot StartRoutine(Routine routine);
    void StartRoutine(RoutineSlot& slot, Routine routine);

    /// Stops what the slot holds first.
    void RestartRoutine(RoutineSlot& slot, Routine routine);
    void StopAllRoutines();

    /// Lists the fields that a template fills and a clone copies, and the handlers a template may name.
    virtual void Bind(Bindings&) {}

    /// That of the nearest `ContinuationScope` on the node or above it, so that what a panel holds waits for
    /// the panel's opening; never cancelled where none holds it.
    CancellationToken ContinuationToken() const override;

protected:
    /// The fields have been filled from a template or an original. Also called on an inactive node.
    virtual void OnBound() {}

    /// Also called on an inactive node. It must not change the tree.
    virtual void OnNodeChanged(NodeChange) {}

    /// Once, when the node first becomes active. Children come before their parent, and all that become
    /// active together are created before any of them is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only after OnCreate. References into the dying subtree still work here.
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Node;
    friend class SceneRegistry;
    friend class ComponentAccess;

    enum UpdateKind {
        FIXED_UPDATE,
        UPDATE,
        LATE_UPDATE,
        UPDATE_KIND_COUNT
    };

    // Override these freely. They are private because the versions here take the component off that
    // update list for good, so an override must not call them.
    virtual void FixedUpdate() { wantsUpdate[FIXED_UPDATE] = false; }
    virtual void Update() { wantsUpdate[UPDATE] = false; }
    virtual void LateUpdate() { wantsUpdate[LATE_UPDATE] = false; }

    void CallHook(void (Component::*hook)());
    void CreateIfActive();
    void MatchActivity();
    void NotifyDestroyed();
    void EndCoroutines();

    Node* node = nullptr;
    /// Makes another of the same class, for cloning. Null when the class needs arguments.
    Component* (*createBlank)() = nullptr;
    std::optional<CancellationSource> routines;

    bool enabled = true;
    bool isCreated = false;
    bool isStarted = false;
    bool isRunning = false;
    bool isDestroyed = false;
    bool wantsUpdate[UPDATE_KIND_COUNT] = {true, true, true};
    bool isListed[UPDATE_KIND_COUNT] = {};
};

/// A component class that templates can name. Made by REGISTER_COMPONENT.
struct ComponentType {
    template <class T>
    static ComponentType Of(const char* name) {
        return {name, CreateComponent<T>,
                [](Component* other) { return dynamic_cast<T*>(other) != nullptr; }};
    }

    static bool Register(ComponentType type);
    static const ComponentType* Find(std::string_view name);

    const char* name;
    Component* (*create)();
    bool (*isBaseOf)(Component* other);
};

#define REGISTER_COMPONENT(Class)                          \
    [[maybe_unused]] static const bool registered##Class = \
        ::ember::ComponentType::Register(::ember::ComponentType::Of<Class>(#Class))

/// The persistent component that runs routines which belong to no node of their own.
Component& RoutineHost();

}  // namespace ember
