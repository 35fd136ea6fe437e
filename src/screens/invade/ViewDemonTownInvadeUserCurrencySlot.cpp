/*
 * Shows one currency of another player's town and counts down the time left of an invasion. The
 * setters pass values straight to the bound widgets, while SetTimeRoutineToEndTime stores an
 * action and starts the UpdateTime routine. That routine redraws the time text once a second, then
 * hides it and runs the stored action.
 */
#include "screens/invade/ViewDemonTownInvadeUserCurrencySlot.h"

#include "core/scene/Routines.h"
#include "core/time/TimeLeft.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "screens/items/UIItemSlot.h"
#include "tables/wording/DurationTexts.h"
#include "ui/controls/UIButton.h"

namespace ember {

REGISTER_COMPONENT(ViewDemonTownInvadeUserCurrencySlot);

namespace {

constexpr float TICK_SECONDS = 1;
// Below one whole second the countdown counts as over, so the text does not stay at zero for a
// last tick.
constexpr double LAST_SECOND = 1;

}  // namespace

void ViewDemonTownInvadeUserCurrencySlot::Bind(Bindings& b) {
    Component::Bind(b);
    b("_textName", _textName);
    b("_textAmount", _textAmount);
    b("_textPercent", _textPercent);
    b("_goLock", _goLock);
    b("_textInvadeTime", _textInvadeTime);
    b("_goThiefIcon", _goThiefIcon);
    b("_textLockDesc", _textLockDesc);
    b("UIItemSlot", UIItemSlot_);
    b("ImageGauge", ImageGauge_);
    b("UIButtonInvade", UIButtonInvade);
    b("UIButtonHelp", UIButtonHelp);
}

ViewDemonTownInvadeUserCurrencySlot& ViewDemonTownInvadeUserCurrencySlot::SetTextLockDesc(
    std::string_view text) {
    _textLockDesc->SetText(text);
    return *this;
}

ViewDemonTownInvadeUserCurrencySlot& ViewDemonTownInvadeUserCurrencySlot::SetTextAmount(
    std::string_view text) {
    _textAmount->SetText(text);
    return *this;
}

ViewDemonTownInvadeUserCurrencySlot& ViewDemonTownInvadeUserCurrencySlot::SetTextName(std::string_view text) {
    _textName->SetText(text);
    return *this;
}

ViewDemonTownInvadeUserCurrencySlot& ViewDemonTownInvadeUserCurrencySlot::SetTextPercent(
    std::string_view text) {
    _textPercent->SetText(text);
    return *this;
}

ViewDemonTownInvadeUserCurrencySlot& ViewDemonTownInvadeUserCurrencySlot::SetActiveLock(bool active) {
    _goLock->SetActive(active);
    return *this;
}

ViewDemonTownInvadeUserCurrencySlot& ViewDemonTownInvadeUserCurrencySlot::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

ViewDemonTownInvadeUserCurrencySlot& ViewDemonTownInvadeUserCurrencySlot::SetActiveInvadeTimeText(
    bool active) {
    _textInvadeTime->SetActive(active);
    return *this;
}

ViewDemonTownInvadeUserCurrencySlot& ViewDemonTownInvadeUserCurrencySlot::SetActiveThiefIcon(bool active) {
    _goThiefIcon->SetActive(active);
    return *this;
}

void ViewDemonTownInvadeUserCurrencySlot::SetTimeRoutineToEndTime(const std::string& endTime,
                                                                  std::function<void()> callback) {
    // The time text starts hidden and UpdateTime shows it again, so a row whose countdown does not
    // start shows no time.
    SetActiveInvadeTimeText(false);
    _callback = std::move(callback);
    // The text is in UTC but the server clock below is read in Korean time, so the end is
    // converted before the two are compared.
    const DateTime end = GameExtensions::KstOfUtcTextOrNow(endTime);
    // A hidden row or an end already reached starts no routine, and the action is then stored but
    // not run.
    if (ActiveInHierarchy() && TimeManager::ServerTimeKstNow() < end) {
        Common::StopAndStartCoroutine(*this, _corUpdateTime, UpdateTime(end));
    }
}

Routine ViewDemonTownInvadeUserCurrencySlot::UpdateTime(DateTime endTime) {
    SetActiveInvadeTimeText(true);
    while (true) {
        const TimeSpan left = GameExtensions::GetLeftTimeSpan(endTime);
        // With 1.4 seconds left the text is drawn once more; a tick later 0.4 is left, which is
        // below the limit, and the loop ends.
        if (left.TotalSeconds() < LAST_SECOND) {
            break;
        }
        _textInvadeTime->SetText(CommonUI::TimeToStringMMSS(left));
        co_await KvUtill::GetWaitForSeconds(TICK_SECONDS);
    }
    _textInvadeTime->SetText("");
    // The action may redraw this row and start a new countdown in this slot: run it last but for the hiding.
    const std::function<void()> callback = _callback;
    // Emptied before the action runs, because a countdown started by the action is kept in this
    // same slot and clearing afterwards would drop it. The local copy of the action stays valid
    // even if a new one is stored meanwhile.
    _corUpdateTime.Clear();
    SetActiveInvadeTimeText(false);
    if (callback) {
        callback();
    }
}

}  // namespace ember
