/*
 * Runs the popup of a single rune: it draws the rune, steps through a list of runes, and upgrades,
 * equips and locks. Both SetUI forms end in ShowRune, which stores dbKey, ends a running automatic
 * upgrade and redraws; dbKey names the rune, while curRuneInfo is a copy that drawing renews.
 * Manual and automatic upgrades meet in UpgradeRune, which checks, rolls, takes the gold and
 * starts the effects on success. While the automatic upgrade runs, tab, equip, lock and back are
 * refused. doUpgrade and hasEnoughGold carry over to OnClose, which decides by them whether to
 * upload.
 */
#include "screens/runes/info/UIRuneInfoPopup.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/log/DebugWrapper.h"
#include "core/math/EasingCurve.h"
#include "core/resources/ResourceManager.h"
#include "core/save/SecuredPrefs.h"
#include "core/sound/SoundManager.h"
#include "core/texts/Localization.h"
#include "engine/async/Time.h"
#include "engine/async/Wait.h"
#include "engine/base/Random.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/runes/RuneEquipmentRules.h"
#include "player/rules/runes/RuneRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "player/save/SaveLoadManager.h"
#include "player/wording/StatLines.h"
#include "screens/common_popups/UICommonInfoPopup.h"
#include "screens/equipment/UIEquipmentInfoPopupStatSlot.h"
#include "screens/hud/PopupStatusBar.h"
#include "screens/runes/RuneNeighbours.h"
#include "screens/runes/UIRuneSlot.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/RuneRows.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/GradeColors.h"
#include "tables/wording/LackOfResource.h"
#include "tables/wording/NameTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UITabButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopup.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/ports/IconNotices.h"

