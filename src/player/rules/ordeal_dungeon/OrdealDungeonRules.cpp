#include "player/rules/ordeal_dungeon/OrdealDungeonRules.h"

#include "core/log/DebugWrapper.h"
#include "engine/async/Callback.h"
#include "engine/base/Format.h"
#include "engine/base/TextId.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/stages/StageRewardRules.h"
#include "tables/GameVariables.h"
#include "tables/StageKinds.h"
#include "tables/TableManager.h"
#include "tables/rows/DungeonRows.h"
#include "tables/rows/StageRows.h"

namespace ember {
namespace {

constexpr int NORMAL_DIFFICULTY = 1;
constexpr int FIRST_FLOOR = 1;
constexpr int SKIP_DISTANCE = 20;  // How far below the best stage a stage must be to be skipped.
constexpr int BOSS_KILLS_PER_STAGE = 1;
constexpr size_t MAX_LOGGED_DAYS = 60;
constexpr const char* LOG_DAY_PATTERN = "yyyy-MM-dd";
/// What the backend hears of a buff paid in a currency that it counts.
constexpr const char* BUFF_TAG_FORMAT = "ORDEAL_BUFF_{0}";

constexpr TextId NOT_ENOUGH_LEVEL_TEXT{10582};
constexpr TextId TABLE_ERROR_TEXT{10060};
constexpr TextId UNKNOWN_ERROR_TEXT{9754};
constexpr TextId OTHER_ERROR_TEXT{9880};

const StageInfoData* StageOf(int64_t stageId) {
    return TableManager::StageInfoTable().GetValue(stageId);
}

const OrdealDungeonBuffInfoData* BuffOf(int64_t id) {
    return TableManager::OrdealDungeonBuffInfoTable().GetValue(id);
}

bool IsSameMonth(DateTime a, DateTime b) {
    return a.Year() == b.Year() && a.Month() == b.Month();
}

bool IsInMonthOf(const std::string& time, DateTime now) {
    const std::optional<DateTime> parsed = DateTime::TryParse(time);
    return parsed && IsSameMonth(*parsed, now);
}

const std::vector<const DropInfoData*>* BossDropsOf(const StageInfoData& stage) {
    return TableManager::CachedDropInfoTable().GetValue(stage.BossDropItemGroupNo);
}

const std::vector<const StageInfoData*>* TowerOf(const StageInfoData& stage) {
    return TableManager::CachedStageInfoTable().GetValue(stage.ThemeId);
}

}  // namespace

OrdealDungeonRules& PlayerState::OrdealDungeon() {
    return Rule<OrdealDungeonRules>();
}

int64_t* OrdealDungeonRules::LastStageField(int difficulty) const {
    return difficulty == NORMAL_DIFFICULTY ? &records.userSubDataInfo.LastOrdealDungeonNormalStageId
                                           : nullptr;
}

int64_t OrdealDungeonRules::GetLastOrdealStageId(int difficulty) const {
    const int64_t* last = LastStageField(difficulty);
    return last ? *last : 0;
}

int64_t OrdealDungeonRules::GetBestOrdealStageId(int difficulty) const {
    return difficulty == NORMAL_DIFFICULTY ? records.userSubDataInfo.BestOrdealDungeonNormalStageId : 0;
}

const StageInfoData* OrdealDungeonRules::LastStageOf(int difficulty) const {
    return StageOf(GetLastOrdealStageId(difficulty));
}

int64_t OrdealDungeonRules::GetNextOrdealStageId(int difficulty) const {
    if (GetLastOrdealStageId(difficulty) == 0) {
        return difficulty == NORMAL_DIFFICULTY ? GameVariables::OrdealDungeonNormalStageId : 0;
    }
    const StageInfoData* last = LastStageOf(difficulty);
    const auto* tower = last ? TowerOf(*last) : nullptr;
    if (!tower) {
        return 0;
    }
    if (last->StageNo == static_cast<int>(tower->size())) {
        return last->Id;
    }
    const auto next = std::ranges::find(*tower, last->StageNo + 1, &StageInfoData::StageNo);
    return next == tower->end() ? 0 : (*next)->Id;
}

void OrdealDungeonRules::SetLastOrdealStageId(int64_t stageId) {
    const auto rows = CommonGame::FindStageRows(stageId);
    if (!rows) {
        return;
    }
    const int difficulty = rows->theme.Difficulty;
    const int floor = rows->stage.StageNo;
    if (GetLastOrdealStageId(difficulty) != 0) {
        const StageInfoData* last = LastStageOf(difficulty);
        if (!last) {
            return;
        }
        if (floor != last->StageNo + 1) {
            DebugWrapper::Log("스테이지 id를 설정할 때는, 이전의 stageNo 보다 1 큰 스테이지만 설정 가능");
            return;
        }
    } else if (floor != FIRST_FLOOR) {
        DebugWrapper::Log("현재 stage id 가 0 일 때는 no 이 1 인 스테이지만 설정 가능");
        return;
    }

    UserSubInfo& progress = records.userSubDataInfo;
    if (int64_t* last = LastStageField(difficulty)) {
        *last = stageId;
        progress.BestOrdealDungeonNormalStageId = std::max(progress.BestOrdealDungeonNormalStageId, stageId);
    } else {
        DebugWrapper::LogFormat("{0} 는 정의되지 않은 난이도", difficulty);
    }
    // A saved count at the top of its type stays there rather than turning negative and locking every buff.
    if (floor >= FIRST_FLOOR && progress.OrdealDungeonAccClearCount < std::numeric_limits<int>::max()) {
        ++progress.OrdealDungeonAccClearCount;
    }
    services.Save(LocalSaveDataType::SUB_DATA);
}

void OrdealDungeonRules::InitOrdealStageAll(OrdealDungeonResetType resetType) {
    for (const ThemeInfoData* theme : CommonGame::ThemesOfType(ThemeContentsType::ORDEAL_DUNGEON)) {
        InitOrdealStageId(theme->Difficulty, resetType);
    }
}

void OrdealDungeonRules::InitOrdealStageId(int difficulty, OrdealDungeonResetType resetType) {
    int64_t* last = LastStageField(difficulty);
    if (!last) {
        return;
    }
    if (const StageInfoData* stage = StageOf(*last); stage && LogsResets()) {
        AddOrdealDungeonLog(resetType, stage->StageNo);
    }
    *last = 0;
    services.Save(LocalSaveDataType::SUB_DATA);
}

void OrdealDungeonRules::SetOrdealDungeonResetTime(std::string time) {
    records.userSubDataInfo.LastOrdealDungeonResetTime = std::move(time);
    services.Save(LocalSaveDataType::SUB_DATA);
}

bool OrdealDungeonRules::IsMonthlyResetDue(DateTime characterCreated) const {
    const DateTime now = services.ServerTimeKstNow();
    const bool olderThanMonth =
        characterCreated.Year() < now.Year() ||
        (characterCreated.Year() == now.Year() && characterCreated.Month() < now.Month());
    if (!olderThanMonth) {
        return false;
    }
    for (const auto& [day, resets] : records.ordealDungeonResetLogMap) {
        for (const UserOrdealDungeonResetLogData& reset : resets) {
            if (reset.ResetType == OrdealDungeonResetType::Monthly && IsInMonthOf(reset.ResetTime, now)) {
                return false;
            }
        }
    }
    const std::optional<std::string>& last = records.userSubDataInfo.LastOrdealDungeonResetTime;
    return !last || !IsInMonthOf(*last, now);
}

void OrdealDungeonRules::ResetMonthly() {
    SetOrdealDungeonResetTime(services.ServerTimeKstNow().ToString());
    InitOrdealStageAll(OrdealDungeonResetType::Monthly);
}

void OrdealDungeonRules::AddOrdealDungeonLog(OrdealDungeonResetType resetType, int floor) {
    auto& days = records.ordealDungeonResetLogMap;
    const DateTime now = services.ServerTimeKstNow();
    const std::string day = now.ToString(LOG_DAY_PATTERN);
    if (!days.Contains(day) && days.size() > MAX_LOGGED_DAYS) {
        days.Remove(days.Keys().front());
    }
    days[day].push_back({.ResetType = resetType, .ResetTime = now.ToString(), .Floor = floor});
    services.Save(LocalSaveDataType::ORDEAL_DUNGEON_RESET_LOG);
}

int OrdealDungeonRules::GetOrdealDungeonAccClearCount() const {
    return records.userSubDataInfo.OrdealDungeonAccClearCount;
}

int64_t OrdealDungeonRules::GetOrdealDungeonBuffId() const {
    return records.userSubDataInfo.OrdealDungeonBuffId;
}

double OrdealDungeonRules::GetOrdealDungeonBuffStatValue(StatType type) const {
    return state.StatsOf(StatSource::ORDEAL_DUNGEON_BUFF)[type];
}

void OrdealDungeonRules::UpdateOrdealDungeonBuffStat() {
    StatMap& stats = state.StatsOf(StatSource::ORDEAL_DUNGEON_BUFF);
    stats.Clear();
    for (const OrdealDungeonBuffInfoData& buff : TableManager::OrdealDungeonBuffInfoTable().Values()) {
        if (buff.Id <= GetOrdealDungeonBuffId()) {
            stats.Add(buff.StatType, buff.StatValue);
        }
    }
}

bool OrdealDungeonRules::CanAddOrdealDungeonBuff(int64_t id,
                                                 CanAddOrdealDungeonBuffErrorType& errorType) const {
    using enum CanAddOrdealDungeonBuffErrorType;
    const OrdealDungeonBuffInfoData* buff = BuffOf(id);
    if (!buff) {
        errorType = TABLE_ERROR;
    } else if (!state.Items().CheckItemEnough(buff->CostId, Decimal(buff->CostValue))) {
        errorType = NOT_ENOUGH_COST;
    } else if (GetOrdealDungeonAccClearCount() < buff->ActivateCondition) {
        errorType = NOT_ENOUGH_LEVEL;
    } else {
        errorType = NONE;
    }
    return errorType == NONE;
}

bool OrdealDungeonRules::CanAddOrdealDungeonBuffAll(int64_t id, std::vector<int64_t>& nextIds,
                                                    Decimal& totalValue) const {
    nextIds.clear();
    totalValue = 0;
    const OrdealDungeonBuffInfoData* first = BuffOf(id + 1);
    if (!first) {
        return false;
    }

    // Every level is counted against the holding of the first level's cost.
    const Decimal have = state.Items().GetItemCount(first->CostId);
    for (int64_t level = id + 1; have > totalValue; ++level) {
        const OrdealDungeonBuffInfoData* buff = BuffOf(level);
        if (!buff || GetOrdealDungeonAccClearCount() < buff->ActivateCondition ||
            totalValue + Decimal(buff->CostValue) > have) {
            break;
        }
        totalValue += Decimal(buff->CostValue);
        nextIds.push_back(level);
    }
    if (nextIds.empty()) {
        nextIds.push_back(id + 1);
        totalValue = Decimal(first->CostValue);
    }
    return true;
}

bool OrdealDungeonRules::AddNextOrdealDungeonBuff(int64_t& nextId,
                                                  CanAddOrdealDungeonBuffErrorType& errorType) {
    nextId = GetOrdealDungeonBuffId() + 1;
    return AddOrdealDungeonBuff(nextId, errorType);
}

bool OrdealDungeonRules::AddOrdealDungeonBuff(int64_t nextId, CanAddOrdealDungeonBuffErrorType& errorType) {
    if (!CanAddOrdealDungeonBuff(nextId, errorType)) {
        return false;
    }
    if (buffsAwaitingPayment.contains(nextId)) {
        errorType = CanAddOrdealDungeonBuffErrorType::NONE;
        return false;
    }
    const OrdealDungeonBuffInfoData& buff = *BuffOf(nextId);
    buffsAwaitingPayment.insert(nextId);
    const SpendOptions options{
        .tag = Format(BUFF_TAG_FORMAT, nextId),
        .callback = Callback(this,
                             [this, nextId] {
                                 buffsAwaitingPayment.erase(nextId);
                                 TakeBuff(nextId);
                             }),
        .onRefused = Callback(this, [this, nextId] { buffsAwaitingPayment.erase(nextId); })};
    if (!state.Items().UseItem(buff.CostId, Decimal(buff.CostValue), ItemSource(), options)) {
        buffsAwaitingPayment.erase(nextId);
        errorType = CanAddOrdealDungeonBuffErrorType::UNKOWN_ERROR;
        return false;
    }
    return true;
}

void OrdealDungeonRules::TakeBuff(int64_t id) {
    records.userSubDataInfo.OrdealDungeonBuffId = id;
    UpdateOrdealDungeonBuffStat();
    services.Save(LocalSaveDataType::SUB_DATA);
}

void OrdealDungeonRules::ShowAddOrdealDungeonBuffErrorNotice(int64_t id,
                                                             CanAddOrdealDungeonBuffErrorType errorType) {
    using enum CanAddOrdealDungeonBuffErrorType;
    switch (errorType) {
        case NONE:
            return;
        case NOT_ENOUGH_LEVEL:
            services.ShowNotice(NOT_ENOUGH_LEVEL_TEXT);
            return;
        case NOT_ENOUGH_COST:
            if (const OrdealDungeonBuffInfoData* buff = BuffOf(id)) {
                services.ShowLackOfResourceNotice(buff->CostId);
            }
            return;
        case TABLE_ERROR:
            services.ShowNotice(TABLE_ERROR_TEXT);
            return;
        case UNKOWN_ERROR:
            services.ShowNotice(UNKNOWN_ERROR_TEXT);
            return;
        default:
            services.ShowNotice(OTHER_ERROR_TEXT);
    }
}

bool OrdealDungeonRules::CanSkipOrdealDungeon(int difficulty, std::vector<int64_t>& skipStageIdList) const {
    skipStageIdList.clear();
    const StageInfoData* best = StageOf(GetBestOrdealStageId(difficulty));
    const StageInfoData* next = StageOf(GetNextOrdealStageId(difficulty));
    const auto* tower = next ? TowerOf(*next) : nullptr;
    if (!best || !next || !tower || best->StageNo < next->StageNo + SKIP_DISTANCE) {
        return false;
    }
    for (const StageInfoData* stage : *tower) {
        if (stage->StageNo < next->StageNo) {
            continue;
        }
        // A floor without boss drops cannot be rolled, so it is not booked, and nothing above it could be
        // booked in order.
        if (stage->StageNo + SKIP_DISTANCE > best->StageNo || !BossDropsOf(*stage)) {
            break;
        }
        skipStageIdList.push_back(stage->Id);
    }
    return !skipStageIdList.empty();
}

bool OrdealDungeonRules::SkipOrdealDungeon(int difficulty, OrderedMap<int64_t, Decimal>& totalDropItemMap) {
    totalDropItemMap = {};
    std::vector<int64_t> skipped;
    if (!CanSkipOrdealDungeon(difficulty, skipped)) {
        return false;
    }

    // Only a booked floor pays: a later skip offers the rest again.
    for (const int64_t stageId : skipped) {
        SetLastOrdealStageId(stageId);
        if (GetLastOrdealStageId(difficulty) != stageId) {
            break;
        }
        const StageInfoData& stage = *StageOf(stageId);
        state.StageRewards().GetAutoPlayDropItem(*BossDropsOf(stage), stage.BossDropGold,
                                                 BOSS_KILLS_PER_STAGE, ThemeContentsType::ORDEAL_DUNGEON,
                                                 totalDropItemMap);
    }

    // Equipment comes as that many pieces.
    for (const auto& [itemId, count] : totalDropItemMap) {
        state.Items().AddItemCount(itemId, count, ItemSource());
    }
    return true;
}

}  // namespace ember
