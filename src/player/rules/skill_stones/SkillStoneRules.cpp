/*
 * Manages the single stones a player holds: gaining and removing them, setting them into skills,
 * composing several into one and summoning new ones. A stone is a record under its own key, and a
 * skill refers to it by that key, with 0 for an empty slot; who wears a stone is therefore found
 * by searching the skills. Composing and summoning both roll a grade, draw a row of that grade and
 * end in AddSkillStone, which also counts the stone for the collection. Equipping and unequipping
 * rebuild the stat source from the skills, so the stats follow the slots.
 */
#include "player/rules/skill_stones/SkillStoneRules.h"

#include <set>

#include "core/log/DebugWrapper.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/Draws.h"
#include "player/rules/Refusals.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/missions/AchievementRules.h"
#include "player/rules/missions/LevelMissionRules.h"
#include "player/rules/skill_stones/SkillStoneCollectionRules.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/SkillRows.h"

namespace ember {
namespace {

constexpr TextId INVALID_STONE_TEXT{10164};
constexpr TextId STONE_NOT_OWNED_TEXT{10708};
constexpr TextId SKILL_NOT_OWNED_TEXT{10758};
constexpr TextId STONE_DATA_ERROR_TEXT{9971};
constexpr TextId STONE_OF_OTHER_SKILL_TEXT{10551};

// The keys are the only counts that CanGachaSkillStone accepts, so a new bundle size needs an
// entry here.
const OrderedMap<int, int> SUMMON_COST_BY_COUNT = {
    {11, GameVariables::SummonSkillStoneCost11},
    {35, GameVariables::SummonSkillStoneCost35},
};

// The two enums do not match name for name (MIN_POWER becomes ADD_MIN_POWER, ADD_CRI_DMG becomes
// CRI_DMG), so each effect is paired by hand. NONE is listed too, which keeps a stone with an
// unused effect from being logged as undefined.
const OrderedMap<SkillStoneEffectType, StatType> STAT_OF_STONE_EFFECT = {
    {SkillStoneEffectType::NONE, StatType::NONE},
    {SkillStoneEffectType::ADD_STR, StatType::ADD_STR},
    {SkillStoneEffectType::MOD_STR, StatType::MOD_STR},
    {SkillStoneEffectType::ADD_DEX, StatType::ADD_DEX},
    {SkillStoneEffectType::MOD_DEX, StatType::MOD_DEX},
    {SkillStoneEffectType::MIN_POWER, StatType::ADD_MIN_POWER},
    {SkillStoneEffectType::MAX_POWER, StatType::ADD_MAX_POWER},
    {SkillStoneEffectType::ADD_POWER, StatType::ADD_POWER},
    {SkillStoneEffectType::MOD_POWER, StatType::MOD_POWER},
    {SkillStoneEffectType::FINAL_DMG, StatType::FINAL_DMG},
    {SkillStoneEffectType::ADD_ACC, StatType::ADD_ACC},
    {SkillStoneEffectType::ADD_EVA, StatType::ADD_EVA},
    {SkillStoneEffectType::ADD_CRI_DMG, StatType::CRI_DMG},
    {SkillStoneEffectType::ADD_FIRE_POWER, StatType::ADD_FIRE_POWER},
    {SkillStoneEffectType::ADD_WATER_POWER, StatType::ADD_WATER_POWER},
    {SkillStoneEffectType::ADD_EARTH_POWER, StatType::ADD_EARTH_POWER},
    {SkillStoneEffectType::ADD_WIND_POWER, StatType::ADD_WIND_POWER},
    {SkillStoneEffectType::MOD_SKILL_DMG, StatType::MOD_SKILL_DMG},
    {SkillStoneEffectType::MOD_ELEMENTAL_POWER, StatType::MOD_ELEMENTAL_POWER},
};

const SkillStoneInfoData* RowOf(int64_t stoneId) {
    return TableManager::SkillStoneInfoTable().GetValue(stoneId);
}

// An effect without a stat gives an empty StatData, and its value is dropped.
StatData StatOfEffect(SkillStoneEffectType effectType, double value) {
    const StatType type = SkillStoneRules::GetSkillStoneStatValue(effectType);
    return type == StatType::NONE ? StatData() : StatData{type, value};
}

int RollComposedGrade(int grade) {
    if (grade >= GameVariables::MaxSkillStoneGrade) {
        return grade;
    }
    // The index of the chance that hits is added to the grade, so the fail chance must stay first:
    // a stone of grade 3 remains 3 on index 0 and becomes 4 on index 1. The top grade has returned
    // above, as there is nothing higher to roll for.
    return grade + Common::GetIndexOfChances({GameVariables::SkillStoneComposeFailChance,
                                              GameVariables::SkillStoneComposeSuccessChance});
}

int RollSummonedGrade() {
    const auto& chances = GameVariables::SkillStoneGachaChances;
    // The chances are listed from grade 1 upwards, so index 0 means grade 1 and index 2 means
    // grade 3.
    return 1 + Common::GetIndexOfChances(std::vector(chances.begin(), chances.end()));
}

}  // namespace

SkillStoneRules& PlayerState::SkillStones() {
    return Rule<SkillStoneRules>();
}

void SkillStoneRules::AddSkillStone(int64_t stoneId) {
    // Each piece gets a fresh key from the counter that the item rules keep, so two stones of one
    // kind remain separate records.
    const int64_t dbKey = state.Items().IncreaseSavedDBKey();
    records.skillStoneMap.Add(dbKey, {.DBKey = dbKey, .StoneId = stoneId});
    state.SkillStoneCollection().AddSkillStoneCollection(stoneId);
    services.Save(LocalSaveDataType::SKILL_STONE);
}

bool SkillStoneRules::RemoveSkillStone(int64_t stoneDBKey) {
    // An equipped stone cannot be removed, so no skill is left holding the key of a stone that
    // this method deleted.
    if (!HasSkillStone(stoneDBKey) || IsEquippedSkillStone(stoneDBKey) || IsSkillStoneLocked(stoneDBKey)) {
        return false;
    }

    records.skillStoneMap.Remove(stoneDBKey);
    services.Save(LocalSaveDataType::SKILL_STONE);
    return true;
}

bool SkillStoneRules::HasSkillStone(int64_t stoneDBKey) const {
    // Looks at the key inside the record and not just at the map entry: a record whose DBKey is
    // not above zero counts as not held.
    return records.skillStoneMap.ValueOr(stoneDBKey).DBKey > 0;
}

// Gives the stored record itself, so a change made through the pointer is a change to the player's
// data; the caller saves it, as SetSkillStoneLock does.
UserSkillStoneData* SkillStoneRules::GetSkillStoneData(int64_t stoneDBKey) const {
    return records.skillStoneMap.Find(stoneDBKey);
}

SkillStoneRules::StoneList SkillStoneRules::GetSkillStoneDataList() const {
    return records.skillStoneMap.Values();
}

int SkillStoneRules::GetUserSkillStoneCount() const {
    return records.skillStoneMap.Count();
}

bool SkillStoneRules::IsSkillStoneLocked(int64_t stoneDBKey) const {
    return records.skillStoneMap.ValueOr(stoneDBKey).IsLocked;
}

void SkillStoneRules::SetSkillStoneLock(int64_t stoneDBKey, bool isLocked) {
    if (UserSkillStoneData* stone = GetSkillStoneData(stoneDBKey)) {
        stone->IsLocked = isLocked;
        services.Save(LocalSaveDataType::SKILL_STONE);
    }
}

const SkillStoneInfoData* SkillStoneRules::RowOfPiece(int64_t stoneDBKey) const {
    const UserSkillStoneData* stone = GetSkillStoneData(stoneDBKey);
    // Key 0 is an empty slot, so callers can pass a skill's SkillStoneDBKey unchecked and get null
    // for it.
    return stone && stoneDBKey != 0 ? RowOf(stone->StoneId) : nullptr;
}

UserSkillInfo* SkillStoneRules::HolderOf(int64_t stoneDBKey) const {
    for (auto& [skillId, skill] : records.skillMap) {
        // Without the test for 0, asking for key 0 would find the first skill with an empty slot
        // and take it for a holder.
        if (stoneDBKey != 0 && skill.SkillStoneDBKey == stoneDBKey) {
            return &skill;
        }
    }
    return nullptr;
}

bool SkillStoneRules::IsEquippedSkillStone(int64_t stoneDBKey) const {
    return HolderOf(stoneDBKey) != nullptr;
}

// The checks run from the key to the stone, the skill and the table row, and the first that fails
// sets the error for the notice. The row comes last because the fit is read from it.
bool SkillStoneRules::CanEquipSkillStone(int64_t stoneDBKey, int64_t skillId,
                                         EquipSkillStoneErrorType& error) const {
    using enum EquipSkillStoneErrorType;

    if (stoneDBKey == 0) {
        return Refuse(error, INVALID_DB_KEY);
    }
    if (!HasSkillStone(stoneDBKey)) {
        return Refuse(error, DONT_HAVE_SKILL_STONE);
    }
    if (!records.skillMap.Contains(skillId)) {
        return Refuse(error, DONT_HAVE_SKILL);
    }

    const SkillStoneInfoData* row = RowOfPiece(stoneDBKey);
    if (!row) {
        return Refuse(error, DATA_ERROR);
    }
    // An attack stone belongs to the one skill that its row names; the other types fit any skill
    // the player has.
    if (row->StoneType == SkillStoneType::ATTACK && row->SkillId != skillId) {
        return Refuse(error, INCORRECT_ATTACK_SKILL_ID);
    }
    return Allow(error);
}

bool SkillStoneRules::EquipSkillStone(int64_t stoneDBKey, int64_t skillId, EquipSkillStoneErrorType& error) {
    if (!CanEquipSkillStone(stoneDBKey, skillId, error)) {
        return false;
    }

    // Frees the stone from its present skill first, so that it sits in one skill at a time: moving
    // stone 7 from skill A to skill B leaves 0 in A and 7 in B. A stone that B held before is only
    // replaced in the slot and stays in the inventory.
    UnequipSkillStone(stoneDBKey);
    records.skillMap.At(skillId).SkillStoneDBKey = stoneDBKey;
    UpdateSkillStoneStat();
    services.Save(LocalSaveDataType::SKILL);
    services.Save(LocalSaveDataType::SKILL_STONE);
    return true;
}

void SkillStoneRules::UnequipSkillStone(int64_t stoneDBKey) {
    if (UserSkillInfo* holder = HolderOf(stoneDBKey)) {
        holder->SkillStoneDBKey = 0;
    }
    // Runs even when no skill held the stone, so the stats are rebuilt and the skills saved either
    // way.
    UpdateSkillStoneStat();
    services.Save(LocalSaveDataType::SKILL);
}

void SkillStoneRules::ShowEquipSkillStoneErrorNotice(int64_t skillId, EquipSkillStoneErrorType error) const {
    using enum EquipSkillStoneErrorType;

    switch (error) {
        case INVALID_DB_KEY:
            return services.ShowNotice(INVALID_STONE_TEXT);
        case DONT_HAVE_SKILL_STONE:
            return services.ShowNotice(STONE_NOT_OWNED_TEXT);
        case DONT_HAVE_SKILL:
            if (const SkillInfoData* skill = TableManager::SkillInfoTable().GetValue(skillId)) {
                return services.ShowNotice(SKILL_NOT_OWNED_TEXT, Localization::Dev(skill->Name));
            }
            // Without a row for the skill there is no name to put into the text, so the general
            // data error is shown.
            [[fallthrough]];
        case DATA_ERROR:
            return services.ShowNotice(STONE_DATA_ERROR_TEXT);
        case INCORRECT_ATTACK_SKILL_ID:
            return services.ShowNotice(STONE_OF_OTHER_SKILL_TEXT);
        default:
            DebugWrapper::LogErrorFormat("{0} 에러 타입은 알 수 없는 타입", EnumName(error));
    }
}

// Covers the same conditions under which RemoveSkillStone refuses, not held, equipped or locked,
// so a stone that passes here can also be consumed.
bool SkillStoneRules::CanComposeSkillStone(int64_t stoneDBKey, ComposeSkillStoneErrorType& error) const {
    using enum ComposeSkillStoneErrorType;

    if (!HasSkillStone(stoneDBKey)) {
        return Refuse(error, DONT_HAVE_SKILL_STONE);
    }
    if (IsEquippedSkillStone(stoneDBKey)) {
        return Refuse(error, IS_EQUIPPED_SKILL_STONE);
    }
    if (IsSkillStoneLocked(stoneDBKey)) {
        return Refuse(error, IS_LOCKED_SKILL_STONE);
    }
    return RowOfPiece(stoneDBKey) ? Allow(error) : Refuse(error, TABLE_ERROR);
}

SkillStoneRules::StoneList SkillStoneRules::MakeSkillStoneDataListForCompose(int grade) const {
    StoneList stones;
    for (const auto& [stoneDBKey, stone] : records.skillStoneMap) {
        const SkillStoneInfoData* row = RowOf(stone.StoneId);
        ComposeSkillStoneErrorType error;
        if (row && row->Grade == grade && CanComposeSkillStone(stoneDBKey, error)) {
            stones.push_back(stone);
        }
    }
    return stones;
}

// Counts distinct keys, so one stone listed twice does not pass for two: if three were required,
// the keys 5, 5 and 8 would make only two. A single unusable stone rejects the whole list, while a
// list longer than required is accepted.
bool SkillStoneRules::AreMaterials(const StoneList& stones) const {
    std::set<int64_t> keys;
    for (const UserSkillStoneData& stone : stones) {
        if (ComposeSkillStoneErrorType error; !CanComposeSkillStone(stone.DBKey, error)) {
            return false;
        }
        keys.insert(stone.DBKey);
    }
    return std::ssize(keys) >= GameVariables::SkillStoneForComposeCount;
}

const SkillStoneInfoData* SkillStoneRules::DrawStoneOfGrade(int grade) const {
    const auto* rows = TableManager::CachedSkillStoneInfoTable().GetValue(grade);
    if (!rows) {
        return nullptr;
    }

    // A copy, because the event stones are erased from it and the cached table must keep them for
    // later draws.
    std::vector<const SkillStoneInfoData*> candidates = *rows;
    if (!DrawsEventStones()) {
        std::erase_if(candidates, [](const SkillStoneInfoData* row) { return row->IsEventItem; });
    }
    return Draws::AnyOf(candidates);
}

std::optional<SummonData> SkillStoneRules::ComposeSkillStone(int curGrade, const StoneList& materials) {
    if (!AreMaterials(materials)) {
        return std::nullopt;
    }

    const int grade = RollComposedGrade(curGrade);
    // The row is drawn before any material is removed, so a grade without rows ends the attempt
    // with the stones still there.
    const SkillStoneInfoData* row = DrawStoneOfGrade(grade);
    if (!row) {
        return std::nullopt;
    }

    for (const UserSkillStoneData& material : materials) {
        RemoveSkillStone(material.DBKey);
    }
    AddSkillStone(row->Id);

    SummonData result(SummonItemType::SKILL_STONE, row->Id, 1, 0);
    // The top grade cannot rise any further, so ending on it counts as a success even when the
    // grade stays the same. Below it, 3 to 4 is a success and 3 to 3 is not.
    result.SuccessCompose = grade > curGrade || grade == GameVariables::MaxSkillStoneGrade;
    return result;
}

bool SkillStoneRules::CanGachaSkillStone(int count, int& cost) const {
    // Written before the checks, so the caller has the cost to show even when the player lacks the
    // topaz. Nothing is taken here.
    cost = SUMMON_COST_BY_COUNT.ValueOr(count);
    if (!SUMMON_COST_BY_COUNT.Contains(count)) {
        DebugWrapper::LogErrorFormat("스킬석 소환 개수가 {0} 로 설정되어 있어 소환할 수 없음", count);
        return false;
    }
    return state.Items().CheckItemEnough(GameVariables::TopazId, cost);
}

// Yields one stone per call and looks at neither count nor cost, which CanGachaSkillStone covers.
// The achievement and the level mission rise by one for each stone, and stay as they are when no
// row could be drawn.
std::optional<SummonData> SkillStoneRules::GachaSkillStone() {
    const SkillStoneInfoData* row = DrawStoneOfGrade(RollSummonedGrade());
    if (!row) {
        return std::nullopt;
    }

    AddSkillStone(row->Id);
    state.Achievements().AddAchievementValue(AchievementType::ACC_GACHA_SKILL_STONE_COUNT, 1);
    state.LevelMissions().AddLevelMissionValue(LevelMissionType::GACHA_SKILL_STONE, 0, 1);
    return SummonData(SummonItemType::SKILL_STONE, row->Id, 1, 0);
}

bool SkillStoneRules::GetSkillStoneStatValue(int64_t stoneId, StatData& first, StatData& second) {
    const SkillStoneInfoData* row = RowOf(stoneId);
    // Only normal stones add to the player's stats. For the other types both outputs are still
    // written, as empty stats, so no old values are left in them.
    const bool givesStats = stoneId != 0 && row && row->StoneType == SkillStoneType::NORMAL;

    first = givesStats ? StatOfEffect(row->EffectType1, row->EffectValue1) : StatData();
    second = givesStats ? StatOfEffect(row->EffectType2, row->EffectValue2) : StatData();
    return givesStats;
}

StatType SkillStoneRules::GetSkillStoneStatValue(SkillStoneEffectType effectType) {
    if (!STAT_OF_STONE_EFFECT.Contains(effectType)) {
        DebugWrapper::LogErrorFormat("{0} 이 정의되어 있지 않아 스탯을 찾을 수 없음", EnumName(effectType));
    }
    // An effect missing from the map is logged above and then treated as NONE, so it adds nothing.
    return STAT_OF_STONE_EFFECT.ValueOr(effectType, StatType::NONE);
}

void SkillStoneRules::UpdateSkillStoneStat() {
    StatMap& stats = state.StatsOf(StatSource::SKILL_STONE);
    // The sum is built up from nothing each time; without clearing it, every equip would add the
    // stones again.
    stats.Clear();

    // A stone gives once, even where a save sets it into several skills.
    std::set<int64_t> counted;
    for (const auto& [skillId, skill] : records.skillMap) {
        const SkillStoneInfoData* row = RowOfPiece(skill.SkillStoneDBKey);
        StatData first;
        StatData second;
        // The order matters: an empty slot has no row and is passed over before its key reaches
        // the set, and the insert fails for a key met before, so its stats are not added twice.
        if (row && counted.insert(skill.SkillStoneDBKey).second &&
            GetSkillStoneStatValue(row->Id, first, second)) {
            stats.Add(first);
            stats.Add(second);
        }
    }
}

double SkillStoneRules::GetSkillStoneTotalStat(StatType type) const {
    // Gives the sum as UpdateSkillStoneStat last built it, so a change to the slots shows only
    // after that has run.
    return state.StatsOf(StatSource::SKILL_STONE)[type];
}

// Reads the stone in this one skill directly, whatever its type, and not the player's total. The
// normal attack gets 0 even if a stone is set into it, and so does a skill without a stone.
double SkillStoneRules::GetSkillStoneEffectValue(int64_t skillId, SkillStoneEffectType effectType) const {
    const SkillStoneInfoData* row = RowOfPiece(records.skillMap.ValueOr(skillId).SkillStoneDBKey);
    if (skillId == GameVariables::NormalAttackSkillId || !row) {
        return 0;
    }

    // The first effect is looked at first, so if both have the type asked for, only its value is
    // returned and the two are not added.
    if (row->EffectType1 == effectType) {
        return row->EffectValue1;
    }
    return row->EffectType2 == effectType ? row->EffectValue2 : 0;
}

}  // namespace ember