namespace ember {
namespace {

constexpr TextId FIRST_RUNE_TEXT{15836};
constexpr TextId LAST_RUNE_TEXT{15837};
constexpr TextId UPGRADE_CHANCE_TEXT{10205};
constexpr TextId FULLY_UPGRADED_TEXT{9915};
constexpr TextId UNEQUIP_LABEL_TEXT{10069};
constexpr TextId EQUIP_LABEL_TEXT{9545};
constexpr TextId AUTO_UPGRADE_QUESTION_TEXT{9698};
constexpr TextId UP_TO_TEN_TEXT{10565};
constexpr TextId UP_TO_THIRTY_TEXT{10447};
constexpr TextId DECLINE_TEXT{10803};
constexpr TextId UPGRADE_FURTHER_QUESTION_TEXT{10131};
constexpr TextId UPGRADE_LABEL_TEXT{10975};
constexpr TextId AT_MAX_LEVEL_TEXT{10647};
constexpr TextId UPGRADE_FAILED_TEXT{10725};
constexpr TextId UPGRADED_TEXT{10770};
constexpr TextId AUTO_UPGRADE_STOPPED_TEXT{9745};
constexpr TextId AUTO_UPGRADE_RUNNING_TEXT{9732};
constexpr TextId NO_EQUIP_WHILE_AUTO_TEXT{10846};
constexpr TextId UNLOCKED_TEXT{10830};
constexpr TextId LOCKED_TEXT{10444};
constexpr TextId NO_TAB_WHILE_AUTO_TEXT{10522};
constexpr TextId NO_LOCK_WHILE_AUTO_TEXT{9692};
constexpr TextId NO_BACK_WHILE_AUTO_TEXT{9711};

/// The currencies of the status bar: gold, and the shard of the abyss that inheritance spends.
const std::vector<int64_t> STATUS_BAR_ITEMS{GameVariables::GoldItemId, GameVariables::ShardoftheAbyssItemId};

constexpr const char* LOCKED_SPRITE = "ui_icon_lock3";
constexpr const char* UNLOCKED_SPRITE = "ui_icon_lock4";
constexpr const char* UPGRADE_EFFECT = "UI_Fx_Universal";
constexpr const char* LIGHTNING_EFFECT = "UI_Fx_Lightning12_noloop";
constexpr const char* LIGHTNING_SOUND = "SFX_Summon_Lightning1";
constexpr const char* NOT_HELD_ERROR = "{0} 는 존재하지 않는 dbkey";

/// The upgrades at which a press first asks before it goes on.
constexpr int FIRST_CONFIRM_UPGRADE = 10;
constexpr int SECOND_CONFIRM_UPGRADE = 20;
/// The targets that the automatic upgrade offers.
constexpr int AUTO_TARGET_LOW = 10;
constexpr int AUTO_TARGET_HIGH = 30;
/// Every third try of the automatic upgrade waits for the next frame.
constexpr int TRIES_PER_FRAME = 3;
/// The most stat rows after which an odd upgrade still announces the option of the next one.
constexpr size_t MAX_ROWS_FOR_NEXT_OPTION = 5;

// Chances handed to UploadRunes: the higher one where gold has run out or the popup closes, the
// lower one after each paid try, which the automatic upgrade can make several times a frame.
constexpr int ALWAYS = 100;
constexpr int NOW_AND_THEN = 1;

constexpr float SHAKE_SECONDS = 0.3f;
constexpr float SHAKE_START = 30;
constexpr float SHAKE_END = 10;

UserInfoManager& Player() {
    return UserInfoManager::Instance();
}

bool IsRuneContentLocked() {
    // Asking also shows the player a notice, so callers simply return when this is true.
    return Player().Contents().IsLockedContents(ContentsLockType::RUNE_PANEL, /*showNotice=*/true);
}

const RuneInfoData* RowOf(int64_t runeId) {
    return TableManager::RuneInfoTable().GetValue(runeId);
}

/// A point spread evenly over the unit disc.
Vector3 RandomInsideUnitCircle() {
    const float angle = Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
    // The root keeps the spread even: the inner half of the radius covers just a quarter of the
    // area, so a random value of 0.25 has to map to 0.5. Without it, the points would crowd around
    // the centre.
    const float radius = std::sqrt(Random::Value());
    return {radius * std::cos(angle), radius * std::sin(angle), 0};
}

}  // namespace

REGISTER_COMPONENT(UIRuneInfoPopup);

void UIRuneInfoPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_uiButtonLeft", _uiButtonLeft);
    b("_uiButtonRight", _uiButtonRight);
    b("_buttonLeft", _buttonLeft);
    b("_buttonRight", _buttonRight);
    b("DefaultPage", DefaultPage);
    b("InheritPage", InheritPage);
    b("TabBtnList", TabBtnList);
    b("tabRow", tabRow);
    b("NameText", NameText);
    b("StatListView", StatListView);
    b("LockBtn", LockBtn);
    b("LockIconImage", LockIconImage);
    b("RuneSlot", RuneSlot);
    b("runeSlotRt", runeSlotRt);
    b("SelectRuneObj", SelectRuneObj);
    b("SelectRuneSlotList", SelectRuneSlotList);
    b("EquipBtnText", EquipBtnText);
    b("UpgradeCostImage", UpgradeCostImage);
    b("UpgradeCost", UpgradeCost);
    b("UpgradeBtn", UpgradeBtn);
    b("StopUpgradeBtn", StopUpgradeBtn);
    b("AutoUpgradeObj", AutoUpgradeObj);
    b("UpgradeSuccessChanceText", UpgradeSuccessChanceText);
    b("InheritRuneSlot", InheritRuneSlot);
    b("MaterialRuneSlot", MaterialRuneSlot);
    b("EmptyMaterialEffectObj", EmptyMaterialEffectObj);
    b("InheritMaterialTitleText", InheritMaterialTitleText);
    b("InheritCostImage", InheritCostImage);
    b("InheritCostText", InheritCostText);
    b("RightInheritCostImage", RightInheritCostImage);
    b("RightInheritCostText", RightInheritCostText);
    b("GoLeftPrice", GoLeftPrice);
    b("GoRightPrice", GoRightPrice);
    b("InheritBtn", InheritBtn);
    b("RemoveInheritBtn", RemoveInheritBtn);
    b.Handler("OnInheritBtnClick", &UIRuneInfoPopup::OnInheritBtnClick);
    b.Handler("OnRemoveInheritOptionBtnClick", &UIRuneInfoPopup::OnRemoveInheritOptionBtnClick);
    b.Handler("OnTabBtnClick", &UIRuneInfoPopup::OnTabBtnClick);
    b.Handler("OnUpgradeBtnClick", &UIRuneInfoPopup::OnUpgradeBtnClick);
    b.Handler("StopAutoUpgrade", &UIRuneInfoPopup::StopAutoUpgrade);
    b.Handler("OnAutoUpgradeBtnClick", &UIRuneInfoPopup::OnAutoUpgradeBtnClick);
    b.Handler("OnEquipBtnClick", &UIRuneInfoPopup::OnEquipBtnClick);
    b.Handler("OnLockBtnClick", &UIRuneInfoPopup::OnLockBtnClick);
    b.Handler("OnRuneStatInfoPopupBtnClick", &UIRuneInfoPopup::OnRuneStatInfoPopupBtnClick);
}

