#pragma once

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/OrderedMap.h"
#include "tables/shared/BuffType.h"

namespace ember {
enum class StatType;
}

namespace ember::vantel {
struct MailBundleDto;
struct VipBuffData;
struct VipData;
}  // namespace ember::vantel

/// The player's VIP level and the VIP tables. Each level is a row of `vipData` with a price, buffs and a
/// daily reward; a level is bought one after another and never lowered by a purchase. The server keeps the
/// level and the daily flag; the lookups are built once from the rows, on first use.
namespace ember::Player::Vip {

/// The player's VIP level; 0 for none.
int Level();
/// Raises the level and the buffs that it grants; a level at or below the current one changes nothing.
void SetVipLevel(int level);
/// Whether the VIP daily reward waits.
bool CanReceiveDailyReward();
/// The VIP daily reward waits; the season pass answers carry the flag.
void SetCanReceiveDailyReward(bool value);

bool HasNextVip();
/// 1 below level 2, else the level before.
int PrevClampedLevel();
/// The level after, but never past the last.
int NextClampedLevel();
/// Whether the player holds any VIP level.
bool HasAnyVip();

/// Each level's first row, in table order.
const OrderedMap<int, const vantel::VipData*>& VipDataByLevelDic();
const vantel::VipData* GetVipDataByLevel(int level);
const vantel::VipData* GetVipData();
/// The row at that position of `vipData`, which is what a VIP reward's item id names.
const vantel::VipData* GetVipDataById(int id);

/// The emblem of the level, in the VIP atlas; empty for a level without a row.
std::string GetVipSpriteByLevel(int level);
/// The sprite of the player's VIP level, in the VIP atlas.
std::string GetVipSprite();
/// The reward popup for the player's own level, else the purchase popup.
void OnClickInfoByLevel(int level);

/// The buff rows that a row's `buffIds` name, in order, up to the first position past the table.
std::vector<const vantel::VipBuffData*> BuffRowsOf(const vantel::VipData& row);
/// Each level's buff rows, in `buffIds` order.
const OrderedMap<int, std::vector<const vantel::VipBuffData*>>& VipBuffByLevelDic();
/// Each level's buffs by type, the first of a type winning.
const OrderedMap<int, OrderedMap<vantel::BuffType, const vantel::VipBuffData*>>& VipBuffDic();
const std::vector<const vantel::VipBuffData*>* GetBuffListByVipLevel(int level);
const std::vector<const vantel::VipBuffData*>* GetBuffList();
const vantel::VipBuffData* GetBuffDataByLevelAndType(int level, vantel::BuffType buffType);
/// The first of the buff's values; 0 without the buff.
float GetBuffValueByLevelAndType(int level, vantel::BuffType buffType);
float GetBuffValueByVipLevel(int level, vantel::BuffType buffType);
float GetBuffValueByBuffType(vantel::BuffType buffType);
/// The buff of the gold, experience and drop stats; 0 for any other stat.
float GetBuffValueByStatType(StatType statType);
/// What the player's last level added to the stat's buff.
float GetBuffValueDeltaByType(StatType statType);
vantel::BuffType TryParsingByStatType(StatType statType);
StatType TryParsingByBuffEffectToStatType(vantel::BuffType buffType);

/// Each level's daily reward entries by item id, the first of an item winning.
const OrderedMap<int, OrderedMap<int, vantel::MailBundleDto>>& DailyRewardByLevelAndIdDic();
const vantel::MailBundleDto* GetMailBundleDtoByLevelAndId(int level, int itemId);

/// Takes the level and the flag as the server has them, lower or not, without telling anyone.
Task<> AsyncGetVipStatus();
/// The same, while the player plays on: the HUD's refresh locks no input.
Task<> AsyncRefreshVipStatus();
/// True when the server sold the next level; the caller raises the level.
Task<bool> AsyncPurchaseVip();
/// True when the server sent the daily reward; the caller clears the flag.
Task<bool> AsyncReceiveDailyReward();

}  // namespace ember::Player::Vip
