#pragma once

#include "player/services/PlayerServices.h"
#include "tables/types/LogSourceType.h"

namespace ember {

/// What rules report to analytics. A snapshot reports nothing.
class AnalyticsServices : public FeatureServices {
public:
    /// A gain or a spend, with the amount held before and after it.
    struct CurrencyChange {
        std::string key;
        double amount = 0;
        LogSourceType source{};
        double before = 0;
        double after = 0;
    };

    static std::unique_ptr<AnalyticsServices> MakeLive();

    /// Has a user property computed and sent again.
    virtual void RefreshUserPropertyStringValueByKey(const std::string& /*key*/) {}

    virtual void LogCurrencyEarn(const CurrencyChange& /*change*/) {}
    virtual void LogCurrencySpend(const CurrencyChange& /*change*/) {}
    virtual void LogItemEarn(const std::string& /*key*/, double /*amount*/, LogSourceType /*source*/) {}
    virtual void LogItemSpend(const std::string& /*key*/, double /*amount*/, LogSourceType /*source*/) {}
    virtual void LogLevelUp(LogSourceType /*type*/, int /*currentLevel*/, int /*amount*/) {}

    /// The install attribution's event "level_N", which is sent only for the levels that it lists.
    virtual void LogLevelForAttribution(int /*level*/) {}

    /// The steps of the two funnels that follow a new player.
    virtual void Logd0_flow_check(int /*index*/, const std::string& /*tag*/) {}
    virtual void LogUserInflow(int /*index*/, const std::string& /*tag*/) {}
    /// A stage starts, or ends with a result, in a content named as the analytics name it.
    virtual void LogPlayStart(const std::string& /*contents*/, int /*value*/, int64_t /*stageId*/) {}
    virtual void LogPlayEnd(const std::string& /*contents*/, int /*value*/, int64_t /*stageId*/,
                            bool /*isSuccess*/) {}
};

}  // namespace ember