void UIRuneInfoPopup::OnCreate() {
    UIManagedPanel::OnCreate();
    // Taken once, before a shake can move the slot; UpdateDefaultUI and ShakeRuneSlot both return
    // to this position.
    runeSlotOriginalPos = runeSlotRt->LocalPosition();
    StatListView->Init<UIEquipmentInfoPopupStatSlot>(this, &UIRuneInfoPopup::OnUpdateStat,
                                                     &UIRuneInfoPopup::OnGetStatCount);
    // A row of one tab would only repeat the title.
    tabRow->SetActive(HasRuneInheritTab());
    AfterTabBtnClick(TabType::DEFAULT);
}

// Showing a rune

void UIRuneInfoPopup::SetUI(int64_t newDBKey) {
    ShowArrows(false);
    _currentIndex = 0;
    sortedRuneList.clear();
    ShowRune(newDBKey);
}

// Shows one rune of a list, where index is the place of newDBKey in it. The list comes by value,
// so the arrow handlers can pass sortedRuneList itself: the argument is a full copy before the
// member is overwritten.
void UIRuneInfoPopup::SetUI(int64_t newDBKey, int index, std::vector<UserRuneInfo> list) {
    ShowArrows(true);
    Init();
    _currentIndex = index;
    sortedRuneList = std::move(list);
    ShowRune(newDBKey);
}

// Switches the popup to another rune. The automatic upgrade is stopped before the redraw, as it
// reads dbKey on every turn and would go on with the new rune. For a rune that is not held, the
// upgrade state below stays as it was.
void UIRuneInfoPopup::ShowRune(int64_t newDBKey) {
    dbKey = newDBKey;
    materialDBKey = 0;
    StopAutoUpgrade();
    RefreshUI();

    const UserRuneInfo* rune = Player().Runes().GetUserRuneInfo(dbKey);
    if (!rune) {
        return;
    }
    curRuneInfo = *rune;
    // Notes whether the next upgrade can be paid at this point. UpgradeRune clears the flag when
    // gold runs out, and OnClose reads it.
    hasEnoughGold = Player().Items().CheckItemEnough(
        GameVariables::GoldItemId, RuneRules::GetRuneUpgradeCost(rune->RuneId, rune->Upgrade));
    doUpgrade = false;
    nextUpgradeConfirmValue = 0;
    UpdateUpgradeConfirmValue();
}

void UIRuneInfoPopup::Init() {
    // SetUI with a list runs again on each arrow press, so the handlers are attached just the
    // first time. They read _currentIndex when pressed, which keeps them right after each move.
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    _buttonLeft->SetOnClick(this, [this] { OnClickLeft(_currentIndex); });
    _buttonRight->SetOnClick(this, [this] { OnClickRight(_currentIndex); });
}

void UIRuneInfoPopup::ShowArrows(bool shown) {
    _uiButtonLeft->SetActive(shown);
    _uiButtonRight->SetActive(shown);
}

void UIRuneInfoPopup::OnClickLeft(int index) {
    const std::optional<int> previous = HeldNeighbour(index, -1);
    if (!previous) {
        UINoticeManager::ShowDefaultNotice(FIRST_RUNE_TEXT);
        return;
    }
    SetUI(sortedRuneList.at(*previous).DBKey, *previous, sortedRuneList);
}

void UIRuneInfoPopup::OnClickRight(int index) {
    const std::optional<int> next = HeldNeighbour(index, 1);
    if (!next) {
        UINoticeManager::ShowDefaultNotice(LAST_RUNE_TEXT);
        return;
    }
    SetUI(sortedRuneList.at(*next).DBKey, *next, sortedRuneList);
}

// An inheritance uses up its material, which may be a rune of the list.
std::optional<int> UIRuneInfoPopup::HeldNeighbour(int index, int step) const {
    // Walks from index in the direction of step and skips runes no longer held. With five entries,
    // index 3 and step -1, a used-up entry 2 gives 1 if that one is held; past either end the
    // result is empty. Step must not be 0, or the loop could stay on one entry.
    for (int i = index + step; i >= 0 && i < static_cast<int>(sortedRuneList.size()); i += step) {
        if (Player().Runes().HasRune(sortedRuneList[i].DBKey)) {
            return i;
        }
    }
    return std::nullopt;
}

// A full redraw that also closes the replacement picker and resets the list; Redraw calls Draw
// directly and leaves both alone.
void UIRuneInfoPopup::RefreshUI() {
    ShowSelectRuneObj(false, RuneType::NONE);
    Draw(/*reset=*/true);
}

void UIRuneInfoPopup::Draw(bool reset) {
    // UpdateCommonUI goes first because it renews curRuneInfo, from which ShowUpgradeCost takes
    // the price.
    UpdateCommonUI(reset);
    UpdateDefaultUI();
    UpdateInheritUI();
}

