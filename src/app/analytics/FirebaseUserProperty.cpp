/*
 * Turns the player's state into short strings for analytics, one class for each user property. The
 * value() methods read the rules classes through User(), or the fight's own copy of the state
 * through SnapshotSkillSlots, and mostly join their fields with commas in a fixed order, so a
 * field is known only by its position. RegisterFirebaseUserProperties hands FirebaseLogger a
 * closure for each property, and the string is built when that closure is called, not at
 * registration.
 */
#include "app/analytics/FirebaseUserProperty.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "battle/GameManager.h"
#include "core/texts/NumberTexts.h"
#include "engine/base/Strings.h"
#include "player/EnemyInfoManager.h"
#include "player/UserInfoManager.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/boss_dolls/BossDollRules.h"
#include "player/rules/buffs/BuffRules.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/character/StatUpgradeRules.h"
#include "player/rules/dolls/DollRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/missions/AchievementRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "player/rules/runes/RuneEquipmentRules.h"
#include "player/rules/runes/RuneRules.h"
#include "player/rules/skills/SkillRules.h"
#include "player/rules/stages/StageRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "player/rules/store/StoreRules.h"
#include "player/rules/summons/SummonRules.h"
#include "player/rules/traits/TraitRules.h"
#include "services/analytics/FirebaseLogger.h"
#include "tables/types/AchievementType.h"
#include "tables/types/BossDollType.h"
#include "tables/types/GachaType.h"
#include "tables/types/ItemType.h"
#include "tables/types/RuneEquipType.h"
#include "tables/types/StatUpgradeType.h"
#include "tables/types/ThemeContentsType.h"

