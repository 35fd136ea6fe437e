/*
 * Shows one storage entry and runs the countdown to its expiry. SetTimeRoutineToEndTime stops the
 * row's earlier countdown, then starts a routine that rewrites the remaining time each second and
 * calls back after the end. The routine owns the time text while it runs, so a text set through
 * SetTextRemainTime lasts only until the next tick.
 */
#include "screens/shock_troop/ViewStorageItemSlot.h"

#include "core/texts/Localization.h"
#include "core/time/KoreanTime.h"
#include "core/time/TimeLeft.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "screens/items/UIItemSlot.h"
#include "tables/wording/DurationTexts.h"

namespace ember {
namespace {

constexpr float TICK_SECONDS = 1;

}  // namespace

REGISTER_COMPONENT(ViewStorageItemSlot);

void ViewStorageItemSlot::Bind(Bindings& b) {
    b("UIItemSlot", _uIItemSlot);
    b("_textName", _textName);
    b("_textRemainTime", _textRemainTime);
    b("ButtonDivision", _buttonDivision);
}

ViewStorageItemSlot& ViewStorageItemSlot::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

ViewStorageItemSlot& ViewStorageItemSlot::SetTextName(const std::string& text) {
    _textName->SetText(text);
    return *this;
}

ViewStorageItemSlot& ViewStorageItemSlot::SetTextRemainTime(const std::string& text) {
    _textRemainTime->SetText(text);
    return *this;
}

ViewStorageItemSlot& ViewStorageItemSlot::SetOnClickDivision(std::function<void()> action) {
    _buttonDivision->ReplaceOnClick(this, std::move(action));
    return *this;
}

ViewStorageItemSlot& ViewStorageItemSlot::SetTimeRoutineToEndTime(const std::string& expiredTime,
                                                                  TextId timeFormLmk,
                                                                  std::function<void()> callback) {
    // Replaced before the early return below, so the callback of the entry shown before is dropped
    // even when no countdown starts.
    _callback = std::move(callback);
    // A recycled row may still count down the entry that it showed before.
    _corUpdateTime.StopAndClear();
    // The expiry comes in UTC and the server clock is read in KST, so both must be in one zone to
    // be compared: 03:00 UTC becomes 12:00 KST. Unconverted, entries would end nine hours early.
    const DateTime end = GameExtensions::ConvertUtcToKST(GameExtensions::ToDateTime(expiredTime));
    if (!GetNode().ActiveInHierarchy() || TimeManager::ServerTimeKstNow() >= end) {
        _textRemainTime->SetText("");
        return *this;
    }
    StartRoutine(_corUpdateTime, IeUpdateLimitTimeText(end, timeFormLmk));
    return *this;
}

Routine ViewStorageItemSlot::IeUpdateLimitTimeText(DateTime end, TextId timeFormLmk) {
    // With 2.4 seconds left the text is written at 2.4 and 1.4; at about 0.4 the loop ends and the
    // rest is waited out below.
    while (GameExtensions::GetLeftTimeSpan(end) >= TimeSpan::FromSeconds(1)) {
        _textRemainTime->SetText(Localization::Dev(
            timeFormLmk, CommonUI::GetRemainTimeText(end - TimeManager::ServerTimeKstNow())));
        co_await WaitSeconds(TICK_SECONDS);
    }
    _textRemainTime->SetText("");
    // The server keeps an entry until it has expired: asked before, it would list the entry again.
    for (TimeSpan left = GameExtensions::GetLeftTimeSpan(end); left > TimeSpan::Zero();
         left = GameExtensions::GetLeftTimeSpan(end)) {
        // The time left is measured again after the wait, so waking slightly early leads to
        // another short wait.
        co_await WaitSeconds(left.TotalSeconds());
    }
    if (_callback) {
        _callback();
    }
}

}  // namespace ember
