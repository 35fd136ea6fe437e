/*
 * Runs the draw board: it shows the table's rows as cells, takes taps for one or ten draws, and
 * plays out prizes that the player's rules have already rolled. A tap goes through
 * ProcessGachaBtnClick into GachaRoutine, which draws, uploads the save, reveals the result and
 * repeats while automatic mode is on. isPlayingGacha bars a second run and decides which buttons
 * show, so a run that ends by itself goes through StopGacha, and OnDisable clears the flag when
 * the page is hidden. A separate routine keeps the countdown to the event's end.
 */
#include "screens/thanksgiving/UIThanksGivingEventPanel_Draw.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "core/texts/LocalizationReader.h"
#include "core/web/WebPages.h"
#include "engine/async/Time.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/events/DrawEventRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/results/UIBulkGridResultPopup.h"
#include "screens/thanksgiving/UIThanksGivingEventPanel.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/EventRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/shared/EventRows.h"
#include "tables/values/DropItemData.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/DurationTexts.h"
#include "tables/wording/Icons.h"
#include "tables/wording/NameTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/tweens/TweenBase.h"

namespace ember {
namespace {

constexpr TextId DRAW_ONCE_TEXT{12002};
constexpr TextId DRAW_TEN_TEXT{12003};
constexpr TextId AUTO_CONFIRM_TEXT{12004};
constexpr TextId CONFIRM_TEXT{7814};
constexpr TextId DRAWN_TEXT{9934};
constexpr TextId DRAWING_TEXT{9536};
constexpr TextId GO_TO_SHOP_TEXT{11767};
constexpr TextId EVENT_ENDS_TEXT{9495};
constexpr TextId EVENT_OVER_TEXT{9470};
constexpr const char* SLOT_NAME_FORMAT = "{0} x {1}";
constexpr double TIMER_SECONDS = 1;
constexpr int TEN_DRAWS = 10;
/// The reel shows this many shuffled cells before it stops on the drawn one, which fills its last two steps.
constexpr int SHUFFLED_STEPS = 8;
constexpr float AUTO_GRID_DELAY = 0.02f;
constexpr float GRID_DELAY = 0.055f;

DrawEventRules& Draws() {
    return UserInfoManager::Instance().DrawEvent();
}

// The rows for the player's current draw level, or null if the table has none. A row's position
// serves as the cell's number throughout: in the rules' results, in SlotList and in the reel.
const std::vector<const DrawEventInfoData*>* BoardRows() {
    return TableManager::CachedDrawEventInfoTable().GetValue(DrawEventRules::GetDrawEventLevel());
}

int BoardSize() {
    const std::vector<const DrawEventInfoData*>* rows = BoardRows();
    return rows ? static_cast<int>(rows->size()) : 0;
}

/// Swaps each entry with one at a uniform place at or before it, from the last down.
void Shuffle(std::vector<int>& cells) {
    // With three cells, m runs 3 and then 2, settling the last entry and then the middle one; a
    // list of one or none is left alone. Range must leave m itself out, since cells[m] lies past
    // the end on the first pass.
    for (int m = static_cast<int>(cells.size()); m >= 2; --m) {
        std::swap(cells[Random::Range(0, m)], cells[m - 1]);
    }
}

/// The published chances in the player's language; a path is a picture of the game's site.
std::optional<std::string> ChancePage() {
    const std::vector<std::string>& pages =
        GameVariables::CachedRoutineEventData().drawEventChanceLocalizedUrls;
    // The bound below also catches a negative language number, which the cast turns into a huge
    // one.
    const auto language = static_cast<size_t>(LocalizationReader::GetLanguage());
    if (language >= pages.size() || pages[language].empty()) {
        return std::nullopt;
    }
    return GameVariables::SitePictureUrl(pages[language]);
}

void UploadSave() {
    SaveLoadManager::SaveChangedDataToServer(100);
}

// A batch is a plain multiple of the single price: at 20 a draw, ten cost 200.
Decimal PriceOf(int draws) {
    return GameVariables::ThanksgivingDrawEventCostValue() * Decimal(draws);
}

/// Whether a tap draws. A board with no draw left starts over before the draw, so it turns on the event and
/// the purse alone.
bool WillDraw(int draws) {
    CanGachaDrawEventErrorType error{};
    if (Draws().CanGachaDrawEvent(error, draws)) {
        return true;
    }
    // This is the one refusal that a tap can cure, because ProcessGachaBtnClick resets a used-up
    // board first. The error carries a single reason, so the purse has to be checked separately
    // here.
    return error == CanGachaDrawEventErrorType::NEED_TO_RESET &&
           UserInfoManager::Instance().Items().CheckItemEnough(GameVariables::ThanksgivingDrawEventCostId(),
                                                               PriceOf(draws));
}

}  // namespace

REGISTER_COMPONENT(UIThanksGivingEventPanelDrawSlot);
REGISTER_COMPONENT(UIThanksGivingEventPanel_Draw);

// One cell

void UIThanksGivingEventPanelDrawSlot::Bind(Bindings& b) {
    b("IconImage", IconImage);
    b("NameText", NameText);
    b("CheckObj", CheckObj);
    b("SelectObj", SelectObj);
    b("CheckTween", CheckTween);
}

// Draws the cell at rest, with the highlight off. An item without a table row keeps the icon that
// the cell had before.
void UIThanksGivingEventPanelDrawSlot::SetUI(int64_t itemId, Decimal count, bool drawn) {
    if (const ItemInfoData* item = TableManager::ItemInfoTable().GetValue(itemId)) {
        ResourceManager::SetSprite(IconImage, ResourceType::ATLAS_PUBLIC, item->ResName);
    }
    NameText->SetText(Format(SLOT_NAME_FORMAT, CommonUI::GetItemName(itemId), CommonUI::GetCostText(count)));
    CheckObj->SetActive(drawn);
    SelectObj->SetActive(false);
    // Stops the mark's tween and puts it at its end value, 1, so an already drawn cell shows a
    // finished mark; ShowCheckFx is what plays it.
    CheckTween->Init(TweenBase::State::STOP);
    CheckTween->OnUpdateTween(1);
}

void UIThanksGivingEventPanelDrawSlot::SetSelectObj(bool selected) {
    SelectObj->SetActive(selected);
}

void UIThanksGivingEventPanelDrawSlot::ShowCheckFx() {
    SelectObj->SetActive(true);
    CheckTween->Ready();
    CheckTween->StartTween();
}

void UIThanksGivingEventPanelDrawSlot::ShowRectFx(CustomColorType color) {
    CommonUI::FlashOnce(CommonUI::GetCustomColor(color), GetNode());
}

// The board

void UIThanksGivingEventPanel_Draw::Bind(Bindings& b) {
    b("TitleText", TitleText);
    b("ExpireTimeText", ExpireTimeText);
    b("SlotList", SlotList);
    b("RootGridFx", RootGridFx);
    b("GachaCostImage", GachaCostImage);
    b("GachaCostText", GachaCostText);
    b("Gacha10CostImage", Gacha10CostImage);
    b("Gacha10CostText", Gacha10CostText);
    b("AutoGachaCheckObj", AutoGachaCheckObj);
    b("GachaBtn", GachaBtn);
    b("Gacha10Btn", Gacha10Btn);
    b("StopBtn", StopBtn);
    b("RemainCountText", RemainCountText);
    b("chanceInfoBtn", chanceInfoBtn);
    b("AnimType", AnimType);
    b.Handler("OnGachaBtnClick", &UIThanksGivingEventPanel_Draw::OnGachaBtnClick);
    b.Handler("OnGacha10BtnClick", &UIThanksGivingEventPanel_Draw::OnGacha10BtnClick);
    b.Handler("OnAutoModeBtnClick", &UIThanksGivingEventPanel_Draw::OnAutoModeBtnClick);
    b.Handler("OnClickStopGachaBtn", &UIThanksGivingEventPanel_Draw::OnClickStopGachaBtn);
}

void UIThanksGivingEventPanel_Draw::OnStart() {
    chanceInfoBtn->SetOnClick(this, &UIThanksGivingEventPanel_Draw::OnChanceInfoBtnClick);
    GachaBtn->SetBtnText(Localization::Dev(DRAW_ONCE_TEXT));
    Gacha10Btn->SetBtnText(Localization::Dev(DRAW_TEN_TEXT));
}

void UIThanksGivingEventPanel_Draw::OnChanceInfoBtnClick() {
    if (const std::optional<std::string> page = ChancePage()) {
        Common::ShowWebView(*page);
    }
}

void UIThanksGivingEventPanel_Draw::SetUI() {
    RefreshUI(true);
}

// Also called in the middle of a run, after a draw or a reset. The draw buttons stay hidden then,
// because UpdateGachaBtnUI goes by isPlayingGacha.
void UIThanksGivingEventPanel_Draw::RefreshUI(bool updateSlots) {
    TitleText->SetText(Localization::Dev(GameVariables::RoutineEventDrawTitleLmk()));
    RemainCountText->SetText("");
    // A draw without published chances offers none.
    chanceInfoBtn->SetActive(ChancePage().has_value());
    if (updateSlots) {
        UpdateSlotUI();
    }
    // Restarted so that repeated refreshes keep a single countdown.
    RestartRoutine(timerRoutine, TimerRoutine());
    const int64_t costId = GameVariables::ThanksgivingDrawEventCostId();
    CommonUI::SetCostImage(GachaCostImage, costId);
    CommonUI::SetCostImage(Gacha10CostImage, costId);
    GachaCostText->SetText(CommonUI::GetCostText(PriceOf(1)));
    Gacha10CostText->SetText(CommonUI::GetCostText(PriceOf(TEN_DRAWS)));
    UpdateGachaBtnUI();
    AutoGachaCheckObj->SetActive(isAutoGachaMode);
}

void UIThanksGivingEventPanel_Draw::UpdateSlotUI() {
    const std::vector<const DrawEventInfoData*>* rows = BoardRows();
    const size_t rowCount = rows ? rows->size() : 0;
    for (size_t index = 0; index < SlotList.size(); ++index) {
        if (index >= rowCount) {
            SlotList[index]->GetNode().SetActive(false);
            return;
        }
        const DrawEventInfoData& row = *(*rows)[index];
        SlotList[index]->GetNode().SetActive(true);
        SlotList[index]->SetUI(row.ItemId, Decimal(row.ItemCount),
                               Draws().HasDrawEventResult(static_cast<int>(index)));
    }
}

// Swaps the two draw buttons for the stop button during a run and back after it. WillDraw is asked
// when no run is on, so the buttons follow the purse and the event as the run left them.
void UIThanksGivingEventPanel_Draw::UpdateGachaBtnUI() {
    GachaBtn->GetNode().SetActive(!isPlayingGacha);
    Gacha10Btn->GetNode().SetActive(!isPlayingGacha);
    StopBtn->GetNode().SetActive(isPlayingGacha);
    StopBtn->DoClick(isPlayingGacha);
    if (isPlayingGacha) {
        GachaBtn->DoClick(false);
        Gacha10Btn->DoClick(false);
        return;
    }
    GachaBtn->DoClick(WillDraw(1));
    Gacha10Btn->DoClick(WillDraw(TEN_DRAWS));
}

void UIThanksGivingEventPanel_Draw::OnAutoModeBtnClick() {
    isAutoGachaMode = !isAutoGachaMode;
    AutoGachaCheckObj->SetActive(isAutoGachaMode);
}

// Stopping means leaving automatic mode. The draw under way still plays to its end; GachaRoutine
// then finds the flag off and does not go round again. In a run that is not automatic, a tap here
// changes nothing.
void UIThanksGivingEventPanel_Draw::OnClickStopGachaBtn() {
    if (isAutoGachaMode) {
        OnAutoModeBtnClick();
    }
}

void UIThanksGivingEventPanel_Draw::OnGachaBtnClick() {
    ProcessGachaBtnClick(1);
}

void UIThanksGivingEventPanel_Draw::OnGacha10BtnClick() {
    ProcessGachaBtnClick(TEN_DRAWS);
}

// The way in for both draw buttons. A tap during a run is turned away, since a second routine
// would share the cells, AnimTime and isPlayingGacha with the first.
void UIThanksGivingEventPanel_Draw::ProcessGachaBtnClick(int drawAmount) {
    if (isPlayingGacha) {
        UINoticeManager::ShowDefaultNotice(DRAWING_TEXT);
        return;
    }
    if (NeedToResetDraw()) {
        ResetDrawEvent();
    }
    StartRoutine(gachaRoutine, GachaRoutine(drawAmount));
}

bool UIThanksGivingEventPanel_Draw::NeedToResetDraw() const {
    return Draws().GetDrawEventRemainCount() < 1;
}

// The rules are reset before the redraw, because UpdateSlotUI asks them which cells are drawn; the
// other way round, the old marks would stay on the board.
void UIThanksGivingEventPanel_Draw::ResetDrawEvent() {
    Draws().ResetDrawEvent();
    RefreshUI(true);
    for (const Ref<UIThanksGivingEventPanelDrawSlot>& slot : SlotList) {
        slot->ShowRectFx(CustomColorType::WHITE);
    }
}

// Numbers of the cells not yet drawn, in rising order: a board of five with 1 and 3 drawn gives 0,
// 2 and 4. It counts table rows, not slots, so a number may lie past the end of SlotList; Reveal
// and ShowDrawn check for that.
std::vector<int> UIThanksGivingEventPanel_Draw::GetAvailableSlotIndexList() const {
    std::vector<int> cells;
    for (int index = 0; index < BoardSize(); ++index) {
        if (!Draws().HasDrawEventResult(index)) {
            cells.push_back(index);
        }
    }
    return cells;
}

void UIThanksGivingEventPanel_Draw::OnEnable() {
    // After a run that was cut short, the page still shows the stop button until this redraw. On a
    // plain show there is nothing to give back.
    if (wasCutShort) {
        wasCutShort = false;
        UpdateGachaBtnUI();
    }
}

// A draw routine ends with the page when a window hides the panel. Its prize was granted before the reveal,
// so only the buttons are left to give back; else the page would stay drawing and the panel closed to
// leaving.
void UIThanksGivingEventPanel_Draw::OnDisable() {
    wasCutShort = isPlayingGacha;
    isPlayingGacha = false;
}

// Ends a run and gives the draw buttons back. The flag is cleared first because UpdateGachaBtnUI
// reads it. GachaRoutine calls this from within itself, so stopping the routine comes last, once
// the rest is done. Automatic mode is left as it was.
void UIThanksGivingEventPanel_Draw::StopGacha() {
    isPlayingGacha = false;
    UpdateGachaBtnUI();
    if (resultGrid) {
        resultGrid->OfferNoMoreDraws();
    }
    gachaRoutine.Stop();
}

// The draw routine

Routine UIThanksGivingEventPanel_Draw::GachaRoutine(int drawAmount) {
    // Set once for the whole run, so switching automatic mode off midway does not change the pace
    // of the draw being shown.
    AnimTime = isAutoGachaMode ? AUTO_REVEAL_SECONDS : REVEAL_SECONDS;
    if (NeedToResetDraw()) {
        ResetDrawEvent();
        // Lets a frame pass with the fresh board on screen before a cell is drawn from it.
        co_await NextFrame();
    }
    bool goesOn = true;
    while (goesOn) {
        isPlayingGacha = true;
        UpdateSlotUI();
        UpdateGachaBtnUI();
        if (drawAmount == 1) {
            int cell = 0;
            SummonData prize;
            CanGachaDrawEventErrorType error{};
            // The rules choose the cell and the prize in this call; the reel afterwards just leads
            // up to a result that is already settled.
            if (!Draws().GachaDrawEvent(cell, prize, error, 1)) {
                OnDrawRefused(static_cast<int>(error));
                co_return;
            }
            // Sent before the reveal, so a page hidden during the animation does not hold back the
            // upload.
            UploadSave();
            if (GetAvailableSlotIndexList().empty()) {
                StopGacha();
                co_return;
            }
            // The rules already count the cell as drawn by now, so the shuffled part of the reel
            // does not land on it early.
            co_await Reveal(ReelFor(cell));
            ShowDrawn(cell, prize.Id, prize.Count);
            // Without automatic mode a single draw ends the run here. A prize with no item row
            // ends it even in automatic mode.
            if (!TableManager::ItemInfoTable().GetValue(prize.Id) || !isAutoGachaMode) {
                break;
            }
            if (NeedToResetDraw()) {
                ResetDrawEvent();
                co_await NextFrame();
            }
            continue;
        }
        CanGachaDrawEventErrorType error{};
        // Asks for all ten before the first is drawn, so a purse good for seven draws buys none of
        // them. The draws below are then made one at a time.
        if (!Draws().CanGachaDrawEvent(error, TEN_DRAWS)) {
            OnDrawRefused(static_cast<int>(error));
            co_return;
        }
        std::vector<DropItemData> prizes;
        for (int draw = 0; draw < TEN_DRAWS; ++draw) {
            int cell = 0;
            SummonData prize;
            if (!Draws().GachaDrawEvent(cell, prize, error, 1)) {
                Draws().ShowGachaDrawEventErrorNotice(error);
                StopGacha();
                co_return;
            }
            prizes.emplace_back(prize.Id, prize.Count, MailType::Normal, Decimal(0));
            ResetDrawEvent();
        }
        UploadSave();
        resultGrid = PushPanel<UIBulkGridResultPopup>();
        if (const Ref<UIBulkGridResultPopup> grid = resultGrid) {
            // The grid's delay scales with the run's pace: 1.0 × 0.055 = 0.055 by hand, 0.75 ×
            // 0.02 = 0.015 in a run begun in automatic mode.
            const float delay = AnimTime * (isAutoGachaMode ? AUTO_GRID_DELAY : GRID_DELAY);
            grid->SetItemUI(prizes, GameVariables::ThanksgivingEventName(), Localization::Dev(DRAW_TEN_TEXT),
                            delay, false, true);
            grid->SetTextConfirmBtn(Localization::Dev(isAutoGachaMode ? AUTO_CONFIRM_TEXT : CONFIRM_TEXT));
            // The grid covers the page's stop button, so an automatic run offers its own on it.
            grid->SetActiveStopAutoButton(isAutoGachaMode);
        }
        co_await WaitSeconds(AnimTime);
        RefreshUI(true);
        // Read after the wait, so leaving automatic mode while the grid is up ends the run with
        // these ten.
        goesOn = isAutoGachaMode;
    }
    StopGacha();
}

std::vector<int> UIThanksGivingEventPanel_Draw::ReelFor(int drawnCell) const {
    std::vector<int> undrawn = GetAvailableSlotIndexList();
    Shuffle(undrawn);
    // A board with fewer cells left than the reel's steps repeats them; one with none shows the prize alone.
    std::vector<int> reel(REEL_LENGTH, drawnCell);
    // With cells 5, 2 and 7 left in that order and 4 drawn, the reel reads 5, 2, 7, 5, 2, 7, 5, 2,
    // 4, 4.
    for (int step = 0; step < SHUFFLED_STEPS && !undrawn.empty(); ++step) {
        reel[step] = undrawn[step % undrawn.size()];
    }
    return reel;
}

Routine UIThanksGivingEventPanel_Draw::Reveal(std::vector<int> reel) {
    float timer = 0;
    int shown = -1;
    const float lastStep = static_cast<float>(REEL_LENGTH - 1);
    while (timer < AnimTime) {
        // Capped at AnimTime so that the last pass has a share of exactly 1 and ends on the reel's
        // last entry, even after one long frame. Unscaled time keeps the reel moving when the game
        // clock is slowed.
        timer = std::min(timer + Time::UnscaledDeltaTime(), AnimTime);
        // Maps the share of time passed to a step from 0 to 9. With EaseOutCubic, half the time
        // gives 9 × 0.875 = 7.875, so step 7. Step 8 comes at about 0.52 and step 9 only at the
        // very end; as the drawn cell fills both, the highlight rests on it for nearly half the
        // reveal.
        const float step = EasingCurve::GetValue(AnimType, 0, lastStep, timer / AnimTime);
        // The clamp matters for an easing that overshoots its ends, which would otherwise index
        // outside the reel.
        const int index = std::clamp(static_cast<int>(std::floor(step)), 0, REEL_LENGTH - 1);
        const int cell = reel[index];
        // The same cell on successive frames or steps is left alone, so it flashes once per visit.
        // A cell without a slot is passed over and the highlight stays where it was.
        if (cell != shown && cell < static_cast<int>(SlotList.size())) {
            if (shown >= 0) {
                SlotList[shown]->SetSelectObj(false);
            }
            SlotList[cell]->SetSelectObj(true);
            SlotList[cell]->ShowRectFx(CustomColorType::BLUE);
            shown = cell;
        }
        co_await NextFrame();
    }
}

// Marks the drawn cell, names the prize and redraws the page. A cell past the end of SlotList
// still gets its notice, while an item without a table row gets neither the notice nor the redraw.
void UIThanksGivingEventPanel_Draw::ShowDrawn(int cell, int64_t itemId, Decimal count) {
    CommonUI::FlashOnce(CommonUI::GetCustomColor(CustomColorType::WHITE), *RootGridFx);
    if (cell < static_cast<int>(SlotList.size())) {
        SlotList[cell]->SetUI(itemId, count, true);
        SlotList[cell]->ShowCheckFx();
    }
    if (!TableManager::ItemInfoTable().GetValue(itemId)) {
        return;
    }
    const std::string name =
        CommonUI::AddColorToString(GameVariables::HexColorString_BrightGreen, CommonUI::GetItemName(itemId));
    UINoticeManager::ShowItemNotice(itemId, count,
                                    Localization::Dev(DRAWN_TEXT, name, CommonUI::GetCostText(count)));
    RefreshUI(true);
}

// Ends the run after telling the player why, and offers the shop when the currency is short. The
// error comes as an int because the header does not declare its enum. Automatic mode stays on, so
// the next tap starts an automatic run again.
void UIThanksGivingEventPanel_Draw::OnDrawRefused(int error) {
    const auto refusal = static_cast<CanGachaDrawEventErrorType>(error);
    Draws().ShowGachaDrawEventErrorNotice(refusal);
    if (refusal == CanGachaDrawEventErrorType::NOT_ENOUGH_COST) {
        OnNotEnoughCost();
    }
    StopGacha();
}

void UIThanksGivingEventPanel_Draw::OnNotEnoughCost() {
    const int64_t costId = GameVariables::ThanksgivingDrawEventCostId();
    if (!TableManager::ItemInfoTable().GetValue(costId)) {
        return;
    }
    const std::string name = CommonUI::GetItemName(costId);
    // The click handler captures nothing and looks the panel up when it is tapped, since the popup
    // may outlast this page; with no panel found, it does nothing.
    UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(GO_TO_SHOP_TEXT, name, name), BtnType::TWO_BTN, {.onLeftClick = [] {
            if (const Ref<UIThanksGivingEventPanel> panel = UIManagedPanel::Get<UIThanksGivingEventPanel>()) {
                panel->OnTabBtnClick(static_cast<int>(UIThanksGivingEventPanel::TabType::SHOP));
            }
        }});
}

// Counts down once a second of real time and ends itself when the event is over; a later RefreshUI
// starts it again. Should the event end during a run, the draw buttons stay hidden until StopGacha
// redraws them.
Routine UIThanksGivingEventPanel_Draw::TimerRoutine() {
    while (true) {
        const int64_t left =
            UIThanksGivingEventPanel::TicksLeftUntil(GameVariables::ThanksgivingEventEndTimeTick());
        if (left < 1) {
            ExpireTimeText->SetText(Localization::Dev(EVENT_OVER_TEXT));
            // The draws close with the event, so the buttons go off with the countdown.
            UpdateGachaBtnUI();
            co_return;
        }
        ExpireTimeText->SetText(Localization::Dev(EVENT_ENDS_TEXT, CommonUI::GetRemainTimeText(left)));
        co_await WaitSecondsRealtime(TIMER_SECONDS);
    }
}

}  // namespace ember
