/*
 * Keeps a forest of red-dot types and answers what sits above or below a type. Building and lookup
 * share one depth-first search that returns the first node of a type, so later children join that
 * occurrence. Nodes are stored by value inside vectors, so adding one may move others: a node
 * pointer from a search must not be kept across an addition.
 */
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

/// Adds the types above every occurrence of the type below the node; true when the node holds one.
bool CollectAncestors(const ReddotNode& node, ReddotType type, std::vector<ReddotType>& ancestors) {
    bool holds = false;
    for (const ReddotNode& child : node.ChildList) {
        // The recursive call stands left of `holds`, so an earlier match does not cut short the
        // search of later siblings. With A above B above C, asking for C adds B first and then A.
        holds = (child.Type == type || CollectAncestors(child, type, ancestors)) || holds;
    }
    if (holds && std::ranges::count(ancestors, node.Type) == 0) {
        ancestors.push_back(node.Type);
    }
    return holds;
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
    // A null node comes back as null, and a matching node comes back itself without a look at its
    // children.
    return !node || node->Type == type ? node : FindAmong(node->ChildList, type);
}

std::vector<ReddotType> ReddotTree::AncestorsOf(ReddotType type) const {
    std::vector<ReddotType> ancestors;
    for (const ReddotNode& root : NodeList) {
        CollectAncestors(root, type, ancestors);
    }
    return ancestors;
}

}  // namespace ember
