#pragma once

#include <list>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/templates/Blueprint.h"

namespace ember {

/// A new node beside the plan it was made from, for as long as its fields are being bound. This is where
/// the names in a template are looked up. Lookups throw `Error` when a name is ambiguous.
struct BuiltNode {
    using List = std::vector<const BuiltNode*>;

    /// For a field that goes by its own name: the nodes so named at or below this one, in the files that
    /// describe this one. Only the nearest count, and those inside another class come second.
    List FindOwn(std::string_view name, const TemplateScope* scope) const;

    /// For a path written in an attribute: "." or a name from anywhere in that file, and then, after each
    /// slash, a name at any depth below, even inside an included template. Null when there is none.
    const BuiltNode* FindPath(std::string_view path, const TemplateScope* scope) const;

    /// Null for an empty list.
    static const BuiltNode* Single(const List& found, std::string_view name);

    const PlannedNode& plan;
    Node& node;
    const BuiltNode* parent = nullptr;
    /// In the order of the plan's.
    std::vector<Component*> components;
    std::list<BuiltNode> children;
};

}  // namespace ember
