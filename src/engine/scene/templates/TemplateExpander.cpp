/*
 * Flattens a template and all that it includes into one blueprint of planned nodes. Each element
 * first expands its children in its own file's scope, then becomes a tag's node or the root of an
 * included template, which takes its parameters and slot content from it. Its own settings are
 * applied on top, so outer files override inner ones. Styles and extra components wait until the
 * whole tree stands, because they depend on the final settings.
 */
#include "engine/scene/templates/TemplateExpander.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/Component.h"
#include "engine/scene/Templates.h"
#include "engine/scene/templates/TemplateLibrary.h"

namespace ember {
namespace {

// These three names are handled by the expander itself and never become nodes.
constexpr std::string_view PARAM_ELEMENT = "Param";
constexpr std::string_view CONTENT_ELEMENT = "Content";
constexpr std::string_view COMPONENT_ELEMENT = "Component";

/// Pieces that include each other many times over could otherwise fill the memory.
constexpr int MAX_NODES = 10'000;

/// Child nodes by the name of the slot they are meant for; the usual slot has an empty name.
using Content = std::map<std::string, std::vector<PlannedNode>>;

/// One use of a template file, while it is being expanded.
struct Use {
    // The template's name; the chain of callers is searched for it to find a template that
    // includes itself.
    std::string name;
    const Use* caller = nullptr;
    const TemplateScope* scope = nullptr;
    /// A parameter that has no value is absent.
    std::map<std::string, std::optional<PlannedAttribute>> parameters;
    // Slots take their nodes out of this map, and what remains goes back to the includer.
    Content content;
};

std::string ValueOf(const std::optional<PlannedAttribute>& attribute) {
    return attribute ? attribute->value : "";
}

// Absent, empty and `false` count as false, and everything else as true, even `0`.
bool IsTrue(const std::optional<PlannedAttribute>& attribute) {
    return !ValueOf(attribute).empty() && attribute->value != "false";
}

void MoveAll(std::vector<PlannedNode> from, std::vector<PlannedNode>& to) {
    std::ranges::move(from, std::back_inserter(to));
}

// Meant to be called after the known attributes have been taken, so that one still there is
// unknown.
void RequireNothingLeft(const PlannedSettings& settings) {
    if (!settings.attributes.empty()) {
        const PlannedAttribute& extra = settings.attributes.front();
        throw TemplateError(extra.origin, "<" + settings.name + "> has no attribute '" + extra.name + "'");
    }
}

const ComponentType& ComponentNamed(const std::string& name, const std::string& origin) {
    const ComponentType* type = ComponentType::Find(name);
    if (!type) {
        throw TemplateError(origin, "no component is registered as '" + name + "'");
    }
    return *type;
}

/// Absent when it stands for a parameter that has no value.
std::optional<PlannedAttribute> FillIn(const TemplateElement::Attribute& written, const Use& use) {
    // `$title` stands for the parameter `title`, while `$$5` is an escape that gives the text
    // `$5`: the bool in `substr` drops one character when there is a dollar sign.
    const std::string& value = written.value;
    if (!value.starts_with('$') || value.starts_with("$$")) {
        return PlannedAttribute{written.name, value.substr(value.starts_with('$')), written.origin,
                                use.scope};
    }

    const auto parameter = use.parameters.find(value.substr(1));
    if (parameter == use.parameters.end()) {
        throw TemplateError(written.origin, "there is no parameter " + value);
    }
    // Only the name changes. The origin and scope stay those of the place where the value was
    // written, so that names inside it are looked up from there and errors point to it.
    std::optional<PlannedAttribute> filled = parameter->second;
    if (filled) {
        filled->name = written.name;
    }
    return filled;
}

// Every condition has to hold. With `compact` true, `unless="$compact"` drops the element; with no
// value for it, `if="$compact"` does.
bool IsKept(const TemplateElement& element, const Use& use) {
    return std::ranges::none_of(element.attributes, [&](const TemplateElement::Attribute& attribute) {
        const bool isCondition = attribute.name == "if" || attribute.name == "unless";
        return isCondition && IsTrue(FillIn(attribute, use)) != (attribute.name == "if");
    });
}

// A small first letter marks a group of settings, a capital one a node or component. The cast is
// needed because `islower` is undefined for negative characters.
bool IsGroup(const TemplateElement& element) {
    return std::islower(static_cast<unsigned char>(element.tag.front())) != 0;
}

PlannedSettings ReadSettings(const TemplateElement& element, const Use& use) {
    PlannedSettings settings{element.tag, element.origin, use.scope};
    for (const TemplateElement::Attribute& written : element.attributes) {
        // An attribute whose parameter has no value is left out, as if it had not been written, so
        // that defaults can still apply.
        if (std::optional<PlannedAttribute> attribute = FillIn(written, use)) {
            settings.attributes.push_back(std::move(*attribute));
        }
    }
    // The conditions are for the expander alone; left in, they would be reported as unknown
    // attributes.
    settings.Take("if");
    settings.Take("unless");

    for (const TemplateElement& child : element.children) {
        if (IsGroup(child) && IsKept(child, use)) {
            settings.groups.push_back(ReadSettings(child, use));
        }
    }
    return settings;
}

/// For the elements that are no node, and so can hold none.
void RequireOnlyGroups(const TemplateElement& element) {
    for (const TemplateElement& child : element.children) {
        if (!IsGroup(child)) {
            throw TemplateError(child.origin,
                                "<" + child.tag + "> cannot stand inside <" + element.tag + ">");
        }
        RequireOnlyGroups(child);
    }
}

/// The node of that name which lies in the fewest includes below the given scope.
PlannedNode* FindInner(PlannedNode& top, std::string_view name, const TemplateScope& outside) {
    PlannedNode* best = nullptr;
    const auto consider = [&](PlannedNode* candidate) {
        const TemplateScope* scope = candidate ? candidate->ScopeOfName(name) : nullptr;
        if (scope && scope->depth > outside.depth &&
            (!best || scope->depth < best->ScopeOfName(name)->depth)) {
            best = candidate;
        }
    };

    for (PlannedNode& child : top.children) {
        consider(&child);
        consider(FindInner(child, name, outside));
    }
    return best;
}

/// An attribute such as `label.color` is meant for a node inside an included template.
void SetInner(PlannedNode& node, PlannedAttribute attribute, const TemplateScope& writtenIn) {
    const size_t dot = attribute.name.find('.');
    if (dot == std::string::npos) {
        node.settings.Set(std::move(attribute));
        return;
    }

    const std::string innerName = attribute.name.substr(0, dot);
    PlannedNode* inner = FindInner(node, innerName, writtenIn);
    if (!inner) {
        throw TemplateError(attribute.origin,
                            "<" + node.settings.name + "> has no node named '" + innerName + "'");
    }
    attribute.name.erase(0, dot + 1);
    SetInner(*inner, std::move(attribute), writtenIn);
}

// For an included template this runs once for its root element and again for the element that
// includes it. So `names` and `scopes` grow from the inside out, and the `class` applied last
// decides `classIndex`.
void ApplySettings(PlannedNode& node, PlannedSettings settings) {
    node.settings.name = settings.name;
    node.scopes.push_back(settings.scope);
    if (std::optional<PlannedAttribute> name = settings.Take("name")) {
        node.names.push_back(std::move(*name));
    }
    if (const std::optional<PlannedAttribute> name = settings.Take("class")) {
        const ComponentType& type = ComponentNamed(name->value, name->origin);
        node.classIndex = node.AddComponent(type, {name->value, settings.origin, settings.scope});
    }

    // The attributes are moved out first because dotted ones belong to other nodes; `Override`
    // then gets only what remains, such as the groups.
    for (PlannedAttribute& attribute : std::exchange(settings.attributes, {})) {
        SetInner(node, std::move(attribute), *settings.scope);
    }
    node.settings.Override(std::move(settings));
}

// Fills in only attributes that nobody has set, so a written value beats the style. Without a
// `style`, the tag's defaults are asked for with an empty name.
void ApplyStyle(PlannedNode& node) {
    PlannedSettings& settings = node.settings;
    const std::optional<PlannedAttribute> style = settings.Take("style");
    const std::string origin = style ? style->origin : settings.origin;

    try {
        for (const TemplateTag::Default& entry : node.tag->defaults(ValueOf(style))) {
            if (!settings.Find(entry.attribute)) {
                settings.attributes.push_back({entry.attribute, entry.value, origin, node.scopes.front()});
            }
        }
    } catch (const std::exception& error) {
        // The origin is added here, since the tag's function does not know where the style was
        // written.
        throw TemplateError(origin, error.what());
    }
}

// Must follow `ApplyStyle`, because a style may supply the very attribute that calls for the extra
// component. The attribute stays in the node's settings for that component to read.
void AddExtras(PlannedNode& node) {
    for (const TemplateTag::Extra& extra : node.tag->extras) {
        if (const PlannedAttribute* attribute = node.settings.Find(extra.attribute)) {
            const ComponentType& type = ComponentNamed(extra.component, attribute->origin);
            node.AddComponent(type, {extra.component, attribute->origin, attribute->scope});
        }
    }
}

/// Styles come last, because any includer may still choose another.
void Finish(PlannedNode& node, int depth) {
    // Counts the levels of the finished tree, root as 1, which the depth of a single file does not
    // bound.
    if (depth > TemplateElement::MAX_DEPTH) {
        throw TemplateError(node.settings.origin, "the nodes are nested too deeply");
    }
    if (node.tag->defaults) {
        ApplyStyle(node);
    }
    AddExtras(node);
    for (PlannedNode& child : node.children) {
        Finish(child, depth + 1);
    }
}

class Expander {
public:
    Expander(TemplateLibrary& library, Blueprint& blueprint) : library(library), blueprint(blueprint) {}