void UIRuneInfoPopup::UpdateCommonUI(bool reset) {
    const UserRuneInfo* rune = Player().Runes().GetUserRuneInfo(dbKey);
    if (!rune) {
        DebugWrapper::LogErrorFormat(NOT_HELD_ERROR, dbKey);
        return;
    }
    curRuneInfo = *rune;
    const RuneInfoData* row = RowOf(rune->RuneId);
    if (!row) {
        return;
    }

    _uiButtonLeft->DoClick(HeldNeighbour(_currentIndex, -1).has_value());
    _uiButtonRight->DoClick(HeldNeighbour(_currentIndex, 1).has_value());

    NameText->SetText(CommonUI::GetRuneName(rune->RuneId, rune->Upgrade));
    CommonUI::SetGradeColor(NameText, row->Grade);

    LockBtn->DoClick(rune->IsLocked);
    ResourceManager::SetSprite(LockIconImage, ResourceType::ATLAS_PUBLIC,
                               rune->IsLocked ? LOCKED_SPRITE : UNLOCKED_SPRITE);

    sortedStatList = Player().Runes().GetRuneStatDataList(dbKey, /*includeMainStat=*/true,
                                                          /*includeInheritStat=*/true);
    // An odd upgrade announces the option that the next one brings.
    if (rune->Upgrade > 0 && rune->Upgrade % 2 == 1 && sortedStatList.size() <= MAX_ROWS_FOR_NEXT_OPTION) {
        // Upgrade 3 with five rows gains this sixth, of type NONE; upgrade 4, or upgrade 3 with
        // six rows, does not. It goes last so that the earlier indices still match
        // GetRuneStatDataList, which HighlightStatRow relies on.
        sortedStatList.push_back({.Type = StatType::NONE, .Value = 0});
    }
    StatListView->Refresh(reset);
}

void UIRuneInfoPopup::OnUpdateStat(int index, UIEquipmentInfoPopupStatSlot& row) {
    CommonGame::SetRuneStatUI(Player(), dbKey, index, row, sortedStatList);
}

void UIRuneInfoPopup::UpdateDefaultUI() {
    const UserRuneInfo* rune = Player().Runes().GetUserRuneInfo(dbKey);
    if (curTabType != TabType::DEFAULT || !rune) {
        return;
    }
    DefaultPage->SetActive(true);
    InheritPage->SetActive(false);

    RuneSlot->SetUI(rune->DBKey, rune->RuneId, rune->Upgrade, nullptr, nullptr, 0);
    if (rune->Upgrade < GameVariables::MaxRuneUpgradeLevel) {
        UpgradeSuccessChanceText->SetText(
            Localization::Dev(UPGRADE_CHANCE_TEXT, RuneRules::GetRuneUpgradeChance(rune->Upgrade)));
    } else {
        UpgradeSuccessChanceText->SetText(Localization::Dev(FULLY_UPGRADED_TEXT));
    }
    EquipBtnText->SetText(Localization::Dev(
        Player().RuneEquipment().IsEquippedRune(dbKey) ? UNEQUIP_LABEL_TEXT : EQUIP_LABEL_TEXT));
    // A new upgrade can cut a running shake short, which would leave the slot off its place.
    runeSlotRt->SetLocalPosition(runeSlotOriginalPos);
    ShowUpgradeCost();
}

void UIRuneInfoPopup::ShowUpgradeCost() {
    const ItemInfoData* gold = TableManager::ItemInfoTable().TryGetValue(GameVariables::GoldItemId);
    if (!gold) {
        return;
    }
    const int cost = RuneRules::GetRuneUpgradeCost(curRuneInfo.RuneId, curRuneInfo.Upgrade);
    ResourceManager::SetSprite(UpgradeCostImage, ResourceType::ATLAS_PUBLIC, gold->ResName);
    UpgradeCost->SetText(CommonUI::GetCostText(cost));
    ShowUpgradeAffordable();
    AutoUpgradeObj->SetActive(IsAutoUpgradeMode());
}

void UIRuneInfoPopup::ShowUpgradeAffordable() {
    const int cost = RuneRules::GetRuneUpgradeCost(curRuneInfo.RuneId, curRuneInfo.Upgrade);
    // The same two conditions stop UpgradeRune: the top level and too little gold.
    UpgradeBtn->DoClick(!Player().Runes().IsMaxRuneLevel(dbKey) &&
                        Player().Items().CheckItemEnough(GameVariables::GoldItemId, cost));
}

void UIRuneInfoPopup::Redraw() {
    // The check comes first because UpdateCommonUI logs an error for a rune that is not held.
    if (Player().Runes().GetUserRuneInfo(dbKey)) {
        Draw(/*reset=*/false);
    }
}

