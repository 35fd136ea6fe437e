#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/base/DateTime.h"
#include "engine/base/Decimal.h"
#include "engine/base/Resettable.h"
#include "sdk/cloud/lucky_pig/LuckyPigRecords.h"

namespace ember::Player {

/// The lucky pig: a server-run event in which purchases earn coins that the pig's draw turns into red gems.
/// Without a server record it falls on set days of each month. This keeps the server's last record, says
/// whether the event runs and whether its icon needs a red dot, and opens its popup and icon once a run.
class LuckyPig {
public:
    using CallBack = std::function<void()>;

    static void Init(const vantel::ResponseLuckyPigDto& pResponseLuckyPigDto);
    /// As the play state starts; from then on a red-gem spend, which the server counts toward a coin, reads
    /// the record again.
    static void Init();
    /// Opens the popup and icon once a run while the event runs. Once the event opened has ended, the record
    /// is read again, once, and the next event opens as at a fresh start.
    static void OpenLuckyPig();
    /// As the training reward is taken: reads the record, then opens.
    static void CreateLuckyPig();
    /// After mail is received.
    static void UpdateLuckyPigIcon();

    /// Stores the record and runs the callback; a refusal while a record read before is held keeps that one
    /// and runs `onRefused` instead, so that a running event does not seem over. Without one held, a refusal
    /// is stored as the record and the callback runs.
    static Task<> AsyncData(int waitTime, CallBack callBack, CallBack onRefused = {});
    /// Stores the record and runs the callback on success; a refusal keeps the record held, coins and all,
    /// and runs `onRefused`.
    static Task<> AsyncCoinObtain(int waitTime, CallBack callBack, CallBack onRefused = {});

    static bool IsActiveEvent();
    static bool GetReddotState();
    /// Until the record's end, in Korean time; zero without one.
    static TimeSpan GetRemainTime();
    static bool IsEventEnd();

    static const std::optional<vantel::ResponseLuckyPigDto>& Record() { return *luckyPigCache; }

    static std::string GetRedGemResNamebyIdx(int idx);
    static std::string GetRedGemResName(int redgemCnt);
    /// Color 0 is the red capsule, any other the yellow.
    static std::string GetCapsuleRedGemResName(int color, int redgemCnt);

private:
    static void OnRedGemCount(Decimal held);
    static Task<> RereadAfterASpend();
    static bool HasOpenedEventEnded();
    static void ReadTheNextEvent();

    static inline Resettable<bool> startFlag;
    static inline Resettable<bool> watchesRedGems;
    static inline Resettable<Decimal> lastRedGems;
    static inline Resettable<std::optional<vantel::ResponseLuckyPigDto>> luckyPigCache;
};

}  // namespace ember::Player
