/*
 * Records which reader took which attribute or group of one element, in two lists that run
 * parallel to those of the settings. Claims fill the lists, and the report names the entries that
 * are still null, so it has to come after the last reader.
 */
#include "engine/scene/templates/SettingsClaims.h"

#include "engine/base/Log.h"

namespace ember {
namespace {

// Takes a free entry, and also answers true when the same reader asks again. The address is only
// compared, never dereferenced.
bool Claim(const void*& holder, const void* reader) {
    if (!holder) {
        holder = reader;
    }
    return holder == reader;
}

}  // namespace

SettingsClaims::SettingsClaims(const PlannedSettings& settings)
    : settings(settings),
      attributeReaders(settings.attributes.size()),
      groupReaders(settings.groups.size()) {}

const PlannedAttribute* SettingsClaims::ClaimAttribute(std::string_view name, const void* reader) {
    const PlannedAttribute* attribute = settings.Find(name);
    // The pointer difference is the attribute's index. This needs `Find` to point into this same
    // vector, and the vector to stay unchanged while claims are made.
    return attribute && Claim(attributeReaders[attribute - settings.attributes.data()], reader) ? attribute
                                                                                                : nullptr;
}

std::vector<const PlannedSettings*> SettingsClaims::ClaimGroups(std::string_view name, const void* reader) {
    std::vector<const PlannedSettings*> claimed;
    // A group may be written several times under one name; the reader gets all of them that no
    // other reader holds, in their order.
    for (size_t i = 0; i < settings.groups.size(); ++i) {
        if (settings.groups[i].name == name && Claim(groupReaders[i], reader)) {
            claimed.push_back(&settings.groups[i]);
        }
    }
    return claimed;
}

void SettingsClaims::ReportUnclaimed() const {
    for (size_t i = 0; i < settings.attributes.size(); ++i) {
        const PlannedAttribute& attribute = settings.attributes[i];
        if (!attributeReaders[i]) {
            ReportError(attribute.origin + ": <" + settings.name + "> has no attribute '" + attribute.name +
                        "'");
        }
    }
    for (size_t i = 0; i < settings.groups.size(); ++i) {
        const PlannedSettings& group = settings.groups[i];
        if (!groupReaders[i]) {
            ReportError(group.origin + ": <" + settings.name + "> has no settings <" + group.name + ">");
        }
    }
}

}  // namespace ember
