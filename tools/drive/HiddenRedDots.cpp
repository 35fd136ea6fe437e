/*
 * Searches the scene's red dots for those that are lit but unseen, and returns their node paths.
 */
#include "tools/drive/HiddenRedDots.h"

#include "engine/scene/Node.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {

std::vector<std::string> FindHiddenRedDots() {
    std::vector<std::string> hidden;
    // Inactive ones must be included, since the dots sought have their own nodes off.
    for (const UIReddot* dot : Node::FindComponents<UIReddot>(Inactive::INCLUDE)) {
        const Node& node = dot->GetNode();
        const Node* parent = node.Parent();
        // A dot without a parent is never reported.
        const bool isParentShown = parent && parent->ActiveInHierarchy();
        if (dot->IsSwitchedByImage() && dot->IsRedDotOn() && !node.ActiveSelf() && isParentShown) {
            hidden.push_back(node.Path());
        }
    }
    return hidden;
}

}  // namespace ember
