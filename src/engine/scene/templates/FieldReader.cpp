/*
 * Fills fields from planned settings, one Add call for each field. A call claims the attribute or
 * groups of that name from the element's own settings and from the shared ones, if there are any,
 * then parses a value, finds nodes, picks a template or binds handlers. Where no attribute is
 * given, references and templates fall back to a node that has the field's name. What a read
 * throws inside ReadField is reported there, so the other fields are still read.
 */
#include "engine/scene/templates/FieldReader.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/templates/HandlerLookup.h"

namespace ember {
namespace {

constexpr std::string_view ALL_CHILDREN = "/*";

[[noreturn]] void ThrowNoNode(std::string_view name) {
    throw Error("there is no node named '" + std::string(name) + "'");
}

// Unlike SelectChildren, this treats a node without the wanted target as an error, because the
// node was named outright.
Object* TargetOn(const BuiltNode& built, const ReferenceType& type) {
    Object* target = type.select(built.node);
    if (!target) {
        throw Error("the node '" + built.node.Name() + "' has no " + TypeName(type.target));
    }
    return target;
}

/// Children of another kind, such as a background, are passed over.
void SelectChildren(const BuiltNode& built, const ReferenceType& type, std::vector<Object*>& targets) {
    for (const BuiltNode& child : built.children) {
        if (Object* target = type.select(child.node)) {
            targets.push_back(target);
        }
    }
}

}  // namespace

FieldReader::FieldReader(const BuiltNode& built, const PlannedSettings& own, SettingsClaims* shared,
                         MissingHandlers missingHandlers)
    : built(built), own(own), shared(shared), missingHandlers(missingHandlers) {}

template <class Read>
void FieldReader::ReadField(std::string_view name, FieldUse use, Read read) {
    if (use == FieldUse::CLONE_ONLY) {
        return;
    }

    // Claimed outside the try, so that the catch can name the place that gave the value. Without
    // an attribute the report names the element's own origin.
    const PlannedAttribute* attribute = ClaimAttribute(name);
    try {
        read(attribute);
    } catch (...) {
        const PlannedSettings& settings = own.Settings();
        const std::string& origin = attribute ? attribute->origin : settings.origin;
        ReportCurrentException(origin + ": " + settings.name + "." + std::string(name));
    }
}

const PlannedAttribute* FieldReader::ClaimAttribute(std::string_view name) {
    // Both claims are made before the choice, so the losing attribute is claimed too. With ours at
    // depth 1 and one offered from depth 0, the offered one wins; at equal depth ours does.
    const PlannedAttribute* ours = own.ClaimAttribute(name, &own.Settings());
    const PlannedAttribute* offered = shared ? shared->ClaimAttribute(name, &own.Settings()) : nullptr;

    // An includer has the last word.
    return ours && (!offered || ours->scope->depth <= offered->scope->depth) ? ours : offered;
}

void FieldReader::Add(std::string_view name, FieldUse use, ValueField field) {
    ReadField(name, use, [&](const PlannedAttribute* attribute) {
        // Comes before the attribute test, so a type without a parser is reported even when the
        // template does not set the field.
        if (!field.parse) {
            throw Error("its type has no ParseSetting");
        }
        if (attribute) {
            field.parse(attribute->value, field.address);
        }
    });
}

void FieldReader::AddSetter(std::string_view name, const std::function<void(std::string_view)>& set) {
    ReadField(name, FieldUse::OPTIONAL, [&](const PlannedAttribute* attribute) {
        if (attribute) {
            set(attribute->value);
        }
    });
}

void FieldReader::Add(std::string_view name, FieldUse use, ReferenceField field) {
    ReadField(name, use, [&](const PlannedAttribute* attribute) {
        const ReferenceType& type = *field.type;
        const auto targets = attribute ? FindByAttribute(*attribute, type) : FindByOwnName(name, use, type);
        if (!type.isList && targets.size() > 1) {
            throw Error("it takes only one node");
        }
        // When nothing is found, the field keeps what it had.
        if (!targets.empty()) {
            type.set(field.address, targets);
        }
    });
}

std::vector<Object*> FieldReader::FindByOwnName(std::string_view name, FieldUse use,
                                                const ReferenceType& type) const {
    const BuiltNode::List found = built.FindOwn(name, own.Settings().scope);
    if (found.empty()) {
        if (use == FieldUse::REQUIRED) {
            ThrowNoNode(name);
        }
        return {};
    }
    if (!type.isList) {
        return {TargetOn(*BuiltNode::Single(found, name), type)};
    }

    std::vector<Object*> targets;
    // For a list, a single node stands for its matching children, while several nodes are the
    // items themselves. One "rows" node with three children, two of the right type, gives two
    // targets; three nodes named "rows" give three, and each must have the type.
    if (found.size() == 1) {
        SelectChildren(*found.front(), type, targets);
        return targets;
    }
    for (const BuiltNode* entry : found) {
        targets.push_back(TargetOn(*entry, type));
    }
    return targets;
}

std::vector<Object*> FieldReader::FindByAttribute(const PlannedAttribute& attribute,
                                                  const ReferenceType& type) const {
    std::vector<Object*> targets;
    for (std::string_view path : SplitSettingList(attribute.value)) {
        const bool wantsChildren = path.ends_with(ALL_CHILDREN);
        path.remove_suffix(wantsChildren ? ALL_CHILDREN.size() : 0);

        const BuiltNode* found = built.FindPath(path, attribute.scope);
        if (!found) {
            ThrowNoNode(path);
        }
        if (wantsChildren) {
            SelectChildren(*found, type, targets);
        } else {
            targets.push_back(TargetOn(*found, type));
        }
    }
    return targets;
}

void FieldReader::Add(std::string_view name, FieldUse use, TemplateField field) {
    // A given attribute wins over a node of the field's name. A required field that finds neither
    // is accepted if it already holds a reference.
    ReadField(name, use, [&](const PlannedAttribute* attribute) {
        if (attribute) {
            *field.address = FindTemplate(*attribute);
        } else if (const BuiltNode* pattern =
                       BuiltNode::Single(built.FindOwn(name, own.Settings().scope), name)) {
            *field.address = TemplateRef(&pattern->node);
        } else if (use == FieldUse::REQUIRED && !*field.address) {
            ThrowNoNode(name);
        }
    });
}

TemplateRef FieldReader::FindTemplate(const PlannedAttribute& attribute) const {
    // A node takes precedence over a template of the same name.
    if (const BuiltNode* pattern = built.FindPath(attribute.value, attribute.scope)) {
        return TemplateRef(&pattern->node);
    }
    if (!attribute.value.empty() && !Templates::Exists(attribute.value)) {
        throw Error("there is no node and no template named '" + attribute.value + "'");
    }
    return TemplateRef(attribute.value);
}

void FieldReader::Add(std::string_view name, FieldUse use, EventField field) {
    ReadField(name, use, [&](const PlannedAttribute* attribute) {
        if (!attribute) {
            return;
        }

        // Handlers are bound in the order written. A missing one that must be reported throws, so
        // those before it stay bound and those after it are not reached.
        for (const std::string& text : Split(attribute->value, ';', SplitOptions::RemoveEmpty)) {
            if (auto handler = FindHandler(TrimView(text), built, attribute->scope, field.value)) {
                field.address->Bound().push_back(std::move(*handler));
            } else if (missingHandlers == MissingHandlers::REPORT) {
                throw Error("no component offers the handler '" + Trim(text) + "'");
            }
        }
    });
}

void FieldReader::Add(std::string_view name, FieldUse use, GroupField field) {
    if (use == FieldUse::CLONE_ONLY) {
        return;
    }

    const PlannedSettings& settings = own.Settings();
    // The element's own groups hide shared ones of that name; the two are not merged.
    std::vector<const PlannedSettings*> groups = own.ClaimGroups(name, &settings);
    if (groups.empty() && shared) {
        groups = shared->ClaimGroups(name, &settings);
    }

    if (groups.empty()) {
        // A single struct may still hold references that go by their own names.
        if (!field.resize && use == FieldUse::REQUIRED) {
            // Reads from settings without attributes, which still carry the origin that reports
            // need and the scope in which names are looked up.
            ReadGroup(field, 0, {std::string(name), settings.origin, settings.scope});
        }
        return;
    }

    if (field.resize) {
        field.resize(field.address, groups.size());
    } else if (groups.size() > 1) {
        ReportError(groups[1]->origin + ": <" + groups[1]->name + "> is given twice");
    }
    for (size_t i = 0; i < groups.size(); ++i) {
        ReadGroup(field, i, *groups[i]);
    }
}

void FieldReader::ReadGroup(const GroupField& field, size_t index, const PlannedSettings& settings) const {
    // Null keeps the node's shared settings from being offered to the fields of the nested struct.
    FieldReader reader(built, settings, nullptr, missingHandlers);
    field.bind(field.address, index, reader);
    reader.ReportUnclaimed();
}

}  // namespace ember
