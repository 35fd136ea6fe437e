/*
 * Answers whether a content is locked, activated or in season. Locks come from the operator's
 * switches, which the two setters copy in, together with the state of the network; activation is
 * left to OpeningCheck, built for each question from the player's state. The seasonal event
 * combines its lock with time bounds from the game variables.
 */
#include "player/rules/contents/ContentRules.h"

#include "core/log/DebugWrapper.h"
#include "engine/platform/Device.h"
#include "player/PlayerState.h"
#include "player/rules/contents/OpeningCheck.h"
#include "tables/GameVariables.h"
#include "tables/ports/ServerAge.h"

namespace ember {
namespace {

constexpr TextId NO_NETWORK_TEXT{9561};
constexpr TextId CONTENT_LOCKED_TEXT{10343};

}  // namespace

ContentRules& PlayerState::Contents() {
    return Rule<ContentRules>();
}

bool ContentRules::IsLockedContents(ContentsLockType lockType, bool showNotice) {
    const bool isOnline = Device::Current().IsNetworkReachable();
    // Without a network the switches are not consulted at all, and the content is locked even if
    // its switch is on.
    if (isOnline && !IsSwitchedOff(lockType)) {
        return false;
    }

    if (showNotice) {
        services.ShowNotice(isOnline ? CONTENT_LOCKED_TEXT : NO_NETWORK_TEXT);
    }
    return true;
}

bool ContentRules::IsSwitchedOff(ContentsLockType lockType) const {
    // Neither this content nor the black market has an entry in the flag table, so both must be
    // answered before the lookup, which would report them as locked.
    if (lockType == ContentsLockType::RELIC_PANEL) {
        return false;
    }
    if (lockType == ContentsLockType::BLACK_MARKET_PANEL) {
        DebugWrapper::LogWarning("암시장 작동");
        return false;
    }

    const std::optional<bool> flag = contentsLockData.IsLocked(lockType, KnownFlagCount());
    if (!flag) {
        DebugWrapper::LogErrorFormat("{0} 은 정의되지 않은 타입입니다", EnumName(lockType));
    }
    // An unknown content is locked: for a snapshot, which knows 33 flags, that includes GUILD, the
    // 34th.
    return flag.value_or(true);
}

size_t ContentRules::KnownFlagCount() const {
    return KnowsLaterContents() ? ContentsLockSaveData::FLAG_COUNT : ContentsLockSaveData::EARLY_FLAG_COUNT;
}

void ContentRules::SetContentsLockData(const vantel::ContentsLock& cl) {
    contentsLockData.CopyFrom(cl, KnownFlagCount());
}

void ContentRules::SetContentsLockData(const JsonValue& result) {
    if (!result.IsNull()) {
        contentsLockData.CopyFrom(result.AsObject());
    }
}

bool ContentRules::CheckContentsActivate(ContentsLockType type, bool showNotice) {
    return OpeningCheck(state, showNotice).IsOpen(type);
}

bool ContentRules::IsAdventureActiveDifficulty(int difficulty, bool showNotice) {
    return OpeningCheck(state, showNotice).IsDifficultyOpen(difficulty);
}

int ContentRules::GetServerCreatedDay() const {
    // Both times are cut to their dates first, so a server created at 23:59 is one day old two
    // minutes later.
    return (services.ServerTimeKstNow().Date() - GetServerCreatedTimeKST().Date()).Days();
}

bool ContentRules::IsThanksGivingEventTime() {
    return !IsLockedContents(ContentsLockType::THANKS_GIVING_EVENT, false) &&
           IsInSeasonUntil(GameVariables::ThanksgivingEventEndTimeTick());
}

bool ContentRules::IsThanksGivingEventExpired(bool showNotice) {
    // Not the opposite of IsThanksGivingEventTime: this uses the later bound for collecting, and
    // is also true before the season starts.
    return IsLockedContents(ContentsLockType::THANKS_GIVING_EVENT, showNotice) ||
           !IsInSeasonUntil(GameVariables::ThanksgivingEventExpireTimeTick());
}

bool ContentRules::IsInSeasonUntil(std::optional<int64_t> endTick) const {
    const std::optional<int64_t> startTick = GameVariables::ThanksgivingEventStartTimeTick();
    const int64_t now = services.ServerTimeTick();
    // Both ends belong to the season.
    return startTick && endTick && *startTick <= now && now <= *endTick;
}

}  // namespace ember
