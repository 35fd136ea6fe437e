#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/base/DateTime.h"
#include "engine/base/Resettable.h"
#include "sdk/cloud/hot_time/HotTimeRecords.h"

namespace ember::Player {

/// The last hot-time status that the server gave, and what follows from it. Without one, the buff has
/// ended now; every other value needs a status.
class HotTimeStatusCache {
public:
    /// The stage value is held to the player's highest stage first.
    void UpdateStatus(vantel::HotTimeDto status);

    bool CanOpenUi() const { return _lastStatus.has_value(); }
    int UsedCount() const { return Status().usedCount; }
    int LimitCount() const { return Status().limitCount; }
    int LeftUsedCount() const { return LimitCount() - UsedCount(); }
    /// In Korean time.
    DateTime ActiveEndTime() const;
    TimeSpan LeftTimeActiveEnd() const;
    /// The buff runs.
    bool ActiveHotTime() const;
    bool IsActive() const { return Status().isActive; }
    const std::string& BuffTitle() const { return Status().buffTitle; }
    int StageValue() const { return Status().stageValue; }
    int64_t BaseGoldBuffValue() const { return Status().baseGoldBuffValue; }
    int64_t BaseExpBuffValue() const { return Status().baseExpBuffValue; }
    int64_t AddGoldBuffValue() const { return Status().addGoldBuffValue; }
    int64_t AddExpBuffValue() const { return Status().addExpBuffValue; }
    int DurationSecond() const { return Status().durationSecond; }
    /// In percent: the base plus the stage value's hundredths of the added value, in whole numbers.
    double GoldBuffValue() const;
    double ExpBuffValue() const;
    int AppearanceType() const { return Status().appearanceType; }
    vantel::HottimeType HotTimeType() const { return Status().hotTimeType; }

private:
    /// Throws while no status is held.
    const vantel::HotTimeDto& Status() const;

    std::optional<vantel::HotTimeDto> _lastStatus;
};

/// The player's hot time: a buff to gold and experience that the server runs and the player starts by hand a
/// few times a day, for a fixed time. It keeps the last status and a daily mark of the popup's visit per
/// kind.
class HotTime {
public:
    /// Made at login, first of the models.
    static inline Resettable<std::shared_ptr<HotTimeStatusCache>> LastStatusCache;

    static void Init(const vantel::HotTimeDto& res);
    /// Keeps a successful answer; answers in either case.
    static Task<vantel::HotTimeDto> GetHotTimeStatusAsync();
    static Task<vantel::HotTimeDto> HotTimeStartAsync();

    static std::string GetVisitHotTimeTodayKey(vantel::HottimeType pHottimeType);
    static bool GetVisitHotTimeToday(vantel::HottimeType pHottimeType);
    static void SetVisitHotTimeToday(vantel::HottimeType pHottimeType, int pState);

    /// The cache, made empty when login has not made it yet.
    static HotTimeStatusCache& Cache();
};

}  // namespace ember::Player
