/*
 * Joins the mission pass rows of the shared tables with the server's records and sends the pass
 * requests. Init makes one cache per row, then lays each record over its cache; later answers go
 * through UpdateMissionPassList in the same way. Each record replaces the pass's level and mission
 * objects with new ones. Between reads, progress is counted locally: a reported amount is added to
 * its mission once the server has accepted it, and the next record replaces that count.
 */
#include "player/models/mission_pass/MissionPass.h"

#include <algorithm>

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "core/time/TimeLeft.h"
#include "core/time/TimeManager.h"
#include "engine/base/MathUtil.h"
#include "player/UserInfoManager.h"
#include "player/models/season_pass/PassStateTexts.h"
#include "player/ports/PassScreens.h"
#include "player/ports/ResultScreens.h"
#include "player/rules/mail/MailRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "session/QXVantelManager.h"
#include "session/mission_pass/MissionPassCalls.h"
#include "tables/mail/MailBundles.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/MailType.h"

namespace ember::Player {

namespace {

constexpr TextId REWARD_TITLE_TEXT{21423};
constexpr TextId REWARD_DESC_TEXT{21424};
constexpr float RESULT_DELAY_SECONDS = 0.1F;
/// Taken missions sort after every open one.
constexpr int TAKEN_MISSION_ORDER = 100;
constexpr const char* ICON_FORMAT = "qx_ui_icon_missionpass_{0}";

MissionPassCalls& Calls() {
    return QXVantelManager::Instance().Of<MissionPassCalls>();
}

DateTime Now() {
    return TimeManager::ServerTimeKstNow();
}

template <class Row>
const Row* FirstRowOf(const vantel::Table<Row>& table, int id) {
    return table.Find(&Row::id, id);
}

}  // namespace

// The row was looked up by the server's id, so both branches give the same number; the fallback
// serves a level that the table lacks.
int MissionPassRewardCache::Id() const {
    return _data ? _data->id : _serverData->id;
}

int MissionPassRewardCache::MissionPassId() const {
    return _data ? _data->missionPassId : _serverData->missionPassId;
}

int MissionPassRewardCache::PassRewardMailBundleId() const {
    return _data ? _data->passRewardMailBundleId : _serverData->passRewardMailBundleId;
}

int MissionPassRewardCache::RewardMailBundleId() const {
    return _data ? _data->rewardMailBundleId : _serverData->rewardMailBundleId;
}

int MissionPassMissionCache::Id() const {
    return _data ? _data->id : _serverData->id;
}

int MissionPassMissionCache::MissionPassId() const {
    return _data ? _data->missionPassId : _serverData->missionPassId;
}

std::string MissionPassMissionCache::Title() const {
    return _data ? Localization::Dev(_data->titleLmk) : std::string{};
}

// Read from the server's record, so GetMissionCacheOnDuration can find a mission by type even when
// the table has no row for it.
vantel::MissionPassMissionType MissionPassMissionCache::missionType() const {
    return static_cast<vantel::MissionPassMissionType>(_serverData->missionType);
}

// The sum is made in double because adding a 64-bit amount to the count could overflow; ToInt
// brings it back into range. With 2147483000 counted and 1000 reported, the sum is past the int
// limit of 2147483647, and the count stops there.
void MissionPassMissionCache::SetProcessAmount(int64_t amount) {
    _serverData->processAmount =
        ToInt(static_cast<double>(_serverData->processAmount) + static_cast<double>(amount));
}

// An open mission with id 40 gives 40 and a taken one with id 3 gives 103. The order holds as long
// as the ids in one list lie less than 100 apart.
int MissionPassMissionCache::SortingOrder() const {
    return (_serverData->isRewarded ? TAKEN_MISSION_ORDER : 0) + Id();
}

std::string MissionPassCache::IconResName() const {
    return IconNameOf(ICON_FORMAT);
}

// Until the first UpdateServerData there is no record, and this getter and those below answer zero
// or false instead of reading through a null pointer.
int MissionPassCache::Exp() const {
    return _serverData ? _serverData->exp : 0;
}

int MissionPassCache::RestExp() const {
    return _serverData ? _serverData->restExp : 0;
}

int MissionPassCache::AlreadyReceivedBonusRewardCount() const {
    return _serverData ? _serverData->alreadyReceivedBonusRewardCount : 0;
}

int MissionPassCache::BonusRewardLimit() const {
    return _serverData ? _serverData->bonusRewardLimit : 0;
}

int MissionPassCache::CanReceivedBonusRewardCount() const {
    return _serverData ? _serverData->canReceivedBonusRewardCount : 0;
}

bool MissionPassCache::IsPassActive() const {
    return _serverData && _serverData->isPassActive;
}

// The server's number is held to the indexes of MissionPassRewards: with 30 levels, a record that
// says 30 gives 29. For an empty list `last` is -1, and raising it to 0 keeps clamp's upper bound
// from falling below its lower one, which would be undefined behaviour.
int MissionPassCache::Level() const {
    const int level = _serverData ? _serverData->level : 0;
    const int last = static_cast<int>(MissionPassRewards.size()) - 1;
    return std::clamp(level, 0, std::max(last, 0));
}

DateTime MissionPassCache::StartTime() const {
    return GameExtensions::KstOfUtcTextOrNow(_serverData ? _serverData->startTime : std::string{});
}

DateTime MissionPassCache::EndTime() const {
    return GameExtensions::KstOfUtcTextOrNow(_serverData ? _serverData->endTime : std::string{});
}

TimeSpan MissionPassCache::LeftTimeEnd() const {
    return EndTime() - Now();
}

// Clamping lets callers step past either end. With 30 levels, the next level after index 29 is
// index 29 again, and the one before index 0 is index 0, so a neighbour can be the current level
// itself. Null means that no levels are listed.
std::shared_ptr<MissionPassRewardCache> MissionPassCache::RewardAt(int index) const {
    if (MissionPassRewards.empty()) {
        return nullptr;
    }
    const int last = static_cast<int>(MissionPassRewards.size()) - 1;
    return MissionPassRewards[static_cast<size_t>(std::clamp(index, 0, last))];
}

std::shared_ptr<MissionPassRewardCache> MissionPassCache::CurMissionPassRewardCache() const {
    return RewardAt(Level());
}

std::shared_ptr<MissionPassRewardCache> MissionPassCache::NextMissionPassRewardCache() const {
    return RewardAt(Level() + 1);
}

std::shared_ptr<MissionPassRewardCache> MissionPassCache::BeforeMissionPassRewardCache() const {
    return RewardAt(Level() - 1);
}

std::shared_ptr<MissionPassRewardCache> MissionPassCache::LastMissionPassRewardCache() const {
    return MissionPassRewards.empty() ? nullptr : MissionPassRewards.back();
}

// Judged by experience, not by Level(): a player on the last level is at the maximum only once
// Exp() reaches that level's LevelUpExp.
bool MissionPassCache::IsMaxLevel() const {
    const std::shared_ptr<MissionPassRewardCache> last = LastMissionPassRewardCache();
    return last && Exp() >= last->LevelUpExp();
}

bool MissionPassCache::IsOpen() const {
    if (MissionPassType() != vantel::MissionPassType::DemonGrowth) {
        return true;
    }
    // Without a user the training chain cannot be checked, so a growth pass counts as closed.
    UserInfoManager* user = UserInfoManager::Find();
    return user && user->TrainingMissions().IsLastTrainingMission();
}

std::string MissionPassCache::GetStateText() const {
    return PassStateTexts::ActiveOrInactive(IsPassActive());
}

// The record must not be null. A level or mission object taken before this call stays alive for
// its holder but still shows the old record, so it has to be looked up again afterwards.
void MissionPassCache::UpdateServerData(std::shared_ptr<vantel::ServerDataMissionPass> serverData) {
    _serverData = std::move(serverData);
    const vantel::SharedStaticDataWrapper& shared = SharedData();
    MissionPassRewards.clear();
    for (const vantel::cloud::MissionPassRewardData& entry : _serverData->rewardInfo) {
        MissionPassRewards.push_back(std::make_shared<MissionPassRewardCache>(
            FirstRowOf(shared.missionPassRewardData, entry.id),
            std::make_shared<vantel::cloud::MissionPassRewardData>(entry)));
    }
    MissionPassMissions.clear();
    for (const vantel::cloud::MissionPassMissionData& entry : _serverData->missionInfo) {
        // Each entry is copied into an object of its own, so a change to a mission's progress
        // leaves the list inside `_serverData` as it came.
        MissionPassMissions.push_back(std::make_shared<MissionPassMissionCache>(
            FirstRowOf(shared.missionPassMissionData, entry.id),
            std::make_shared<vantel::cloud::MissionPassMissionData>(entry)));
    }
}

std::shared_ptr<MissionPassCache> MissionPass::GetMissionPassCacheById(int missionPassId) {
    const std::shared_ptr<MissionPassCache>* cache = MissionPassByIdMap->Find(missionPassId);
    return cache ? *cache : nullptr;
}

// The list takes every cache, but TryAdd keeps the first one of an id in the map. The map comes
// first because the move into the list leaves `cache` empty.
void MissionPass::AddCache(std::shared_ptr<MissionPassCache> cache) {
    MissionPassByIdMap->TryAdd(cache->Id(), cache);
    MissionPassCaches->push_back(std::move(cache));
}

void MissionPass::Init(const vantel::ResponseGetMyMissionPass& res) {
    InitMissionPassList();
    for (const vantel::ServerDataMissionPass& entry : res.missionPasses) {
        UpdateMissionPassList(entry);
    }
}

// Both containers must be cleared together: with an old map entry left over, TryAdd would refuse
// the new cache and lookups by id would give one that is no longer in the list.
void MissionPass::InitMissionPassList() {
    MissionPassCaches->clear();
    MissionPassByIdMap->Clear();
    for (const vantel::MissionPassData& row : SharedData().missionPassData) {
        AddCache(std::make_shared<MissionPassCache>(row));
    }
}

void MissionPass::UpdateMissionPassList(const vantel::ServerDataMissionPass& missionPasses) {
    auto record = std::make_shared<vantel::ServerDataMissionPass>(missionPasses);
    if (const std::shared_ptr<MissionPassCache> cache =
            GetMissionPassCacheById(missionPasses.missionPassId)) {
        // Updated in place, so whoever already holds this cache sees the new record.
        cache->UpdateServerData(std::move(record));
        return;
    }
    const vantel::MissionPassData* row =
        FirstRowOf(SharedData().missionPassData, missionPasses.missionPassId);
    if (!row) {
        return;
    }
    auto cache = std::make_shared<MissionPassCache>(*row);
    cache->UpdateServerData(std::move(record));
    AddCache(std::move(cache));
}

std::shared_ptr<MissionPassMissionCache> MissionPass::GetMissionCacheOnDuration(
    vantel::MissionPassMissionType missionType) {
    const DateTime now = Now();
    for (const std::shared_ptr<MissionPassCache>& pass : *MissionPassCaches) {
        const auto& missions = pass->MissionPassMissions;
        // Only the first mission of the type in a pass is looked at; if it does not qualify, the
        // search moves to the next pass. A pass without a record has no missions and is left here,
        // before its times are asked for.
        const auto mission = std::ranges::find(missions, missionType, &MissionPassMissionCache::missionType);
        if (mission == missions.end()) {
            continue;
        }
        // Both ends of the pass's time count as running. CanReceive is true from the moment the
        // value is reached, so a mission at 10 of 10 takes no more progress, whether its reward
        // was taken or not.
        if (now < pass->StartTime() || pass->EndTime() < now || (*mission)->CanReceive()) {
            continue;
        }
        // As on the server: a mission for the pass's buyers takes no progress from anyone else.
        if ((*mission)->PassOnlyMission() && !pass->IsPassActive()) {
            continue;
        }
        return *mission;
    }
    return nullptr;
}

// The read is not awaited, so the zeros stand until its answer replaces the missions, and they
// stay if it fails.
void MissionPass::InitMissionPassMission() {
    for (const std::shared_ptr<MissionPassCache>& pass : *MissionPassCaches) {
        for (const std::shared_ptr<MissionPassMissionCache>& mission : pass->MissionPassMissions) {
            mission->InitProcessAmount();
        }
    }
    AsyncGetMyMissionPass();
}

void MissionPass::OnChangeMissionPass() {
    OnChange->Emit();
}

void MissionPass::OpenMissionPassPurchaseInfoPopUp(int missionPassId) {
    if (std::shared_ptr<MissionPassCache> cache = GetMissionPassCacheById(missionPassId)) {
        PassScreens::OpenMissionPassDetail(std::move(cache));
    }
}

Task<std::optional<vantel::ResponseGetMyMissionPass>> MissionPass::AsyncGetMyMissionPass() {
    std::optional<vantel::ResponseGetMyMissionPass> res = co_await Calls().AsyncGetMyMissionPass();
    if (res && res->IsSuccess()) {
        // Passes that the answer leaves out keep their last record.
        for (const vantel::ServerDataMissionPass& entry : res->missionPasses) {
            UpdateMissionPassList(entry);
        }
    }
    co_return res;
}

Task<> MissionPass::AsyncMissionPassClearMission(vantel::MissionPassMissionType missionType,
                                                 int64_t processAmount, int64_t totalProcessAmount) {
    // The shared pointer keeps the mission alive across the wait below, even if another answer
    // rebuilds the pass's missions meanwhile.
    const std::shared_ptr<MissionPassMissionCache> mission = GetMissionCacheOnDuration(missionType);
    // A summon that drew nothing did nothing to count, and the server refuses such a report.
    if (!mission || processAmount <= 0) {
        co_return;
    }
    const vantel::ResponseGetMyMissionPass res =
        co_await Calls().AsyncMissionPassClearMission(missionType, processAmount, totalProcessAmount);
    if (!res.IsSuccess()) {
        co_return;
    }
    // The answer's list is not applied: the local count runs on until the next read.
    mission->SetProcessAmount(processAmount);
    PassScreens::RefreshSeasonPassRedDot();
}

Task<vantel::ServerDataMissionPass> MissionPass::AsyncMissionPassMissionReward(int missionPassId,
                                                                               int missionId) {
    vantel::ServerDataMissionPass res =
        co_await Calls().AsyncMissionPassMissionReward(missionPassId, missionId);
    // Unlike the level and bonus rewards, nothing is received or shown here; the answer only
    // renews the pass's record.
    if (res.IsSuccess()) {
        UpdateMissionPassList(res);
    }
    co_return res;
}

void MissionPass::ShowRewards(const vantel::ServerDataMissionPass& res) {
    std::vector<DropItemData> shown;
    UserInfoManager* user = UserInfoManager::Find();
    for (const vantel::MailBundleDto& bundle : res.rewardedBundles) {
        // The kind decides what happens: normal mail must be received before it is shown, and
        // without a user it is left out. Bundles of other kinds are shown without being received
        // here.
        const auto kind = static_cast<MailType>(bundle.mailType);
        // An item that no row names is neither received nor shown.
        if (kind == MailType::Normal && (!user || !user->Mail().ReceiveMailItem(bundle))) {
            continue;
        }
        shown.push_back(GameExtensions::ToDropItem(bundle));
    }
    ResultScreens::ShowBulkUpgradeResult(shown, REWARD_TITLE_TEXT, REWARD_DESC_TEXT, RESULT_DELAY_SECONDS);
}

Task<vantel::ServerDataMissionPass> MissionPass::AsyncMissionPassLevelReward(int missionPassId) {
    vantel::ServerDataMissionPass res = co_await Calls().AsyncMissionPassLevelReward(missionPassId);
    if (res.IsSuccess()) {
        ShowRewards(res);
        UpdateMissionPassList(res);
    }
    co_return res;
}

Task<vantel::ServerDataMissionPass> MissionPass::AsyncMissionPassBonusReward(int missionPassId) {
    vantel::ServerDataMissionPass res = co_await Calls().AsyncMissionPassBonusReward(missionPassId);
    if (res.IsSuccess()) {
        ShowRewards(res);
        UpdateMissionPassList(res);
    }
    co_return res;
}

Task<bool> MissionPass::AsyncPurchaseMissionPass(int missionPassId) {
    // The lock lives in the coroutine's frame, so it spans the wait for the server and ends with
    // the task, whether the purchase succeeds or is refused.
    const InputLock lock(true);
    const vantel::ResponseGetMyMissionPass res = co_await Calls().AsyncPurchaseMissionPass(missionPassId);
    co_return res.IsSuccess();
}

}  // namespace ember::Player
