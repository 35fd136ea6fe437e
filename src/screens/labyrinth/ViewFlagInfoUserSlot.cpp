/*
 * Shows one row with two opponents and runs its countdowns. Plain setters write a text or toggle a
 * node and return the slot for chaining. The time routine setters each pair a countdown with its
 * text and pass it to Start, which drops the previous run and launches Run; that rewrites the text
 * until the end time, blanks it and calls the callback. Each countdown keeps its own routine,
 * format and callback, so restarting one leaves the others running.
 */
#include "screens/labyrinth/ViewFlagInfoUserSlot.h"

#include "core/texts/Localization.h"
#include "core/time/KoreanTime.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "screens/profiles/ViewProfileSlot.h"
#include "tables/wording/DurationTexts.h"

namespace ember {
namespace {

constexpr double STEP_SECONDS = 1;

// The server's clock in Korean time; the end times are converted to the same zone before they are
// compared with it.
DateTime Now() {
    return TimeManager::ServerTimeKstNow();
}

/// An empty time is now, so it starts no countdown.
DateTime KstOf(const std::string& time) {
    // The strings are read as UTC, nine hours behind Korean time: 03:00 becomes 12:00.
    return time.empty() ? Now() : GameExtensions::ConvertUtcToKST(GameExtensions::ToDateTime(time));
}

std::string MinutesAndSeconds(TimeSpan left) {
    return CommonUI::TimeToStringMMSS(left);
}

void Show(const Ref<Node>& node, bool flag) {
    node->SetActive(flag);
}

}  // namespace

REGISTER_COMPONENT(ViewFlagInfoUserSlot);

void ViewFlagInfoUserSlot::Bind(Bindings& b) {
    b("_textNumber", _textNumber);
    b("_textName", _textName);
    b("_textStage", _textStage);
    b("_textRightName", _textRightName);
    b("_textRightStage", _textRightStage);
    b("_textDebuffCount", _textDebuffCount);
    b("_textRightDebuffCount", _textRightDebuffCount);
    b("_textHP", _textHP);
    b("_textDefbuffRemainTime", _textDefbuffRemainTime);
    b("_textRightDefbuffRemainTime", _textRightDefbuffRemainTime);
    b("_textRestRemainTime", _textRestRemainTime);
    b("_goDebuffCount", _goDebuffCount);
    b("_goRightDebuffCount", _goRightDebuffCount);
    b("_goVSImage", _goVSImage);
    b("_goRestText", _goRestText);
    b("_goRestNumberBack", _goRestNumberBack);
    b("_goOffNumberBack", _goOffNumberBack);
    b("_goOffBack", _goOffBack);
    b("_goProfileBlcok", _goProfileBlcok);
    b("_goSkulIcon", _goSkulIcon);
    b("_goState", _goState);
    b("ViewProfileSlot", viewProfileSlot);
    b("RightViewProfileSlot", rightViewProfileSlot);
    b("SliderHP", sliderHP);
}

ViewFlagInfoUserSlot& ViewFlagInfoUserSlot::SetNumberText(const std::string& text) {
    _textNumber->SetText(text);
    return *this;
}

ViewFlagInfoUserSlot& ViewFlagInfoUserSlot::SetNameText(const std::string& text) {
    _textName->SetText(text);
    return *this;
}

ViewFlagInfoUserSlot& ViewFlagInfoUserSlot::SetStageText(const std::string& text) {
    _textStage->SetText(text);
    return *this;
}

ViewFlagInfoUserSlot& ViewFlagInfoUserSlot::SetRightNameText(const std::string& text) {
    _textRightName->SetText(text);
    return *this;
}

ViewFlagInfoUserSlot& ViewFlagInfoUserSlot::SetRightStageText(const std::string& text) {
    _textRightStage->SetText(text);
    return *this;
}

ViewFlagInfoUserSlot& ViewFlagInfoUserSlot::SetDebuffCountText(const std::string& text) {
    _textDebuffCount->SetText(text);
    return *this;
}

ViewFlagInfoUserSlot& ViewFlagInfoUserSlot::SetRightDebuffCountText(const std::string& text) {
    _textRightDebuffCount->SetText(text);
    return *this;
}

// Writes the same text as SetTimeRoutineToEndTime, so a countdown still running there replaces
// these words at its next step.
ViewFlagInfoUserSlot& ViewFlagInfoUserSlot::SetHPText(const std::string& text) {
    _textHP->SetText(text);
    return *this;
}

// The countdown setters start nothing while the row is inactive in the hierarchy, so the row has
// to be activated before they are called.
ViewFlagInfoUserSlot& ViewFlagInfoUserSlot::SetActive(bool flag) {
    GetNode().SetActive(flag);
    return *this;
}

ViewFlagInfoUserSlot& ViewFlagInfoUserSlot::SetActiveDebuffCount(bool flag) {
    Show(_goDebuffCount, flag);
    return *this;
}

ViewFlagInfoUserSlot& ViewFlagInfoUserSlot::SetActiveRightDebuffCount(bool flag) {
    Show(_goRightDebuffCount, flag);
    return *this;
}

ViewFlagInfoUserSlot& ViewFlagInfoUserSlot::SetActiveVSImage(bool flag) {
    Show(_goVSImage, flag);
    return *this;
}

ViewFlagInfoUserSlot& ViewFlagInfoUserSlot::SetActiveRestText(bool flag) {
    Show(_goRestText, flag);
    return *this;
}

ViewFlagInfoUserSlot& ViewFlagInfoUserSlot::SetActiveRestNumberBack(bool flag) {
    Show(_goRestNumberBack, flag);
    return *this;
}

ViewFlagInfoUserSlot& ViewFlagInfoUserSlot::SetActiveOffNumberBack(bool flag) {
    Show(_goOffNumberBack, flag);
    return *this;
}

ViewFlagInfoUserSlot& ViewFlagInfoUserSlot::SetActiveOffBack(bool flag) {
    Show(_goOffBack, flag);
    return *this;
}

ViewFlagInfoUserSlot& ViewFlagInfoUserSlot::SetActiveProfileBlock(bool flag) {
    Show(_goProfileBlcok, flag);
    return *this;
}

ViewFlagInfoUserSlot& ViewFlagInfoUserSlot::SetActiveSkulIcon(bool flag) {
    Show(_goSkulIcon, flag);
    return *this;
}

ViewFlagInfoUserSlot& ViewFlagInfoUserSlot::SetActiveState(bool flag) {
    Show(_goState, flag);
    return *this;
}

ViewFlagInfoUserSlot& ViewFlagInfoUserSlot::SetTimeRoutineToEndTime(const std::string& time, TextId textId,
                                                                    Callback onEnd) {
    // The text has to be in place before Start, since Run writes through it.
    hpCountdown.text = _textHP;
    // The formatter is stored and used long after this call, so it captures the text id by value.
    Start(
        hpCountdown, time,
        [textId](TimeSpan left) { return Localization::Dev(textId, CommonUI::GetRemainTimeText(left)); },
        std::move(onEnd));
    return *this;
}

// Shows bare minutes and seconds, where SetTimeRoutineToEndTime puts the time left into a
// localized text.
ViewFlagInfoUserSlot& ViewFlagInfoUserSlot::SetLeftDebuffTimeRoutineToEndTime(const std::string& time,
                                                                              Callback onEnd) {
    leftDebuffCountdown.text = _textDefbuffRemainTime;
    Start(leftDebuffCountdown, time, MinutesAndSeconds, std::move(onEnd));
    return *this;
}

ViewFlagInfoUserSlot& ViewFlagInfoUserSlot::SetRightDebuffTimeRoutineToEndTime(const std::string& time,
                                                                               Callback onEnd) {
    rightDebuffCountdown.text = _textRightDefbuffRemainTime;
    Start(rightDebuffCountdown, time, MinutesAndSeconds, std::move(onEnd));
    return *this;
}

ViewFlagInfoUserSlot& ViewFlagInfoUserSlot::SetRestRemainTimeRoutineToEndTime(const std::string& time,
                                                                              Callback onEnd) {
    restCountdown.text = _textRestRemainTime;
    Start(restCountdown, time, MinutesAndSeconds, std::move(onEnd));
    return *this;
}

void ViewFlagInfoUserSlot::Start(Countdown& countdown, const std::string& time,
                                 std::function<std::string(TimeSpan)> format, Callback onEnd) {
    // A recycled row drops the countdown of the entry it showed before.
    countdown.routine.StopAndClear();
    countdown.format = std::move(format);
    countdown.onEnd = std::move(onEnd);
    const DateTime endTime = KstOf(time);
    // When the time is already past or the row inactive, no routine starts and onEnd is not
    // called; the callback only ever follows a countdown that really ran.
    if (ActiveInHierarchy() && Now() < endTime) {
        // Run gets the address of the slot's own countdown, not a copy, so it works on the text,
        // format and routine stored there.
        RestartRoutine(countdown.routine, Run(&countdown, endTime));
    }
}

Routine ViewFlagInfoUserSlot::Run(Countdown* countdown, DateTime endTime) {
    // Checked once per step, so the end is noticed up to about a second late. With 2.5 seconds
    // left the text is written at 2.5, 1.5 and 0.5, and the loop ends roughly half a second after
    // the end time.
    while (Now() < endTime) {
        countdown->text->SetText(countdown->format(endTime - Now()));
        co_await WaitSeconds(STEP_SECONDS);
    }
    countdown->text->SetText("");
    // The handle is cleared before the callback. If the callback starts this countdown again,
    // Start then finds no routine to stop, which would be the one still executing here, and the
    // new handle is not wiped afterwards.
    countdown->routine.Clear();
    // The callback may start the countdown again, so it runs from a copy.
    if (const Callback onEnd = countdown->onEnd) {
        onEnd();
    }
}

}  // namespace ember
