/*
 * Draws the ability slots of one class and rerolls them for dark stones, by single press, by hold
 * or in an automatic loop. SetUI is the central redraw: it binds each slot widget to a record,
 * shows the cost, and rebuilds the map of wished stats from the saved options. A reroll passes the
 * guards of ResetAbility, then ResetStat rolls, pays and redraws. A met wish takes a detour
 * instead: the roll is uploaded, the player is asked, and only the confirmation rolls on. The
 * routine slot of the loop doubles as the running flag that most buttons check first.
 */
#include "screens/character/UIAbilityInfoPopup.h"

#include <utility>

#include "core/resources/ResourceManager.h"
#include "core/save/SecuredPrefs.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/options/SavedOptions.h"
#include "player/rules/abilities/AbilityRules.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "player/save/SaveLoadManager.h"
#include "player/wording/Appraisal.h"
#include "screens/character/UIAbilityOptionPopup.h"
#include "screens/common_popups/UICommonInfoPopup.h"
#include "screens/hud/PopupStatusBar.h"
#include "screens/hud/UICharacterIcon.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/GrowthRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/GradeColors.h"
#include "tables/wording/LackOfResource.h"
#include "tables/wording/NameTexts.h"
#include "tables/wording/StatTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/PanelOpening.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {

namespace {

/// The currencies this popup spends, shown on the status bar while it is on top.
const std::vector<int64_t> STATUS_BAR_ITEMS{GameVariables::DarkStoneId};

constexpr TextId AUTO_RESETTING_TEXT{9879};
constexpr TextId STOP_LABEL_TEXT{10171};
constexpr TextId REROLL_LABEL_TEXT{10828};
constexpr TextId LOCKED_TEXT{9652};
constexpr TextId UNLOCKED_TEXT{10243};
constexpr TextId CLASS_NOT_REACHED_TEXT{10117};
constexpr TextId ALL_LOCKED_TEXT{10461};
constexpr TextId WISHES_MET_TEXT{10623};
constexpr TextId UNLOCK_TO_GO_ON_TEXT{10469};
constexpr TextId WISH_ROLLED_QUESTION_TEXT{10181};
constexpr TextId REROLL_REFUSED_TEXT{9861};
constexpr const char* LOCKED_SPRITE = "NX_icon_lock_red";
constexpr const char* UNLOCKED_SPRITE = "NX_icon_lock_green";
// Pause after each roll of the automatic loop, so ten rolls spend at least 0.5 seconds waiting.
constexpr double AUTO_RESET_SECONDS = 0.05;
constexpr float FX_ALPHA = 0.5f;
// Goes with the upload that has to succeed before the player is asked about a met wish; an
// ordinary reroll passes REROLL_SAVE_CHANCE instead.
constexpr int WISHED_SAVE_CHANCE = 100;
constexpr int REROLL_SAVE_CHANCE = 2;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

}  // namespace

REGISTER_COMPONENT(UIAbilityInfoPopupSlot);

void UIAbilityInfoPopupSlot::Bind(Bindings& b) {
    b("OpenObj", OpenObj);
    b("LockObj", LockObj);
    b("RootFx", RootFx);
    b("GradeImage", GradeImage);
    b("StatText", StatText);
    b("StatLockFrame", StatLockFrame);
    b("StatLockImage", StatLockImage);
    b.Handler("OnLockBtnClick", &UIAbilityInfoPopupSlot::OnLockBtnClick);
}

// Keeps a pointer to the record, not a copy, so the record must stay in place until the next SetUI
// or SetLockUI. The popup binds the slots again after each reroll and each lock change.
void UIAbilityInfoPopupSlot::SetUI(PromotionType type, UserAbilityStatInfo& record, UpdatePopup onLock) {
    OpenObj->SetActive(true);
    LockObj->SetActive(false);
    userData = &record;
    updatePopup = std::move(onLock);

    // An open slot may still be empty: a StatId of 0 hides the grade, the text and the lock icon,
    // and the rest of the drawing is skipped.
    const bool hasStat = record.StatId > 0;
    GradeImage->GetNode().SetActive(hasStat);
    StatText->GetNode().SetActive(hasStat);
    StatLockImage->GetNode().SetActive(hasStat);
    StatLockFrame->SetActive(record.IsLock);
    if (!hasStat) {
        return;
    }
    // A stat without a table row leaves the colours of the previous drawing in place.
    if (const AbilityStatInfoData* row = TableManager::AbilityStatInfoTable().TryGetValue(record.StatId)) {
        CommonUI::SetGradeColor(GradeImage, row->Grade);
        CommonUI::SetGradeColor(StatText, row->Grade);
    }
    const StatData stat = AbilityRules::GetUserAbilityStatData(type, record.StatId);
    CommonUI::SetStatValueText(StatText, stat.Type, stat.Value);
    UpdateLockIcon();
}

