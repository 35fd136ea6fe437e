/*
 * Lets the player choose how many of one item to spend against a remaining amount, and passes the
 * count to a callback once a question is confirmed. A shared base holds the count, its limit and
 * the clock, while the two popups at the end supply the item, the texts and the question. Opening
 * goes through Fill, and CountDownTo may only follow it, because Fill drops any earlier end time.
 * Typing, the step buttons, redraws and clock ticks all end in RefreshUI, which keeps the count
 * within its limit. A use runs from OnClickUse through Confirm to HandToCaller.
 */
#include "screens/demon_town/UIUseTimeItemPopup.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/base/Parse.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextInput.h"
#include "player/UserInfoManager.h"
#include "player/models/currency/Currency.h"
#include "player/rules/items/ItemRules.h"
#include "screens/demon_town/BuildingRowViews.h"
#include "screens/hud/PopupStatusBar.h"
#include "screens/items/UIItemSlot.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/wording/DurationTexts.h"
#include "tables/wording/LackOfResource.h"
#include "tables/wording/NameTexts.h"
#include "ui/controls/FigureField.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {

REGISTER_COMPONENT(UIUseTimeItemPopup);
REGISTER_COMPONENT(UIUseSpeedUpTicketPopup);

namespace {

constexpr TextId TITLE_TEXT{22048};
constexpr TextId USE_CONFIRM_TEXT{22050};
constexpr TextId SPEED_UP_TIME_TEXT{21058};
constexpr TextId SPEED_UP_MAX_TIME_TEXT{21059};
constexpr TextId SPEED_UP_CONFIRM_TEXT{21060};
constexpr TextId ALREADY_FINISHED_TEXT{21062};
// The clock is polled four times a second, so a new whole second shows about a quarter of a second
// late at most.
constexpr double COUNT_DOWN_SECONDS = 0.25;

bool InItemTable(int itemId) {
    return TableManager::ItemInfoTable().TryGetValue(itemId) != nullptr;
}

Decimal Held(int itemId) {
    return UserInfoManager::Instance().Items().GetItemCount(itemId);
}

/// A use names its count as an int: a larger heap offers the most that one use takes.
int HeldCount(int itemId) {
    // The cap is applied while the value is still a Decimal, so the conversion cannot overflow:
    // 3,000,000,000 held becomes 2,147,483,647.
    return std::min(Held(itemId), Decimal(std::numeric_limits<int>::max())).ToInt();
}

std::string Hms(double seconds) {
    return CommonUI::TimeToStringHHMMSS(TimeSpan::FromSeconds(seconds));
}

}  // namespace

// The subclasses name their two time texts differently; the other names and the handlers are
// shared, so both layouts must use them as written here.
void TimeItemCountPopup::BindCount(Bindings& b, std::string_view timeName, std::string_view maxTimeName) {
    UIManagedPanel::Bind(b);
    b(timeName, timeText);
    b(maxTimeName, maxTimeText);
    b("_uIItemSlot", _uIItemSlot);
    b("_textCount", _textCount);
    b("_inputFieldCount", _inputFieldCount);
    b.Handler("RefreshUI", &TimeItemCountPopup::RefreshUI);
    b.Handler("TryMinus", &TimeItemCountPopup::TryMinus);
    b.Handler("TryPlus", &TimeItemCountPopup::TryPlus);
    b.Handler("TryMin", &TimeItemCountPopup::TryMin);
    b.Handler("TryMax", &TimeItemCountPopup::TryMax);
    b.Handler("OnClickUse", &TimeItemCountPopup::OnClickUse);
}

void TimeItemCountPopup::Fill(int itemId, int maxSeconds, TextId timeText_, TextId maxTimeText_,
                              OnUse callback) {
    _itemId = itemId;
    _maxSeconds = maxSeconds;
    _timeLocalizeKey = timeText_;
    _maxTimeLocalizeKey = maxTimeText_;
    _callback = std::move(callback);
    // The same popup can be filled again, and an end time or countdown left from the last opening
    // would overwrite the new maxSeconds.
    _endsAt.reset();
    countDown.StopAndClear();
    // The push comes before the status bar, which ShowStatusBar skips while the panel is inactive.
    PushPanel(*this);
    _uIItemSlot->SetUI(itemId, Held(itemId), OpenSlotItemInfo);
    ShowStatusBar();
    RefreshUI("1");
}

