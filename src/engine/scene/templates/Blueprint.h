#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

class TemplateTag;
struct ComponentType;

/// One use of one template file. Names belong to the scope in which they are written, so that two uses
/// of a piece do not see each other's nodes.
struct TemplateScope {
    /// True for the scope itself too.
    bool Encloses(const TemplateScope* inner) const;

    const TemplateScope* outer = nullptr;
    int depth = 0;
};

/// An attribute with its parameter filled in. Origin and scope are those of the place that gave the value.
struct PlannedAttribute {
    std::string name;
    std::string value;
    std::string origin;
    const TemplateScope* scope = nullptr;
};

/// What an element says about fields: attributes, and lower-case child elements for nested structs.
struct PlannedSettings {
    const PlannedAttribute* Find(std::string_view attribute) const;
    std::optional<PlannedAttribute> Take(std::string_view attribute);

    /// Replaces an attribute of the same name.
    void Set(PlannedAttribute attribute);

    /// The other's attributes and groups replace those of the same names.
    void Override(PlannedSettings other);

    std::string name;
    std::string origin;
    const TemplateScope* scope = nullptr;
    std::vector<PlannedAttribute> attributes;
    std::vector<PlannedSettings> groups;
};

struct PlannedComponent {
    const ComponentType* type = nullptr;
    /// From its own child element. It is also offered the settings of its node.
    PlannedSettings settings;
};

struct PlannedNode {
    /// Where the node has that name, or null.
    const TemplateScope* ScopeOfName(std::string_view wanted) const;

    /// A class that derives from one already here takes its place, and one already here is only set up.
    /// Gives its index.
    size_t AddComponent(const ComponentType& type, PlannedSettings own);

    const TemplateTag* tag = nullptr;
    /// The component that `class` named, if any.
    std::optional<size_t> classIndex;

    /// The root of an included template stands in several scopes, and may have a name in each.
    /// Both lists run from the innermost.
    std::vector<const TemplateScope*> scopes;
    std::vector<PlannedAttribute> names;

    /// Its name is what the node is called when it is given none.
    PlannedSettings settings;
    std::vector<PlannedComponent> components;
    std::vector<PlannedNode> children;
};

/// A template with its includes, parameters, content and styles worked out: made once, built many times.
struct Blueprint {
    std::deque<TemplateScope> scopes;
    PlannedNode root;
};

}  // namespace ember