// Dropping the record also disarms the slot: ShowFx and OnLockBtnClick return early while userData
// is null.
void UIAbilityInfoPopupSlot::SetLockUI() {
    userData = nullptr;
    OpenObj->SetActive(false);
    LockObj->SetActive(true);
}

void UIAbilityInfoPopupSlot::UpdateLockIcon() {
    const bool isLocked = userData && userData->IsLock;
    ResourceManager::SetSprite(StatLockImage, ResourceType::ATLAS_PUBLIC,
                               isLocked ? LOCKED_SPRITE : UNLOCKED_SPRITE);
    StatLockFrame->SetActive(isLocked);
}

// The colour comes from the record as it stands now, so the flash belongs after the roll. A slot
// without a record, or whose stat has no table row, stays dark.
void UIAbilityInfoPopupSlot::ShowFx() {
    if (!userData) {
        return;
    }
    if (const AbilityStatInfoData* row = TableManager::AbilityStatInfoTable().TryGetValue(userData->StatId)) {
        CommonUI::FlashRectangeFx(CommonUI::GetGradeColor(row->Grade, FX_ALPHA), *RootFx, rerollFlash);
    }
}

void UIAbilityInfoPopupSlot::OnLockBtnClick() {
    if (!userData || userData->StatId == 0) {
        return;
    }
    // Calls a copy, because the popup's handler redraws the slots and so assigns updatePopup anew
    // while the call is still running. Calling the member directly would replace the function
    // during its own execution.
    if (const UpdatePopup handler = updatePopup) {
        handler(*this);
    }
}

REGISTER_COMPONENT(UIAbilityInfoPopup);

void UIAbilityInfoPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("CharacterIcon", CharacterIcon);
    b("PromotionTitleText", PromotionTitleText);
    b("SlotList", SlotList);
    b("CostImage", CostImage);
    b("CostText", CostText);
    b("ResetBtn", ResetBtn);
    b("OptionBtn", OptionBtn);
    b("AutoResetCheckObj", AutoResetCheckObj);
    b.Handler("OnResetBtnClick", &UIAbilityInfoPopup::OnResetBtnClick);
    b.Handler("OnResetBtnHold", &UIAbilityInfoPopup::OnResetBtnHold);
    b.Handler("OnAutoResetBtnClick", &UIAbilityInfoPopup::OnAutoResetBtnClick);
    b.Handler("OnOptionBtnClick", &UIAbilityInfoPopup::OnOptionBtnClick);
    b.Handler("OnInfoBtnClick", &UIAbilityInfoPopup::OnInfoBtnClick);
}

// Safe to repeat for the same class, and most actions here end with it. The class is stored first,
// since Redraw and the reroll methods work from slotPromotionType.
void UIAbilityInfoPopup::SetUI(PromotionType type) {
    slotPromotionType = type;
    const auto* promotions = TableManager::CachedPromotionInfoTable().GetValue(type);
    if (!promotions || promotions->empty()) {
        return;
    }
    // Read at each redraw, so a change of the mode has to be saved at once or the next SetUI would
    // bring back the old value. With no saved key the field keeps what it has, false at first.
    if (SecuredPrefs::HasKey(AUTO_RESET_MODE_KEY)) {
        isAutoResetAbility = SecuredPrefs::GetBool(AUTO_RESET_MODE_KEY);
    }

    UserInfoManager& user = User();
    const PromotionInfoData& first = *promotions->front();
    CharacterIcon->SetUI(first.Id, UICharacterIcon::OnClick{});
    CharacterIcon->SetCoverObj(user.Character().GetPromotion() < first.Id);
    PromotionTitleText->SetText(CommonUI::GetPromotionName(type));

    AbilityRules& abilities = user.Abilities();
    AbilitySlotList* records = abilities.GetAbilityStatList(type);
    // A class without records gets an empty set, so that the slots have something to point to.
    if (!records) {
        records = &abilities.MakeEmptyAbilityStat(type);
    }
    // The number of widgets is fixed by SlotList, the number of slots by the records. With 5
    // widgets and 3 records, widgets 0 to 2 are bound and 3 and 4 show as locked.
    for (size_t i = 0; i < SlotList.size(); ++i) {
        if (i < records->size()) {
            SlotList[i]->SetUI(type, (*records)[i], Callback(this, &UIAbilityInfoPopup::OnLockSlot));
        } else {
            SlotList[i]->SetLockUI();
        }
    }

    const int cost = abilities.GetResetAbilityCost(type);
    const ItemInfoData* stone = TableManager::ItemInfoTable().TryGetValue(GameVariables::DarkStoneId);
    if (!stone) {
        return;
    }
    ResourceManager::SetSprite(CostImage, ResourceType::ATLAS_PUBLIC, stone->ResName);
    CommonUI::SetCostText(CostText, cost);
    ResetBtn->DoClick(user.Items().CheckItemEnough(GameVariables::DarkStoneId, cost));
    // The same button starts and stops the loop, so its label follows the routine slot. The slot
    // must therefore be cleared before the redraw that ends a loop.
    ResetBtn->SetBtnText(IsAutoResetting(false) ? STOP_LABEL_TEXT : REROLL_LABEL_TEXT);

    // Has to come before the option button, whose state depends on whether the map is empty.
    UpdateAbilityOptionMap();
    AutoResetCheckObj->SetActive(isAutoResetAbility);
    OptionBtn->DoClick(!abilityOptionMap.empty());
}

