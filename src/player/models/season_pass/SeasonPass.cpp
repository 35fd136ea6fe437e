/*
 * Joins each season pass row with the server's record of it, and answers from the pair whether a
 * pass is held or offered, what it costs and what its buffs give. A server answer enters through
 * Init, which sets the reward flags and then rebuilds the list and the map by type; both point to
 * the same caches. Passes flagged as season passes are judged by their own end time, while the
 * battle field, ad, VIP and torch passes ask other models. Until the first rebuild the lookups
 * find nothing, and each rebuild replaces every cache.
 */
#include "player/models/season_pass/SeasonPass.h"

#include <algorithm>

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "core/time/KoreanTime.h"
#include "core/time/TimeManager.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "player/UserInfoManager.h"
#include "player/models/ad_remove_package/AdRemovePackage.h"
#include "player/models/battle_pass/BattlePass.h"
#include "player/models/demon_town/DemonTown.h"
#include "player/models/demon_town/DemonTownCaches.h"
#include "player/models/season_pass/PassStateTexts.h"
#include "player/models/vip/Vip.h"
#include "player/ports/PassScreens.h"
#include "player/ports/ResultScreens.h"
#include "player/rules/buffs/BuffRules.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "player/rules/store/StoreRules.h"
#include "session/QXVantelManager.h"
#include "session/season_pass/SeasonPassCalls.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/BattlePassRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/ShopRows.h"
#include "tables/shared/VipRows.h"
#include "tables/types/ContentsLockType.h"
#include "tables/types/DemonTownBuildingType.h"
#include "tables/types/MailType.h"

