#include "ui/panels/UIStateFollower.h"

#include "core/states/StateChanges.h"
#include "engine/scene/Engine.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

namespace {

/// Every follower that exists, in the order they were made. A removed one stays until it is freed.
std::vector<UIStateFollower*>& LiveFollowers() {
    // Outlasts the followers, which may be freed after the statics.
    static auto* followers = new std::vector<UIStateFollower*>;
    return *followers;
}

const FrameSystem REDRAW_PASS{FramePhase::REDRAW, UIStateFollower::RedrawThoseInView};

/// Where the follower's panel stands on the stack, counting from 1 at the bottom; 0 for what no panel on the
/// stack holds, as the main view and the HUD, which lie under every panel.
int StackPlace(const UIStateFollower& follower, const UIPanelStackManager& stack) {
    const auto* panel = follower.GetNode().GetComponentInParent<UIManagedPanel>();
    return panel ? stack.IndexOf(*panel) + 1 : 0;
}

/// Bottom up, so that the panel in front draws last: a panel below that still wrote into a bar of the one in
/// front would be overwritten in the same pass.
void InStackOrder(std::vector<Ref<UIStateFollower>>& followers) {
    const UIPanelStackManager* stack = UIPanelStackManager::Find();
    if (!stack || stack->IsEmpty() || followers.size() < 2) {
        return;
    }
    std::vector<std::pair<int, Ref<UIStateFollower>>> placed;
    placed.reserve(followers.size());
    for (const Ref<UIStateFollower>& follower : followers) {
        placed.emplace_back(StackPlace(*follower, *stack), follower);
    }
    std::ranges::stable_sort(placed, {}, &std::pair<int, Ref<UIStateFollower>>::first);
    for (size_t i = 0; i < placed.size(); ++i) {
        followers[i] = placed[i].second;
    }
}

}  // namespace

UIStateFollower::UIStateFollower() {
    LiveFollowers().push_back(this);
}

UIStateFollower::~UIStateFollower() {
    std::erase(LiveFollowers(), this);
}

void UIStateFollower::RedrawThoseInView() {
    // A copy, as a redraw may build a follower, or hide or destroy one that was to come after it.
    std::vector<Ref<UIStateFollower>> outOfDate;
    for (UIStateFollower* follower : LiveFollowers()) {
        if (follower->IsOutOfDate()) {
            outOfDate.emplace_back(follower);
        }
    }
    InStackOrder(outOfDate);
    std::vector<Ref<UIStateFollower>> redrawn;
    for (const Ref<UIStateFollower>& follower : outOfDate) {
        if (follower && follower->IsOutOfDate()) {
            RunGuarded([&] { follower->Redraw(); });
            redrawn.push_back(follower);
        }
    }
    for (const Ref<UIStateFollower>& follower : redrawn) {
        if (follower) {
            follower->CountAsDrawn();
        }
    }
}

void UIStateFollower::CountAsDrawn() {
    drawnAtChange = StateChanges::Count();
}

void UIStateFollower::RedrawAtTheNextPass() {
    drawnAtChange = StateChanges::Count() - 1;
}

bool UIStateFollower::IsOutOfDate() const {
    // The count first: on most frames nothing changed, and the hierarchy is not walked.
    return drawnAtChange != StateChanges::Count() && IsAlive() && ActiveInHierarchy();
}

}  // namespace ember
