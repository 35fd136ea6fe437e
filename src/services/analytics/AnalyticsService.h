#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace ember {

/// One named value of an analytics event: a text, a whole number or a real one.
struct EventParameter {
    std::string name;
    std::variant<std::string, int64_t, double> value;
};

/// The analytics service: events with named values, a user id and user properties.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    /// Whether its dependencies are there; only then does it collect.
    virtual bool CheckDependencies() = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) = 0;
    /// The id of this installation of the app.
    virtual std::string AppInstanceId() = 0;
};

/// The analytics service of a game that sends nothing: it writes the events to the local service log.
class LocalAnalytics : public AnalyticsService {
public:
    static constexpr const char* SERVICE = "analytics";
    static constexpr const char* INSTANCE_ID_KEY = "AnalyticsInstanceId";

    bool CheckDependencies() override { return true; }
    void SetCollectionEnabled(bool enabled) override;
    void SetUserId(const std::string& userId) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) override;
    /// Made once per installation and kept in the preferences.
    std::string AppInstanceId() override;

private:
    bool collects = false;
    std::string userId;
    std::map<std::string, std::string> properties;
};

}  // namespace ember
