/*
 * Fills the large slots from the user's equipped skills and turns taps, holds and drags on them
 * into calls on the skill rules. RefreshUI reads the user state afresh and gives the slots
 * callbacks that lead back here, so an action changes the state first and the bar is redrawn from
 * it. A drag shares dragSkillSlot and the floating container between its begin, move, drop and end
 * steps. While enabled, the view stands in for the game panel's skill list and shifts the bottom
 * of the screen; disabling it brings both back.
 */
#include "screens/skill_bar/UIDefaultView.h"

#include "core/camera/CameraHandler.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "player/UserInfoManager.h"
#include "player/models/preset/Preset.h"
#include "player/models/preset/PresetCache.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/flags/FlagRules.h"
#include "player/rules/skills/SkillRules.h"
#include "screens/hud/MainEntries.h"
#include "screens/hud/UIGamePanel.h"
#include "screens/hud/UIMainTabView.h"
#include "screens/hud/UIViewController.h"
#include "screens/skill_bar/UIBattleSkillSlot.h"
#include "screens/skill_bar/UIGamePanelSkillListView.h"
#include "screens/skills/BattleSkillSlot.h"
#include "tables/TableManager.h"
#include "tables/rows/SkillRows.h"
#include "tables/types/ContentsLockType.h"
#include "tables/wording/GradeColors.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UITabButton.h"
#include "ui/events/UIEventManager.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {

namespace {

constexpr TextId UNEQUIP_ALL_QUESTION{10393};
constexpr TextId UNEQUIP_ALL_BUTTON{10069};
constexpr TextId UNEQUIPPED_ALL_TEXT{9490};
// Positions in AutoUseBtnList, whose buttons must therefore be bound with the automatic one first.
constexpr int AUTO_BUTTON = 0;
constexpr int MANUAL_BUTTON = 1;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

SkillRules& Skills() {
    return User().Skills();
}

}  // namespace

REGISTER_COMPONENT(UIDefaultView);

void UIDefaultView::Bind(Bindings& b) {
    b.Optional("CharacterBottomPos", CharacterBottomPos);
    b.Optional("UIBottomPos", UIBottomPos);
    b("TabListView", TabListView);
    b("AutoUseBtnList", AutoUseBtnList);
    b("BattleSkillList", BattleSkillList);
    b("DraggableSlotContainerRt", DraggableSlotContainerRt);
    b("DraggableSlotContainerGradeImage", DraggableSlotContainerGradeImage);
    b("DraggableSlotContainerSkillImage", DraggableSlotContainerSkillImage);
    b("_goPvpDeckCheck", _goPvpDeckCheck);
    b("_gotoskillViewBtn", _gotoskillViewBtn);
    b.Handler("OnAutoSkillBtnClick", &UIDefaultView::OnAutoSkillBtnClick);
    b.Handler("OnManualBtnClick", &UIDefaultView::OnManualBtnClick);
    b.Handler("OnEquippedSkillTabBtnClick", &UIDefaultView::OnEquippedSkillTabBtnClick);
    b.Handler("OnUnequipSkillSlotAllBtnClick", &UIDefaultView::OnUnequipSkillSlotAllBtnClick);
    b.Handler("OnClickPvpDeck", &UIDefaultView::OnClickPvpDeck);
    b.Handler("OnGotoSkillView", &UIDefaultView::OnGotoSkillView);
}

void UIDefaultView::OnGotoSkillView() {
    if (UIViewController* views = UIViewController::Find()) {
        views->MainTabView().OnGotoSkillView();
    }
}

void UIDefaultView::OnCreate() {
    RememberBottomAnchors();
}

// The sizes in the header count downwards, so they go in negated: -80 for the character and -160
// for the bottom interface. OnDisable passes zeros to bring both back.
void UIDefaultView::OnEnable() {
    UIEventManager::Register(UIEventType::EVENT_SET_EQUIP_SKILL_INDEX, this,
                             &UIDefaultView::OnSetEquippedSkillIndexEvent);
    if (UIGamePanel* panel = UIGamePanel::Find()) {
        panel->HideSkillView();
        // A skill left waiting there would go into whichever slot is tapped when the list comes back.
        panel->GetSkillView().SetEquipSkillMode(0, false);
    }
    RaiseBottomAnchors(-CHARACTER_LOWER, -BOTTOM_LOWER);
    // The camera's offset is refreshed after the anchors have moved, here as in OnDisable.
    if (CameraHandler* camera = CameraHandler::Find()) {
        camera->RefreshResolutionOffset();
    }
}

void UIDefaultView::OnDisable() {
    UIEventManager::UnregisterAll(this);
    // Without a user state the panel and the anchors are left alone; the camera is refreshed
    // either way.
    if (UserInfoManager::Find()) {
        if (UIGamePanel* panel = UIGamePanel::Find()) {
            panel->ShowSkillView();
        }
        RaiseBottomAnchors(0, 0);
    }
    if (CameraHandler* camera = CameraHandler::Find()) {
        camera->RefreshResolutionOffset();
    }
}

