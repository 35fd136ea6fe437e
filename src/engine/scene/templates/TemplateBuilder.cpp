/*
 * Turns a blueprint into live nodes in two passes. The first creates every node and component, so
 * that in the second a field can refer to a node that stands later in the template. The second
 * fills the components of a node, then the node itself, then its children, while the root is kept
 * inactive until the launch at the end.
 */
#include "engine/scene/templates/TemplateBuilder.h"

#include "engine/scene/ComponentAccess.h"

namespace ember {
namespace {

// The expander adds names from the innermost file outwards, so the last one is the includer's
// choice. A node without a name is called after its element.
Node& CreateNode(const PlannedNode& plan, Node* parent) {
    return *Node::Create(plan.names.empty() ? plan.settings.name : plan.names.back().value, parent);
}

void Populate(BuiltNode& built) {
    // Components are added in the order of the plan, because later steps pair the two lists by
    // index.
    for (const PlannedComponent& component : built.plan.components) {
        built.components.push_back(ComponentAccess::Add(built.node, component.type->create));
    }
    for (const PlannedNode& child : built.plan.children) {
        Populate(built.children.emplace_back(child, CreateNode(child, &built.node), &built));
    }
}

/// Reads an attribute whose value goes through a setter.
template <class T>
void BindThrough(Bindings& b, std::string_view name, T value, std::function<void(T)> set) {
    // The lambda refers to the parameters of this call, so it must run before `Setter` returns. A
    // value that was not written never reaches `set` through the text, and `value` is what parsing
    // starts from.
    b.Setter(name, [&](std::string_view text) {
        ParseSetting(text, value);
        set(value);
    });
}

void BindComponent(const BuiltNode& built, size_t index, SettingsClaims& shared,
                   MissingHandlers missingHandlers) {
    Component& component = *built.components[index];
    const PlannedSettings& own = built.plan.components[index].settings;

    // The component's own settings are reported here, since no other reader sees them. The shared
    // ones must wait until the rest of the node has been read.
    FieldReader reader(built, own, &shared, missingHandlers);
    RunGuarded([&] { component.Bind(reader); });

    // On the node's own element, `enabled` is meant for its class, or else for its last component.
    if (own.Find("enabled") || index == built.plan.classIndex.value_or(built.components.size() - 1)) {
        BindThrough<bool>(reader, "enabled", true, [&](bool enabled) { component.SetEnabled(enabled); });
    }
    reader.ReportUnclaimed();
}

/// Takes what the components have left. Answers whether the node is to be active.
bool BindNode(const BuiltNode& built, SettingsClaims& shared) {
    Node& node = built.node;
    // A node has no settings of its own besides the shared ones, so its reader gets an empty set
    // that bears the element's name for messages.
    const PlannedSettings none{built.plan.settings.name};
    FieldReader reader(built, none, &shared, MissingHandlers::REPORT);

    BindThrough<Vector3>(reader, "position", {}, [&](Vector3 position) { node.SetLocalPosition(position); });
    BindThrough<Vector3>(reader, "scale", Vector3::One(), [&](Vector3 scale) { node.SetLocalScale(scale); });
    BindThrough<float>(reader, "rotation", 0, [&](float degrees) { node.SetLocalRotation(degrees); });

    bool active = true;
    reader("active", active);
    return active;
}

/// Answers whether the node is to be active.
bool BindSubtree(const BuiltNode& built, MissingHandlers missingHandlers) {
    SettingsClaims shared(built.plan.settings);
    for (size_t i = 0; i < built.components.size(); ++i) {
        BindComponent(built, i, shared, missingHandlers);
    }
    // The node comes after its components, and the report after both; any earlier, it would name
    // attributes that are still to be claimed.
    const bool active = BindNode(built, shared);
    shared.ReportUnclaimed();

    for (const BuiltNode& child : built.children) {
        // A child is switched only after its whole subtree has been filled.
        child.node.SetActive(BindSubtree(child, missingHandlers));
    }
    return active;
}

}  // namespace

Node* BuildTemplate(const Blueprint& blueprint, Node* parent, Spawn spawn, MissingHandlers missingHandlers) {
    BuiltNode root{blueprint.root, CreateNode(blueprint.root, parent)};
    // This precedes `Populate`, so that components are added below an inactive root.
    root.node.SetActive(false);

    Populate(root);
    const bool active = BindSubtree(root, missingHandlers);
    // The root's own `active` is handed to the launch instead of being set here, because the root
    // must stay inactive until all fields are filled.
    ComponentAccess::Launch(root.node, spawn, active);
    return &root.node;
}

}  // namespace ember