    /// Takes the template's parameters out of the settings, and from the content what it has slots for.
    PlannedNode Include(PlannedSettings& settings, Content& content, const Use* caller) {
        // Only the files being expanded around this one count. A piece may still stand in a slot
        // of another use of itself, because children are expanded for their own file before the
        // include begins.
        for (const Use* outer = caller; outer; outer = outer->caller) {
            if (outer->name == settings.name) {
                throw TemplateError(settings.origin, "the template " + settings.name + " includes itself");
            }
        }

        // This reference is held while nested includes ask for other roots, so the library must
        // not move a root when it loads more.
        const TemplateElement& root = library.RootOf(settings.name);
        const TemplateScope* outerScope = caller ? caller->scope : nullptr;
        // Settings and uses keep pointers to the scope, so it lives in the blueprint, which must
        // not move scopes as it grows. The main template has depth 0, and each include inside it
        // one more.
        const TemplateScope& scope =
            blueprint.scopes.emplace_back(outerScope, outerScope ? outerScope->depth + 1 : 0);
        Use use{settings.name, caller, &scope, {}, std::move(content)};
        ReadParameters(root, settings, use);

        PlannedNode node = Expand(root, ReadSettings(root, use), use);
        // Hands back what no slot took; `Expand` makes it children of the root or rejects it.
        content = std::move(use.content);
        return node;
    }

private:
    static void ReadParameters(const TemplateElement& root, PlannedSettings& arguments, Use& use) {
        for (const TemplateElement& child : root.children) {
            if (child.tag != PARAM_ELEMENT) {
                continue;
            }

            // Declarations are read in order, so a default may refer to a parameter declared above
            // it, but not to one below.
            PlannedSettings declaration = ReadSettings(child, use);
            const std::string name = ValueOf(declaration.Take("name"));
            const std::optional<PlannedAttribute> fallback = declaration.Take("default");
            RequireNothingLeft(declaration);

            // Taking the argument keeps it from becoming an attribute of the root node. A given
            // value beats the default even if it is empty. With neither, the entry still exists
            // but is absent, which tells it from an undeclared name.
            const std::optional<PlannedAttribute> given = arguments.Take(name);
            use.parameters[name] = given ? given : fallback;
        }
    }

