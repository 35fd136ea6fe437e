#include "ui/panels/UIStateFollower.h"

#include "core/states/StateChanges.h"
#include "engine/scene/Engine.h"

namespace ember {

namespace {

/// Every follower that exists, in the order they were made. A removed one stays until it is freed.
std::vector<UIStateFollower*>& LiveFollowers() {
    // Outlasts the followers, which may be freed after the statics.
    static auto* followers = new std::vector<UIStateFollower*>;
    return *followers;
}

const FrameSystem REDRAW_PASS{FramePhase::REDRAW, UIStateFollower::RedrawThoseInView};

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

bool UIStateFollower::IsOutOfDate() const {
    // The count first: on most frames nothing changed, and the hierarchy is not walked.
    return drawnAtChange != StateChanges::Count() && IsAlive() && ActiveInHierarchy();
}

}  // namespace ember
