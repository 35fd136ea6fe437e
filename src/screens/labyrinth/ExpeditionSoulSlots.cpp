/*
 * Fills the widgets of the expedition and gate slots and runs their per-second time displays. The
 * plain setters pass a value on to a bound widget, and most return the slot so that a screen can
 * chain them. A time setter stores the screen's callback, checks that the slot is in view and the
 * end still ahead, then starts a routine that redraws once a second and finally calls back. The
 * helpers at the top hold the shared rules on server time, the last second and the callback.
 * Binding has to come before any setter, and a slot has to be active before its time is set.
 */
#include "screens/labyrinth/ExpeditionSoulSlots.h"

#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "tables/wording/DurationTexts.h"

namespace ember {
namespace {

// The wording of the waiting line; the time left goes in as its argument.
constexpr TextId WAITING_TIME_TEXT{22150};
constexpr double STEP_SECONDS = 1;
/// Less than this left counts as over.
constexpr double LAST_SECOND = 1;

/// A button without an action takes no tap, so that it does not look as if it did something.
void Rebind(Button& button, Component* owner, std::function<void()> action) {
    // The action is tested before the next statement moves it away; in the other order the test
    // would read a moved-from function.
    button.SetInteractable(static_cast<bool>(action));
    button.ReplaceOnClick(owner, std::move(action));
}

// Negative once the end is past. The end has to be on the same clock as the server's KST time, or
// every display is off by the difference between the two.
TimeSpan LeftUntil(DateTime endTime) {
    return endTime - TimeManager::ServerTimeKstNow();
}

// With exactly 1 second left this is still true; with 0.4 left it is false, although HasPassed is
// false too. In that gap the soul slots' displays are already blank but have not called back yet.
bool IsRunning(DateTime endTime) {
    return LeftUntil(endTime).TotalSeconds() >= LAST_SECOND;
}

/// Whether a display may start: only on a slot in view and before its end.
bool CanStart(const Component& view, DateTime endTime) {
    // The strict comparison agrees with HasPassed: at the exact end nothing starts. With 0.5
    // seconds left a soul slot's display does start, shows nothing, waits out the rest and calls
    // back.
    return view.ActiveInHierarchy() && TimeManager::ServerTimeKstNow() < endTime;
}

bool HasPassed(DateTime endTime) {
    return LeftUntil(endTime).TotalSeconds() <= 0;
}

/// A second while the display runs, then what is left of the last one: the end comes only once it is behind
/// the server time, so that a screen that starts the display again from its end finds it over instead of
/// looping.
double NextStep(DateTime endTime) {
    // From 2.4 seconds left the waits are 1, 1 and 0.4. If a wait returns a little early, the
    // caller's loop finds the end not yet passed and waits once more for the remainder.
    return IsRunning(endTime) ? STEP_SECONDS : LeftUntil(endTime).TotalSeconds();
}

/// One step of an elapsed-time display, emptied once less than a second is left.
void ShowElapsed(Text& text, DateTime startTime, DateTime endTime) {
    // The time is worked out afresh from the start and not counted up, so late steps add no drift
    // and a slot opened midway is right at once: started at 12:00:00, it shows 1 hour, 5 minutes
    // and 9 seconds at 13:05:09.
    text.SetText(
        IsRunning(endTime) ? CommonUI::TimeToStringHHMMSS(TimeManager::ServerTimeKstNow() - startTime) : "");
}

/// The callback may start the display again, so it runs from a copy once the slot is free.
void CallBack(const std::function<void()>& callback) {
    // The argument refers to the slot's own member, which a restart from inside the callback
    // assigns anew. Without the copy that would replace the function while it is running. An empty
    // callback is skipped.
    if (const std::function<void()> copy = callback) {
        copy();
    }
}

}  // namespace

REGISTER_COMPONENT(ViewExpeditionSoulSlot);
REGISTER_COMPONENT(ViewLabyrinthGateSoulSlot);
REGISTER_COMPONENT(ViewLabyrinthUseItemSlot);
REGISTER_COMPONENT(ViewLobbyExplorationSoulSlot);
REGISTER_COMPONENT(ViewLabyrinthGateSlot);

// The keys are strings that the compiler does not check against the members: ImageGauge, with a
// capital, fills imageGauge. Renaming a member does not rename its key.
void ViewExpeditionSoulSlot::Bind(Bindings& b) {
    // The override replaces the base's Bind, so the card's own references are bound only through
    // this call.
    ViewSoulSlot::Bind(b);
    b("_textGauge", _textGauge);
    b("_goExpedition", _goExpedition);
    b("_goGauge", _goGauge);
    b("ImageGauge", imageGauge);
    b("_goUnEquip", _goUnEquip);
    b("_buttonUnEquip", _buttonUnEquip);
}

ViewExpeditionSoulSlot& ViewExpeditionSoulSlot::SetTextGauge(const std::string& text) {
    _textGauge->SetText(text);
    return *this;
}

ViewExpeditionSoulSlot& ViewExpeditionSoulSlot::SetActiveExpedition(bool flag) {
    _goExpedition->SetActive(flag);
    return *this;
}

ViewExpeditionSoulSlot& ViewExpeditionSoulSlot::SetActiveGauge(bool flag) {
    _goGauge->SetActive(flag);
    return *this;
}

ViewExpeditionSoulSlot& ViewExpeditionSoulSlot::SetActiveUnEquip(bool flag) {
    _goUnEquip->SetActive(flag);
    return *this;
}

ViewExpeditionSoulSlot& ViewExpeditionSoulSlot::SetOnClickUnEquip(std::function<void()> action) {
    Rebind(*_buttonUnEquip, this, std::move(action));
    return *this;
}

void ViewLabyrinthGateSoulSlot::Bind(Bindings& b) {
    b("_textName", _textName);
    b("_textRemainTime", _textRemainTime);
    b("_goPlus", _goPlus);
    b("_goSoulWrap", _goSoulWrap);
    b("_goSubSoulWrap", _goSubSoulWrap);
    b("_goOutLine", _goOutLine);
    b("_buttonSelectSoul", _buttonSelectSoul);
    b("ImageGrade", imageGrade);
    b("ImageIcon", imageIcon);
    // Binds a whole list, whose length is not fixed here; callers should go by its size.
    b("ViewSoulSlots", viewSoulSlots);
}

ViewLabyrinthGateSoulSlot& ViewLabyrinthGateSoulSlot::SetOnClickSelectSoul(Callback action) {
    Rebind(*_buttonSelectSoul, this, std::move(action));
    return *this;
}

ViewLabyrinthGateSoulSlot& ViewLabyrinthGateSoulSlot::SetTextName(const std::string& text) {
    _textName->SetText(text);
    return *this;
}

// A running time display writes to the same text, so what is set here lasts only until its next
// step.
ViewLabyrinthGateSoulSlot& ViewLabyrinthGateSoulSlot::SetTextRemainTime(const std::string& text) {
    _textRemainTime->SetText(text);
    return *this;
}

// The plus and the two soul wraps are switched separately. A screen that turns one on has to turn
// the others off itself.
ViewLabyrinthGateSoulSlot& ViewLabyrinthGateSoulSlot::SetActivePlus(bool flag) {
    _goPlus->SetActive(flag);
    return *this;
}

ViewLabyrinthGateSoulSlot& ViewLabyrinthGateSoulSlot::SetActiveSoulWrap(bool flag) {
    _goSoulWrap->SetActive(flag);
    return *this;
}

ViewLabyrinthGateSoulSlot& ViewLabyrinthGateSoulSlot::SetActiveSubSoulWrap(bool flag) {
    _goSubSoulWrap->SetActive(flag);
    return *this;
}

ViewLabyrinthGateSoulSlot& ViewLabyrinthGateSoulSlot::SetActiveOutLine(bool flag) {
    _goOutLine->SetActive(flag);
    return *this;
}

ViewLabyrinthGateSoulSlot& ViewLabyrinthGateSoulSlot::SetActiveIcon(bool flag) {
    imageIcon->GetNode().SetActive(flag);
    return *this;
}

// Goes before SetTimeRoutineToStartTime in a chain, since a slot that is still hidden starts no
// display.
ViewLabyrinthGateSoulSlot& ViewLabyrinthGateSoulSlot::SetActive(bool flag) {
    GetNode().SetActive(flag);
    return *this;
}

ViewLabyrinthGateSoulSlot& ViewLabyrinthGateSoulSlot::SetTimeRoutineToStartTime(DateTime startTime,
                                                                                DateTime endTime,
                                                                                Callback callback) {
    // Stored before the check, and read by the routine only at its end. If an earlier display is
    // still running and is not replaced, it will therefore call this new callback.
    _callback = std::move(callback);
    if (CanStart(*this, endTime)) {
        RestartRoutine(_corUpdateTime, UpdateTime(startTime, endTime));
    }
    return *this;
}

// The times are taken by value because the routine outlives the call that starts it; references
// could dangle after the first wait.
Routine ViewLabyrinthGateSoulSlot::UpdateTime(DateTime startTime, DateTime endTime) {
    while (!HasPassed(endTime)) {
        ShowElapsed(*_textRemainTime, startTime, endTime);
        co_await WaitSeconds(NextStep(endTime));
    }
    // Freed before the callback, which may start a new display in this same slot. Clearing
    // afterwards would drop the new routine instead of the finished one.
    _corUpdateTime.Clear();
    CallBack(_callback);
}

void ViewLabyrinthUseItemSlot::Bind(Bindings& b) {
    b("_textCount", _textCount);
    b("_goXIcon", _goXIcon);
    b("_buttonUseItem", _buttonUseItem);
    b("ImageIcon", imageIcon);
}

ViewLabyrinthUseItemSlot& ViewLabyrinthUseItemSlot::SetOnClickUseItem(std::function<void()> action) {
    Rebind(*_buttonUseItem, this, std::move(action));
    return *this;
}

// Count and cross do not affect each other, so a screen has to set both when the item changes.
ViewLabyrinthUseItemSlot& ViewLabyrinthUseItemSlot::SetTextCount(const std::string& text) {
    _textCount->SetText(text);
    return *this;
}

ViewLabyrinthUseItemSlot& ViewLabyrinthUseItemSlot::SetActiveXIcon(bool flag) {
    _goXIcon->SetActive(flag);
    return *this;
}

ViewLabyrinthUseItemSlot& ViewLabyrinthUseItemSlot::SetActive(bool flag) {
    GetNode().SetActive(flag);
    return *this;
}

void ViewLobbyExplorationSoulSlot::Bind(Bindings& b) {
    ViewSoulSlot::Bind(b);
    b("_textExplorationTime", _textExplorationTime);
    b("_goMainMark", _goMainMark);
    b("_goPlusMark", _goPlusMark);
    b("_goWaitingTime", _goWaitingTime);
    b("_textWaitingTime", _textWaitingTime);
}

ViewLobbyExplorationSoulSlot& ViewLobbyExplorationSoulSlot::SetTextExplorationTime(const std::string& text) {
    _textExplorationTime->SetText(text);
    return *this;
}

ViewLobbyExplorationSoulSlot& ViewLobbyExplorationSoulSlot::SetActiveMainMark(bool flag) {
    _goMainMark->SetActive(flag);
    return *this;
}

ViewLobbyExplorationSoulSlot& ViewLobbyExplorationSoulSlot::SetActivePlusMark(bool flag) {
    _goPlusMark->SetActive(flag);
    return *this;
}

void ViewLobbyExplorationSoulSlot::SetTimeRoutineToStartTime(DateTime startTime, DateTime endTime,
                                                             Callback callback) {
    _textExplorationTime->SetText("");
    _callback = std::move(callback);
    if (CanStart(*this, endTime)) {
        RestartRoutine(_corUpdateTime, UpdateTime(startTime, endTime));
    }
}

// The waiting time has its own routine slot and callback, apart from the exploration time, so both
// can run at once and restarting one leaves the other alone.
void ViewLobbyExplorationSoulSlot::SetTimeRoutineToWaitingTime(DateTime endTime, Callback callback) {
    _textWaitingTime->SetText("");
    _goWaitingTime->SetActive(false);
    _callbackWaitingTime = std::move(callback);
    if (CanStart(*this, endTime)) {
        RestartRoutine(_corUpdateWaitingTime, UpdateWaitingTime(endTime));
    }
}

// Ends the display without calling back. Setting a passed end does not do this: it only empties
// the text, and a routine already running goes on.
void ViewLobbyExplorationSoulSlot::InitTime() {
    _textExplorationTime->SetText("");
    _callback = nullptr;
    _corUpdateTime.StopAndClear();
}

void ViewLobbyExplorationSoulSlot::InitWaitingTime() {
    _goWaitingTime->SetActive(false);
    _textWaitingTime->SetText("");
    _callbackWaitingTime = nullptr;
    _corUpdateWaitingTime.StopAndClear();
}

Routine ViewLobbyExplorationSoulSlot::UpdateTime(DateTime startTime, DateTime endTime) {
    while (!HasPassed(endTime)) {
        ShowElapsed(*_textExplorationTime, startTime, endTime);
        co_await WaitSeconds(NextStep(endTime));
    }
    _corUpdateTime.Clear();
    CallBack(_callback);
}

Routine ViewLobbyExplorationSoulSlot::UpdateWaitingTime(DateTime endTime) {
    while (!HasPassed(endTime)) {
        // Read once for each step, so that the line and its text switch together. With 1.3 seconds
        // left the line shows; a second later, with 0.3 left, it is hidden while the routine waits
        // out the rest.
        const bool running = IsRunning(endTime);
        _goWaitingTime->SetActive(running);
        _textWaitingTime->SetText(
            running ? Localization::Dev(WAITING_TIME_TEXT, CommonUI::TimeToStringHHMMSS(LeftUntil(endTime)))
                    : "");
        co_await WaitSeconds(NextStep(endTime));
    }
    // Needed although the last step normally blanks the line: if a wait begun with 1.2 seconds
    // left returns 0.3 late, the loop ends straight from a step that was still showing a time.
    _textWaitingTime->SetText("");
    _goWaitingTime->SetActive(false);
    // Cleared ahead of the callback, as in UpdateTime, so that a countdown started from it keeps
    // its place.
    _corUpdateWaitingTime.Clear();
    CallBack(_callbackWaitingTime);
}

void ViewLabyrinthGateSlot::Bind(Bindings& b) {
    b("_textDefenderCount", _textDefenderCount);
    b("_textAttackerCount", _textAttackerCount);
    b("_textServer", _textServer);
    b("_textBarrierEndTime", _textBarrierEndTime);
    b("_goGateWrap", _goGateWrap);
    b("_goPotalWrap", _goPotalWrap);
    b("_goTileBlock", _goTileBlock);
    b("_goGateBlock", _goGateBlock);
    b("_goOutLine", _goOutLine);
    b("_goSelectOutLine", _goSelectOutLine);
    b("_goTimeWrap", _goTimeWrap);
    b("_goMax", _goMax);
    b("_goStateWrap", _goStateWrap);
    b("_goExpeditionAni", _goExpeditionAni);
    b("_goSoulIcon", _goSoulIcon);
    b("_goSoulIconEffect", _goSoulIconEffect);
    b("_goDefenseIconMask", _goDefenseIconMask);
    b("_buttonGate", _buttonGate);
    b("ImagePotalLayer1", imagePotalLayer1);
    b("ImagePotalLayer2", imagePotalLayer2);
    b("ImagePotalLayer3", imagePotalLayer3);
    b("ImagePotalLayer4", imagePotalLayer4);
    b("ImagePotalLayer5", imagePotalLayer5);
    b("ImagePotalLayer6", imagePotalLayer6);
    b("ImageSoulIcon", imageSoulIcon);
    b("ImageSoulEffect", imageSoulEffect);
}

ViewLabyrinthGateSlot& ViewLabyrinthGateSlot::SetTextDefenderCount(const std::string& text) {
    _textDefenderCount->SetText(text);
    return *this;
}

ViewLabyrinthGateSlot& ViewLabyrinthGateSlot::SetTextAttackerCount(const std::string& text) {
    _textAttackerCount->SetText(text);
    return *this;
}

ViewLabyrinthGateSlot& ViewLabyrinthGateSlot::SetTextServer(const std::string& text) {
    _textServer->SetText(text);
    return *this;
}

ViewLabyrinthGateSlot& ViewLabyrinthGateSlot::SetActiveGateWrap(bool flag) {
    _goGateWrap->SetActive(flag);
    return *this;
}

ViewLabyrinthGateSlot& ViewLabyrinthGateSlot::SetActivePotalWrap(bool flag) {
    _goPotalWrap->SetActive(flag);
    return *this;
}

ViewLabyrinthGateSlot& ViewLabyrinthGateSlot::SetActiveTileBlock(bool flag) {
    _goTileBlock->SetActive(flag);
    return *this;
}

ViewLabyrinthGateSlot& ViewLabyrinthGateSlot::SetActiveGateBlock(bool flag) {
    _goGateBlock->SetActive(flag);
    return *this;
}

ViewLabyrinthGateSlot& ViewLabyrinthGateSlot::SetActiveOutLine(bool flag) {
    _goOutLine->SetActive(flag);
    return *this;
}

ViewLabyrinthGateSlot& ViewLabyrinthGateSlot::SetActiveSelectOutLine(bool flag) {
    _goSelectOutLine->SetActive(flag);
    return *this;
}

// A running countdown turns the same node on at each step, so hiding it here lasts a second at
// most while one runs.
ViewLabyrinthGateSlot& ViewLabyrinthGateSlot::SetActiveTimeWrap(bool flag) {
    _goTimeWrap->SetActive(flag);
    return *this;
}

ViewLabyrinthGateSlot& ViewLabyrinthGateSlot::SetActiveMax(bool flag) {
    _goMax->SetActive(flag);
    return *this;
}

ViewLabyrinthGateSlot& ViewLabyrinthGateSlot::SetActiveStateWrap(bool flag) {
    _goStateWrap->SetActive(flag);
    return *this;
}

ViewLabyrinthGateSlot& ViewLabyrinthGateSlot::SetActiveExpeditionAni(bool flag) {
    _goExpeditionAni->SetActive(flag);
    return *this;
}

ViewLabyrinthGateSlot& ViewLabyrinthGateSlot::SetActiveSoulIcon(bool flag) {
    _goSoulIcon->SetActive(flag);
    return *this;
}

ViewLabyrinthGateSlot& ViewLabyrinthGateSlot::SetActiveSoulIconEffect(bool flag) {
    _goSoulIconEffect->SetActive(flag);
    return *this;
}

ViewLabyrinthGateSlot& ViewLabyrinthGateSlot::SetActiveDefenseIconMask(bool flag) {
    _goDefenseIconMask->SetActive(flag);
    return *this;
}

// A tile has to be shown before SetTimeRoutineToEndTime, which starts nothing on a hidden one.
ViewLabyrinthGateSlot& ViewLabyrinthGateSlot::SetActive(bool flag) {
    GetNode().SetActive(flag);
    return *this;
}

ViewLabyrinthGateSlot& ViewLabyrinthGateSlot::SetOnClickGate(Callback action) {
    Rebind(*_buttonGate, this, std::move(action));
    return *this;
}

ViewLabyrinthGateSlot& ViewLabyrinthGateSlot::SetTimeRoutineToEndTime(DateTime endTime, Callback callback) {
    // The time stays hidden until a step of the routine shows it, so with no countdown running, a
    // passed end leaves the tile without one.
    _goTimeWrap->SetActive(false);
    _callback = std::move(callback);
    if (CanStart(*this, endTime)) {
        RestartRoutine(_corUpdateTime, UpdateTime(endTime));
    }
    return *this;
}

// Layers five and six are bound but not part of this list, so code that colours what it returns
// leaves those two as they are.
std::vector<Ref<Image>> ViewLabyrinthGateSlot::PotalLayers() const {
    return {imagePotalLayer1, imagePotalLayer2, imagePotalLayer3, imagePotalLayer4};
}

Routine ViewLabyrinthGateSlot::UpdateTime(DateTime endTime) {
    while (IsRunning(endTime)) {
        // Repeated at each step because the setter, or SetActiveTimeWrap, may have hidden the node
        // since the last one.
        _goTimeWrap->SetActive(true);
        _textBarrierEndTime->SetText(CommonUI::TimeToStringHHMMSS(LeftUntil(endTime)));
        co_await WaitSeconds(STEP_SECONDS);
    }
    _textBarrierEndTime->SetText("");
    _corUpdateTime.Clear();
    CallBack(_callback);
    _goTimeWrap->SetActive(false);
}

}  // namespace ember
