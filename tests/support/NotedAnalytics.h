/*
 * Stands in for the analytics service and writes down what the game logs, so that a test can read
 * it back. Names and properties pile up in the order they came, while parameters are kept for the
 * latest event alone.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "services/analytics/AnalyticsService.h"

namespace ember {

/// Keeps what would be sent.
class NotedAnalytics : public AnalyticsService {
public:
    bool CheckDependencies() override { return true; }
    void SetCollectionEnabled(bool) override {}
    void SetUserId(const std::string&) override {}
    void SetUserProperty(const std::string& name, const std::string& value) override {
        properties.push_back(name + "=" + value);
    }
    void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) override {
        events.push_back(name);
        // Replaced by each event, so read it before the next one is logged.
        lastParameters = parameters;
    }
    std::string AppInstanceId() override { return "instance"; }

    size_t CountOf(const std::string& name) const {
        return static_cast<size_t>(std::ranges::count(events, name));
    }

    std::vector<std::string> events;
    std::vector<EventParameter> lastParameters;
    std::vector<std::string> properties;
};

}  // namespace ember