// A filled routine slot means the loop is running. Handlers that refuse a press pass true to tell
// the player why; drawing code and the reroll button pass false.
bool UIAbilityInfoPopup::IsAutoResetting(bool showNotice) const {
    const bool isRunning = static_cast<bool>(autoResetAbilityRoutine);
    if (isRunning && showNotice) {
        UINoticeManager::ShowDefaultNotice(AUTO_RESETTING_TEXT);
    }
    return isRunning;
}

// A redraw can arrive before a class has been chosen; there is nothing to draw then.
void UIAbilityInfoPopup::Redraw() {
    if (slotPromotionType != PromotionType::NONE) {
        SetUI(slotPromotionType);
    }
}

void UIAbilityInfoPopup::StopAutoResetAbility() {
    autoResetAbilityRoutine.StopAndClear();
    SetUI(slotPromotionType);
}

// Leaving is refused while the loop runs; the reroll button stops it first.
void UIAbilityInfoPopup::OnBackBtnClick() {
    if (IsAutoResetting(true)) {
        return;
    }
    UIManagedPanel::OnBackBtnClick();
}

// Turns the saved options into one lowest accepted grade per stat. Options without a stat and boss
// doll bonus stats are left out, so a list made only of these gives an empty map, which switches
// CheckAbilityOption to its other rule.
void UIAbilityInfoPopup::UpdateAbilityOptionMap() {
    abilityOptionMap.Clear();
    for (const CraftingOptionData& option :
         CommonGame::GetSavedAbilityOptionList(GameVariables::AbilityOptionKey)) {
        if (option.Type == StatType::NONE || AbilitySlots::IsBossDollBonusStat(option.Type)) {
            continue;
        }
        if (const int* grade = abilityOptionMap.Find(option.Type)) {
            // A stat listed twice keeps the lower grade, so the easier wish wins: grades 5 and 3
            // store 3, and a roll of grade 4 then counts as met.
            abilityOptionMap.Set(option.Type, std::min(*grade, option.Grade));
        } else {
            abilityOptionMap.Add(option.Type, option.Grade);
        }
    }
}

// Tells whether the stats held now are worth stopping for. Without wishes the decision is left to
// CheckUnlockLegendStat; with wishes, one matching slot is enough.
bool UIAbilityInfoPopup::CheckAbilityOption() const {
    AbilityRules& abilities = User().Abilities();
    if (abilityOptionMap.empty()) {
        return abilities.CheckUnlockLegendStat(slotPromotionType);
    }
    const AbilitySlotList* records = abilities.GetAbilityStatList(slotPromotionType);
    if (!records) {
        return false;
    }
    for (const UserAbilityStatInfo& slot : *records) {
        // A locked slot keeps its stat through a reroll, so it gives no reason to stop; an empty
        // slot has nothing to compare.
        if (slot.IsLock || slot.StatId <= 0) {
            continue;
        }
        const AbilityStatInfoData* row = TableManager::AbilityStatInfoTable().TryGetValue(slot.StatId);
        const int* wished = row ? abilityOptionMap.Find(row->StatType) : nullptr;
        if (wished && row->Grade >= *wished) {
            return true;
        }
    }
    return false;
}