namespace ember {
namespace {

using GameExtensions::ToFirebaseLog;
using GameExtensions::ToStringNumberForFirebaseLog;

constexpr int64_t GOLD_ID = 100;
constexpr int64_t APPLE_OF_LIFE_ID = 111;
// Keeps the last four decimal digits of an equipment id: 1230045 becomes 45, which Hex writes as
// 2d.
constexpr int64_t EQUIPMENT_ID_MODULO = 10000;
constexpr int NO_VALUE = -1;
constexpr const char* NO_DOLL_IDS = "-1,-1,-1,-1,-1,-1,-1,-1,-1,-1";
// One -1 for the summoned doll and one for each of the four boss doll grades.
constexpr const char* NO_DOLL_LEVELS = "-1,-1,-1,-1,-1";

// The order here is the order of the fields in the string, so moving or inserting a grade changes
// the meaning of the positions after it. The same holds for the two slot lists below.
constexpr std::array BOSS_DOLL_GRADES{BossDollType::UNCOMMON, BossDollType::RARE, BossDollType::HERO,
                                      BossDollType::LEGENDARY};
constexpr std::array RUNE_SLOTS{RuneEquipType::EAR_RING_1, RuneEquipType::EAR_RING_2, RuneEquipType::RING_1,
                                RuneEquipType::RING_2,     RuneEquipType::RING_3,     RuneEquipType::RING_4,
                                RuneEquipType::NECKLACE};
constexpr std::array EQUIPMENT_SLOTS{ItemType::WEAPON, ItemType::HELMET, ItemType::ARMOR, ItemType::LEGGINGS,
                                     ItemType::GLOVE,  ItemType::SHIELD, ItemType::BOOTS, ItemType::CHAKRAM};

// The closures registered at the end of the file check UserInfoManager::Find() before they call
// value(), so this is reached from them only once the manager exists.
PlayerState& User() {
    return UserInfoManager::Instance();
}

/// A negative number is written as its 64-bit two's complement.
std::string Hex(int64_t value) {
    return fmt::format("{:x}", static_cast<uint64_t>(value));
}

int Flag(bool value) {
    return value ? 1 : 0;
}

// One field for each id, in the order given; an item the player lacks still keeps its place.
std::string ShortCounts(std::initializer_list<int64_t> itemIds) {
    std::vector<std::string> items;
    for (const int64_t id : itemIds) {
        items.push_back(ToStringNumberForFirebaseLog(User().Items().GetItemCount(id)));
    }
    return Join(",", items);
}

std::string MaxStages(std::initializer_list<ThemeContentsType> types) {
    std::vector<std::string> items;
    for (const ThemeContentsType type : types) {
        items.push_back(ToString(User().Stages().GetMaxStage(type)));
    }
    return Join(",", items);
}

/// Each slot of `slots`, written by `item`.
template <class Slots, class Item>
std::string EachSlot(const Slots& slots, Item item) {
    std::vector<std::string> items;
    for (const auto slot : slots) {
        items.push_back(item(slot));
    }
    return Join(",", items);
}

// Null when nothing is equipped in the slot. The map is kept in a local because Find returns a
// pointer into it, which has to be read before the function returns; the rune info itself comes
// from Runes(), not from the map.
const UserRuneInfo* EquippedRune(RuneEquipType slot) {
    const OrderedMap<RuneEquipType, int64_t> equipped = User().RuneEquipment().GetEquippedRuneMap();
    const int64_t* dbKey = equipped.Find(slot);
    return dbKey ? User().Runes().GetUserRuneInfo(*dbKey) : nullptr;
}

/// The open skill slots of the player's own side of the fight, which the game flow holds; none without one.
std::optional<std::vector<const UserEquippedSkillInfo*>> SnapshotSkillSlots(PlayerState*& snapshot) {
    GameManager* flow = GameManager::Find();
    if (!flow) {
        return std::nullopt;
    }
    // Set only on this path, so callers may use the snapshot only after checking that the result
    // has a value.
    snapshot = &flow->UserData();
    const SkillRules& skills = snapshot->Skills();
    const SkillRules::Slots& all = skills.GetEquippedSkills();
    // The index is that of the last open slot, so the count is one more: index 3 gives 4 slots,
    // and -1 gives none. The floor at 0 keeps a lower index from turning into a huge size_t.
    const auto open = static_cast<size_t>(std::max(skills.GetOpenedSkillSlotIndex() + 1, 0));
    // The count is capped at the slots that exist: with 6 slots, an index of 9 still copies 6.
    // With no open slot the vector is empty, which differs from the nullopt of having no fight.
    return std::vector<const UserEquippedSkillInfo*>(all.begin(), all.begin() + std::min(open, all.size()));
}

/// An empty slot holds no skill, which the analytics write as -1.
int64_t SkillIdOf(const UserEquippedSkillInfo* slot) {
    return slot ? slot->SkillId : NO_VALUE;
}

/// The summoned doll's field, then that of each boss doll grade; `fallback` without a summoned doll record.
template <class DollField, class BossField>
std::string DollsAndBossDolls(DollField dollField, BossField bossField, const char* fallback) {
    PlayerState& user = User();
    const UserDollInfo* doll = user.Dolls().GetDollInfo(user.Dolls().GetSummonedDollId());
    // The fallback stands for the whole string, and the boss dolls are not looked at.
    if (!doll) {
        return fallback;
    }
    std::vector<std::string> items{ToString(dollField(*doll))};
    for (const BossDollType grade : BOSS_DOLL_GRADES) {
        const UserBossDollData* boss = user.BossDolls().GetBossDollData(grade);
        // A grade without a record keeps its place as -1. Doll 12 with only the RARE boss doll 7
        // gives 12,-1,7,-1,-1.
        items.push_back(ToString(boss ? bossField(*boss) : NO_VALUE));
    }
    return Join(",", items);
}

}  // namespace

std::string NoneUserProperty::value() const {
    return EmptyPropertyValue;
}

std::string UserInfo0::value() const {
    return ToFirebaseLog(Flag(User().Buffs().IsAdPassActivated()),
                         Flag(User().Store().IsMonthlyPassActivate()));
}

std::string UserStatus0::value() const {
    PlayerState& user = User();
    // Read once and used twice below: the fifth field is the apples held plus those spent, the
    // sixth those spent alone. With 30 held and 12 spent, they are 42 and 12.
    const Decimal spentApples = user.Traits().GetUsedTotalAppleCount();
    const std::string power =
        KvUtill::FormatNumber(user.TotalStats().GetUserBattlePower(), 1, KvUtill::NumberUnits::LETTERS);
    return ToFirebaseLog(user.Character().GetUserLevel(), user.Character().GetRemainStatPoint(), power,
                         user.Character().GetPromotion(),
                         user.Items().GetItemCount(APPLE_OF_LIFE_ID) + spentApples, spentApples);
}

// MaxStages returns its two stages already joined by a comma, so they go to ToFirebaseLog as one
// argument.
std::string UserStatus1::value() const {
    PlayerState& user = User();
    return ToFirebaseLog(user.TrainingMissions().GetTrainingMissionValue(),
                         user.Achievements().GetAchievementValue(AchievementType::MAX_STAGE_LEVEL),
                         MaxStages({ThemeContentsType::SIEGE, ThemeContentsType::THEME_BOSS}));
}

std::string UserStatus2::value() const {
    using enum ThemeContentsType;
    return MaxStages({GOLD_DUNGEON, MATERIAL_DUNGEON, DARK_TOWER, DRAGON_DUNGEON});
}

// Takes the four stats straight from the stored record rather than from TotalStats(), which
// UserStatus0 uses for the battle power.
std::string UserStatus3::value() const {
    const UserStatInfo& stats = UserInfoManager::Instance().Records().userStatInfo;
    return ToFirebaseLog(stats.UserStr, stats.UserDex, stats.UserAgi, stats.UserLuk);
}

std::string UserStatus4::value() const {
    using enum StatUpgradeType;
    const StatUpgradeRules& upgrades = User().StatUpgrades();
    // The lambda may hold upgrades by reference because EachSlot calls it before returning and
    // does not keep it.
    return EachSlot(
        std::array{ATK_SPEED, MOVE_SPEED, MAX_POWER, MOD_POWER, ADD_ACC, ADD_EVA},
        [&upgrades](StatUpgradeType type) { return ToString(upgrades.GetStatUpgradeLevel(type)); });
}

std::string Currency0::value() const {
    return ShortCounts({GOLD_ID});
}

std::string Currency1::value() const {
    // Dark stones, blue gems, gems, mileage points, amethyst.
    return ShortCounts({108, 101, 102, 105, 116});
}

std::string Currency2::value() const {
    // Monster meat, upgrade stones, challenge keys, auto-clear tickets.
    return ShortCounts({109, 401, 106, 112});
}

std::string UserStatus5::value() const {
    using enum ThemeContentsType;
    return MaxStages({MIDDLE_BOSS, RUNE_DUNGEON, EXP_DUNGEON, WORLD_BOSS});
}

std::string Currency3::value() const {
    // The experience, gold and third potions.
    return ShortCounts({3001, 3002, 3003});
}

// Skill ids of the open slots in hexadecimal. An empty slot goes through Hex as -1 and so comes
// out as ffffffffffffffff, unlike the plain -1 that UserStatus7 writes for the same slot.
std::string UserStatus6::value() const {
    PlayerState* snapshot = nullptr;
    const auto slots = SnapshotSkillSlots(snapshot);
    if (!slots) {
        return EmptyPropertyValue;
    }
    return EachSlot(*slots, [](const UserEquippedSkillInfo* slot) { return Hex(SkillIdOf(slot)); });
}

std::string UserStatus7::value() const {
    PlayerState* snapshot = nullptr;
    const auto slots = SnapshotSkillSlots(snapshot);
    if (!slots) {
        return EmptyPropertyValue;
    }
    // Levels are looked up in the same snapshot the slots came from, not in User(), so that ids
    // and levels describe one state. The pointer is set here, since slots has a value.
    return EachSlot(*slots, [snapshot](const UserEquippedSkillInfo* slot) {
        const int64_t skillId = SkillIdOf(slot);
        // An empty slot has the id -1 and is answered without asking for the level of a skill that
        // does not exist.
        return ToString(skillId < 0 ? NO_VALUE : snapshot->Skills().GetSkillLevel(skillId));
    });
}

std::string UserStatus8::value() const {
    return DollsAndBossDolls([](const UserDollInfo& doll) { return doll.DollId; },
                             [](const UserBossDollData& boss) { return boss.DollId; }, NO_DOLL_IDS);
}

std::string UserStatus9::value() const {
    return EachSlot(RUNE_SLOTS, [](RuneEquipType slot) {
        const UserRuneInfo* rune = EquippedRune(slot);
        // Only a real id goes through Hex; an empty slot is written as a plain -1.
        return rune ? Hex(rune->RuneId) : ToString(NO_VALUE);
    });
}

std::string UserStatus10::value() const {
    return EachSlot(EQUIPMENT_SLOTS, [](ItemType slot) {
        const UserEquipmentInfo* item = User().Equipment().GetEquippedEquipmentInfo(slot);
        return item ? Hex(item->ItemId % EQUIPMENT_ID_MODULO) : ToString(NO_VALUE);
    });
}

std::string UserStatus11::value() const {
    return DollsAndBossDolls([](const UserDollInfo& doll) { return doll.Level; },
                             [](const UserBossDollData& boss) { return boss.Level; }, NO_DOLL_LEVELS);
}

// Uses the same slot order as UserStatus9, so the third level belongs to the third rune. An empty
// slot gives 0, as does a rune with no upgrades; the -1 in UserStatus9 tells the two apart.
std::string UserStatus12::value() const {
    return EachSlot(RUNE_SLOTS, [](RuneEquipType slot) {
        const UserRuneInfo* rune = EquippedRune(slot);
        return ToString(rune ? rune->Upgrade : 0);
    });
}

// Pairs with UserStatus10 by position, in the order of EQUIPMENT_SLOTS. Here too 0 may mean an
// empty slot or an item without upgrades.
std::string UserStatus13::value() const {
    return EachSlot(EQUIPMENT_SLOTS, [](ItemType slot) {
        const UserEquipmentInfo* item = User().Equipment().GetEquippedEquipmentInfo(slot);
        return ToString(item ? item->Upgrade : 0);
    });
}

std::string UserStatus14::value() const {
    const SummonRules& summons = User().Summons();
    return ToFirebaseLog(summons.GetGachaLevel(GachaType::DOLL),
                         summons.GetGachaLevel(GachaType::ATTAK_SKILL),
                         summons.GetGachaLevel(GachaType::RUNE));
}

// A property class takes part in the analytics only if it is listed here, since registration walks
// this list. Each call builds new objects, which the caller owns.
std::vector<std::unique_ptr<FirebaseUserProperty>> AllFirebaseUserProperties() {
    std::vector<std::unique_ptr<FirebaseUserProperty>> all;
    all.push_back(std::make_unique<NoneUserProperty>());
    all.push_back(std::make_unique<UserInfo0>());
    all.push_back(std::make_unique<UserStatus0>());
    all.push_back(std::make_unique<UserStatus1>());
    all.push_back(std::make_unique<UserStatus2>());
    all.push_back(std::make_unique<UserStatus3>());
    all.push_back(std::make_unique<UserStatus4>());
    all.push_back(std::make_unique<Currency0>());
    all.push_back(std::make_unique<Currency1>());
    all.push_back(std::make_unique<Currency2>());
    all.push_back(std::make_unique<UserStatus5>());
    all.push_back(std::make_unique<Currency3>());
    all.push_back(std::make_unique<UserStatus6>());
    all.push_back(std::make_unique<UserStatus7>());
    all.push_back(std::make_unique<UserStatus8>());
    all.push_back(std::make_unique<UserStatus9>());
    all.push_back(std::make_unique<UserStatus10>());
    all.push_back(std::make_unique<UserStatus11>());
    all.push_back(std::make_unique<UserStatus12>());
    all.push_back(std::make_unique<UserStatus13>());
    all.push_back(std::make_unique<UserStatus14>());
    return all;
}

void RegisterFirebaseUserProperties() {
    // The temporary vector lives until the loop ends, and the non-const reference lets each
    // element be moved out of it.
    for (std::unique_ptr<FirebaseUserProperty>& property : AllFirebaseUserProperties()) {
        // Read before the move below, which leaves property null.
        const FirebaseUserPropertyKey key = property->key();
        // Shared ownership makes the closure copyable, which a captured unique_ptr would not, and
        // keeps the property alive for as long as a copy of the closure exists.
        std::shared_ptr<const FirebaseUserProperty> shared = std::move(property);
        FirebaseLogger::RegisterUserProperty(key, [shared] {
            // Before the player's state is there, nothing is known of it.
            return UserInfoManager::Find() ? shared->value() : FirebaseUserProperty::EmptyPropertyValue;
        });
    }
}

}  // namespace ember