    // Tags and templates win over a component of the same name, so such a component has to be
    // written as `Component` with its `class`.
    bool IsComponent(const TemplateElement& element) const {
        const std::string& tag = element.tag;
        return tag == COMPONENT_ELEMENT ||
               (ComponentType::Find(tag) && !TemplateTag::Find(tag) && !library.Has(tag));
    }

    PlannedNode Expand(const TemplateElement& element, PlannedSettings settings, Use& use) {
        // An element that includes a template and the root of that template each take a level here
        // but yield one node, hence twice the limit.
        if (++nodeCount > MAX_NODES || ++depth > 2 * TemplateElement::MAX_DEPTH) {
            throw TemplateError(element.origin, "the template grows too large");
        }

        // This has to come before `Begin`, because the content belongs to this file's scope and
        // parameters, and an include needs it ready.
        Content content = ExpandChildren(element, use);
        PlannedNode node = Begin(settings, content, use);
        // For a plain tag this is all the content, for an include what its slots left. Nodes
        // without a slot go after the children already there; a named slot that is still present
        // was never taken.
        for (auto& [slot, nodes] : content) {
            if (!slot.empty()) {
                throw TemplateError(element.origin, "<" + element.tag + "> has no slot '" + slot + "'");
            }
            MoveAll(std::move(nodes), node.children);
        }

        ApplySettings(node, std::move(settings));
        AddComponents(element, use, node);
        --depth;
        return node;
    }

