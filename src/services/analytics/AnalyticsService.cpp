/*
 * Writes analytics events and changed user properties to ServiceLog while collection is on, which
 * it is not until SetCollectionEnabled(true). An event carries the user id that was set last.
 */
#include "services/analytics/AnalyticsService.h"

#include "services/log/InstallationId.h"
#include "services/log/ServiceLog.h"

namespace ember {

void LocalAnalytics::SetCollectionEnabled(bool enabled) {
    collects = enabled;
}

void LocalAnalytics::SetUserId(const std::string& newUserId) {
    userId = newUserId;
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    // Properties are sent again before every event, so only a change is worth a line.
    std::string& kept = properties[name];
    // While collection is off the value is not kept either, so the same value set after switching
    // on is still written.
    if (collects && kept != value) {
        kept = value;
        ServiceLog::Write(SERVICE, "user_property", {{"name", name}, {"value", value}});
    }
}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) {
    if (!collects) {
        return;
    }
    JsonObject values;
    values.Set("userId", userId);
    for (const EventParameter& parameter : parameters) {
        // The visitor gets the value in its own type, so numbers are not turned into text first.
        std::visit([&](const auto& value) { values.Set(parameter.name, value); }, parameter.value);
    }
    ServiceLog::Write(SERVICE, name, values);
}

std::string LocalAnalytics::AppInstanceId() {
    return KeptInstallationId(INSTANCE_ID_KEY);
}

}  // namespace ember
