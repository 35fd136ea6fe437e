#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/templates/Blueprint.h"

namespace ember {

/// Hands out an element's settings. Each goes to the first reader that asks for it, and what nobody asks
/// for is a mistake in the template.
class SettingsClaims {
public:
    explicit SettingsClaims(const PlannedSettings& settings);

    const PlannedSettings& Settings() const { return settings; }

    /// Null when there is none, or when another reader has it.
    const PlannedAttribute* ClaimAttribute(std::string_view name, const void* reader);
    std::vector<const PlannedSettings*> ClaimGroups(std::string_view name, const void* reader);

    void ReportUnclaimed() const;

private:
    const PlannedSettings& settings;
    std::vector<const void*> attributeReaders;
    std::vector<const void*> groupReaders;
};

}  // namespace ember
