/*
 * Holds the player's VIP level and daily flag as shared state, and answers questions about rows,
 * buffs and rewards by level. The level changes in two ways: SetVipLevel only raises it, while the
 * server's status may also lower it, and the user state's VIP buffs are recomputed after a change.
 * A buff read goes from a stat to a buff type, then to the level's buff row and its first value. A
 * level or buff that the tables lack gives null, an empty string or 0.
 */
#include "player/models/vip/Vip.h"

#include <limits>
#include <optional>

#include "core/input/InputManager.h"
#include "engine/base/Resettable.h"
#include "player/UserInfoManager.h"
#include "player/ports/VipScreens.h"
#include "player/rewards/RewardGrants.h"
#include "player/rules/buffs/BuffRules.h"
#include "sdk/web/Unanswered.h"
#include "session/QXVantelManager.h"
#include "session/vip/VipCalls.h"
#include "tables/mail/MailBundles.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/VipRows.h"
#include "tables/types/StatType.h"
#include "ui/events/UIEventManager.h"

namespace ember::Player::Vip {
namespace {

using vantel::BuffType;
using vantel::MailBundleDto;
using vantel::VipBuffData;
using vantel::VipData;

using BuffList = std::vector<const VipBuffData*>;
using BuffsByType = OrderedMap<BuffType, const VipBuffData*>;
using RewardsById = OrderedMap<int, MailBundleDto>;

Resettable<int> level{0};
Resettable<bool> canReceiveDailyReward{true};
// The first three lookups point into the rows of SharedData(), so they hold good only while those
// tables stay in place; the reward lookup keeps its own entries.
Resettable<std::optional<OrderedMap<int, const VipData*>>> _vipDataByLevelDic;
Resettable<std::optional<OrderedMap<int, BuffList>>> _vipBuffByLevelDic;
Resettable<std::optional<OrderedMap<int, BuffsByType>>> _vipBuffDic;
Resettable<std::optional<OrderedMap<int, RewardsById>>> _dailyRewardByLevelAndIdDic;

VipCalls& Calls() {
    return QXVantelManager::Instance().Of<VipCalls>();
}

template <class Value>
const Value* FindIn(const OrderedMap<int, Value>& map, int key) {
    return map.Find(key);
}

}  // namespace

int Level() {
    return *level;
}

// Buff reads go through the level, so it must be written before the buffs are worked out again.
// The event goes out ahead of that recompute. At level 3, a call with 3 or 2 returns early and
// tells no one.
void SetVipLevel(int newLevel) {
    if (newLevel <= *level) {
        return;
    }
    *level = newLevel;
    UIEventManager::Call(UIEventType::UPDATE_VIP_LEVEL);
    UserInfoManager::Instance().Buffs().UpdateVipBuffEffectValue();
}

bool CanReceiveDailyReward() {
    return *canReceiveDailyReward;
}

void SetCanReceiveDailyReward(bool value) {
    *canReceiveDailyReward = value;
}

// Looks for the row of the very next level, so a gap in the table counts as the end: with rows 1,
// 2 and 4, level 2 has no next.
bool HasNextVip() {
    // The server's level may stand at the top of the numbers, where one more would wrap round to the bottom.
    return *level < std::numeric_limits<int>::max() &&
           SharedData().vipData.Find(&VipData::level, *level + 1) != nullptr;
}

int PrevClampedLevel() {
    return *level < 2 ? 1 : *level - 1;
}

// The number of levels stands in for the highest one, which holds while the rows run 1, 2, 3
// without a gap. With 10 levels, 9 gives 10 and 10 stays 10.
int NextClampedLevel() {
    return *level < static_cast<int>(VipDataByLevelDic().size()) ? *level + 1 : *level;
}

bool HasAnyVip() {
    return VipDataByLevelDic().Contains(*level);
}

const OrderedMap<int, const VipData*>& VipDataByLevelDic() {
    if (!*_vipDataByLevelDic) {
        OrderedMap<int, const VipData*>& map = _vipDataByLevelDic->emplace();
        for (const VipData& row : SharedData().vipData) {
            map.TryAdd(row.level, &row);
        }
    }
    return **_vipDataByLevelDic;
}

const VipData* GetVipDataByLevel(int vipLevel) {
    const VipData* const* row = VipDataByLevelDic().Find(vipLevel);
    return row ? *row : nullptr;
}

const VipData* GetVipData() {
    return GetVipDataByLevel(*level);
}

const VipData* GetVipDataById(int id) {
    return GameExtensions::FindVipReward(id);
}

std::string GetVipSpriteByLevel(int vipLevel) {
    const VipData* row = GetVipDataByLevel(vipLevel);
    return row ? row->titleResName : std::string();
}

std::string GetVipSprite() {
    return GetVipSpriteByLevel(*level);
}

// A level without a row opens nothing. Levels below the player's own lead to the purchase popup
// just as higher ones do.
void OnClickInfoByLevel(int vipLevel) {
    if (!GetVipDataByLevel(vipLevel)) {
        return;
    }
    if (vipLevel == *level) {
        VipScreens::OpenVipRewardReceivePopup();
    } else {
        VipScreens::OpenVipPurchasePopup();
    }
}

BuffList BuffRowsOf(const VipData& row) {
    const auto& buffs = SharedData().vipBuffData;
    BuffList rows;
    for (const int buffId : row.buffIds) {
        // The ids are positions in `vipBuffData`. The first one outside it ends the list instead
        // of being skipped: with 5 buff rows, ids 0, 2, 9, 1 give rows 0 and 2 only.
        if (buffId < 0 || buffId >= static_cast<int>(buffs.size())) {
            break;
        }
        rows.push_back(&buffs[buffId]);
    }
    return rows;
}

const OrderedMap<int, BuffList>& VipBuffByLevelDic() {
    if (!*_vipBuffByLevelDic) {
        OrderedMap<int, BuffList>& map = _vipBuffByLevelDic->emplace();
        for (const VipData& row : SharedData().vipData) {
            // Rows that share a level add up here, each putting its buffs after those before it,
            // whereas VipDataByLevelDic keeps just the first row. A level without buffs still gets
            // an empty list.
            BuffList& list = map[row.level];
            const BuffList rows = BuffRowsOf(row);
            list.insert(list.end(), rows.begin(), rows.end());
        }
    }
    return **_vipBuffByLevelDic;
}

const OrderedMap<int, BuffsByType>& VipBuffDic() {
    if (!*_vipBuffDic) {
        OrderedMap<int, BuffsByType>& map = _vipBuffDic->emplace();
        for (const VipData& row : SharedData().vipData) {
            BuffsByType& byType = map[row.level];
            for (const VipBuffData* buff : BuffRowsOf(row)) {
                byType.TryAdd(buff->buffType, buff);
            }
        }
    }
    return **_vipBuffDic;
}

const BuffList* GetBuffListByVipLevel(int vipLevel) {
    return FindIn(VipBuffByLevelDic(), vipLevel);
}

const BuffList* GetBuffList() {
    return GetBuffListByVipLevel(*level);
}

// Null when the level has no row or none of its buffs has the type, so callers can ask for any
// level without a check.
const VipBuffData* GetBuffDataByLevelAndType(int vipLevel, BuffType buffType) {
    const BuffsByType* byType = FindIn(VipBuffDic(), vipLevel);
    const VipBuffData* const* buff = byType ? byType->Find(buffType) : nullptr;
    return buff ? *buff : nullptr;
}

float GetBuffValueByLevelAndType(int vipLevel, BuffType buffType) {
    const VipBuffData* buff = GetBuffDataByLevelAndType(vipLevel, buffType);
    return buff && !buff->buffValues.empty() ? buff->buffValues.front() : 0;
}

float GetBuffValueByVipLevel(int vipLevel, BuffType buffType) {
    return GetBuffValueByLevelAndType(vipLevel, buffType);
}

float GetBuffValueByBuffType(BuffType buffType) {
    return GetBuffValueByLevelAndType(*level, buffType);
}

float GetBuffValueByStatType(StatType statType) {
    return GetBuffValueByBuffType(TryParsingByStatType(statType));
}

// A gold buff of 7 at level 2 and 10 at level 3 gives 3 to a player at level 3. Where the level
// below has no such buff, it reads as 0 and the whole buff counts.
float GetBuffValueDeltaByType(StatType statType) {
    const BuffType buffType = TryParsingByStatType(statType);
    // No level lies below the bottom of the numbers; one less would wrap round to the top.
    const float below =
        *level > std::numeric_limits<int>::min() ? GetBuffValueByLevelAndType(*level - 1, buffType) : 0;
    return GetBuffValueByLevelAndType(*level, buffType) - below;
}

// The pairs here and in TryParsingByBuffEffectToStatType mirror each other; a new pair must go
// into both, or it would be turned only one way.
BuffType TryParsingByStatType(StatType statType) {
    switch (statType) {
        case StatType::GOLD_AMOUNT_UP:
            return BuffType::GOLD_AMOUNT_UP;
        case StatType::MOD_EXP_UP:
            return BuffType::EXP_UP;
        case StatType::DROP_ITEM_CHANCE_UP:
            return BuffType::ITEM_CHANCE_UP;
        default:
            return BuffType::Undefined;
    }
}

StatType TryParsingByBuffEffectToStatType(BuffType buffType) {
    switch (buffType) {
        case BuffType::GOLD_AMOUNT_UP:
            return StatType::GOLD_AMOUNT_UP;
        case BuffType::EXP_UP:
            return StatType::MOD_EXP_UP;
        case BuffType::ITEM_CHANCE_UP:
            return StatType::DROP_ITEM_CHANCE_UP;
        default:
            return StatType::NONE;
    }
}

const OrderedMap<int, RewardsById>& DailyRewardByLevelAndIdDic() {
    if (!*_dailyRewardByLevelAndIdDic) {
        OrderedMap<int, RewardsById>& map = _dailyRewardByLevelAndIdDic->emplace();
        for (const VipData& row : SharedData().vipData) {
            RewardsById& rewards = map[row.level];
            for (const MailBundleDto& reward :
                 GameExtensions::GetMailBundleDtoArrayById(row.dailyRewardMailBundleIds)) {
                rewards.TryAdd(reward.itemId, reward);
            }
        }
    }
    return **_dailyRewardByLevelAndIdDic;
}

const MailBundleDto* GetMailBundleDtoByLevelAndId(int vipLevel, int itemId) {
    const RewardsById* rewards = FindIn(DailyRewardByLevelAndIdDic(), vipLevel);
    return rewards ? rewards->Find(itemId) : nullptr;
}

// The lock sits in the coroutine's frame, so input stays blocked through the whole wait and is
// freed however the task ends.
Task<> AsyncGetVipStatus() {
    const InputLock lock(true);
    co_await AsyncRefreshVipStatus();
}

Task<> AsyncRefreshVipStatus() {
    const vantel::ResponseGetVipStatus res =
        co_await vantel::RefusedWhenUnanswered(Calls().AsyncGetVipStatus());
    // A refused answer leaves the last known level and flag as they were.
    if (!res.IsSuccess()) {
        co_return;
    }
    // Compared before the level is overwritten; the buffs are recomputed only when the level
    // really changed.
    const bool moved = *level != res.vipLevel;
    *level = res.vipLevel;
    *canReceiveDailyReward = res.canReceiveReward;
    // No one is told of the level, but the stats its buffs feed must follow it.
    if (UserInfoManager* user = UserInfoManager::Find(); user && moved) {
        user->Buffs().UpdateVipBuffEffectValue();
    }
}

Task<bool> AsyncPurchaseVip() {
    const InputLock lock(true);
    const vantel::ResponseBase res = co_await Calls().AsyncPostPurchaseVip();
    co_return res.IsSuccess();
}

Task<bool> AsyncReceiveDailyReward() {
    const InputLock lock(true);
    const vantel::ResponseBase res = co_await Calls().AsyncPostReceiveVipDailyReward();
    co_return res.IsSuccess();
}

}  // namespace ember::Player::Vip