void TimeItemCountPopup::ShowStatusBar() const {
    if (ActiveInHierarchy()) {
        PopupStatusBar::Show(*this, {_itemId});
    }
}

void TimeItemCountPopup::OnMaximize() {
    ShowStatusBar();
}

void TimeItemCountPopup::Redraw() {
    if (_itemId == 0) {
        return;  // never filled
    }
    _uIItemSlot->SetUI(_itemId, Held(_itemId), OpenSlotItemInfo);
    RefreshUI(std::to_string(_currentCount));
}

void TimeItemCountPopup::OnClose() {
    PopupStatusBar::Hide(*this);
}

void TimeItemCountPopup::CountDownTo(DateTime end, TextId endedText) {
    _endsAt = end;
    _endedText = endedText;
    // Taken from the clock before the refresh, so the first limit drawn is already right. An end
    // that has passed gives 0, and the countdown goes straight to its notice and closes.
    _maxSeconds = SecondsLeft();
    RefreshUI(std::to_string(_currentCount));
    RestartRoutine(countDown, CountDown());
}

int TimeItemCountPopup::SecondsLeft() const {
    if (!_endsAt) {
        return _maxSeconds;
    }
    const double left = (*_endsAt - TimeManager::ServerTimeKstNow()).TotalSeconds();
    // Rounding up keeps the result at 1 or more until the end is reached: with 0.3 seconds left it
    // is 1, so CountDown does not finish early.
    return left > 0 ? static_cast<int>(std::ceil(left)) : 0;
}

Routine TimeItemCountPopup::CountDown() {
    while (SecondsLeft() > 0) {
        co_await WaitSecondsRealtime(COUNT_DOWN_SECONDS);
        // Redraws only when the whole second changes. The limit can drop with it: at 300 seconds
        // an item and enough held, going from 601 to 600 seconds lowers it from 3 to 2, and a
        // count of 3 follows.
        if (const int left = SecondsLeft(); left != _maxSeconds) {
            _maxSeconds = left;
            RefreshUI(std::to_string(_currentCount));
        }
    }
    // What it was to cut has ended under it: a use now would be refused.
    UINoticeManager::ShowDefaultNotice(_endedText);
    CloseWithAbove();
}

double TimeItemCountPopup::AmountPerItem() const {
    const Player::CurrencyCache* currency = Player::Currency::GetCurrencyCache(_itemId);
    if (!currency) {
        return 0;
    }
    // An item without parameters is worth whatever remains now, so one is enough however far the
    // countdown has run.
    if (currency->ObtainParams().empty()) {
        return _maxSeconds;
    }
    return currency->ObtainParams().front();
}

int TimeItemCountPopup::GetMaxCount() const {
    const double perItem = AmountPerItem();
    // With 1000 seconds left and 300 an item, 3.33 rounds up to 4; holding 2 limits that to 2. An
    // item worth 0 skips the division.
    const double needed = perItem > 0 ? std::ceil(static_cast<double>(_maxSeconds) / perItem) : 0;
    const int count = std::min(static_cast<int>(needed), HeldCount(_itemId));
    // The floor of 1 also keeps the clamp in RefreshUI valid, since its upper bound must not fall
    // below its lower one.
    return std::max(count, 1);
}

void TimeItemCountPopup::RefreshUI(const std::string& text) {
    // Empty or unparsable text counts as 0, which the clamp turns into 1.
    const int typed = text.empty() ? 0 : TryParseInt(text).value_or(0);
    _currentCount = std::clamp(typed, 1, GetMaxCount());
    ShowFigureIn(*_inputFieldCount, _currentCount);
    // This is the full worth of the chosen items and may exceed what remains: 4 items of 300 show
    // 1200 seconds against 1000.
    timeText->SetText(Localization::Dev(_timeLocalizeKey, Hms(AmountPerItem() * _currentCount)));
    maxTimeText->SetText(Localization::Dev(_maxTimeLocalizeKey, Hms(_maxSeconds)));
}