void UIDefaultView::OnSetEquippedSkillIndexEvent() {
    CancelDragSkillSlot();
}

void UIDefaultView::Show() {
    // The order matters: the slots are refilled only after a drag left from before has been
    // dropped.
    SetActive(true);
    CancelDragSkillSlot();
    RefreshUI();
    CountAsDrawn();
}

void UIDefaultView::Hide() {
    SetActive(false);
    CancelDragSkillSlot();
}

void UIDefaultView::RefreshUI() {
    if (!UserInfoManager::Find()) {
        return;
    }
    const int tab = Skills().GetCurEquippedSkillTabIndex();
    // A tapped tab stays marked through a refresh that comes before its change is finished: with
    // tab 1 in use and tab 3 tapped, 3 is marked here, while the skills and the defence mark below
    // still follow tab 1.
    RefreshEquippedSkillTabBtnUI(requestedTab.value_or(tab));
    _goPvpDeckCheck->SetActive(tab == Skills().GetCurDefensePvpTabIndex());
    // The skill view is a tab of its own, shown only once it is built.
    _gotoskillViewBtn->SetActive(
        User().Contents().CheckContentsActivate(ContentsLockType::CHANGE_INGAMEVIEW, false) &&
        MainEntries::HasTab(MainTabType::SKILL));

    const SkillRules::Slots& equippedSkills = Skills().GetEquippedSkills();
    // The loop runs over the slots on screen and not over the skills, so a slot past the end of
    // the list is drawn empty. A null entry and an id below 1 also become 0, which lets the
    // handlers test for an empty slot with 0 alone.
    for (size_t i = 0; i < BattleSkillList.size(); ++i) {
        const UserEquippedSkillInfo* entry = i < equippedSkills.size() ? equippedSkills[i] : nullptr;
        const int64_t skillId = entry && entry->SkillId >= 1 ? entry->SkillId : 0;
        BattleSkillList[i]->SetUI(
            static_cast<int>(i), skillId, [this](UIBattleSkillSlotDraggable& s) { OnSkillSlotClick(s); },
            [this](UIBattleSkillSlotDraggable& s) { OnSkillSlotHolding(s); },
            [this](UIBattleSkillSlotDraggable& s, const PointerEvent& e) { OnBeginDragSkillSlot(s, e); },
            [this](UIBattleSkillSlotDraggable& s, const PointerEvent& e) { OnEndDragSkillSlot(s, e); },
            [this](UIBattleSkillSlotDraggable& s, const PointerEvent& e) { OnDragSkillSlot(s, e); },
            [this](UIBattleSkillSlotDraggable& s, const PointerEvent& e) { OnDropSkillSlot(s, e); });
    }
    UITabButton::Choose(AutoUseBtnList, User().Flags().IsAutoUseSkillMode() ? AUTO_BUTTON : MANUAL_BUTTON);
}

void UIDefaultView::RefreshEquippedSkillTabBtnUI(int index) {
    UITabButton::Choose(TabListView, index);
}

void UIDefaultView::OnAutoSkillBtnClick() {
    User().Flags().SetAutoUseSkillMode(true);
    UITabButton::Choose(AutoUseBtnList, AUTO_BUTTON);
}

void UIDefaultView::OnManualBtnClick() {
    User().Flags().SetAutoUseSkillMode(false);
    UITabButton::Choose(AutoUseBtnList, MANUAL_BUTTON);
}

void UIDefaultView::OnEquippedSkillTabBtnClick(int index) {
    // Compared with the tab in use, not with the marked one.
    if (index == Skills().GetCurEquippedSkillTabIndex()) {
        return;
    }
    requestedTab = index;
    RefreshEquippedSkillTabBtnUI(index);
    // Not awaited: the mark already stands on the tapped tab, and the task corrects it when the
    // preset has answered.
    Task<> change = AsyncChangeTab(index);
}

// Without a preset cache there is nothing to await, and the mark falls straight back to the tab in
// use.
Task<> UIDefaultView::AsyncChangeTab(int index) {
    // The bar follows when the preset has stored the tab, which raises the tab event.
    if (const std::shared_ptr<Player::PresetCache> preset = Player::Preset::GetPresetCache()) {
        co_await preset->AsyncSkillPresetEquip(index);
    }
    // A refusal, or a preset that is not the one in use, leaves the skills on their tab.
    requestedTab.reset();
    RefreshEquippedSkillTabBtnUI(Skills().GetCurEquippedSkillTabIndex());
}

// Makes the tab in use the defending one. There is no switching off here: a tap on the tab that
// already defends only redraws.
void UIDefaultView::OnClickPvpDeck() {
    const int tab = Skills().GetCurEquippedSkillTabIndex();
    if (tab != Skills().GetCurDefensePvpTabIndex()) {
        Skills().SetDefensePvpTabIndex(tab);
    }
    RefreshUI();
}