// The guards run from general to specific, and the wish check comes last because it judges the
// result of the previous roll. A wish met by one pass of the loop is thus caught at the start of
// the next, before it is overwritten. False also ends a hold or the loop.
bool UIAbilityInfoPopup::ResetAbility() {
    UserInfoManager& user = User();
    if (user.Contents().IsLockedContents(ContentsLockType::CHARACTER_VIEW, /*showNotice=*/true)) {
        return false;
    }
    AbilityRules& abilities = user.Abilities();
    const int cost = abilities.GetResetAbilityCost(slotPromotionType);
    const PromotionInfoData* current = user.Character().CurrentPromotion();
    if (!current) {
        return false;
    }
    // Relies on the order of PromotionType: a class above the player's current one cannot be
    // rerolled.
    if (current->PromotionType < slotPromotionType) {
        UINoticeManager::ShowDefaultNotice(CLASS_NOT_REACHED_TEXT);
        return false;
    }
    if (abilities.IsAbilityStatLockAll(slotPromotionType)) {
        UINoticeManager::ShowDefaultNotice(ALL_LOCKED_TEXT);
        return false;
    }
    if (!user.Items().CheckItemEnough(GameVariables::DarkStoneId, cost)) {
        CommonUI::ShowLackOfResourceNotice(GameVariables::DarkStoneId);
        return false;
    }
    const AbilitySlotList* records = abilities.GetAbilityStatList(slotPromotionType);
    // Stands before CheckAbilityOption, so that this case ends with two notices and not with the
    // question.
    if (records && CommonGame::IsAlreadyCompleteFilterOption(*records, abilityOptionMap)) {
        UINoticeManager::ShowDefaultNotice(WISHES_MET_TEXT);
        UINoticeManager::ShowDefaultNotice(UNLOCK_TO_GO_ON_TEXT);
        return false;
    }
    // The false returned here ends the automatic loop while the question is pending;
    // ConfirmWishedReroll starts it again.
    if (CheckAbilityOption()) {
        ResetBtn->StopHolding();
        AskOnceTheWishIsStored();
        return false;
    }
    ResetStat(GameVariables::DarkStoneId, cost);
    return true;
}

// The roll that met a wish is on the server before the player may throw it away. A refused upload, which the
// save scheduler tells of, asks nothing: the reroll button tries again.
void UIAbilityInfoPopup::AskOnceTheWishIsStored() {
    // Sets the flag and reads its old value in one step, so further presses during the upload
    // start no second one.
    if (std::exchange(isStoringWish, true)) {
        return;
    }
    // Copied into the callback, because the popup may have been closed by the time the upload
    // answers.
    const PanelOpening opening(*this);
    SaveLoadManager::SaveChangedDataToServer(
        WISHED_SAVE_CHANCE, {LocalSaveDataType::ITEM, LocalSaveDataType::STAT},
        Callback(this, [this, opening](bool isStored) { AskAboutTheWish(opening, isStored); }));
}

void UIAbilityInfoPopup::AskAboutTheWish(const PanelOpening& opening, bool isStored) {
    // Cleared ahead of the early return; otherwise a refused upload would block the question for
    // good.
    isStoringWish = false;
    if (!isStored || !opening.Holds()) {
        return;
    }
    UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(WISH_ROLLED_QUESTION_TEXT), BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, &UIAbilityInfoPopup::ConfirmWishedReroll),
         .buttonName = Localization::Dev(REROLL_LABEL_TEXT)});
}

// Goes straight to ResetStat, since ResetAbility would find the same wish still met and ask again.
// In automatic mode the loop then resumes, and its first pass judges the new roll.
void UIAbilityInfoPopup::ConfirmWishedReroll() {
    ResetStat(GameVariables::DarkStoneId, User().Abilities().GetResetAbilityCost(slotPromotionType));
    if (isAutoResetAbility) {
        StartAutoReset();
    }
}

// The roll comes first and the stones are spent only once it has succeeded, so a refused roll
// costs nothing.
void UIAbilityInfoPopup::ResetStat(int64_t costId, Decimal cost) {
    UserInfoManager& user = User();
    if (!user.Abilities().ResetAbility(slotPromotionType)) {
        ResetBtn->StopHolding();
        UINoticeManager::ShowDefaultNotice(REROLL_REFUSED_TEXT);
        return;
    }
    user.Items().UseItem(costId, cost, LogSourceType::stat);
    user.TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    // Binds the slots to the new stats before the flashes below, which take their colour from
    // those records.
    SetUI(slotPromotionType);
    for (const Ref<UIAbilityInfoPopupSlot>& slot : SlotList) {
        slot->ShowFx();
    }
    SaveLoadManager::SaveChangedDataToServer(REROLL_SAVE_CHANCE);
}

