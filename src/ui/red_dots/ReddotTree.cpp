#include "ui/red_dots/ReddotTree.h"

namespace ember {

namespace {

ReddotNode* FindAmong(std::vector<ReddotNode>& nodes, ReddotType type) {
    for (ReddotNode& node : nodes) {
        if (ReddotNode* found = ReddotTree::FindReddotNode(&node, type)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

void ReddotTree::AddChildNode(ReddotType parentType, const std::vector<ReddotType>& childs) {
    ReddotNode* parent = Find(parentType);
    if (!parent) {
        parent = &NodeList.emplace_back(parentType);
    }

    for (const ReddotType type : childs) {
        if (std::ranges::count(parent->ChildList, type, &ReddotNode::Type) == 0) {
            parent->ChildList.emplace_back(type);
        }
    }
}

ReddotNode* ReddotTree::Find(ReddotType type) {
    return FindAmong(NodeList, type);
}

ReddotNode* ReddotTree::FindReddotNode(ReddotNode* node, ReddotType type) {
    return !node || node->Type == type ? node : FindAmong(node->ChildList, type);
}

}  // namespace ember
