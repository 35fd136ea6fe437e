/*
 * Draws the equipped skills as a scrolling row of reused slots and decides what a tap on one
 * means. RefreshUI points equippedSkills at the user's live slots, and the list then asks
 * OnGetSkillCount and OnUpdateSkillSlot for its content. Normally a tap goes to the common skill
 * click; in equip mode it puts the waiting skill into the tapped slot and leaves the mode. Tab
 * changes go through the preset, and the row is redrawn afterwards.
 */
#include "screens/skill_bar/UIGamePanelSkillListView.h"

#include "core/options/OptionManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/preset/Preset.h"
#include "player/models/preset/PresetCache.h"
#include "player/rules/flags/FlagRules.h"
#include "screens/skill_bar/UIBattleSkillSlot.h"
#include "screens/skills/BattleSkillSlot.h"
#include "tables/GameVariables.h"
#include "tables/wording/NameTexts.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"

namespace ember {

namespace {

constexpr TextId LOCKED_SLOT_TEXT{9775};
constexpr TextId TAB_CHANGED_TEXT{8587};
constexpr TextId AUTO_USE_OFF_TEXT{10782};
constexpr TextId AUTO_USE_ON_TEXT{9789};

SkillRules& Skills() {
    return UserInfoManager::Instance().Skills();
}

}  // namespace

REGISTER_COMPONENT(UIGamePanelSkillListView);

void UIGamePanelSkillListView::Bind(Bindings& b) {
    b("SkillListView", SkillListView);
    b("ScrollView", ScrollView_);
    b("TabBtnText", TabBtnText);
    b.Optional("AutoUseSkillBtn", AutoUseSkillBtn);
    b.Optional("AutoUseSkillGlowObj", AutoUseSkillGlowObj);
    b.Handler("OnTabBtnClick", &UIGamePanelSkillListView::OnTabBtnClick);
    b.Handler("OnAutoSkillBtnClick", &UIGamePanelSkillListView::OnAutoSkillBtnClick);
}

// SetEquipSkillMode and AutoEquipSkill test for this initialisation and do nothing before it.
void UIGamePanelSkillListView::OnCreate() {
    SkillListView->Init<UIBattleSkillSlot>(this, &UIGamePanelSkillListView::OnUpdateSkillSlot,
                                           &UIGamePanelSkillListView::OnGetSkillCount);
}

void UIGamePanelSkillListView::Redraw() {
    // A row that its screen has not filled yet waits for it, as in a scene without a fight.
    if (equippedSkills) {
        RefreshUI(true, false);
    }
}

void UIGamePanelSkillListView::SetUI() {
    RefreshUI(true, true);
}

// The first flag takes the current tab's slots anew, the second sends the row back to its start.
// The tab number and the glow are brought up to date in either case.
void UIGamePanelSkillListView::RefreshUI(bool resetList, bool resetPosition) {
    if (!UserInfoManager::Find()) {
        return;
    }
    if (resetList) {
        equippedSkills = &Skills().GetEquippedSkills();
    }
    equippedSkillTabIndex = Skills().GetCurEquippedSkillTabIndex();
    SkillListView->Refresh(resetPosition);
    // Indexes count from 0 and the numeral from 1, so index 0 is shown as the numeral for 1.
    TabBtnText->SetText(CommonUI::GetRomeNumber(equippedSkillTabIndex + 1));
    ShowAutoUseMode();
}

void UIGamePanelSkillListView::ShowAutoUseMode() {
    if (AutoUseSkillGlowObj) {
        AutoUseSkillGlowObj->SetActive(UserInfoManager::Instance().Flags().IsAutoUseSkillMode());
    }
}

// Answering 0 until the slots are known keeps OnUpdateSkillSlot from being asked to read through a
// null pointer.
int UIGamePanelSkillListView::OnGetSkillCount() const {
    return equippedSkills ? static_cast<int>(equippedSkills->size()) : 0;
}

void UIGamePanelSkillListView::OnUpdateSkillSlot(int index, UIBattleSkillSlot& slot) {
    const UserEquippedSkillInfo* entry = (*equippedSkills)[index];
    const int64_t skillId = entry ? entry->SkillId : 0;
    slot.SetUI(
        index, skillId, [this](UIBattleSkillSlot& tapped) { OnSlotClick(tapped); },
        [this](const PointerEvent& e) { OnBeginDrag(e); }, [this](const PointerEvent& e) { OnEndDrag(e); },
        [this](const PointerEvent& e) { OnDrag(e); });
    // A locked slot can't receive a skill, so the equip marks below are not set on it.
    if (slot.IsLocked) {
        return;
    }
    slot.SetSelectUI(isEquipMode);
    // The close mark appears only on a filled slot, where a tap would replace the skill.
    slot.SetCloseObj(isEquipMode && skillId > 0);
}

void UIGamePanelSkillListView::SetEquipSkillMode(int64_t skillId, bool activateEquipMode) {
    if (!SkillListView->IsInit()) {
        return;
    }
    // The mode needs both a real id and the flag, and the id is kept only with the mode: (0,
    // false) ends it, and (0, true) can't start it.
    isEquipMode = skillId > 0 && activateEquipMode;
    equipSkillId = isEquipMode ? skillId : 0;
    // Before the first fill, or while hidden, only the state is stored.
    if (equippedSkills && ActiveInHierarchy()) {
        SkillListView->Refresh(false);
    }
}

bool UIGamePanelSkillListView::AutoEquipSkill(int64_t skillId) {
    if (!SkillListView->IsInit() || OptionManager::GetOption(OptionType::AUTO_EQUIP_SKILL) == 0 ||
        !equippedSkills) {
        return false;
    }
    const int opened = Skills().GetOpenedSkillSlotIndex();
    for (int index = 0; index < static_cast<int>(equippedSkills->size()); ++index) {
        // The opened index is itself included: with 2, slots 0, 1 and 2 are tried and slot 3
        // onwards is passed over.
        if (index > opened) {
            continue;
        }
        const UserEquippedSkillInfo* entry = (*equippedSkills)[index];
        if (!entry || entry->SkillId < 1) {
            Skills().EquipSkill(skillId, index);
            // A skill that was waiting for a tap is dropped as well, since this one has found its
            // place.
            SetEquipSkillMode(0, false);
            RefreshUI(true, false);
            return true;
        }
    }
    return false;
}

void UIGamePanelSkillListView::OnSlotClick(UIBattleSkillSlot& slot) {
    if (!isEquipMode) {
        CommonGame::ClickBattleSkillSlot(slot.SkillId, slot.IsLocked,
                                         Callback(this, [this] { RefreshUI(false, false); }));
        return;
    }
    // The mode stays on after a tap on a locked slot, so the player can still choose another.
    if (slot.IsLocked) {
        UINoticeManager::ShowDefaultNotice(LOCKED_SLOT_TEXT);
        return;
    }
    Skills().EquipSkill(equipSkillId, slot.Index);
    // The skill keeps its own automatic-use setting, which is registered again now that it has a
    // slot. All of this must come before SetEquipSkillMode, which sets equipSkillId to 0.
    const bool isAuto = Skills().GetAutoUseSkill(equipSkillId);
    Skills().SetAutoUseSkill(equipSkillId, isAuto);
    Skills().RegisterAutoUseSkill(equipSkillId, isAuto);
    SetEquipSkillMode(0, false);
    RefreshUI(true, false);
}

// The slot under the finger takes the pointer events itself, so all three stages of a drag are
// passed on to the scroll view by hand.
void UIGamePanelSkillListView::OnBeginDrag(const PointerEvent& event) {
    ScrollView_->OnBeginDrag(event);
}

void UIGamePanelSkillListView::OnDrag(const PointerEvent& event) {
    ScrollView_->OnDrag(event);
}

void UIGamePanelSkillListView::OnEndDrag(const PointerEvent& event) {
    ScrollView_->OnEndDrag(event);
}

void UIGamePanelSkillListView::OnTabBtnClick() {
    // The last tab leads back to the first: with five tabs, index 4 gives (4 + 1) % 5 = 0.
    const int next = (equippedSkillTabIndex + 1) % GameVariables::MaxEquippedSkillTabCount;
    Task<> change = AsyncChangeTab(next);
}

// The user state is looked up again after the wait, as it may have gone meanwhile.
Task<> UIGamePanelSkillListView::AsyncChangeTab(int tabIndex) {
    // The list follows when the preset has stored the tab, which raises the tab event.
    if (const std::shared_ptr<Player::PresetCache> preset = Player::Preset::GetPresetCache()) {
        co_await preset->AsyncSkillPresetEquip(tabIndex);
    }
    // A refusal leaves the skills on their tab, which the notice must not claim to have left.
    if (UserInfoManager::Find() && Skills().GetCurEquippedSkillTabIndex() == tabIndex) {
        UINoticeManager::ShowDefaultNotice(Localization::Dev(TAB_CHANGED_TEXT, tabIndex + 1));
    }
}

void UIGamePanelSkillListView::OnAutoSkillBtnClick() {
    FlagRules& flags = UserInfoManager::Instance().Flags();
    // Read before the switch, so the notice names the new state: if it was on, the text says off.
    const bool was = flags.IsAutoUseSkillMode();
    flags.SetAutoUseSkillMode(!was);
    ShowAutoUseMode();
    UINoticeManager::ShowDefaultNotice(was ? AUTO_USE_OFF_TEXT : AUTO_USE_ON_TEXT);
}

}  // namespace ember
