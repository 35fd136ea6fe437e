/*
 * Passes what the player rules report on to the Firebase logger and, for attribution levels, to
 * the Singular events. `MakeLive` hands the class out through its base, whose own functions do
 * nothing, so a rule makes the same call whether or not anything is sent. The class holds no
 * state: calls go straight to static functions or to the logger's single instance.
 */
#include "player/services/AnalyticsServices.h"

#include "engine/base/Enum.h"
#include "services/analytics/AnalyticsKinds.h"
#include "services/analytics/FirebaseLogger.h"
#include "services/analytics/SingularEventManager.h"

namespace ember {
namespace {

/// What the rules of the player who is playing report, through the analytics and attribution services.
class LiveAnalyticsServices : public AnalyticsServices {
public:
    void RefreshUserPropertyStringValueByKey(const std::string& key) override {
        // A key that names no `FirebaseUserPropertyKey` is dropped here without a log or an error,
        // so a misspelt key shows only as a property that stays unsent.
        if (const auto property = TryParseEnum<FirebaseUserPropertyKey>(key)) {
            FirebaseLogger::RefreshUserPropertyStringValueByKey(*property);
        }
    }

    void LogCurrencyEarn(const CurrencyChange& change) override {
        Logger().LogCurrencyEarn(change.key, change.amount, change.source, change.before, change.after);
    }

    void LogCurrencySpend(const CurrencyChange& change) override {
        Logger().LogCurrencySpend(change.key, change.amount, change.source, change.before, change.after);
    }

    void LogItemEarn(const std::string& key, double amount, LogSourceType source) override {
        Logger().LogItemEarn(key, amount, source);
    }

    void LogItemSpend(const std::string& key, double amount, LogSourceType source) override {
        Logger().LogItemSpend(key, amount, source);
    }

    void LogLevelUp(LogSourceType type, int currentLevel, int amount) override {
        Logger().LogLevelUp(type, currentLevel, amount);
    }

    // Goes to Singular and not to Firebase. `LogLevelUp` does not cover it, so a rule that wants
    // both has to make both calls.
    void LogLevelForAttribution(int level) override { SingularEventManager::UserLevelUp(level); }

    void Logd0_flow_check(int index, const std::string& tag) override {
        Logger().Logd0_flow_check(index, tag);
    }

    void LogUserInflow(int index, const std::string& tag) override { Logger().LogUserInflow(index, tag); }

    void LogPlayStart(const std::string& contents, int value, int64_t stageId) override {
        Logger().LogPlayStart(contents, value, static_cast<int>(stageId));
    }

    void LogPlayEnd(const std::string& contents, int value, int64_t stageId, bool isSuccess) override {
        // The result leaves as the number of its `LogPlayEndType`, so renumbering that enum would
        // change what is reported.
        const LogPlayEndType result = isSuccess ? LogPlayEndType::Win : LogPlayEndType::Defeat;
        Logger().LogPlayEnd(contents, value, static_cast<int>(stageId), static_cast<int>(result));
    }

private:
    static FirebaseLogger& Logger() { return FirebaseLogger::Instance(); }
};

}  // namespace

std::unique_ptr<AnalyticsServices> AnalyticsServices::MakeLive() {
    return std::make_unique<LiveAnalyticsServices>();
}

}  // namespace ember
