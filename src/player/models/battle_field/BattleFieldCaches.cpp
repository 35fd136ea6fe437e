/*
 * Answers questions about the battle field from the last data the server sent: how much time, how
 * many entries and seconds are left, whether a monster may be attacked, and where a flag's
 * attacker and defender stand. Server times are kept as UTC text and converted to KST on reading,
 * so that they can be compared with the server clock from Now(). No countdown is stored; each
 * left-time getter subtracts the current time afresh and can go negative once the moment has
 * passed. Monster caches join a monster's server data with its table rows, and their attack test
 * also draws on the day's status shared through LastStatusCache.
 */
#include "core/texts/Localization.h"
#include "core/time/KoreanTime.h"
#include "core/time/TimeLeft.h"
#include "core/time/TimeManager.h"
#include "player/models/battle_field/BattleField.h"
#include "player/ports/BattleFieldScreens.h"
#include "session/QXVantelManager.h"
#include "tables/TableManager.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/StageRows.h"
#include "tables/shared/FlagBattleRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "ui/notices/UINoticeManager.h"

namespace ember::Player {

namespace {

constexpr std::string_view NAME_WITH_LEVEL_FORMAT = "Lv.{0} {1}";
constexpr TextId SOON_DELETE_STYLE_TEXT{12388};
constexpr TextId LEAVES_IN_TEXT{12405};
constexpr TextId LEAVING_SOON_TEXT{12406};
constexpr TextId MONSTER_GONE_TEXT{12407};
constexpr TextId MONSTER_LEAVING_TEXT{12408};
constexpr TextId ALREADY_ATTACKED_TEXT{12409};
constexpr TextId NO_ENTRIES_TEXT{12410};
constexpr TextId NO_SECONDS_TEXT{12411};
constexpr TextId RETRY_COOLING_TEXT{32007};
/// An entry left beyond the first costs this many of the day's seconds.
constexpr int SECONDS_PER_EXTRA_ENTRY = 10;

DateTime Now() {
    return TimeManager::ServerTimeKstNow();
}

// Has no fallback of its own, unlike KstOrNow, so it suits only a time that is known to be
// present.
DateTime KstOf(const std::string& utc) {
    return GameExtensions::ConvertUtcToKST(GameExtensions::ToDateTime(utc));
}

// A null pointer stands for a time the server did not give and yields the current time, so a
// countdown built on it comes out at about zero.
DateTime KstOrNow(const std::string* utc) {
    return utc ? GameExtensions::KstOfUtcTextOrNow(*utc) : Now();
}

// Dereferences the table without a check, so the shared tables must be loaded before any getter
// that needs a rule is called.
const vantel::BattleFieldConstData& Rules() {
    return *SharedData().battleFieldConstData;
}

/// The notice of a failed entry test, when it is to be shown.
bool Refuse(TextId text, bool isNotice) {
    if (isNotice) {
        UINoticeManager::ShowDefaultNotice(text);
    }
    // False with or without a notice, so a test can end in `return Refuse(...)` and a silent check
    // gives the same answer as a visible one.
    return false;
}

}  // namespace

// Replaces the whole status, and an empty one clears it. A pointer obtained from UserStatus before
// this call must not be used after it, because it points into the status replaced here.
void BattleField::StatusCache::UpdateStatus(std::optional<vantel::ResponseGetBattleFieldStatus> status) {
    lastStatus = std::move(status);
}

// Null both when there is no status and when the status has no user part, so each caller picks its
// own fallback.
const vantel::BattleFieldStatusDto* BattleField::StatusCache::UserStatus() const {
    return lastStatus && lastStatus->userStatus ? &*lastStatus->userStatus : nullptr;
}

DateTime BattleField::StatusCache::NextResetTime() const {
    return lastStatus ? KstOrNow(&lastStatus->nextResetTime) : Now();
}

TimeSpan BattleField::StatusCache::LeftTimeUntilReset() const {
    return NextResetTime() - Now();
}

// Counts back from the reset: with a reset at 05:00:00 and an offset of 600 seconds, calculation
// starts at 04:50:00.
DateTime BattleField::StatusCache::CalculateStartTime() const {
    return NextResetTime().AddClamped(-TimeSpan::FromSeconds(Rules().calculateOffSet));
}

TimeSpan BattleField::StatusCache::LeftTimeUntilCalculate() const {
    return CalculateStartTime() - Now();
}

bool BattleField::StatusCache::IsCalculate() const {
    const DateTime now = Now();
    // The start is excluded and the reset moment included: for a window from 04:50:00 to 05:00:00,
    // exactly 04:50:00 gives false and exactly 05:00:00 gives true.
    return CalculateStartTime() < now && NextResetTime() >= now;
}

int BattleField::StatusCache::LeftCount() const {
    const vantel::BattleFieldStatusDto* status = UserStatus();
    return status ? status->dailyPlayableCount : 0;
}

int BattleField::StatusCache::MaxCount() const {
    const vantel::BattleFieldStatusDto* status = UserStatus();
    // The maximum falls back to the table's limit, while the count left falls back to 0, so a
    // missing status shows a normal limit but allows no entry.
    return status ? status->dailyMaxPlayableCount : Rules().dailyLimit;
}

int BattleField::StatusCache::MaxSeconds() const {
    const vantel::BattleFieldStatusDto* status = UserStatus();
    return status ? status->dailyMaxPlayableSeconds : Rules().userTimeLimit;
}

int BattleField::StatusCache::DailyPlayableSeconds() const {
    const vantel::BattleFieldStatusDto* status = UserStatus();
    return status ? status->dailyPlayableSeconds : 0;
}

// Infers the pass from a raised daily maximum, read from the shared LastStatusCache and not from
// this object. With a table limit of 3, a maximum of 5 means a pass and 3 means none. Without user
// data MaxCount returns the limit itself, so the strict comparison gives false.
bool BattleField::StatusCache::HasBattlePass() const {
    const std::shared_ptr<StatusCache>& current = *LastStatusCache;
    return current && current->MaxCount() > Rules().dailyLimit;
}

int BattleField::StatusCache::GetCorrectionDailyPlayableSeconds() const {
    return CorrectionOf(UserStatus());
}

int BattleField::StatusCache::CorrectionOf(const vantel::BattleFieldStatusDto* status) {
    if (!status) {
        return 0;
    }
    const int count = status->dailyPlayableCount;
    const int seconds = status->dailyPlayableSeconds;
    // Zero entries must not reach the formula below: count - 1 would be -1 and would add 10
    // seconds instead of taking any off.
    if (count < 2) {
        return seconds;
    }
    // With 3 entries and 100 seconds left this gives 100 - 10 * 2 = 80. With 3 entries and 15
    // seconds the difference is -5, which is raised to 0.
    return std::max(seconds - SECONDS_PER_EXTRA_ENTRY * (count - 1), 0);
}

bool BattleField::StatusCache::CheckEnterCount() const {
    return LeftCount() > 0;
}

// Tests the uncorrected seconds, so it can pass while the corrected value is 0, as with 3 entries
// and 15 seconds.
bool BattleField::StatusCache::CheckEnterTime() const {
    return DailyPlayableSeconds() > 0;
}

// The table lookup reads this->data because the parameter of the same name has already been moved
// from. Members initialize in declaration order, so data has to stay declared before
// monsterInfoData.
BattleField::BattleFieldMonsterCache::BattleFieldMonsterCache(
    vantel::BattleFieldMonsterData data, vantel::BattleFieldMonsterDto regionMonsterData,
    vantel::BattleFieldMonsterAttribute attributeData,
    vantel::BattleFieldMonsterDeleteTimeData monsterDeleteTimeData,
    std::optional<vantel::BattleFieldRecordDto> recordData)
    : data(std::move(data)),
      regionMonsterData(std::move(regionMonsterData)),
      attributeData(std::move(attributeData)),
      monsterDeleteTimeData(std::move(monsterDeleteTimeData)),
      monsterInfoData(TableManager::MonsterInfoTable().GetValue(this->data.monsterId)),
      recordData(std::move(recordData)) {}

std::shared_ptr<BattleField::BattleFieldMonsterCache> BattleField::BattleFieldMonsterCache::Of(
    const vantel::BattleFieldMonsterDto& monster, std::optional<vantel::BattleFieldRecordDto> record) {
    const vantel::SharedStaticDataWrapper& shared = SharedData();
    // The attribute row comes from the region and not from the monster, so monsters of one region
    // get the same attribute.
    const vantel::BattleFieldRegionData& region = shared.battleFieldRegionData.Clamped(monster.region);
    return std::make_shared<BattleFieldMonsterCache>(
        shared.battleFieldMonsterData.Clamped(monster.monsterId), monster,
        shared.battleFieldMonsterAttribute.Clamped(region.attributeId),
        shared.battleFieldMonsterDeleteTimeData.Clamped(monster.disappearedTimeStyle), std::move(record));
}

const std::string& BattleField::BattleFieldMonsterCache::ResName() const {
    return monsterInfoData->ResName;
}

std::string BattleField::BattleFieldMonsterCache::Name() const {
    return Localization::Dev(monsterInfoData->Name);
}

std::string BattleField::BattleFieldMonsterCache::NameWithLevel() const {
    return Localization::Dev(NAME_WITH_LEVEL_FORMAT, Level(), Name());
}

std::string BattleField::BattleFieldMonsterCache::AttributeName() const {
    if (AttributeType() == vantel::BattleFieldAttributeType::None) {
        return {};
    }
    return Localization::Dev(attributeData.lmk, attributeData.param0);
}

std::string BattleField::BattleFieldMonsterCache::MonsterDeleteTimeText() const {
    const std::string stay = Localization::Dev(monsterDeleteTimeData.lmk);
    // The style is recognized by its localized text, not by its id, so any style whose text reads
    // the same also gets the "leaving soon" sentence.
    if (stay == Localization::Dev(SOON_DELETE_STYLE_TEXT)) {
        return Localization::Dev(LEAVING_SOON_TEXT);
    }
    return Localization::Dev(LEAVES_IN_TEXT, stay);
}

// A monster whose time cannot be read has left: nothing could count down to it.
DateTime BattleField::BattleFieldMonsterCache::DisappearedTime() const {
    return GameExtensions::KstOfUtcTextOr(regionMonsterData.disappearedTime, DateTime::MinValue());
}

// Runs out earlier than the real departure by the extinction offset. For a departure at 12:00:00
// and an offset of 30 seconds, at 11:59:40 this gives -10 seconds while
// LeftTimeUntilRealDisappeared gives 20.
TimeSpan BattleField::BattleFieldMonsterCache::LeftTimeUntilDisappeared() const {
    return DisappearedTime() - (Now() + TimeSpan::FromSeconds(Rules().monsterExtinctionOffset));
}

TimeSpan BattleField::BattleFieldMonsterCache::LeftTimeUntilRealDisappeared() const {
    return DisappearedTime() - Now();
}

// Call only for a monster that has a record; value() throws when there is none.
DateTime BattleField::BattleFieldMonsterCache::RecordCreatedTime() const {
    return KstOf(recordData.value().createdTime);
}

DateTime BattleField::BattleFieldMonsterCache::NextCanTryTime() const {
    return KstOrNow(&regionMonsterData.nextCanTryTime);
}

TimeSpan BattleField::BattleFieldMonsterCache::LeftTimeNextCanTry() const {
    return NextCanTryTime() - Now();
}

// The meaning of param0 depends on the attribute type, so the type is checked before it is used as
// a factor. A StrongHP monster with param0 1.5 gives 1.5 here and 1, meaning unchanged, from
// GetAtkMultiply.
double BattleField::BattleFieldMonsterCache::GetHpMultiply() const {
    return AttributeType() == vantel::BattleFieldAttributeType::StrongHP ? attributeData.param0 : 1;
}

double BattleField::BattleFieldMonsterCache::GetAtkMultiply() const {
    return AttributeType() == vantel::BattleFieldAttributeType::StrongAttack ? attributeData.param0 : 1;
}

void BattleField::BattleFieldMonsterCache::UpdateRankingData(
    std::optional<vantel::BattleFieldRankingDto> ranking) {
    // Stored before the event goes out, so that subscribers read the new ranking. An empty ranking
    // clears the old one and is announced too.
    rankingData = std::move(ranking);
    if (OnChangeRankingData.HasSubscribers()) {
        OnChangeRankingData.Emit();
    }
}

bool BattleField::BattleFieldMonsterCache::CheckIsAttackableWithToast(bool& needCloseMonsterDetail,
                                                                      bool isNotice) const {
    // LastStatusCache must already hold a cache here, since it is dereferenced without a test.
    const StatusCache& status = **LastStatusCache;
    return CheckIsAttackableWithToast(needCloseMonsterDetail, isNotice,
                                      {.hasEntries = status.CheckEnterCount(),
                                       .hasSeconds = status.CheckEnterTime(),
                                       .hasBattlePass = status.HasBattlePass()});
}

// The first failing test decides the notice, so the order of the tests is the order of importance:
// the monster's own state comes before the day's entries and seconds.
bool BattleField::BattleFieldMonsterCache::CheckIsAttackableWithToast(bool& needCloseMonsterDetail,
                                                                      bool isNotice, DayAllowance day) const {
    // Reset first so that a value left from the caller's earlier check cannot close the detail
    // view.
    needCloseMonsterDetail = false;
    if (!IsRealSurvival()) {
        needCloseMonsterDetail = true;
        return Refuse(MONSTER_GONE_TEXT, isNotice);
    }
    // Tested after the real departure because only a monster that is gone asks for its detail view
    // to be closed; one about to leave keeps it open.
    if (!IsSurvival()) {
        return Refuse(MONSTER_LEAVING_TEXT, isNotice);
    }
    if (regionMonsterData.hasAttacked) {
        return Refuse(ALREADY_ATTACKED_TEXT, isNotice);
    }
    if (!CanTry()) {
        return Refuse(RETRY_COOLING_TEXT, isNotice);
    }
    if (!day.hasEntries) {
        Refuse(NO_ENTRIES_TEXT, isNotice);
        // The shop opens only along with the notice, so a silent check never brings up a screen,
        // and only for a player without the pass.
        if (isNotice && !day.hasBattlePass) {
            BattleFieldScreens::OpenBattlePassShop();
        }
        return false;
    }
    if (!day.hasSeconds) {
        return Refuse(NO_SECONDS_TEXT, isNotice);
    }
    return true;
}

bool BattleField::FlagRegionStatusCache::hasShockTroop() const {
    // Depends on the marks being present, not on the troop info alone. Info without marks gives
    // false even though ShockTroopId still returns its id, while an empty list of marks counts as
    // present.
    return flagStatus.shockTroopInfo && flagStatus.shockTroopInfo->shockTroopMarks;
}

int BattleField::FlagRegionStatusCache::ShockTroopId() const {
    return flagStatus.shockTroopInfo ? flagStatus.shockTroopInfo->shockTroopId : -1;
}

std::string BattleField::FlagRegionStatusCache::ShockTroopName() const {
    return flagStatus.shockTroopInfo ? flagStatus.shockTroopInfo->shockTroopName : std::string();
}

int BattleField::FlagRegionStatusCache::LanguageDivisionId() const {
    return flagStatus.shockTroopInfo ? flagStatus.shockTroopInfo->languageDivisionId : -1;
}

std::optional<std::vector<vantel::ShockTroopMarkUnitDto>>
BattleField::FlagRegionStatusCache::ShockTroopMarks() const {
    return flagStatus.shockTroopInfo ? flagStatus.shockTroopInfo->shockTroopMarks : std::nullopt;
}

bool BattleField::FlagRegionStatusCache::IsMyFlag() const {
    // The first test keeps the -1 that stands for no troop from matching a player whose own id is
    // -1.
    return hasShockTroop() && ShockTroopId() == QXVantelManager::Instance().ShockTroopId();
}

// A defender status with an empty birth time counts as no defender.
bool BattleField::FlagUserStatusCache::HasDefenderData() const {
    return userStatus && userStatus->defenderStatus && !userStatus->defenderStatus->birthTime.empty();
}

DateTime BattleField::FlagUserStatusCache::BirthTime() const {
    const bool hasBirth = userStatus && userStatus->defenderStatus;
    return KstOrNow(hasBirth ? &userStatus->defenderStatus->birthTime : nullptr);
}

TimeSpan BattleField::FlagUserStatusCache::LeftTimeUntilBirth() const {
    return BirthTime() - Now();
}

// HasDefenderData also guards the dereferences below; without a defender the debuff time is now,
// leaving nothing to wait for.
DateTime BattleField::FlagUserStatusCache::DefenderDebuffDecreaseTime() const {
    if (!HasDefenderData()) {
        return Now();
    }
    return KstOrNow(&userStatus->defenderStatus->debuffDecreaseTime);
}

TimeSpan BattleField::FlagUserStatusCache::LeftTimeUntilDefenderDebuffDecreas() const {
    return DefenderDebuffDecreaseTime() - Now();
}

// Takes a pointer to member so that the attacker's time getters share one presence test. The
// result points into userStatus and must not be kept across UpdateFlagAttackerStatus.
const std::string* BattleField::FlagUserStatusCache::AttackerTime(
    std::string vantel::BattleFieldFlagAttackerStatusDto::* time) const {
    return HasAttackerData() ? &(*userStatus->attackerStatus.*time) : nullptr;
}

DateTime BattleField::FlagUserStatusCache::NextAttackPossibleTime() const {
    return KstOrNow(AttackerTime(&vantel::BattleFieldFlagAttackerStatusDto::nextAttackPossibleTime));
}

// Tells a wait the server named from none at all, which NextAttackPossibleTime cannot do because
// it falls back to now.
bool BattleField::FlagUserStatusCache::NamesAttackWait() const {
    const std::string* next = AttackerTime(&vantel::BattleFieldFlagAttackerStatusDto::nextAttackPossibleTime);
    return next && !next->empty();
}

TimeSpan BattleField::FlagUserStatusCache::LeftTimeUntilAttackPossible() const {
    return NextAttackPossibleTime() - Now();
}

DateTime BattleField::FlagUserStatusCache::AttackerDebuffDecreaseTime() const {
    return KstOrNow(AttackerTime(&vantel::BattleFieldFlagAttackerStatusDto::debuffDecreaseTime));
}

TimeSpan BattleField::FlagUserStatusCache::LeftTimeUntilAttackerDebuffDecreas() const {
    return AttackerDebuffDecreaseTime() - Now();
}

DateTime BattleField::FlagUserStatusCache::RestEndTime() const {
    return KstOrNow(AttackerTime(&vantel::BattleFieldFlagAttackerStatusDto::restEndTime));
}

TimeSpan BattleField::FlagUserStatusCache::LeftTimeUntilResEnd() const {
    return RestEndTime() - Now();
}

DateTime BattleField::FlagUserStatusCache::LastIncreasingOrderTime() const {
    return KstOrNow(userStatus ? &userStatus->lastIncreasingOrderTime : nullptr);
}

int BattleField::FlagUserStatusCache::IncreasingDefenseOrderCoolDownSecond() {
    return SharedData().worldBattleFieldFlagConstData->increasingDefenseOrderCoolDownSecond;
}

TimeSpan BattleField::FlagUserStatusCache::LeftTimeUntilLastIncreasingOrder() const {
    // A defender who never moved up has no cool-down to wait for.
    if (!userStatus || userStatus->lastIncreasingOrderTime.empty()) {
        return TimeSpan::Zero();
    }
    // With the last move at 10:00:00 and a cool-down of 60 seconds, 10:00:45 gives 15 seconds;
    // after 10:01:00 the result is negative, not zero.
    return LastIncreasingOrderTime().AddClamped(
               TimeSpan::FromSeconds(IncreasingDefenseOrderCoolDownSecond())) -
           Now();
}

// Needs a user status to be present, as value() throws without one. An empty argument removes the
// attacker, after which the attacker times read as now.
void BattleField::FlagUserStatusCache::UpdateFlagAttackerStatus(
    std::optional<vantel::BattleFieldFlagAttackerStatusDto> attackerStatus) {
    userStatus.value().attackerStatus = std::move(attackerStatus);
}

// Takes UTC text, since the getter converts it to KST; an empty text means no cool-down. A user
// status must be present here too.
void BattleField::FlagUserStatusCache::UpdateLastIncreasingOrderTime(std::string time) {
    userStatus.value().lastIncreasingOrderTime = std::move(time);
}

}  // namespace ember::Player
