/*
 * Drives component hooks from lists of references that may turn null before they are reached.
 * Enlist puts an enabled component on the start list and on the list of each update kind it wants;
 * RunStarts and RunUpdates work through them, and no component is updated before it has started.
 * Destroyed objects wait in a list of their own until FreeDestroyed.
 */
#include "engine/scene/SceneRegistry.h"

namespace ember {

SceneRegistry& SceneRegistry::Current() {
    // Outlasts every static that holds a node. An engine leaves it empty when it ends.
    static auto* registry = new SceneRegistry;
    return *registry;
}

void SceneRegistry::Enlist(Component& component) {
    if (!component.isStarted) {
        unstarted.emplace_back(&component);
    }
    for (int kind = 0; kind < Component::UPDATE_KIND_COUNT; ++kind) {
        // The isListed flag keeps a component that is enabled again from being listed, and so
        // updated, twice.
        if (component.wantsUpdate[kind] && !std::exchange(component.isListed[kind], true)) {
            updated[kind].emplace_back(&component);
        }
    }
}

void SceneRegistry::RunStarts() {
    // Repeats because OnStart may enlist more. A component disabled by now drops out unstarted,
    // and enabling it enlists it again.
    while (!unstarted.empty()) {
        for (Component* component : std::exchange(unstarted, {})) {
            if (component && component->isRunning && !std::exchange(component->isStarted, true)) {
                component->CallHook(&Component::OnStart);
            }
        }
    }
}

void SceneRegistry::RunUpdates(Component::UpdateKind kind, void (Component::*hook)()) {
    std::vector<Ref<Component>>& list = updated[kind];

    // By index, because hooks add to the list.
    const size_t count = list.size();
    // Components added during the loop lie beyond the count and get their first call in the next
    // run.
    for (size_t i = 0; i < count; ++i) {
        Component* component = list[i];
        if (component && component->isRunning && component->isStarted) {
            component->CallHook(hook);
        }
    }

    // Clearing isListed along with the entry lets Enlist add the component again later.
    std::erase_if(list, [kind](Component* component) {
        if (!component) {
            return true;
        }
        component->isListed[kind] = component->isRunning && component->wantsUpdate[kind];
        return !component->isListed[kind];
    });
}

void SceneRegistry::AnnouncePause(bool paused) {
    Announce([paused](Component& component) { component.OnApplicationPause(paused); });
}

void SceneRegistry::AnnounceFocus(bool focused) {
    Announce([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void SceneRegistry::AnnounceQuit() {
    Announce([](Component& component) { component.OnApplicationQuit(); });
}

void SceneRegistry::Announce(const std::function<void(Component&)>& tell) {
    for (Component* component : Node::FindComponents<Component>()) {
        if (component->IsAlive() && component->ActiveInHierarchy()) {
            RunGuarded([&] { tell(*component); });
        }
    }
}

void SceneRegistry::FreeAtFrameEnd(Object* object) {
    destroyed.emplace_back(object);
}

void SceneRegistry::FreeDestroyed() {
    // A destructor may destroy more.
    while (!destroyed.empty()) {
        // The batch moves into a temporary, so destructors that append to the list do not touch
        // the one being freed.
        std::exchange(destroyed, {});
    }
}

}  // namespace ember
