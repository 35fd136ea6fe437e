#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Object.h"
#include "engine/async/Task.h"
#include "engine/base/Decimal.h"
#include "services/analytics/AnalyticsKinds.h"
#include "services/analytics/AnalyticsService.h"
#include "tables/types/LogSourceType.h"

namespace ember {

enum class GameEventType;
struct SummonData;
struct ThemeInfoData;
namespace vantel {
struct MailBundleDto;
}

/// The game's one door to analytics. Screens and rules call its logging operations; it decides from the
/// server's switches whether an event may go, names its values, and sends the queued events one a frame once
/// the service is ready, each after the player's id and user properties. It also runs the keep-alive event
/// and lets at most one attribution stage-clear event through per interval.
class FirebaseLogger : public Object {
public:
    using UserPropertyProvider = std::function<std::string()>;

    static constexpr const char* EmptyPropertyValue = "-1";
    static constexpr int SUMMON_GROUP_SIZE = 18;
    static constexpr int NO_RESULT = -1;
    static constexpr const char* AD_CURRENCY = "USD";
    static constexpr const char* FIRST_USER_INFLOW_KEY = "IsFirstUserInflow";

    static FirebaseLogger& Instance();
    /// The service that serves; the local one unless another is installed before the first use.
    static void Install(std::unique_ptr<AnalyticsService> service);
    AnalyticsService& Service() { return *service; }

    /// Set by the sign-in wrapper once the service's dependencies are there; nothing is sent before.
    static bool IsFirebaseInitDone();
    static void SetIsFirebaseInitDone(bool isDone);

    // Switches; all false until the shared static data is there.
    static bool CanEventLog(const std::string& logName);
    static bool CanPostLog();
    static bool CanSummonLog();

    // Events
    void LogUserInflow(int index);
    void LogUserInflow(int index, const std::string& tag);
    void Logd0_flow_check(int index, const std::string& tag);
    void LogAdImpression(LogAdType type, double value);
    void LogMissionClear(LogMissionType type, const std::string& key, int index);
    void LogMissionClear(GameEventType gameEventType, const std::string& key, int index);
    void LogPlayStart(const std::string& type, int key, int index);
    void LogPlayEnd(const std::string& type, int key, int index, int result);
    void LogStageClear(int stageId);
    void LogInAppPurchaseByRedGem(int64_t product_id, int redgem_price, int quantity,
                                  const std::string& product_name);
    void LogTimeDealPurchase(int64_t product_id, const std::string& product_name, const std::string& category,
                             int64_t cost_id, int64_t cost_amount, int quantity);
    void LogBeastDemonPackagePurchase(int64_t product_id, const std::string& product_name, int64_t cost_id,
                                      int64_t cost_amount);
    void LogFishingEventProductPurchase(int64_t product_id, const std::string& product_name, int64_t cost_id,
                                        int64_t cost_amount);
    void LogSummon(FirebaseLogKey summonType, LogSummonCostKey type, Decimal amount,
                   const std::vector<SummonData>& results);
    void LogEnhanceItem(LogEquipType equip_type, LogEnhanceType enhance_type, int64_t item_id, int before,
                        int after, int result);
    void LogLevelUp(LogSourceType type, int current_level, int amount);
    void LogKeepAlive(int current_stage_index);
    void LogEventAction(const std::string& event_name, const std::string& action_name,
                        const std::vector<vantel::MailBundleDto>& mailbundles, int64_t matching_id);
    /// Accepted and not sent.
    void LogCurrencyEarn(const std::string&, double, LogSourceType, double, double) {}
    void LogCurrencySpend(const std::string&, double, LogSourceType, double, double) {}
    void LogItemEarn(const std::string&, double, LogSourceType) {}
    void LogItemSpend(const std::string&, double, LogSourceType) {}

    void LogEvent(FirebaseLogKey key, std::vector<EventParameter> parameters);
    void PostLog();
    bool IsPosting() const { return posting; }

    void LogKeepAliveRoutine();
    void LogStageRoutine();
    bool CheckStageClear() const { return checkStageClear; }
    bool IsFirstUserInflow() const { return isFirstUserInflow; }

    // User properties
    void SetUserProperties();
    static std::string GetUserPropertyStringValueByKey(FirebaseUserPropertyKey key);
    /// The next event recomputes that property; one never computed is left alone.
    static void RefreshUserPropertyStringValueByKey(FirebaseUserPropertyKey key);
    /// The first provider of a key counts.
    static void RegisterUserProperty(FirebaseUserPropertyKey key, UserPropertyProvider provider);

    static LogSourceType GetSourceTypeByThemeData(const ThemeInfoData& themeInfoData);
    static LogMissionType GetMissionTypeByGameEventType(GameEventType gameEventType);
    /// "name|count|name|count".
    static std::string RewardText(const std::vector<vantel::MailBundleDto>& mailbundles);
    static std::vector<EventParameter> SummonParameters(LogSummonCostKey type, Decimal amount,
                                                        const std::vector<SummonData>& results);

    FirebaseLogger();
    ~FirebaseLogger() override;

private:
    struct Action {
        FirebaseLogKey key;
        std::vector<EventParameter> parameters;
    };

    Task<> PostRoutine();
    Task<> KeepAliveRoutine(double interval, CancellationToken token);
    Task<> StageClearRoutine(double interval, CancellationToken token);
    void Send(const Action& action);
    void SetProperty(FirebaseUserPropertyKey key);
    static float ReloadTimeOf(const std::string& logName);

    std::unique_ptr<AnalyticsService> service;
    std::deque<Action> actionQueue;
    bool posting = false;
    bool isFirstUserInflow = false;
    bool checkUserInflow = false;
    bool checkStageClear = false;
    CancellationSource keepAlive;
    CancellationSource stageClear;
};

}  // namespace ember
