#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace ember {

/// The engine's own books: the roots of the tree, the components that are due a start or an update, and
/// what has been destroyed but not yet freed. Game code has no use for it.
class SceneRegistry {
public:
    static SceneRegistry& Current();

    SceneRegistry() = default;
    SceneRegistry(const SceneRegistry&) = delete;
    SceneRegistry& operator=(const SceneRegistry&) = delete;

    std::vector<Node*>& Roots() { return roots; }

    /// The component has been enabled.
    void Enlist(Component& component);

    void RunStarts();
    void RunFixedUpdates() { RunUpdates(Component::FIXED_UPDATE, &Component::FixedUpdate); }
    void RunUpdates() { RunUpdates(Component::UPDATE, &Component::Update); }
    void RunLateUpdates() { RunUpdates(Component::LATE_UPDATE, &Component::LateUpdate); }

    void AnnouncePause(bool paused);
    void AnnounceFocus(bool focused);
    void AnnounceQuit();

    /// Takes ownership.
    void FreeAtFrameEnd(Object* object);
    void FreeDestroyed();

private:
    void RunUpdates(Component::UpdateKind kind, void (Component::*hook)());
    void Announce(const std::function<void(Component&)>& tell);

    std::vector<Node*> roots;
    std::vector<Ref<Component>> unstarted;
    std::vector<Ref<Component>> updated[Component::UPDATE_KIND_COUNT];
    std::vector<std::unique_ptr<Object>> destroyed;
};

}  // namespace ember
