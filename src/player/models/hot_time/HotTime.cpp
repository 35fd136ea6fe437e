/*
 * Keeps the last hot-time status from the server and derives the buff's size and remaining time
 * from it. Login fills the cache through `Init`, and later successful answers overwrite the status
 * in place, while a refused answer leaves the old one standing. The daily visit marks are separate
 * and live in the device's preferences.
 */
#include "player/models/hot_time/HotTime.h"

#include <algorithm>

#include "core/time/TimeLeft.h"
#include "core/time/TimeManager.h"
#include "engine/base/Enum.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/platform/Preferences.h"
#include "player/UserInfoManager.h"
#include "player/rules/stages/StageRules.h"
#include "sdk/web/Unanswered.h"
#include "session/QXVantelManager.h"
#include "session/hot_time/HotTimeCalls.h"

namespace ember::Player {

namespace {

// Saved marks are found by this exact text, so a change to it loses the marks already made for the
// day.
constexpr const char* VISIT_KEY_FORMAT = "VisitHotTimeToday TYPE:{0} DAY:{1} ID:{2}";
constexpr const char* DAY_FORMAT = "yyyy-MM-dd";
constexpr int64_t PERCENT = 100;
constexpr int VISITED = 1;

HotTimeCalls& Calls() {
    return QXVantelManager::Instance().Of<HotTimeCalls>();
}

// Multiplies before dividing, in 64 bits, and drops the fraction: base 50, stage value 250 and
// added value 3 give 50 + 750 / 100 = 57.
double BuffValue(int64_t base, int stageValue, int64_t added) {
    return static_cast<double>(base + stageValue * added / PERCENT);
}

}  // namespace

void HotTimeStatusCache::UpdateStatus(vantel::HotTimeDto status) {
    // Without a user manager the server's stage value is kept uncapped.
    if (UserInfoManager* user = UserInfoManager::Find()) {
        status.stageValue = std::min(status.stageValue, user->Stages().GetMaxStageValue());
    }
    _lastStatus = std::move(status);
}

const vantel::HotTimeDto& HotTimeStatusCache::Status() const {
    if (!_lastStatus) {
        throw Error("No hot-time status is held");
    }
    return *_lastStatus;
}

DateTime HotTimeStatusCache::ActiveEndTime() const {
    if (!_lastStatus) {
        return TimeManager::ServerTimeKstNow();
    }
    return GameExtensions::KstOfUtcTextOrNow(_lastStatus->activeEndTime);
}

TimeSpan HotTimeStatusCache::LeftTimeActiveEnd() const {
    return ActiveEndTime() - TimeManager::ServerTimeKstNow();
}

bool HotTimeStatusCache::ActiveHotTime() const {
    return LeftTimeActiveEnd() > TimeSpan::Zero();
}

double HotTimeStatusCache::GoldBuffValue() const {
    return BuffValue(BaseGoldBuffValue(), StageValue(), AddGoldBuffValue());
}

double HotTimeStatusCache::ExpBuffValue() const {
    return BuffValue(BaseExpBuffValue(), StageValue(), AddExpBuffValue());
}

void HotTime::Init(const vantel::HotTimeDto& res) {
    *LastStatusCache = std::make_shared<HotTimeStatusCache>();
    (*LastStatusCache)->UpdateStatus(res);
}

// The reference lasts only until `Init` puts a new cache in place, so fetch it anew rather than
// store it.
HotTimeStatusCache& HotTime::Cache() {
    if (!*LastStatusCache) {
        *LastStatusCache = std::make_shared<HotTimeStatusCache>();
    }
    return **LastStatusCache;
}

Task<vantel::HotTimeDto> HotTime::GetHotTimeStatusAsync() {
    vantel::HotTimeDto res = co_await vantel::RefusedWhenUnanswered(Calls().GetHotTimeStatusAsync());
    if (res.IsSuccess()) {
        Cache().UpdateStatus(res);
    }
    co_return res;
}

Task<vantel::HotTimeDto> HotTime::HotTimeStartAsync() {
    vantel::HotTimeDto res = co_await Calls().HotTimeStartAsync();
    if (res.IsSuccess()) {
        Cache().UpdateStatus(res);
    }
    co_return res;
}

// The day is the server's in Korean time, not the device's. A new day makes a new key, so
// yesterday's mark stops counting without being deleted; the user id keeps accounts on one device
// apart.
std::string HotTime::GetVisitHotTimeTodayKey(vantel::HottimeType pHottimeType) {
    const std::string today = TimeManager::ServerTimeKstNow().ToString(DAY_FORMAT);
    return Format(VISIT_KEY_FORMAT, EnumName(pHottimeType), today, QXVantelManager::Instance().UserId());
}

bool HotTime::GetVisitHotTimeToday(vantel::HottimeType pHottimeType) {
    return Preferences::GetInt(GetVisitHotTimeTodayKey(pHottimeType)) == VISITED;
}

void HotTime::SetVisitHotTimeToday(vantel::HottimeType pHottimeType, int pState) {
    Preferences::SetInt(GetVisitHotTimeTodayKey(pHottimeType), pState);
}

}  // namespace ember::Player
