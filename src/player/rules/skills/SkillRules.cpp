/*
 * Keeps the skills that a player owns, with their copies and levels, and the slots from which they
 * are used. Ownership lives in records.skillMap, battleSkillList holds an entry with running
 * timers for the owned skills, and equippedSkills points at the entries in use. The saved tab in
 * use mirrors those slots, so equipping, unequipping and swapping change both.
 * CreateBattleSkillList empties the slots, and SetEquippedSkillIndex then fills them again from a
 * tab. Learning or upgrading a skill also rebuilds the skill stats through SkillArousalRules.
 */
#include "player/rules/skills/SkillRules.h"

#include "core/containers/Collections.h"
#include "core/log/DebugWrapper.h"
#include "core/save/SecuredPrefs.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/Draws.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/events/EventLogRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/missions/AchievementRules.h"
#include "player/rules/missions/LevelMissionRules.h"
#include "player/rules/missions/QuestRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "player/rules/skills/SkillArousalRules.h"
#include "player/rules/skills/SkillCooldownRules.h"
#include "player/rules/summons/DrawCounters.h"
#include "player/rules/summons/SummonRules.h"
#include "player/services/AnalyticsServices.h"
#include "tables/TableManager.h"
#include "tables/rows/SkillRows.h"

namespace ember {
namespace {

// Stands for a level, price or number of copies that cannot be looked up, so that a check against
// it fails where 0 would let it pass.
constexpr int UNREACHABLE = std::numeric_limits<int>::max();
constexpr int SLOT_COUNT = GameVariables::MaxEquippedSkillCount;
// Besides marking the grade that counts for the new user event, this sets how many copies a level
// takes: six less the skill's grade.
constexpr int MYTH_GRADE = 6;
constexpr int GOLD_PER_LEVEL_AND_GRADE = 5000;

/// Past this level, each level of a buff or a passive skill takes just one more copy than the last.
constexpr int LAST_STEEP_LEVEL = 15;

using SlotTable = std::array<int, SLOT_COUNT>;
// Both tables go by slot index: slot 7 opens at level 80 or costs 300. If the slot count grows,
// extend both, since the elements left out of an array like this become 0 and would open at once
// for nothing.
constexpr SlotTable SLOT_OPEN_LEVELS = {40,  40,  40,  40,  40,  40,  40,  80,  120,
                                        160, 200, 300, 400, 500, 600, 700, 800, 900};
constexpr SlotTable SLOT_OPEN_COSTS = {200, 200, 200, 200, 200, 200,  200,  300,  400,
                                       500, 600, 700, 800, 900, 1000, 1100, 1250, 1500};

constexpr const char* EQUIPPED_SKILL_PROPERTIES[] = {"user_status_6", "user_status_7"};

constexpr DrawCounters SKILL_DRAW_COUNTERS{
    .quest = QuestType::GACHA_SKILL,
    .dayMission = MissionType::GACHA_SKILL,
    .trainingMission = TrainingMissionType::GACHA_SKILL,
    .achievement = AchievementType::ACC_GACHA_SKILL_COUNT,
    .levelMission = LevelMissionType::GACHA_ATTACK_SKILL_COUNT,
};

const SkillInfoData* RowOf(int64_t skillId) {
    return TableManager::SkillInfoTable().GetValue(skillId);
}

/// A saved level below the first is taken as the first, so that it neither mints copies nor walks far.
int HeldLevel(int level) {
    return std::max(level, 1);
}

bool IsSlot(int index) {
    return index >= 0 && index < SLOT_COUNT;
}

int ValueOfSlot(const SlotTable& table, int index) {
    if (!IsSlot(index)) {
        DebugWrapper::LogError("인덱스가 넘어갔으므로 확인이 필요합니다");
        return UNREACHABLE;
    }
    return table[index];
}

bool HoldsPassiveSkill(const UserEquippedSkillInfo& slot) {
    const SkillInfoData* row = RowOf(slot.SkillId);
    // A skill without a table row does not count as passive, so its slot is left alone.
    return !slot.IsEmpty() && row && row->SkillType == SkillType::PASSIVE;
}

/// An old save can hold a tab with fewer slots than there are now.
void PadToAllSlots(SkillRules::SavedSlots& slots) {
    // Taking the larger size means that this only lengthens a tab and never cuts off slots that
    // one already has.
    slots.resize(std::max<size_t>(slots.size(), SLOT_COUNT));
}

bool StartsAsAutoUsed() {
    // Without the key the answer is false, whatever default the read itself would give.
    return SecuredPrefs::HasKey(GameVariables::AutoRegisterSkillKey) &&
           SecuredPrefs::GetBool(GameVariables::AutoRegisterSkillKey);
}

std::vector<const SkillInfoData*> AttackSkillsOfGrade(int grade) {
    using enum SkillType;

    std::vector<const SkillInfoData*> skills;
    for (const SkillInfoData& row : TableManager::SkillInfoTable().Values()) {
        const bool isAttack =
            row.SkillType == ATTACK || row.SkillType == RANDOM_ATTACK || row.SkillType == DASH;
        // Buff and passive skills are not collected, so an attack draw cannot give them. The row
        // with id 0 is not a skill and is passed over as well.
        if (row.Id != 0 && row.Grade == grade && isAttack) {
            skills.push_back(&row);
        }
    }
    return skills;
}

}  // namespace

SkillRules& PlayerState::Skills() {
    return Rule<SkillRules>();
}

void SkillRules::OnRecordsReplaced() {
    // The slots are cleared before the entries go, because the test reads the skill's id through
    // the slot's pointer. This only drops what is no longer owned; it makes no entries for skills
    // that are new in the records.
    for (UserEquippedSkillInfo*& slot : equippedSkills) {
        if (slot && !HasSkill(slot->SkillId)) {
            slot = nullptr;
        }
    }
    for (const int64_t skillId : battleSkillList.Keys()) {
        if (!HasSkill(skillId)) {
            battleSkillList.Remove(skillId);
        }
    }
}

bool SkillRules::IsOwnable(const SkillInfoData& row) {
    return row.SkillType != SkillType::NORMAL_ATTACK;
}

// A passive skill gives its stats by being owned, through UpdateSkillStat, and so needs no slot.
bool SkillRules::TakesSlot(const SkillInfoData& row) {
    return IsOwnable(row) && row.SkillType != SkillType::PASSIVE;
}

bool SkillRules::HasSkill(int64_t skillId) const {
    return records.skillMap.Contains(skillId);
}

UserSkillInfo* SkillRules::GetSkillInfo(int64_t skillId) const {
    return records.skillMap.Find(skillId);
}

int SkillRules::GetSkillLevel(int64_t skillId) const {
    return records.skillMap.ValueOr(skillId).Level;
}

int SkillRules::GetSkillCount(int64_t skillId) const {
    return records.skillMap.ValueOr(skillId).Count;
}

// The first copy becomes the skill itself at level 1. Only later ones are counted as copies to
// spend on upgrades.
void SkillRules::AddSkill(int64_t skillId) {
    if (UserSkillInfo* skill = GetSkillInfo(skillId)) {
        ++skill->Count;
    } else {
        LearnSkill(skillId);
    }
    services.Save(LocalSaveDataType::SKILL);
}

void SkillRules::LearnSkill(int64_t skillId) {
    records.skillMap.Add(skillId, {.SkillId = skillId, .Level = 1});
    // CanEquip asks for this entry, so without it a skill just learned could not be equipped until
    // the list is next built.
    battleSkillList.Set(skillId, {.SkillId = skillId});
    // The rebuild walks the records, so the skill has to be in them by now.
    state.SkillArousal().UpdateSkillStat();
    // The achievement is set to the number of skills owned and not raised by one, so repeating it
    // does no harm to the count.
    state.Achievements().SetAchievementValue(AchievementType::MAX_SKILL_COUNT, records.skillMap.Count());

    const SkillInfoData* row = RowOf(skillId);
    if (row && row->Grade >= MYTH_GRADE && CountsForNewUserEvent()) {
        state.EventLogs().AddNewUserEventQuestData(vantel::MissionPassMissionType::OwnMythSkill, 1);
    }
}

bool SkillRules::UseSkillCount(int64_t skillId, int skillCount) {
    UserSkillInfo* skill = GetSkillInfo(skillId);
    // A negative count is refused because subtracting it would add copies. On refusal nothing is
    // changed or saved.
    if (!skill || skillCount < 0 || skill->Count < skillCount) {
        return false;
    }

    skill->Count -= skillCount;
    services.Save(LocalSaveDataType::SKILL);
    return true;
}

std::optional<SummonData> SkillRules::GachaAttackSkill() {
    const int level = state.Summons().GetGachaLevel(GachaType::ATTAK_SKILL);
    const auto grade = Draws::Grade(TableManager::CachedGachaSkillLevelTable().GetValue(level));
    // The summon level picks the table of chances, that gives a grade, and the skill is then any
    // attack skill of the grade. If either step yields nothing, the draw ends before experience or
    // counters move.
    const SkillInfoData* skill = grade ? Draws::AnyOf(AttackSkillsOfGrade(*grade)) : nullptr;
    if (!skill) {
        return std::nullopt;
    }

    AddSkill(skill->Id);
    state.Summons().AddGachaExp(GachaType::ATTAK_SKILL, 1);
    SKILL_DRAW_COUNTERS.CountDraw(state);
    return SummonData(SummonItemType::SKILL, skill->Id, 1, 0);
}

int SkillRules::GetSkillUpgradeCount(int64_t skillId, int skillLevel) {
    const SkillInfoData* row = RowOf(skillId);
    if (!row) {
        return UNREACHABLE;
    }

    // The sums are made in 64 bits, since a very high saved level times the copies per level could
    // overflow an int. The result is cut to UNREACHABLE at the end.
    const int64_t level = HeldLevel(skillLevel);
    // Grade 1 takes 5 copies per level and grade 4 takes 2. From grade 5 upwards it is 1, as the
    // floor keeps higher grades from becoming free.
    const int64_t copiesPerLevel = std::max(MYTH_GRADE - row->Grade, 1);
    const bool flattens = row->SkillType == SkillType::PASSIVE || row->SkillType == SkillType::BUFF;
    // A grade 4 attack skill at level 20 needs 20 * 2 = 40 copies. A passive one needs 15 * 2 + 5
    // = 35.
    const int64_t copies = flattens && level > LAST_STEEP_LEVEL
                               ? LAST_STEEP_LEVEL * copiesPerLevel + (level - LAST_STEEP_LEVEL)
                               : level * copiesPerLevel;
    return static_cast<int>(std::min<int64_t>(copies, UNREACHABLE));
}

Decimal SkillRules::GetSkillUpgradeCost(int64_t skillId, int skillLevel) {
    const SkillInfoData* row = RowOf(skillId);
    // Level 10 at grade 4 costs 10 * 4 * 5000 = 200000. The level becomes a Decimal first, so the
    // product is not worked out in int.
    return row ? Decimal(HeldLevel(skillLevel)) * row->Grade * GOLD_PER_LEVEL_AND_GRADE : Decimal::MaxValue();
}

int SkillRules::GetRemainSkillCountForMaxLevel(int64_t skillId) const {
    const SkillInfoData* row = RowOf(skillId);
    if (!row) {
        return 0;
    }

    int needed = 0;
    // Each pass adds the copies for leaving one level, so the last level itself is not counted. A
    // grade 4 attack skill at level 8 of 10 needs 16 + 18 = 34, and with 5 in hand 29 remain.
    for (int level = HeldLevel(GetSkillLevel(skillId)); level < row->MaxLevel; ++level) {
        needed += GetSkillUpgradeCount(skillId, level);
    }
    return std::max(needed - GetSkillCount(skillId), 0);
}

bool SkillRules::CanUpgradeSkill(int64_t skillId) const {
    const UserSkillInfo* skill = GetSkillInfo(skillId);
    return skill && CanUpgradeSkill(*skill);
}

bool SkillRules::CanUpgradeSkill(const UserSkillInfo& skill) const {
    const SkillInfoData* row = RowOf(skill.SkillId);
    if (skill.SkillId == 0 || !row || skill.Level >= row->MaxLevel) {
        return false;
    }

    const Decimal cost = GetSkillUpgradeCost(skill.SkillId, skill.Level);
    // The copies and the gold both have to be there. UpgradeSkill takes only the copies.
    return skill.Count >= GetSkillUpgradeCount(skill.SkillId, skill.Level) &&
           state.Items().CheckItemEnough(GameVariables::GoldItemId, cost);
}

bool SkillRules::UpgradeSkill(int64_t skillId) {
    if (!CanUpgradeSkill(skillId)) {
        return false;
    }

    UserSkillInfo& skill = records.skillMap.At(skillId);
    // The copies are taken while the record still has the old level; after the raise, the next
    // level's number would be taken.
    UseSkillCount(skillId, GetSkillUpgradeCount(skillId, skill.Level));
    // A saved level below 1 counts as 1, so the upgrade leads to level 2, the same as for a skill
    // that starts at 1.
    skill.Level = HeldLevel(skill.Level) + 1;

    state.Achievements().AddAchievementValue(AchievementType::ACC_SKILL_UPGRADE_COUNT, 1);
    state.Quests().AddQuest(QuestType::UPGRADE_SKILL, 1);
    state.LevelMissions().AddLevelMissionValue(LevelMissionType::UPGRADE_SKILL_COUNT, 0, 1);
    state.SkillArousal().UpdateSkillStat();
    services.Save(LocalSaveDataType::SKILL);
    return true;
}

bool SkillRules::UpgradeSkillAll(int64_t skillId, int64_t& costId, Decimal& costValue) {
    costId = GameVariables::GoldItemId;
    costValue = 0;
    // The condition does the upgrade, and level still names the one just left when its price is
    // added. Going from level 3 to 5 at grade 2 adds 30000 and 40000.
    for (int level = HeldLevel(GetSkillLevel(skillId)); UpgradeSkill(skillId); ++level) {
        costValue += GetSkillUpgradeCost(skillId, level);
    }
    return costValue > 0;
}

void SkillRules::CreateBattleSkillList() {
    // The slots point at entries of the list, so they are emptied along with it. They stay empty
    // until a tab is set or a skill is equipped.
    equippedSkills = {};
    battleSkillList.Clear();
    for (const int64_t skillId : records.skillMap.Keys()) {
        if (skillId != 0) {
            battleSkillList.Add(skillId, {.SkillId = skillId});
        }
    }
}

UserEquippedSkillInfo* SkillRules::GetEquippedSkillInfo(int64_t skillId) const {
    for (UserEquippedSkillInfo* slot : equippedSkills) {
        if (slot && slot->SkillId == skillId) {
            return slot;
        }
    }
    return nullptr;
}

int SkillRules::GetEmptySlotIdx() const {
    // The opened index is that of the last open slot, so it is included: 3 means that slots 0 to 3
    // are searched. IsSlot ends the search within the array if the saved index is larger.
    for (int index = 0; IsSlot(index) && index <= GetOpenedSkillSlotIndex(); ++index) {
        if (!equippedSkills[index]) {
            return index;
        }
    }
    return -1;
}

bool SkillRules::CanEquip(int64_t skillId) const {
    return HasSkill(skillId) && battleSkillList.Contains(skillId) && RowOf(skillId);
}

void SkillRules::EquipSkill(int64_t skillId, int index) {
    if (!IsSlot(index) || !CanEquip(skillId)) {
        return;
    }

    for (const char* key : EQUIPPED_SKILL_PROPERTIES) {
        services.Of<AnalyticsServices>().RefreshUserPropertyStringValueByKey(key);
    }

    // Whatever holds the slot leaves first, and then the skill leaves any other slot, so that a
    // skill is never in two slots at once.
    if (equippedSkills[index]) {
        UnequipSkill(equippedSkills[index]->SkillId);
    }
    UnequipSkill(skillId);

    const bool isAuto = StartsAsAutoUsed();
    // CanEquip has made sure that the entry exists. The auto flag is written after the unequipping
    // above, which may have turned it off on this same entry.
    equippedSkills[index] = GetBattleSkillInfo(skillId);
    equippedSkills[index]->IsAuto = isAuto;
    // Without a saved tab in use, only the live slot changes. The tab is padded first because the
    // index may lie beyond the end of a short one.
    if (SavedSlots* saved = SavedSlotsInUse()) {
        PadToAllSlots(*saved);
        (*saved)[index] = {.SkillId = skillId, .Index = index, .IsAuto = isAuto};
    }

    state.TrainingMissions().AddTrainingMissionValue(TrainingMissionType::EQUIP_SKILL, skillId, 1);
    state.TrainingMissions().CheckEquipSkillAllQuest(true);
    AnnounceSlots();
}

void SkillRules::UnequipSkill(int64_t skillId) {
    // This has to come before the slots are cleared, since RegisterAutoUseSkill finds the skill
    // through them.
    if (EndsAutoUseOnUnequip()) {
        RegisterAutoUseSkill(skillId, false);
    }

    // The pointer came from this same array, so the search is sure to find it. A skill that is in
    // no slot changes none, but the event and the save below still follow.
    if (const UserEquippedSkillInfo* skill = GetEquippedSkillInfo(skillId)) {
        *std::ranges::find(equippedSkills, skill) = nullptr;
    }
    if (UserEquippedSkillInfo* saved = SavedSlotOf(skillId)) {
        *saved = {};
    }
    AnnounceSlots();
}

void SkillRules::UnequipSkillAll() {
    // UnequipSkill blanks elements but does not change the array's length, so the loop can go on
    // over it.
    for (const UserEquippedSkillInfo* slot : equippedSkills) {
        if (slot && slot->SkillId > 0) {
            UnequipSkill(slot->SkillId);
        }
    }
}

void SkillRules::ChangeEquippedSkillSlotIndex(int fromIndex, int toIndex) {
    if (!IsSlot(fromIndex) || !IsSlot(toIndex)) {
        return;
    }
    if (!equippedSkills[fromIndex] || !CanEquip(equippedSkills[fromIndex]->SkillId)) {
        return;
    }

    // The target may be empty, in which case the skill simply moves. Live and saved slots are
    // swapped alike, or the next load of the tab would undo the change.
    std::swap(equippedSkills[fromIndex], equippedSkills[toIndex]);
    if (SavedSlots* saved = SavedSlotsInUse()) {
        PadToAllSlots(*saved);
        std::swap((*saved)[fromIndex], (*saved)[toIndex]);
    }
    services.Save(LocalSaveDataType::SKILL);
}

// Clears passive skills out of the slots. UnequipSkill reaches only the live slots and the tab in
// use, so the second loop goes through all the saved tabs.
void SkillRules::InitEquippedInvalidSkills() {
    for (const UserEquippedSkillInfo* slot : equippedSkills) {
        if (slot && HoldsPassiveSkill(*slot)) {
            UnequipSkill(slot->SkillId);
        }
    }
    for (auto& [tabIndex, saved] : records.savedEquippedSkillMap) {
        std::ranges::replace_if(saved, HoldsPassiveSkill, UserEquippedSkillInfo());
    }
    services.Save(LocalSaveDataType::SKILL);
}

SkillRules::SavedSlots* SkillRules::SavedSlotsInUse() const {
    return records.savedEquippedSkillMap.Find(records.curEquippedSkillTabIndex);
}

UserEquippedSkillInfo* SkillRules::SavedSlotOf(int64_t skillId) const {
    SavedSlots* saved = SavedSlotsInUse();
    // Id 0 names no skill, and a search for it could stop at a blank slot.
    if (!saved || skillId == 0) {
        return nullptr;
    }
    return GameExtensions::Find(*saved, [&](const auto& slot) { return slot.SkillId == skillId; });
}

// EquipSkill onto a taken slot gets here three times: for the old holder, for the skill's own
// removal and at the end. Listeners can therefore see the slots halfway through the change.
void SkillRules::AnnounceSlots() {
    services.Raise(UIEventType::EVENT_EQUIP_SKILL);
    services.Save(LocalSaveDataType::SKILL);
}

const SkillRules::SavedSlots& SkillRules::GetEquippedSkills(int tabIndex) {
    // A tab that is asked for the first time is made with all its slots blank, so the lookup after
    // this finds one. An existing tab is left as it is.
    records.savedEquippedSkillMap.TryAdd(tabIndex, SavedSlots(SLOT_COUNT));
    return records.savedEquippedSkillMap.At(tabIndex);
}

void SkillRules::SetEquippedSkillIndex(int tabIndex) {
    if (tabIndex < 0 || tabIndex >= GameVariables::MaxEquippedSkillTabCount) {
        return;
    }

    // From here on SavedSlotsInUse gives this tab, so later changes to the slots are written to
    // it.
    records.curEquippedSkillTabIndex = tabIndex;
    const SavedSlots& saved = GetEquippedSkills(tabIndex);
    for (int index = 0; index < SLOT_COUNT; ++index) {
        // A short saved tab leaves the remaining slots empty, and ArmSlot does the same for a
        // skill that has no battle entry.
        equippedSkills[index] = index < std::ssize(saved) ? ArmSlot(saved[index]) : nullptr;
    }

    if (AnnouncesTabSwitch()) {
        services.Save(LocalSaveDataType::SKILL);
        services.Raise(UIEventType::EVENT_SET_EQUIP_SKILL_INDEX);
    }
}

UserEquippedSkillInfo* SkillRules::ArmSlot(const UserEquippedSkillInfo& saved) {
    UserEquippedSkillInfo* skill = saved.IsEmpty() ? nullptr : GetBattleSkillInfo(saved.SkillId);
    if (!skill) {
        return nullptr;
    }

    // The tabs share one entry per skill, so its index and auto flag are taken over from the tab
    // being loaded.
    skill->Index = saved.Index;
    skill->IsAuto = saved.IsAuto;
    // A ready skill starts a full cooldown when its tab is loaded, while one still counting down
    // keeps its remaining time. Switching tabs thus does not hand out skills that can be used at
    // once.
    if (skill->RemainCooltime == 0) {
        skill->RemainCooltime = SkillCooldownRules::GetMaxSkillCooltime(saved.SkillId);
    }
    return skill;
}

int SkillRules::GetCurEquippedSkillTabIndex() const {
    return records.curEquippedSkillTabIndex;
}

void SkillRules::SetDefensePvpTabIndex(int tabIndex) {
    records.curDefensePvpTabIndex = tabIndex;
    services.Save(LocalSaveDataType::SKILL);
}

int SkillRules::GetCurDefensePvpTabIndex() const {
    return records.curDefensePvpTabIndex;
}

int SkillRules::GetOpenedSkillSlotIndex() const {
    return records.userSubDataInfo.OpenedSkillSlotIndex;
}

void SkillRules::SetOpenedSkillSlotIndex(int index) {
    records.userSubDataInfo.OpenedSkillSlotIndex = index;
    // The opened index is part of the sub data, so it is saved there and not with the skills.
    services.Save(LocalSaveDataType::SUB_DATA);
}

void SkillRules::OpenSkillSlotByLevel() {
    int next = GetOpenedSkillSlotIndex() + 1;
    if (next >= SLOT_COUNT) {
        return;
    }

    const int level = state.Character().GetUserLevel();
    // Slots open in order, up to the first whose level is not reached. With slot 6 the last one
    // open, level 130 opens slot 7 at 80 and slot 8 at 120, and stops at slot 9, which needs 160.
    for (; next < SLOT_COUNT && level >= GetSkillSlotOpenLevel(next); ++next) {
        SetOpenedSkillSlotIndex(next);
    }
    // The event goes out even if the level opened no slot, as long as some were still closed at
    // the start.
    services.Raise(UIEventType::EVENT_OPEN_SKILL_SLOT, UpdateUserExpEventData{});
    services.Save(LocalSaveDataType::SKILL);
}

int SkillRules::GetSkillSlotOpenLevel(int index) {
    return ValueOfSlot(SLOT_OPEN_LEVELS, index);
}

int SkillRules::GetSkillSlotOpenCost(int index) {
    return ValueOfSlot(SLOT_OPEN_COSTS, index);
}

bool SkillRules::GetAutoUseSkill(int64_t skillId) {
    const int key = static_cast<int>(skillId);
    // Reading a skill for the first time records it as used automatically, which is why this is
    // not const. The narrowing of the id matches that in SetAutoUseSkill, so both reach the same
    // key.
    records.skillAutoMap.TryAdd(key, true);
    return records.skillAutoMap.At(key);
}

// Does not save; RegisterAutoUseSkill does so after calling it.
void SkillRules::SetAutoUseSkill(int64_t skillId, bool isAuto) {
    records.skillAutoMap.Set(static_cast<int>(skillId), isAuto);
}

void SkillRules::RegisterAutoUseSkill(int64_t skillId, bool isAuto) {
    // The live entry and the saved slot are separate objects, and either may be missing. Changing
    // only one would bring the old flag back when the tab is next loaded.
    for (UserEquippedSkillInfo* slot : {GetEquippedSkillInfo(skillId), SavedSlotOf(skillId)}) {
        if (slot) {
            slot->IsAuto = isAuto;
        }
    }

    // The map is a third place for the flag, and unlike the slots it still has it once the skill
    // is unequipped. The false that UnequipSkill may pass is stored here too.
    if (KeepsAutoUseWishes()) {
        SetAutoUseSkill(skillId, isAuto);
    }
    services.Save(LocalSaveDataType::SKILL);
}

}  // namespace ember
