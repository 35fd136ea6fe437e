#pragma once

#include <array>
#include <optional>
#include <vector>

#include "player/records/SkillRecords.h"
#include "player/rules/Rules.h"
#include "tables/GameVariables.h"
#include "tables/values/SummonData.h"

namespace ember {

struct SkillInfoData;

/// The skills that the player owns, their levels, and the tabs and slots of the skill bar.
///
/// Each owned skill has one battle record, which holds its cooldown and is not saved. The slots in use point
/// at those, while each tab keeps a saved layout of its own. No rule here takes gold: the caller pays
/// afterwards.
class SkillRules : public Rules {
public:
    /// Null where a slot is empty.
    using Slots = std::array<UserEquippedSkillInfo*, GameVariables::MaxEquippedSkillCount>;
    using SavedSlots = std::vector<UserEquippedSkillInfo>;
    using BattleSkills = OrderedMap<int64_t, UserEquippedSkillInfo>;

    using Rules::Rules;

    void OnRecordsReplaced() override;

    // Owning
    /// Attacks are summoned, buffs and passives learnt from books; the normal attack and the monsters'
    /// attacks are none of them.
    static bool IsOwnable(const SkillInfoData& row);
    /// An owned skill that the bar can hold: passives act without a slot.
    static bool TakesSlot(const SkillInfoData& row);

    bool HasSkill(int64_t skillId) const;
    UserSkillInfo* GetSkillInfo(int64_t skillId) const;
    int GetSkillLevel(int64_t skillId) const;
    int GetSkillCount(int64_t skillId) const;

    /// A skill that is already owned gains a spare copy.
    void AddSkill(int64_t skillId);
    bool UseSkillCount(int64_t skillId, int skillCount);

    /// Grants one attack skill, drawn by the chances of the summon level.
    std::optional<SummonData> GachaAttackSkill();

    // Levels. The copies and the gold are those for leaving `skillLevel`.
    static int GetSkillUpgradeCount(int64_t skillId, int skillLevel);
    static Decimal GetSkillUpgradeCost(int64_t skillId, int skillLevel);
    int GetRemainSkillCountForMaxLevel(int64_t skillId) const;

    bool CanUpgradeSkill(int64_t skillId) const;
    bool CanUpgradeSkill(const UserSkillInfo& skill) const;
    bool UpgradeSkill(int64_t skillId);

    /// Each level is checked against the same balance, so the caller must first see that the sum is covered.
    bool UpgradeSkillAll(int64_t skillId, int64_t& costId, Decimal& costValue);

    // Battle records. A pointer to one holds until the list is made again or the skill is no longer owned.
    void CreateBattleSkillList();
    BattleSkills& GetBattleSkillList() { return battleSkillList; }
    UserEquippedSkillInfo* GetBattleSkillInfo(int64_t skillId) { return battleSkillList.Find(skillId); }

    // The slots of the tab in use
    const Slots& GetEquippedSkills() const { return equippedSkills; }
    UserEquippedSkillInfo* GetEquippedSkillInfo(int64_t skillId) const;
    bool IsEquippedSkill(int64_t skillId) const { return GetEquippedSkillInfo(skillId) != nullptr; }

    /// The lowest open slot that is empty, or -1.
    int GetEmptySlotIdx() const;

    /// The caller sees to it that the slot is open.
    void EquipSkill(int64_t skillId, int index);
    void UnequipSkill(int64_t skillId);
    void UnequipSkillAll();
    void ChangeEquippedSkillSlotIndex(int fromIndex, int toIndex);

    /// Takes passive skills, which act without a slot, out of every tab.
    void InitEquippedInvalidSkills();

    // Tabs
    /// A tab's saved layout. One that was never used is made, empty.
    const SavedSlots& GetEquippedSkills(int tabIndex);

    /// Puts every skill of the new tab that is ready on its full cooldown.
    void SetEquippedSkillIndex(int tabIndex);
    int GetCurEquippedSkillTabIndex() const;

    void SetDefensePvpTabIndex(int tabIndex);
    int GetCurDefensePvpTabIndex() const;

    // Opening slots. All up to the opened index are open.
    int GetOpenedSkillSlotIndex() const;
    void SetOpenedSkillSlotIndex(int index);
    void OpenSkillSlotByLevel();
    static int GetSkillSlotOpenLevel(int index);

    /// The gems that open a slot before its level is reached.
    static int GetSkillSlotOpenCost(int index);

    /// Whether the player wants a skill used automatically, as is the case at first. It is saved with the
    /// next change to the skills.
    bool GetAutoUseSkill(int64_t skillId);
    void SetAutoUseSkill(int64_t skillId, bool isAuto);

    /// Sets the wish, and applies it to the skill's slot.
    void RegisterAutoUseSkill(int64_t skillId, bool isAuto);

private:
    // Where a snapshot differs.
    bool CountsForNewUserEvent() const { return !services.IsSnapshot(); }
    bool AnnouncesTabSwitch() const { return !services.IsSnapshot(); }
    bool KeepsAutoUseWishes() const { return !services.IsSnapshot(); }
    bool EndsAutoUseOnUnequip() const { return services.IsSnapshot(); }

    void LearnSkill(int64_t skillId);
    bool CanEquip(int64_t skillId) const;
    UserEquippedSkillInfo* ArmSlot(const UserEquippedSkillInfo& saved);
    SavedSlots* SavedSlotsInUse() const;
    UserEquippedSkillInfo* SavedSlotOf(int64_t skillId) const;
    void AnnounceSlots();

    BattleSkills battleSkillList;
    Slots equippedSkills{};
};

}  // namespace ember