void UIAbilityInfoPopup::OnLockSlot(UIAbilityInfoPopupSlot& slot) {
    if (IsAutoResetting(true) || !slot.UserData()) {
        return;
    }
    User().Abilities().ToggleLockAbilityStat(slot.UserData());
    // Read after the toggle, so the notice names the new state.
    UINoticeManager::ShowDefaultNotice(slot.UserData()->IsLock ? LOCKED_TEXT : UNLOCKED_TEXT);
    SetUI(slotPromotionType);
}

// A press has three meanings: it stops a running loop, makes a single reroll when the automatic
// mode is off, or starts the loop when it is on. The hold is ended around the loop so that one
// long press does not act twice.
void UIAbilityInfoPopup::OnResetBtnClick() {
    if (IsAutoResetting(false)) {
        ResetBtn->StopHolding();
        StopAutoResetAbility();
        return;
    }
    if (!isAutoResetAbility) {
        ResetAbility();
        return;
    }
    ResetBtn->StopHolding();
    StartAutoReset();
}

// Held, the button rolls on as a press would; the loop of the automatic mode starts with a press alone. A
// refusal ends the hold, so that the finger still down does not ask again and again.
void UIAbilityInfoPopup::OnResetBtnHold() {
    if (isAutoResetAbility || IsAutoResetting(false)) {
        ResetBtn->StopHolding();
        return;
    }
    if (!ResetAbility()) {
        ResetBtn->StopHolding();
    }
}

void UIAbilityInfoPopup::StartAutoReset() {
    RestartRoutine(autoResetAbilityRoutine, AutoResetAbilityRoutine());
}

Routine UIAbilityInfoPopup::AutoResetAbilityRoutine() {
    // The first roll happens at once and the pause follows. Any refusal ends the loop, be it
    // missing stones, a full set of locks or a met wish.
    while (ResetAbility()) {
        co_await WaitSecondsRealtime(AUTO_RESET_SECONDS);
    }
    // Clears the slot first, so that the redraw reads that the loop has ended.
    autoResetAbilityRoutine.Clear();
    SetUI(slotPromotionType);
}

void UIAbilityInfoPopup::OnAutoResetBtnClick() {
    if (IsAutoResetting(true)) {
        return;
    }
    isAutoResetAbility = !isAutoResetAbility;
    AutoResetCheckObj->SetActive(isAutoResetAbility);
    // SetUI reads this value back, so the switch would flip back at the next redraw without it.
    SecuredPrefs::SetBool(AUTO_RESET_MODE_KEY, isAutoResetAbility);
}

void UIAbilityInfoPopup::OnOptionBtnClick() {
    if (IsAutoResetting(true)) {
        return;
    }
    const Ref<UIAbilityOptionPopup> popup =
        PushPanel<UIAbilityOptionPopup>({}, {.onClose = Callback(this, &UIAbilityInfoPopup::AfterOptions)});
    if (popup) {
        popup->SetUI(GameVariables::AbilityOptionKey);
    }
}

// The wishes live in the saved options, which are read again here; the next ResetAbility then
// judges by the new map.
void UIAbilityInfoPopup::AfterOptions() {
    UpdateAbilityOptionMap();
    SetUI(slotPromotionType);
}

void UIAbilityInfoPopup::OnInfoBtnClick() {
    if (IsAutoResetting(true)) {
        return;
    }
    PushPanel<UICommonInfoPopup>()->SetAbilityStatUI(slotPromotionType);
}

void UIAbilityInfoPopup::OnOpen() {
    PopupStatusBar::Show(*this, STATUS_BAR_ITEMS);
}

// OnMinimize takes the status bar down, so coming back has to put it up again.
void UIAbilityInfoPopup::OnMaximize() {
    PopupStatusBar::Show(*this, STATUS_BAR_ITEMS);
}

void UIAbilityInfoPopup::OnClose() {
    PopupStatusBar::Hide(*this);
}

void UIAbilityInfoPopup::OnMinimize() {
    PopupStatusBar::Hide(*this);
}

void UIAbilityInfoPopup::OnEnable() {
    // Redraws only after a loop was cut short, and clears the mark so that later showings skip it.
    // Without this the button would still carry the stop label.
    if (std::exchange(isLoopCutShort, false)) {
        SetUI(slotPromotionType);
    }
}

// Hiding the popup stops its routines. A loop that stopped so must not count as running, or the popup would
// refuse its buttons and its back key from then on.
void UIAbilityInfoPopup::OnDisable() {
    // Only a loop in progress leaves the mark; the redraw itself waits for OnEnable.
    if (autoResetAbilityRoutine) {
        autoResetAbilityRoutine.StopAndClear();
        isLoopCutShort = true;
    }
    UIManagedPanel::OnDisable();
}

}  // namespace ember