// Tabs

void UIRuneInfoPopup::OnTabBtnClick(int index) {
    if (IsAutoUpgrading()) {
        UINoticeManager::ShowDefaultNotice(NO_TAB_WHILE_AUTO_TEXT);
        return;
    }
    // The index from the button is cast straight to TabType, so the tab buttons have to stand in
    // the order of its values.
    AfterTabBtnClick(static_cast<TabType>(index));
    RefreshUI();
}

void UIRuneInfoPopup::AfterTabBtnClick(TabType type) {
    curTabType = type;
    UITabButton::Choose(TabBtnList, static_cast<int>(type));
}

// Upgrading

void UIRuneInfoPopup::UpdateUpgradeConfirmValue() {
    // Picks the next level at which a press has to ask: 10 for a rune at 4, 20 for one at 12, and
    // 0, meaning no more questions, from 20 on. A rune at exactly 10 gets 20, which is how
    // ConfirmAndUpgrade moves past a question that was answered.
    const int upgrade = curRuneInfo.Upgrade;
    if (upgrade >= SECOND_CONFIRM_UPGRADE) {
        nextUpgradeConfirmValue = 0;
    } else if (upgrade >= FIRST_CONFIRM_UPGRADE) {
        nextUpgradeConfirmValue = SECOND_CONFIRM_UPGRADE;
    } else {
        nextUpgradeConfirmValue = FIRST_CONFIRM_UPGRADE;
    }
}

bool UIRuneInfoPopup::CheckShowUpgradeConfirmPopup() const {
    return nextUpgradeConfirmValue != 0 && curRuneInfo.Upgrade >= nextUpgradeConfirmValue;
}

// One press either offers the automatic upgrade, asks at a threshold, or upgrades at once. In
// automatic mode the threshold is not consulted: the popup with the two targets takes its place.
void UIRuneInfoPopup::OnUpgradeBtnClick() {
    if (IsRuneContentLocked()) {
        return;
    }
    if (IsAutoUpgradeMode()) {
        // A held button would go on pressing behind the question, so the hold ends before the
        // popup opens.
        UpgradeBtn->StopHolding();
        const Ref<UIConfirmPopup> popup = UIConfirmPopupManager::CreateConfirmPopup(
            Localization::Dev(AUTO_UPGRADE_QUESTION_TEXT), BtnType::THREE_BTN,
            {.onOkClick = Callback(this, [this] { StartAutoUpgrade(AUTO_TARGET_HIGH); }),
             .onLeftClick = Callback(this, [this] { StartAutoUpgrade(AUTO_TARGET_LOW); })});
        // The order matches the callbacks: label 0 belongs to onLeftClick and a target of 10,
        // label 1 to onOkClick and 30, and label 2 to the button without a callback.
        const TextId labels[] = {UP_TO_TEN_TEXT, UP_TO_THIRTY_TEXT, DECLINE_TEXT};
        for (size_t i = 0; popup && i < std::size(labels); ++i) {
            popup->SetBtnLabel(static_cast<int>(i), labels[i]);
        }
        return;
    }
    if (!CheckShowUpgradeConfirmPopup()) {
        UpgradeRune();
        return;
    }
    UpgradeBtn->StopHolding();
    // Declining has no callback, so the threshold stays and the next press asks again.
    const Ref<UIConfirmPopup> popup = UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(UPGRADE_FURTHER_QUESTION_TEXT, curRuneInfo.Upgrade), BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, &UIRuneInfoPopup::ConfirmAndUpgrade)});
    if (popup) {
        popup->SetBtnLabel(0, UPGRADE_LABEL_TEXT);
    }
}

void UIRuneInfoPopup::ConfirmAndUpgrade() {
    // The threshold moves on before the roll: a failed try leaves the rune at 10, and with the old
    // threshold the next press would ask the same thing again.
    UpdateUpgradeConfirmValue();
    UpgradeRune();
}

