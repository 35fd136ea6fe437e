/*
 * Merges what templates say about a node into one plan. Later settings win: Set replaces an
 * attribute, Override lays one set of settings over another, and AddComponent uses it to fold a
 * second mention of a related class into the component already planned. Attribute names stay
 * unique as long as they are added through Set.
 */
#include "engine/scene/templates/Blueprint.h"

#include <algorithm>
#include <memory>

#include "engine/scene/Component.h"

namespace ember {
namespace {

// Needs a throwaway instance, since isBaseOf judges an object.
bool IsKindOf(const ComponentType& derived, const ComponentType& base) {
    const std::unique_ptr<Component> sample(derived.create());
    return base.isBaseOf(sample.get());
}

}  // namespace

bool TemplateScope::Encloses(const TemplateScope* inner) const {
    return inner && (inner == this || Encloses(inner->outer));
}

const PlannedAttribute* PlannedSettings::Find(std::string_view attribute) const {
    for (const PlannedAttribute& candidate : attributes) {
        if (candidate.name == attribute) {
            return &candidate;
        }
    }
    return nullptr;
}

std::optional<PlannedAttribute> PlannedSettings::Take(std::string_view attribute) {
    const auto found = std::ranges::find(attributes, attribute, &PlannedAttribute::name);
    if (found == attributes.end()) {
        return std::nullopt;
    }

    PlannedAttribute taken = std::move(*found);
    attributes.erase(found);
    return taken;
}

void PlannedSettings::Set(PlannedAttribute attribute) {
    Take(attribute.name);
    attributes.push_back(std::move(attribute));
}

void PlannedSettings::Override(PlannedSettings other) {
    origin = other.origin;
    scope = other.scope;
    for (PlannedAttribute& attribute : other.attributes) {
        Set(std::move(attribute));
    }

    // Old groups go before any new one is added, so two groups of one name in the other both
    // survive.
    for (const PlannedSettings& group : other.groups) {
        std::erase_if(groups, [&](const PlannedSettings& old) { return old.name == group.name; });
    }
    groups.insert(groups.end(), other.groups.begin(), other.groups.end());
}

const TemplateScope* PlannedNode::ScopeOfName(std::string_view wanted) const {
    const TemplateScope* outermost = nullptr;
    // Names run from the innermost scope, so the last match is the outermost one.
    for (const PlannedAttribute& name : names) {
        if (name.value == wanted) {
            outermost = name.scope;
        }
    }
    return outermost;
}

size_t PlannedNode::AddComponent(const ComponentType& type, PlannedSettings own) {
    // With a base class planned and a derived one added, the entry changes type but keeps its
    // index; in the reverse order the type stays. Either way the new settings are laid over the
    // old. Unrelated classes are appended.
    for (PlannedComponent& existing : components) {
        const bool replaces = IsKindOf(type, *existing.type);
        if (replaces || IsKindOf(*existing.type, type)) {
            existing.type = replaces ? &type : existing.type;
            existing.settings.name = existing.type->name;
            existing.settings.Override(std::move(own));
            return &existing - components.data();
        }
    }
    components.push_back({&type, std::move(own)});
    return components.size() - 1;
}

}  // namespace ember
