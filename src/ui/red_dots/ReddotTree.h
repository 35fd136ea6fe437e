#pragma once

#include <vector>

#include "ui/red_dots/ReddotType.h"

namespace ember {

/// A type, and the types of what lies behind its button.
struct ReddotNode {
    ReddotType Type = ReddotType::NONE;
    std::vector<ReddotNode> ChildList;
};

/// Says which red dots light up which others. A type may occur in several nodes; the first one counts.
class ReddotTree {
public:
    /// A parent that is not in the tree yet becomes a root. A child that it has already is not added again.
    void AddChildNode(ReddotType parentType, const std::vector<ReddotType>& childs);

    /// Depth first, through the roots in their order. Null when there is none.
    ReddotNode* Find(ReddotType type);
    static ReddotNode* FindReddotNode(ReddotNode* node, ReddotType type);

    /// Every type whose dot lights up with this one's, in each place where it occurs.
    std::vector<ReddotType> AncestorsOf(ReddotType type) const;

private:
    std::vector<ReddotNode> NodeList;
};

}  // namespace ember
