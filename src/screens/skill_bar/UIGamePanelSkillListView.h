#pragma once

#include <cstdint>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/widgets/PointerEvent.h"
#include "player/rules/skills/SkillRules.h"
#include "ui/panels/UIStateFollower.h"

namespace ember {

class ScrollView;
class Text;
class UIBattleSkillSlot;
class UIReuseScrollView;

/// The game panel's row of equipped skills of the current tab, with a button to the next tab and one that
/// switches automatic use. A skill chosen in its information waits here, in equip mode, for a tap on a slot.
class UIGamePanelSkillListView : public UIStateFollower {
public:
    void SetUI();
    void RefreshUI(bool resetList, bool resetPosition);
    void SetEquipSkillMode(int64_t equipSkillId, bool activateEquipMode);
    /// Puts the skill in the first free open slot, when the player's option allows it.
    bool AutoEquipSkill(int64_t equipSkillId);
    void OnTabBtnClick();
    void OnAutoSkillBtnClick();

    bool IsEquipMode() const { return isEquipMode; }
    int64_t EquipSkillId() const { return equipSkillId; }

    void Bind(Bindings& b) override;

protected:
    /// The slots of the current tab, its number and the automatic use; the list keeps its place and equip
    /// mode.
    void Redraw() override;

private:
    void OnCreate() override;

    void OnUpdateSkillSlot(int index, UIBattleSkillSlot& slot);
    int OnGetSkillCount() const;
    void OnSlotClick(UIBattleSkillSlot& slot);
    void OnBeginDrag(const PointerEvent& event);
    void OnDrag(const PointerEvent& event);
    void OnEndDrag(const PointerEvent& event);
    Task<> AsyncChangeTab(int tabIndex);
    void ShowAutoUseMode();

    Ref<UIReuseScrollView> SkillListView;
    Ref<ScrollView> ScrollView_;
    Ref<Text> TabBtnText;
    Ref<Node> AutoUseSkillBtn;
    Ref<Node> AutoUseSkillGlowObj;

    int64_t equipSkillId = 0;
    bool isEquipMode = false;
    int equippedSkillTabIndex = 0;
    /// The user state's live slots of the current tab, shared.
    const SkillRules::Slots* equippedSkills = nullptr;
};

}  // namespace ember