    PlannedNode Begin(PlannedSettings& settings, Content& content, const Use& use) {
        const TemplateTag* tag = TemplateTag::Find(settings.name);
        if (!tag && library.Has(settings.name)) {
            return Include(settings, content, &use);
        }
        if (!tag) {
            throw TemplateError(settings.origin, "<" + settings.name + "> is no tag and no template");
        }

        PlannedNode node{tag};
        // These start with no settings of their own; the builder offers them the attributes of the
        // element.
        for (const std::string& name : tag->components) {
            node.components.push_back(
                {&ComponentNamed(name, settings.origin), {name, settings.origin, use.scope}});
        }
        return node;
    }

    Content ExpandChildren(const TemplateElement& element, Use& use) {
        Content content;
        for (const TemplateElement& child : element.children) {
            if (IsGroup(child) || IsComponent(child)) {
                // Checked before any condition, so that a misplaced element is found even where
                // the group or component would be dropped. The components themselves are added
                // later, by `AddComponents`.
                RequireOnlyGroups(child);
            } else if (child.tag != PARAM_ELEMENT && IsKept(child, use)) {
                PlannedSettings settings = ReadSettings(child, use);
                std::vector<PlannedNode>& nodes = content[ValueOf(settings.Take("slot"))];
                // A slot can pass its content on: with `name="footer" slot="header"`, what this
                // file got for `footer` goes to the `header` of the template around it.
                if (child.tag == CONTENT_ELEMENT) {
                    MoveAll(TakeContent(child, std::move(settings), use), nodes);
                } else {
                    nodes.push_back(Expand(child, std::move(settings), use));
                }
            }
        }
        return content;
    }

    /// What the includer put in the slot, or else the slot's own children.
    std::vector<PlannedNode> TakeContent(const TemplateElement& slot, PlannedSettings settings, Use& use) {
        // Extracting empties the slot, so a second one of the same name shows its own children
        // instead. The same happens when the includer gave an empty list.
        auto given = use.content.extract(ValueOf(settings.Take("name")));
        RequireNothingLeft(settings);
        return given && !given.mapped().empty() ? std::move(given.mapped())
                                                : std::move(ExpandChildren(slot, use)[""]);
    }

    // Runs after `ApplySettings`, so these components are added after those of the tag and of
    // `class`. For an include, the template's own come before the includer's.
    void AddComponents(const TemplateElement& element, const Use& use, PlannedNode& node) const {
        for (const TemplateElement& child : element.children) {
            if (!IsComponent(child) || !IsKept(child, use)) {
                continue;
            }

            PlannedSettings settings = ReadSettings(child, use);
            if (child.tag == COMPONENT_ELEMENT) {
                settings.name = ValueOf(settings.Take("class"));
            }
            const ComponentType& type = ComponentNamed(settings.name, child.origin);
            node.AddComponent(type, std::move(settings));
        }
    }

    TemplateLibrary& library;
    Blueprint& blueprint;
    // Never goes down, so it bounds the work for the whole blueprint and not for one file; `depth`
    // falls again as elements are completed.
    int nodeCount = 0;
    int depth = 0;
};

}  // namespace

std::shared_ptr<const Blueprint> ExpandTemplate(TemplateLibrary& library, const std::string& name) {
    auto blueprint = std::make_shared<Blueprint>();
    PlannedSettings noArguments{name};
    Content noContent;

    blueprint->root = Expander(library, *blueprint).Include(noArguments, noContent, nullptr);
    // Expansion leaves the tag of the root element here. The template's own name serves better in
    // messages, and the builder uses it for a root that has no name.
    blueprint->root.settings.name = name;
    Finish(blueprint->root, 1);
    return blueprint;
}

}  // namespace ember