// Makes one try and returns whether it was paid for, not whether it succeeded. AutoUpgradeRoutine
// therefore carries on after a failed roll and ends on a locked feature, a missing rune, the top
// level or a lack of gold.
bool UIRuneInfoPopup::UpgradeRune() {
    if (IsRuneContentLocked()) {
        return false;
    }
    const UserRuneInfo* rune = Player().Runes().GetUserRuneInfo(dbKey);
    if (!rune) {
        return false;
    }
    // Read before the roll, because a success raises the level from which the price is looked up.
    const int cost = RuneRules::GetRuneUpgradeCost(rune->RuneId, rune->Upgrade);
    if (Player().Runes().IsMaxRuneLevel(dbKey)) {
        UINoticeManager::ShowDefaultNotice(AT_MAX_LEVEL_TEXT);
        return false;
    }
    if (!Player().Items().CheckItemEnough(GameVariables::GoldItemId, cost)) {
        CommonUI::ShowLackOfResourceNotice(GameVariables::GoldItemId);
        // The first press without enough gold uploads; clearing the flag spares later presses, and
        // OnClose, another one.
        if (hasEnoughGold) {
            UploadRunes(ALWAYS);
            hasEnoughGold = false;
        }
        return false;
    }

    doUpgrade = true;
    RuneStatChange change;
    const bool succeeded = Player().Runes().UpgradeRune(dbKey, change);
    // A failed roll costs as much as a success.
    Player().Items().UseItem(GameVariables::GoldItemId, cost, LogSourceType::accessory);
    if (succeeded) {
        // A success during a running effect restarts it, so that two shakes do not move the slot
        // at once.
        RestartRoutine(upgradeRoutine, UpgradeRoutine(change.type, change.nextLevel - change.curLevel));
    } else {
        UINoticeManager::ShowDefaultNotice(UPGRADE_FAILED_TEXT);
        RefreshUI();
    }
    UploadRunes(NOW_AND_THEN);
    return true;
}

void UIRuneInfoPopup::UploadRunes(int chance) const {
    SaveLoadManager::SaveChangedDataToServer(chance, {LocalSaveDataType::ITEM, LocalSaveDataType::RUNE});
}

Routine UIRuneInfoPopup::UpgradeRoutine(StatType resultType, int diffLevel) {
    // The redraw comes first: it gives the list its new rows, which HighlightStatRow looks up, and
    // renews curRuneInfo. The test below thus sees the level reached, and a step from 9 to 10
    // already gets the lightning.
    RefreshUI();
    HighlightStatRow(resultType, diffLevel);

    Node* card = &RuneSlot->GetNode();
    if (curRuneInfo.Upgrade < FIRST_CONFIRM_UPGRADE) {
        CommonUI::FlashOnce(UPGRADE_EFFECT, CommonUI::GetCustomColor(CustomColorType::BLUE), *card);
    } else {
        SoundManager::Instance().PlaySoundEffect(LIGHTNING_SOUND);
        if (Node* effect = ResourceManager::Instance().AddFx(ResourceType::FX_UI, LIGHTNING_EFFECT, card)) {
            effect->SetLocalPosition({0, 0, 0});
        }
    }
    IconNotices::ShowRuneNotice(curRuneInfo.RuneId, Localization::Dev(UPGRADED_TEXT));
    Player().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    co_await ShakeRuneSlot();
}

void UIRuneInfoPopup::HighlightStatRow(StatType resultType, int diffLevel) {
    const std::vector<StatData> stats = Player().Runes().GetRuneStatDataList(dbKey, true, true);
    int index = -1;
    // The loop runs to the end, so the last row of the type wins: with the types A, B, A and a
    // search for A, the index is 2.
    for (int i = 0; i < static_cast<int>(stats.size()); ++i) {
        if (stats[i].Type == resultType) {
            index = i;
        }
    }
    if (index < 0) {
        return;
    }
    UIEquipmentInfoPopupStatSlot* row = StatListView->GetItem<UIEquipmentInfoPopupStatSlot>(index);
    if (!row) {
        return;
    }
    CommonUI::FlashOnce(CommonUI::GetGradeColor(diffLevel), row->GetNode());
}

Routine UIRuneInfoPopup::ShakeRuneSlot() {
    float elapsed = 0;
    while (elapsed < SHAKE_SECONDS) {
        // The cap makes the last step land exactly on the end: frames of 0.25 seconds give 0.25
        // and then 0.3, not 0.5, so the progress passed to the easing stays within 1. Unscaled
        // time keeps the length independent of the game's speed.
        elapsed = std::min(elapsed + Time::UnscaledDeltaTime(), SHAKE_SECONDS);
        const float amplitude = EasingCurve::EaseOutCirc(SHAKE_START, SHAKE_END, elapsed / SHAKE_SECONDS);
        runeSlotRt->SetLocalPosition(runeSlotOriginalPos + RandomInsideUnitCircle() * amplitude);
        co_await NextFrame();
    }
    runeSlotRt->SetLocalPosition(runeSlotOriginalPos);
}

// The automatic upgrade

void UIRuneInfoPopup::OnAutoUpgradeBtnClick() {
    if (IsAutoUpgrading()) {
        UINoticeManager::ShowDefaultNotice(AUTO_UPGRADE_RUNNING_TEXT);
        return;
    }
    // This flips a saved setting and starts nothing; it changes what the next press of the upgrade
    // button offers.
    SetAutoUpgradeOption(!IsAutoUpgradeMode());
    RefreshUI();
}