void TimeItemCountPopup::SetCount(int count) {
    _inputFieldCount->SetText(std::to_string(count));
    RefreshUI(std::to_string(count));
}

void TimeItemCountPopup::TryMinus() {
    if (_currentCount > 1) {
        SetCount(_currentCount - 1);
    }
}

void TimeItemCountPopup::TryPlus() {
    if (_currentCount < GetMaxCount()) {
        SetCount(_currentCount + 1);
    }
}

void TimeItemCountPopup::TryMin() {
    SetCount(1);
}

void TimeItemCountPopup::TryMax() {
    SetCount(GetMaxCount());
}

void TimeItemCountPopup::OnClickUse() {
    // A count still being typed gives up the keyboard first, so that the field shows what is used.
    _inputFieldCount->Blur();
    // The count is at least 1 even with none held, so an empty stock is caught here.
    if (!UserInfoManager::Instance().Items().CheckItemEnough(_itemId, _currentCount)) {
        CommonUI::ShowLackOfResourceNotice(_itemId);
        return;
    }
    Confirm();
}

void TimeItemCountPopup::HandToCaller() {
    // The copy keeps the function alive if _callback is replaced during the call. The count is
    // read after the confirmation, so it includes any lowering made while the question was up.
    const OnUse callback = _callback;
    const int count = _currentCount;
    if (callback) {
        callback(count);
    }
    PopPanel();
}

void UIUseTimeItemPopup::Bind(Bindings& b) {
    BindCount(b, "_textTime", "_textMaxTime");
    b("_textTitle", _textTitle);
}

void UIUseTimeItemPopup::Open(int itemId, int maxSeconds, TextId timeLocalizeKey, TextId maxTimeLocalizeKey,
                              OnUse callback) {
    if (InItemTable(itemId)) {
        _textTitle->SetText(Localization::Dev(TITLE_TEXT, CommonUI::GetItemName(itemId)));
    }
    Fill(itemId, maxSeconds, timeLocalizeKey, maxTimeLocalizeKey, std::move(callback));
}

void UIUseTimeItemPopup::OpenUntil(int itemId, DateTime end, TextId timeLocalizeKey,
                                   TextId maxTimeLocalizeKey, TextId endedText, OnUse callback) {
    // The countdown reads the amount left from the clock.
    Open(itemId, 0, timeLocalizeKey, maxTimeLocalizeKey, std::move(callback));
    CountDownTo(end, endedText);
}

void UIUseTimeItemPopup::Confirm() {
    // Without a table row there is no name to ask with, so the callback is not called and the
    // popup stays open.
    if (!InItemTable(ItemId())) {
        return;
    }
    UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(USE_CONFIRM_TEXT, CommonUI::GetItemName(ItemId())), BtnType::TWO_BTN,
        {.onLeftClick = [this] { HandToCaller(); }});
}

void UIUseSpeedUpTicketPopup::Bind(Bindings& b) {
    BindCount(b, "_textSpeedUpTime", "_textMaxSpeedUpTime");
}

void UIUseSpeedUpTicketPopup::Open(int maxSpeedUpSeconds, OnUse callback) {
    // Read before Fill, so time spent opening does not push the end back: 600 seconds from
    // 12:00:00 end at 12:10:00.
    const DateTime opened = TimeManager::ServerTimeKstNow();
    Fill(GameVariables::SpeedUpTicketItemId, maxSpeedUpSeconds, SPEED_UP_TIME_TEXT, SPEED_UP_MAX_TIME_TEXT,
         std::move(callback));
    CountDownTo(opened + TimeSpan::FromSeconds(maxSpeedUpSeconds), ALREADY_FINISHED_TEXT);
}

void UIUseSpeedUpTicketPopup::Confirm() {
    UIConfirmPopupManager::CreateConfirmPopup(Localization::Dev(SPEED_UP_CONFIRM_TEXT), BtnType::TWO_BTN,
                                              {.onLeftClick = [this] { HandToCaller(); }});
}

}  // namespace ember
