#pragma once

#include <string>

#include "engine/scene/Bindings.h"
#include "engine/scene/templates/BuiltNode.h"
#include "engine/scene/templates/SettingsClaims.h"

namespace ember {

/// Whether every handler must resolve. Those of a piece may belong to whoever includes it.
enum class MissingHandlers {
    REPORT,
    ALLOW
};

/// Fills the fields of one component, or of a struct inside it, from a template. Each field that fails is
/// reported, and the rest are still filled.
class FieldReader final : public Bindings {
public:
    /// `shared` holds what the node's element offers to all its components; a struct gets none.
    FieldReader(const BuiltNode& built, const PlannedSettings& own, SettingsClaims* shared,
                MissingHandlers missingHandlers);

    void ReportUnclaimed() const { own.ReportUnclaimed(); }

private:
    void Add(std::string_view name, FieldUse use, ValueField field) override;
    void Add(std::string_view name, FieldUse use, ReferenceField field) override;
    void Add(std::string_view name, FieldUse use, TemplateField field) override;
    void Add(std::string_view name, FieldUse use, EventField field) override;
    void Add(std::string_view name, FieldUse use, GroupField field) override;
    void AddSetter(std::string_view name, const std::function<void(std::string_view)>& set) override;

    /// Calls `read` with the attribute of that name or with null, and reports what it throws.
    template <class Read>
    void ReadField(std::string_view name, FieldUse use, Read read);
    const PlannedAttribute* ClaimAttribute(std::string_view name);

    std::vector<Object*> FindByOwnName(std::string_view name, FieldUse use, const ReferenceType& type) const;
    std::vector<Object*> FindByAttribute(const PlannedAttribute& attribute, const ReferenceType& type) const;
    TemplateRef FindTemplate(const PlannedAttribute& attribute) const;
    void ReadGroup(const GroupField& field, size_t index, const PlannedSettings& settings) const;

    const BuiltNode& built;
    SettingsClaims own;
    SettingsClaims* shared;
    MissingHandlers missingHandlers;
};

}  // namespace ember