void UIDefaultView::OnUnequipSkillSlotAllBtnClick() {
    UIConfirmPopupManager::CreateConfirmPopup(Localization::Dev(UNEQUIP_ALL_QUESTION), BtnType::TWO_BTN,
                                              {.onLeftClick = Callback(this, &UIDefaultView::UnequipAll),
                                               .buttonName = Localization::Dev(UNEQUIP_ALL_BUTTON)});
}

void UIDefaultView::UnequipAll() {
    UINoticeManager::ShowDefaultNotice(UNEQUIPPED_ALL_TEXT);
    // The drag ends before the skills go, so that no later drop can move a skill from a slot that
    // was just emptied.
    CancelDragSkillSlot();
    Skills().UnequipSkillAll();
    RefreshUI();
}

void UIDefaultView::OnSkillSlotClick(UIBattleSkillSlotDraggable& slot) {
    CommonGame::ClickBattleSkillSlot(slot.SkillId, slot.IsLocked, Callback(this, &UIDefaultView::RefreshUI));
}

void UIDefaultView::OnSkillSlotHolding(UIBattleSkillSlotDraggable& slot) {
    if (slot.SkillId == 0 || slot.IsLocked) {
        return;
    }
    // The opener may be unset, and the hold then does nothing. Closing the popup redraws the bar,
    // since the skill may have been changed there.
    if (const MainEntries::SkillInfoOpener& open = MainEntries::SkillInfoPopup()) {
        open(slot.SkillId, {.onClose = Callback(this, &UIDefaultView::RefreshUI)});
    }
}

// Tests only for empty and locked slots; a skill without a table row is turned away in
// OnBeginDragSkillSlot.
bool UIDefaultView::CanDrag(const UIBattleSkillSlotDraggable& slot) {
    return slot.SkillId != 0 && !slot.IsLocked;
}

// Both halves of the drag state must agree: a source slot is held and its floating picture is
// shown.
bool UIDefaultView::IsDraggingSkillSlot() const {
    return dragSkillSlot && DraggableSlotContainerRt->ActiveSelf();
}

// Can be called at any time, also with no drag under way, as Show, Hide and OnBeginDragSkillSlot
// do.
void UIDefaultView::CancelDragSkillSlot() {
    dragSkillSlot = nullptr;
    DraggableSlotContainerRt->SetActive(false);
}

void UIDefaultView::OnBeginDragSkillSlot(UIBattleSkillSlotDraggable& slot, const PointerEvent& e) {
    if (!CanDrag(slot)) {
        return;
    }
    CancelDragSkillSlot();
    // Stopped before the table is asked, so the hold ends even when a missing row keeps the drag
    // from starting.
    if (Node* button = slot.HoldButton()) {
        if (UIButton* hold = button->GetComponent<UIButton>()) {
            hold->StopHolding();
        }
    }
    const SkillInfoData* skill = TableManager::SkillInfoTable().TryGetValue(slot.SkillId);
    if (!skill) {
        return;
    }
    dragSkillSlot = &slot;
    // Both starting points are kept so that the picture moves by the pointer's distance and does
    // not jump to centre itself under the finger.
    dragStartPos = e.position;
    dragSlotPos = slot.GetNode().Position();
    DraggableSlotContainerRt->SetActive(true);
    DraggableSlotContainerRt->GetNode().SetPosition(dragSlotPos);
    CommonUI::SetGradeColor(DraggableSlotContainerGradeImage, skill->Grade);
    ResourceManager::SetSprite(DraggableSlotContainerSkillImage, ResourceType::ATLAS_PUBLIC,
                               skill->IconResName);
}

void UIDefaultView::OnDragSkillSlot(UIBattleSkillSlotDraggable& slot, const PointerEvent& e) {
    if (slot.SkillId == 0 || !IsDraggingSkillSlot()) {
        return;
    }
    // With the slot at (100, 200) and the drag begun at (110, 190), a pointer at (150, 240) has
    // moved (40, 50) and puts the picture at (140, 250). The depth stays that of the slot.
    const Vector2 moved = e.position - dragStartPos;
    DraggableSlotContainerRt->GetNode().SetPosition(dragSlotPos + Vector3{moved.x, moved.y, 0});
}

// The argument is the slot under the pointer, and dragSkillSlot is where the skill came from. An
// empty target is accepted, a locked one is not.
void UIDefaultView::OnDropSkillSlot(UIBattleSkillSlotDraggable& target, const PointerEvent&) {
    if (target.IsLocked || !IsDraggingSkillSlot()) {
        return;
    }
    Skills().ChangeEquippedSkillSlotIndex(dragSkillSlot->Index, target.Index);
    RefreshUI();
}

// Clears the drag wherever it ended, on a slot or outside. A drop has to be handled before this,
// as it needs the source slot that is forgotten here.
void UIDefaultView::OnEndDragSkillSlot(UIBattleSkillSlotDraggable&, const PointerEvent&) {
    CancelDragSkillSlot();
}

}  // namespace ember