namespace ember::Player {

namespace {

using vantel::SeasonPassType;

constexpr TextId DAILY_REWARD_TITLE{16069};
constexpr TextId DAILY_REWARD_DESC{16070};
constexpr float RESULT_DELAY_SECONDS = 0.1F;
constexpr const char* ICON_FORMAT = "qx_ui_icon_pass_{0}";
constexpr int FIRST_VIP_LEVEL = 1;

SeasonPassCalls& Calls() {
    return QXVantelManager::Instance().Of<SeasonPassCalls>();
}

DateTime Now() {
    return TimeManager::ServerTimeKstNow();
}

std::optional<DateTime> BattleFieldPassEnd() {
    return BattlePass::GetBattlePassEndTime(vantel::BattlePassType::BattleField);
}

// While there is no user, every content counts as closed.
bool IsContentOpen(ContentsLockType lock) {
    UserInfoManager* user = UserInfoManager::Find();
    return user && user->Contents().CheckContentsActivate(lock, false);
}

/// A town content is offered once its building stands.
bool IsTownContentOpen(ContentsLockType lock, DemonTownBuildingType building) {
    // A building without a cache, or one still at level 0, keeps the content closed even when its
    // lock is open.
    const DemonTownBuildingCache* cache =
        DemonTown::GetDemonTownBuildingCacheByBuildingId(static_cast<int>(building));
    return IsContentOpen(lock) && cache && cache->Level() > 0;
}

// The row of the first VIP level sets the player level from which VIP is offered: with a minLevel
// of 30, level 29 fails and level 30 passes. Without that row or a user, VIP is not offered.
bool IsVipOffered() {
    UserInfoManager* user = UserInfoManager::Find();
    const vantel::VipData* first = SharedData().vipData.Find(&vantel::VipData::level, FIRST_VIP_LEVEL);
    return user && first && user->Character().GetUserLevel() >= first->minLevel;
}

}  // namespace

std::string SeasonPassCache::IconResName() const {
    return IconNameOf(ICON_FORMAT);
}

// For the ad pass the row's own price is no fallback: without a package the amount is 0, and
// GetProductId gives an empty id to match. Both must read the same package, or the price shown and
// the product bought would differ.
int SeasonPassCache::GetPriceCurrencyAmount() const {
    if (SeasonPassType() != SeasonPassType::AdPass) {
        return _data->priceCurrencyAmount;
    }
    const vantel::AdRemovePackageData* package = AdRemovePackage::GetPackageData();
    return package ? package->priceAmount : 0;
}

std::string SeasonPassCache::GetProductId() const {
    if (SeasonPassType() != SeasonPassType::AdPass) {
        return _data->productId;
    }
    const vantel::AdRemovePackageData* package = AdRemovePackage::GetPackageData();
    return package ? package->inAppProductId : std::string{};
}

// Unlike the price and the product id, the package's worth counts only while its event runs;
// outside the event, or without a package, the row's own worth is used.
float SeasonPassCache::GetWorthValue() const {
    if (SeasonPassType() != SeasonPassType::AdPass || !AdRemovePackage::IsActiveEvent()) {
        return _data->worthValue;
    }
    const vantel::AdRemovePackageData* package = AdRemovePackage::GetPackageData();
    return package ? package->worthValue : _data->worthValue;
}

// Keeps a pointer to the row, not a copy, so the table must outlive the cache. The end time is
// read from the member, because the parameter has been moved from by then.
SeasonPassCache::SeasonPassCache(const vantel::SeasonPassData& data, vantel::ServerDataSeasonPass serverData)
    : PassOfferCache(data), _data(&data), _serverData(std::move(serverData)) {
    // An end that cannot be read is taken as none, so that one record never stops the list of passes.
    if (const std::optional<DateTime> end = DateTime::TryParse(_serverData.endTime)) {
        // Converted once here, since every comparison is made against the Korean clock: an end of
        // 15:00 UTC is stored as 00:00 of the next day.
        _endTime = GameExtensions::ConvertUtcToKST(*end);
    }
}

DateTime SeasonPassCache::EndTime() const {
    return _endTime.value_or(Now());
}

const OrderedMap<vantel::BuffType, const vantel::SeasonPassBuffData*>& SeasonPassCache::BuffDic() const {
    // Built on the first call and kept for the life of this cache; a rebuilt list brings new
    // caches that start without it. The values point into the shared table.
    if (!_buffDic) {
        _buffDic.emplace();
        const auto& buffs = SharedData().seasonPassBuffData;
        for (const int buffId : _data->buffIds) {
            // A position that the table lacks is a fault of the content, named where it is read.
            const vantel::SeasonPassBuffData& buff = buffs[buffId];
            _buffDic->TryAdd(buff.buffType, &buff);
        }
    }
    return *_buffDic;
}

float SeasonPassCache::GetBuffDataByType(vantel::BuffType buffType) const {
    const vantel::SeasonPassBuffData* const* buff = BuffDic().Find(buffType);
    // The empty check must come before front(), which is undefined on an empty list. The pass is
    // checked at each call, so a buff stops when its pass ends, without any rebuild.
    if (!buff || !GetHasPass() || (*buff)->buffValues.empty()) {
        return 0;
    }
    return (*buff)->buffValues.front();
}

bool SeasonPassCache::GetHasPass() const {
    if (IsSeasonPass()) {
        return EndTime() > Now();
    }
    UserInfoManager* user = UserInfoManager::Find();
    // These passes have no end time of their own that counts here. A type outside the four cases
    // that is not flagged as a season pass is never held, whatever its record says.
    switch (SeasonPassType()) {
        case SeasonPassType::BattleField: {
            const std::optional<DateTime> end = BattleFieldPassEnd();
            return end && *end > Now();
        }
        case SeasonPassType::AdPass:
            return user && user->Buffs().IsAdPassActivated();
        case SeasonPassType::Vip:
            return Vip::HasAnyVip();
        case SeasonPassType::Torch:
            return user && user->Store().GetMonthlyPassRemainTime() > 0;
        default:
            return false;
    }
}

// Independent of GetHasPass: this asks whether the player has reached the content, not whether the
// pass was bought.
bool SeasonPassCache::IsOpen() const {
    UserInfoManager* user = UserInfoManager::Find();
    switch (SeasonPassType()) {
        case SeasonPassType::Special:
            return user && user->TrainingMissions().IsLastTrainingMission();
        case SeasonPassType::SoulTower:
            return IsContentOpen(ContentsLockType::SOUL);
        case SeasonPassType::EgoDungeon:
            return IsContentOpen(ContentsLockType::EGO);
        case SeasonPassType::ContractofBlood:
            return IsContentOpen(ContentsLockType::COVENANTO_OF_BLOOD);
        case SeasonPassType::BossRaid:
            return IsContentOpen(ContentsLockType::RAID_BTN);
        case SeasonPassType::BattleField:
            return IsContentOpen(ContentsLockType::BATTLEFIELD);
        case SeasonPassType::Vip:
            return IsVipOffered();
        case SeasonPassType::Mine:
            return IsTownContentOpen(ContentsLockType::DEMONTOWN, DemonTownBuildingType::Mine);
        case SeasonPassType::invade:
            return IsTownContentOpen(ContentsLockType::DEMONTOWN_INVADE, DemonTownBuildingType::LumberMill);
        // Types without a condition of their own, such as the ad pass and the torch pass, are
        // offered from the start.
        default:
            return true;
    }
}

std::string SeasonPassCache::GetStateText() const {
    if (IsSeasonPass()) {
        // The clock is read again for the text, so if the end comes between the two reads, the
        // line still falls back to the red one.
        return GetHasPass() ? PassStateTexts::TimeLeftOrInactive(EndTime())
                            : PassStateTexts::ActiveOrInactive(false);
    }
    switch (SeasonPassType()) {
        case SeasonPassType::BattleField:
            // A missing end becomes now, which is not later than the clock read inside the call,
            // so the line reads as inactive.
            return PassStateTexts::TimeLeftOrInactive(BattleFieldPassEnd().value_or(Now()));
        case SeasonPassType::AdPass:
        case SeasonPassType::Vip:
        case SeasonPassType::Torch:
            return PassStateTexts::ActiveOrInactive(GetHasPass());
        default:
            return PassStateTexts::ActiveOrInactive(false);
    }
}

// The next UpdateSeasonPassList lets go of the cache behind this reference, so do not keep it
// across an await that may refresh the passes.
SeasonPassCache& SeasonPass::GetSeasonPassCacheByType(vantel::SeasonPassType type) {
    const std::shared_ptr<SeasonPassCache>* cache = SeasonPassByTypeMap->Find(type);
    if (!cache) {
        throw KeyNotFoundError(Format("No season pass of type {0}", ToString(type)));
    }
    return **cache;
}

bool SeasonPass::HasSeasonPass(vantel::SeasonPassType type) {
    const std::shared_ptr<SeasonPassCache>* cache = SeasonPassByTypeMap->Find(type);
    return cache && (*cache)->GetHasPass();
}

float SeasonPass::BuffValueOf(vantel::SeasonPassType type, vantel::BuffType buffType) {
    const std::shared_ptr<SeasonPassCache>* cache = SeasonPassByTypeMap->Find(type);
    return cache ? (*cache)->GetBuffDataByType(buffType) : 0;
}

void SeasonPass::Init(const vantel::ResponseGetMySeasonPass& res) {
    *CanReceiveReward = res.canReceiveReward;
    Vip::SetCanReceiveDailyReward(res.canReceiveVipReward);
    // Must follow the flag set above, because the list can only raise it: with a false flag in the
    // answer and one record that has a reward waiting, the flag ends up true. In the other order
    // the false would win.
    UpdateSeasonPassList(res.seasonPasses);
}

void SeasonPass::UpdateSeasonPassList(const std::vector<vantel::ServerDataSeasonPass>& seasonPasses) {
    SeasonPassCaches->clear();
    SeasonPassByTypeMap->Clear();
    bool anyReward = false;
    // The rows lead, not the records: a row without a record still gets a cache, with an empty
    // record that carries only its id, and a record whose id has no row is left out.
    for (const vantel::SeasonPassData& row : SharedData().seasonPassData) {
        const auto found =
            std::ranges::find(seasonPasses, row.id, &vantel::ServerDataSeasonPass::seasonPassId);
        vantel::ServerDataSeasonPass record =
            found != seasonPasses.end() ? *found : vantel::ServerDataSeasonPass{.seasonPassId = row.id};
        // Read before the record is moved into the cache.
        anyReward = anyReward || record.canReceiveReward;
        auto cache = std::make_shared<SeasonPassCache>(row, std::move(record));
        // The map takes its copy of the pointer first, since the next line moves it away. A second
        // row of the same type stays in the list but cannot be reached by type.
        SeasonPassByTypeMap->TryAdd(row.seasonPassType, cache);
        SeasonPassCaches->push_back(std::move(cache));
    }
    if (anyReward) {
        *CanReceiveReward = true;
    }
}

void SeasonPass::OnChangeSeasonPass() {
    OnChange->Emit();
}

void SeasonPass::OpenSeasonPassInfoPopUp(vantel::SeasonPassType seasonPassType) {
    if (const std::shared_ptr<SeasonPassCache>* cache = SeasonPassByTypeMap->Find(seasonPassType)) {
        PassScreens::OpenSeasonPassDetail(*cache);
    }
}

Task<std::optional<vantel::ResponseGetMySeasonPass>> SeasonPass::AsyncGetMySeasonPass() {
    std::optional<vantel::ResponseGetMySeasonPass> res = co_await Calls().AsyncGetMySeasonPass();
    // An empty or refused answer leaves the present passes as they are and is still handed back.
    if (res && res->IsSuccess()) {
        Init(*res);
    }
    co_return res;
}

Task<bool> SeasonPass::AsyncPurchaseSeasonPass(int seasonPassId) {
    const InputLock lock(true);
    const vantel::ResponseGetMySeasonPass res = co_await Calls().AsyncPurchaseSeasonPass(seasonPassId);
    co_return res.IsSuccess();
}

Task<bool> SeasonPass::AsyncReceiveSeasonPassDailyReward() {
    // Declared outside the block, whose end releases the input lock before the result screen
    // opens, while the answer is still needed after it.
    vantel::ResponseGetMySeasonPass res;
    {
        const InputLock lock(true);
        res = co_await Calls().AsyncReceiveSeasonPassDailyReward();
    }
    if (!res.IsSuccess()) {
        co_return false;
    }
    // Only shown: the server sends the reward by mail.
    std::vector<DropItemData> shown;
    for (const vantel::MailBundleDto& bundle : res.rewardBundles) {
        shown.emplace_back(bundle.itemId, bundle.itemUpgrade, Decimal(bundle.itemCount), MailType::Normal,
                           Decimal(0));
    }
    ResultScreens::ShowBulkUpgradeResult(shown, DAILY_REWARD_TITLE, DAILY_REWARD_DESC, RESULT_DELAY_SECONDS);
    // Rebuilds every pass from this answer, so it has to carry the full list: a pass missing from
    // it would fall back to an empty record.
    Init(res);
    co_return true;
}

}  // namespace ember::Player