void UIRuneInfoPopup::SetAutoUpgradeOption(bool active) {
    SecuredPrefs::SetBool(AutoUpgradeSaveKey, active);
}

bool UIRuneInfoPopup::IsAutoUpgradeMode() {
    return SecuredPrefs::HasKey(AutoUpgradeSaveKey) && SecuredPrefs::GetBool(AutoUpgradeSaveKey);
}

bool UIRuneInfoPopup::IsAutoUpgrading() const {
    return autoUpgradeRoutine.IsRunning();
}

void UIRuneInfoPopup::StartAutoUpgrade(int targetUpgrade) {
    StopAutoUpgrade();
    StartRoutine(autoUpgradeRoutine, AutoUpgradeRoutine(targetUpgrade));
}

Routine UIRuneInfoPopup::AutoUpgradeRoutine(int targetUpgrade) {
    UpgradeBtn->SetActive(false);
    StopUpgradeBtn->SetActive(true);
    for (int tries = 1;; ++tries) {
        const UserRuneInfo* rune = Player().Runes().GetUserRuneInfo(dbKey);
        if (!rune || rune->Upgrade >= targetUpgrade) {
            break;
        }
        // Tries 1 and 2 run at once, then 3 to 5 in the next frame and 6 to 8 in the one after, so
        // a long run does not hold up a single frame. UpgradeRune looks the rune up again, so the
        // pointer from before the wait is not used after it.
        if (tries % TRIES_PER_FRAME == 0) {
            co_await NextFrame();
        }
        if (!UpgradeRune()) {
            break;
        }
    }
    StopAutoUpgrade();
}

void UIRuneInfoPopup::StopAutoUpgrade() {
    // The buttons are put back even when no run exists, so ShowRune can call this for each rune;
    // the notice is kept for a run that is still going.
    UpgradeBtn->SetActive(true);
    StopUpgradeBtn->SetActive(false);
    if (!autoUpgradeRoutine) {
        return;
    }
    // The routine may be the caller: the notice goes first, and clearing the slot ends it at its next wait.
    if (IsAutoUpgrading()) {
        UINoticeManager::ShowDefaultNotice(AUTO_UPGRADE_STOPPED_TEXT);
    }
    autoUpgradeRoutine.StopAndClear();
}

// Wearing

void UIRuneInfoPopup::OnEquipBtnClick() {
    if (IsRuneContentLocked()) {
        return;
    }
    if (IsAutoUpgrading()) {
        UINoticeManager::ShowDefaultNotice(NO_EQUIP_WHILE_AUTO_TEXT);
        return;
    }
    RuneEquipmentRules& equipment = Player().RuneEquipment();
    if (equipment.IsEquippedRune(dbKey)) {
        equipment.UnEquipRune(dbKey);
        AfterEquip();
        return;
    }
    const UserRuneInfo* rune = Player().Runes().GetUserRuneInfo(dbKey);
    const RuneInfoData* row = rune ? RowOf(rune->RuneId) : nullptr;
    if (!row) {
        return;
    }
    EquipIntoEmptyPlace(row->RuneType);
}

void UIRuneInfoPopup::EquipIntoEmptyPlace(RuneType kind) {
    RuneEquipmentRules& equipment = Player().RuneEquipment();
    // A copy taken before anything changes, so the pointer found in it below stays valid after
    // UnEquipRune.
    const OrderedMap<RuneEquipType, int64_t> worn = equipment.GetEquippedRuneMap();
    // The rules know which places are free.
    if (equipment.EquipRune(dbKey)) {
        AfterEquip();
        return;
    }

    // When the rune was not taken, other kinds leave the choice of the rune to replace to the
    // player, while a necklace has a single place and is swapped directly.
    if (kind != RuneType::NECKLACE) {
        ShowSelectRuneObj(true, kind);
        return;
    }
    if (const int64_t* necklace = worn.Find(RuneEquipType::NECKLACE)) {
        equipment.UnEquipRune(*necklace);
        if (!equipment.EquipRune(dbKey)) {
            // A refused swap keeps the necklace that was worn.
            equipment.EquipRune(*necklace);
            return;
        }
    }
    AfterEquip();
}

