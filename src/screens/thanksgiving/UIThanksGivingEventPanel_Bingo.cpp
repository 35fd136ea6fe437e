/*
 * Draws the festival's bingo board and handles its two buttons, one that marks numbers and one
 * that resets the board. The marks and the board's level are held by `BingoEventRules`; this page
 * changes them through it, redraws everything with `RefreshUI`, and then plays the flashes and
 * notices. Board numbers start at 1 while slots and rows are indexed from 0, and the line rewards
 * follow the cells in the same numbering. A routine restarted by each `RefreshUI` writes the time
 * left and renews the buttons when the event ends.
 */
#include "screens/thanksgiving/UIThanksGivingEventPanel_Bingo.h"

#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/events/BingoEventRules.h"
#include "screens/thanksgiving/UIThanksGivingEventPanel.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/EventRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/types/ContentsLockType.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/DurationTexts.h"
#include "tables/wording/GradeColors.h"
#include "tables/wording/Icons.h"
#include "tables/wording/NameTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/notices/UINoticeManager.h"

namespace ember {
namespace {

constexpr TextId TITLE_TEXT{10498};
constexpr TextId MARKED_TEXT{9710};
constexpr TextId BOARD_RESET_TEXT{10365};
constexpr TextId RESET_REFUSED_TEXT{10063};
constexpr TextId EVENT_ENDS_TEXT{9495};
constexpr TextId EVENT_OVER_TEXT{9470};
constexpr const char* MARK_EFFECT = "UI_Fx_Universal";
constexpr const char* OPEN_LINE_COLOR = "#0E283FFF";
constexpr double TIMER_SECONDS = 1;
/// Numbers below it are cells, the others lines.
constexpr int FIRST_LINE = 17;
// The two grades serve as colours here: one for the cells' rewards, the other for the lines'
// rewards and for the arrows of finished lines.
constexpr int CELL_GRADE = 1;
constexpr int LINE_GRADE = 5;

UserInfoManager& Player() {
    return UserInfoManager::Instance();
}

BingoEventRules& Bingo() {
    return Player().BingoEvent();
}

// The rows are those of the current level, read anew on each call, and null when the level has
// none. Their order matters: the row at index 0 is taken as number 1.
const std::vector<const DrawEventInfoData*>* BoardRows() {
    return TableManager::CachedDrawEventInfoTable().GetValue(Bingo().GetBingoEventLevel());
}

bool IsLocked() {
    return Player().Contents().IsLockedContents(ContentsLockType::THANKS_GIVING_EVENT, true);
}

std::string Bright(std::string_view text) {
    return CommonUI::AddColorToString(GameVariables::HexColorString_BrightGreen, text);
}

}  // namespace

REGISTER_COMPONENT(UIThanksGivingEventPanel_BingoSlot);
REGISTER_COMPONENT(UIThanksGivingEventPanel_Bingo);

// One number

void UIThanksGivingEventPanel_BingoSlot::Bind(Bindings& b) {
    b("GradeImage", GradeImage);
    b("ItemImage", ItemImage);
    b("ItemCountText", ItemCountText);
    b("LockObj", LockObj);
}

// Goes from the row to its item; if either is missing, the slot keeps what it showed before.
void UIThanksGivingEventPanel_BingoSlot::SetUI(int64_t rowId, bool locked) {
    const DrawEventInfoData* row = TableManager::DrawEventInfoTable().GetValue(rowId);
    const ItemInfoData* item = row ? TableManager::ItemInfoTable().GetValue(row->ItemId) : nullptr;
    if (!item) {
        return;
    }
    // Order 16 is still a cell and 17 is the first line, so the colour changes between them.
    CommonUI::SetGradeColor(GradeImage, row->Order < FIRST_LINE ? CELL_GRADE : LINE_GRADE);
    ResourceManager::SetSprite(ItemImage, ResourceType::ATLAS_PUBLIC, item->ResName);
    ItemCountText->SetText(CommonUI::GetCostText(Decimal(row->ItemCount)));
    LockObj->SetActive(locked);
}

// The flash takes its colour from the grade image, so `SetUI` has to have coloured the slot first.
void UIThanksGivingEventPanel_BingoSlot::ShowFx() {
    CommonUI::FlashOnce(MARK_EFFECT, GradeImage->GetColor(), GradeImage->GetNode());
}

// The board

void UIThanksGivingEventPanel_Bingo::Bind(Bindings& b) {
    b("TitleText", TitleText);
    b("RemainTimeText", RemainTimeText);
    b("SlotList", SlotList);
    b("ArrowImageList", ArrowImageList);
    b("AddBtn", AddBtn);
    b("CostImage", CostImage);
    b("CostText", CostText);
    b("ResetBtn", ResetBtn);
    b.Handler("OnAddBtnClick", &UIThanksGivingEventPanel_Bingo::OnAddBtnClick);
    b.Handler("OnBingoBtnClick", &UIThanksGivingEventPanel_Bingo::OnBingoBtnClick);
}

void UIThanksGivingEventPanel_Bingo::SetUI() {
    RefreshUI();
}

void UIThanksGivingEventPanel_Bingo::RefreshUI() {
    // A level without rows leaves the whole page as it was, including its title, buttons and
    // timer.
    const std::vector<const DrawEventInfoData*>* rows = BoardRows();
    if (!rows) {
        return;
    }
    TitleText->SetText(Localization::Dev(TITLE_TEXT, Bingo().GetBingoEventLevel()));
    RestartRoutine(timerRoutine, TimerRoutine());
    // Stops at the shorter of the two lists. Slot 0 stands for number 1 and slot 16 for number 17,
    // the first line; the cover is shown on numbers not marked yet.
    for (size_t index = 0; index < SlotList.size() && index < rows->size(); ++index) {
        const int number = static_cast<int>(index) + 1;
        SlotList[index]->SetUI((*rows)[index]->Id, !Bingo().HasBingEventNumber(number));
    }
    RefreshArrows();
    RefreshButtons();
}

void UIThanksGivingEventPanel_Bingo::RefreshArrows() {
    const Color openLine = Color::TryParse(OPEN_LINE_COLOR).value_or(Color{});
    for (size_t index = 0; index < ArrowImageList.size(); ++index) {
        // Arrow 0 belongs to number 17, arrow 3 to number 20. A finished line takes the grade's
        // colour, an open one the plain colour.
        if (Bingo().HasBingEventNumber(FIRST_LINE + static_cast<int>(index))) {
            CommonUI::SetGradeColor(ArrowImageList[index], LINE_GRADE);
        } else {
            ArrowImageList[index]->SetColor(openLine);
        }
    }
}

// Shows one button or the other: a board that is due for a reset offers just that. It is separate
// from `RefreshUI` so that the panel's redraw and the timer can renew the buttons without touching
// the slots.
void UIThanksGivingEventPanel_Bingo::RefreshButtons() {
    if (Bingo().NeedToResetBingoEvent()) {
        AddBtn->GetNode().SetActive(false);
        ResetBtn->GetNode().SetActive(true);
        ResetBtn->DoClick(true);
        return;
    }
    // Without the cost's item in the table, the method leaves both buttons as they stand, since
    // there is no price to show.
    if (!TableManager::ItemInfoTable().GetValue(GameVariables::ThanksGivingBingoEventCostId)) {
        return;
    }
    AddBtn->GetNode().SetActive(true);
    ResetBtn->GetNode().SetActive(false);
    CommonUI::SetCostImage(CostImage, GameVariables::ThanksGivingBingoEventCostId);
    CostText->SetText(CommonUI::GetCostText(BingoEventRules::GetBingoEventCostValue()));
    // The call needs somewhere to put its reason, but here just the answer counts; the reason is
    // shown when a tap is refused.
    CanAddBingoEventErrorType error{};
    AddBtn->DoClick(Bingo().CanAddBingoEventCount(error));
}

void UIThanksGivingEventPanel_Bingo::OnAddBtnClick() {
    if (IsLocked()) {
        return;
    }
    std::vector<int> addedNumbers;
    CanAddBingoEventErrorType error{};
    if (!Bingo().AddBingoEventCount(addedNumbers, error)) {
        Bingo().ShowAddBingoEventErrorNotice(error);
        return;
    }
    // The board is redrawn with the new marks before the flashes are played over it.
    RefreshUI();
    ShowMarked(addedNumbers);
}

void UIThanksGivingEventPanel_Bingo::ShowMarked(const std::vector<int>& addedNumbers) {
    const std::vector<const DrawEventInfoData*>* rows = BoardRows();
    for (const int number : addedNumbers) {
        // Number 5 becomes index 4. A number of 0 would wrap to a huge index, which both range
        // checks below turn away.
        const size_t index = static_cast<size_t>(number) - 1;
        if (index < SlotList.size()) {
            SlotList[index]->ShowFx();
        }
        // The flash and the notice are checked separately: a number without a row still flashes,
        // and one without a slot still gets its notice.
        if (!rows || index >= rows->size()) {
            continue;
        }
        const DrawEventInfoData& row = *(*rows)[index];
        const Decimal count(row.ItemCount);
        const std::string message = Localization::Dev(MARKED_TEXT, Bright(CommonUI::GetItemName(row.ItemId)),
                                                      Bright(CommonUI::GetCostText(count)));
        UINoticeManager::ShowItemNotice(row.ItemId, count, message);
    }
}

// This is the reset button's action. If the rules refuse, a notice says so and the board stays as
// it is.
void UIThanksGivingEventPanel_Bingo::OnBingoBtnClick() {
    if (IsLocked()) {
        return;
    }
    if (!Bingo().ResetBingoEventCount()) {
        UINoticeManager::ShowDefaultNotice(RESET_REFUSED_TEXT);
        return;
    }
    // The level and the rows are read again here, so whatever the reset changed is on the board
    // before every slot flashes.
    RefreshUI();
    for (const Ref<UIThanksGivingEventPanel_BingoSlot>& slot : SlotList) {
        slot->ShowFx();
    }
    UINoticeManager::ShowDefaultNotice(BOARD_RESET_TEXT);
}

Routine UIThanksGivingEventPanel_Bingo::TimerRoutine() {
    while (true) {
        const int64_t left =
            UIThanksGivingEventPanel::TicksLeftUntil(GameVariables::ThanksgivingEventExpireTimeTick());
        // The routine ends itself once the time is up. It renews the buttons alone because
        // `RefreshUI` would restart this same routine from within.
        if (left < 1) {
            RemainTimeText->SetText(Localization::Dev(EVENT_OVER_TEXT));
            // Marking closes with the shop, so the button goes off with the countdown.
            RefreshButtons();
            co_return;
        }
        RemainTimeText->SetText(Localization::Dev(EVENT_ENDS_TEXT, CommonUI::GetRemainTimeText(left)));
        co_await WaitSecondsRealtime(TIMER_SECONDS);
    }
}

}  // namespace ember
