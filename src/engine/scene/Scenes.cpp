/*
 * Holds at most one pending scene request and carries it out when SwapIfRequested is called. Load
 * only records the request, so a second call before the swap drops the first. The swap builds the
 * new scene before it destroys the old roots, then activates and announces it.
 */
#include "engine/scene/Scenes.h"

#include <optional>

#include "engine/base/Resettable.h"
#include "engine/scene/Templates.h"

namespace ember::Scenes {
namespace {

struct Request {
    std::string name;
    CompletionSource<> loaded;
};

struct State {
    std::string activeName;
    std::optional<Request> request;
    Signal<const std::string&> loaded;
};

Resettable<State> state;

void DestroyAllBut(const Node* newScene) {
    for (Node* root : Node::Roots()) {
        if (root != newScene && !root->IsPersistent()) {
            root->Destroy();
        }
    }
}

}  // namespace

Task<> Load(std::string name) {
    state->request = Request{std::move(name), {}};
    return state->request->loaded.GetTask();
}

const std::string& ActiveName() {
    return state->activeName;
}

Signal<const std::string&>& Loaded() {
    return state->loaded;
}

bool SwapIfRequested() {
    // Taken out first, so that a Load called from a hook or a Loaded handler during the swap stays
    // for the next one.
    const std::optional<Request> request = std::exchange(state->request, std::nullopt);
    Node* scene = request ? Templates::Instantiate(request->name, nullptr, Spawn::INACTIVE) : nullptr;
    if (!scene) {
        return false;
    }

    DestroyAllBut(scene);
    state->activeName = request->name;
    scene->SetActive(true);
    state->loaded.Emit(request->name);
    request->loaded.SetResult();
    return true;
}

}  // namespace ember::Scenes