void UIRuneInfoPopup::ShowSelectRuneObj(bool show, RuneType type) {
    // A necklace has no choice to offer, so the picker is hidden for it even when show is true.
    if (type == RuneType::NECKLACE) {
        SelectRuneObj->SetActive(false);
        return;
    }
    SelectRuneObj->SetActive(show);
    if (!show) {
        return;
    }
    for (const Ref<UIRuneSlot>& card : SelectRuneSlotList) {
        card->SetActive(false);
    }
    const OrderedMap<RuneEquipType, int64_t> worn = Player().RuneEquipment().GetEquippedRuneMap();
    const std::span<const RuneEquipType> places = RuneEquipmentRules::GetAvailableRuneEquipType(type);
    // Card i stands for place i. A place without a held rune leaves its card hidden, so gaps can
    // appear, and places beyond the number of cards are not shown.
    for (size_t i = 0; i < places.size() && i < SelectRuneSlotList.size(); ++i) {
        const int64_t* key = worn.Find(places[i]);
        const UserRuneInfo* rune = key ? Player().Runes().GetUserRuneInfo(*key) : nullptr;
        if (!rune) {
            continue;
        }
        UIRuneSlot& card = *SelectRuneSlotList[i];
        card.SetActive(true);
        card.SetUI(rune->DBKey, rune->RuneId, rune->Upgrade,
                   Callback(this, &UIRuneInfoPopup::OnSelectReplaceRuneSlot), nullptr, 0);
    }
}

void UIRuneInfoPopup::OnSelectReplaceRuneSlot(UIRuneSlot& card) {
    if (card.DBKey == 0) {
        return;
    }
    const int64_t replaced = card.DBKey;
    RuneEquipmentRules& equipment = Player().RuneEquipment();
    equipment.UnEquipRune(replaced);
    if (!equipment.EquipRune(dbKey)) {
        // A refused replacement leaves the worn rune where it was.
        equipment.EquipRune(replaced);
        return;
    }
    AfterEquip();
}

void UIRuneInfoPopup::AfterEquip() {
    Player().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    // The picker would take the back action for itself, and the popup is done.
    SelectRuneObj->SetActive(false);
    OnBackBtnClick();
}

// Locking and the stat ranges

void UIRuneInfoPopup::OnLockBtnClick() {
    if (IsAutoUpgrading()) {
        UINoticeManager::ShowDefaultNotice(NO_LOCK_WHILE_AUTO_TEXT);
        return;
    }
    // Read before the change, since it decides both the new state and which notice is shown.
    const bool wasLocked = Player().RuneEquipment().IsRuneLocked(dbKey);
    Player().RuneEquipment().LockUserRune(dbKey, !wasLocked);
    RefreshUI();
    UINoticeManager::ShowDefaultNotice(wasLocked ? UNLOCKED_TEXT : LOCKED_TEXT);
}

void UIRuneInfoPopup::OnRuneStatInfoPopupBtnClick() {
    if (Ref<UICommonInfoPopup> popup = PushPanel<UICommonInfoPopup>()) {
        popup->SetRuneStatInfoUI();
    }
}

// Opening and closing

void UIRuneInfoPopup::OnOpen() {
    PopupStatusBar::Show(*this, STATUS_BAR_ITEMS);
}

void UIRuneInfoPopup::OnMaximize() {
    PopupStatusBar::Show(*this, STATUS_BAR_ITEMS);
}

void UIRuneInfoPopup::OnMinimize() {
    PopupStatusBar::Hide(*this);
}

void UIRuneInfoPopup::OnClose() {
    PopupStatusBar::Hide(*this);
    // After a paid try with gold still left, the result goes up now. When gold ran out,
    // UpgradeRune has sent it already and cleared the flag.
    if (doUpgrade && hasEnoughGold) {
        UploadRunes(ALWAYS);
    }
}

void UIRuneInfoPopup::OnBackBtnClick() {
    // Back works in steps: it is refused during an automatic run, then closes an open picker, and
    // a further press closes the popup.
    if (IsAutoUpgrading()) {
        UINoticeManager::ShowDefaultNotice(NO_BACK_WHILE_AUTO_TEXT);
        return;
    }
    if (SelectRuneObj->ActiveSelf()) {
        SelectRuneObj->SetActive(false);
        return;
    }
    UIManagedPanel::OnBackBtnClick();
}

// Opens the popup for one rune or, with a list, for browsing from index; onClose travels with the
// panel's options. An empty list leads to the form without arrows, in which index is ignored.
void OpenRuneInfoPopup(int64_t dbKey, int index, std::vector<UserRuneInfo> list,
                       std::function<void()> onClose) {
    Ref<UIRuneInfoPopup> popup = PushPanel<UIRuneInfoPopup>({}, {.onClose = std::move(onClose)});
    if (!popup) {
        return;
    }
    if (list.empty()) {
        popup->SetUI(dbKey);
    } else {
        popup->SetUI(dbKey, index, std::move(list));
    }
}

}  // namespace ember
