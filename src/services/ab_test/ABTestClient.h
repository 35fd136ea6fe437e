#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/OrderedMap.h"

namespace ember {

/// The A/B-testing service: it knows the player by an id and by properties, decides the variation of an
/// experiment, and takes events. The game installs one at start; the local stand-in decides every experiment
/// for the first variation and keeps what it is told.
class ABTestClient {
public:
    using Properties = OrderedMap<std::string, std::string>;

    struct Decision {
        /// A variation's name, such as "B"; absent when the service has none for the player.
        std::optional<std::string> variation;
        std::string reason;
    };

    struct Event {
        std::string key;
        double value = 0;
        Properties properties;
    };

    virtual ~ABTestClient() = default;

    /// The one that is installed; the local stand-in until another is.
    static ABTestClient& Current();

    template <class T>
    static T& Install() {
        return static_cast<T&>(Install(std::make_unique<T>()));
    }

    virtual Task<> Initialize(std::string sdkKey) = 0;
    virtual void SetUserId(std::string userId) = 0;

    /// `set` overwrites; `setOnce` writes only what the service has no value for yet.
    virtual void UpdateUserProperties(const Properties& set, const Properties& setOnce) = 0;

    virtual Decision Decide(int experimentKey) = 0;
    virtual void Track(Event event) = 0;

private:
    static ABTestClient& Install(std::unique_ptr<ABTestClient> client);
};

/// Decides "A" for everything, and keeps the properties and events, so that tests and a local game can see
/// them.
class LocalABTestClient : public ABTestClient {
public:
    static constexpr const char* LOCAL_REASON = "local";

    Task<> Initialize(std::string sdkKey) override;
    void SetUserId(std::string id) override { userId = std::move(id); }
    void UpdateUserProperties(const Properties& set, const Properties& setOnce) override;
    Decision Decide(int experimentKey) override;
    void Track(Event event) override { events.push_back(std::move(event)); }

    std::string sdkKey;
    std::string userId;
    Properties properties;
    std::vector<int> decided;
    std::vector<Event> events;
};

}  // namespace ember
