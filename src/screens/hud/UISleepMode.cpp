/*
 * Runs the sleep screen and the idle watcher that can start it. StartSleepMode switches the camera
 * off, makes the canvas parts underneath transparent, mutes the sound and starts the routines that
 * fill in the info lines. While asleep, Update adds up the time and follows presses on the slider;
 * a slider pushed to its end starts WakeRoutine, which undoes those steps and fades the screen
 * out. UITouchDetector counts the time without a press and starts sleep once its limit is reached
 * and nothing lies on top.
 */
#include "screens/hud/UISleepMode.h"

#include <algorithm>
#include <cmath>

#include "battle/GameManager.h"
#include "core/math/EasingCurve.h"
#include "core/options/OptionManager.h"
#include "core/ports/Panels.h"
#include "core/sound/SoundManager.h"
#include "core/texts/Localization.h"
#include "engine/base/Clock.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/platform/Device.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/options/SavedOptions.h"
#include "screens/hud/UIEventAlarm.h"
#include "screens/hud/UITopStatusBar.h"
#include "screens/items/UIItemSlot.h"
#include "screens/tutorial/UITutorialPanel.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/StageRows.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/DurationTexts.h"
#include "ui/events/UIEventManager.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/ports/BackKey.h"

namespace ember {

namespace {

constexpr TextId RUNS_LEFT_TEXT{8574};
constexpr TextId CLOCK_TEXT{10580};
constexpr TextId SLEPT_TEXT{9787};
constexpr TextId BATTERY_TEXT{9978};

constexpr double OPENING_SECONDS = 0.5;
constexpr double CLOCK_SECONDS = 1;
constexpr float SLIDE_BACK_SECONDS = 3;
constexpr float WAKE_FADE_SECONDS = 1;
constexpr int64_t TICKS_PER_SECOND = 10'000'000;
/// Far less than a percent, yet more than the error of a whole percent kept in a float: 0.53f is a hair below
/// 0.53.
constexpr double PERCENT_ROUNDING = 1e-4;

/// The whole percent of a level from 0 to 1, cut down.
int WholePercent(float level) {
    // The float 0.53f times 100 is about 52.999997, which floor alone would turn into 52; the
    // small addition lifts it to 53. A level of 0.539 still gives 53.
    return static_cast<int>(std::floor(static_cast<double>(level) * 100 + PERCENT_ROUNDING));
}

// The stage's name, followed by the automatic runs left when there is a limit that isn't reached
// yet: a limit of 10 with 3 done adds the text for 7. A limit of 0 adds nothing. A stage without a
// row leaves the name empty, but the runs can still follow.
std::string StageLine() {
    const GameManager* game = GameManager::Find();
    if (!game) {
        return {};
    }
    const StageInfoData* stage = TableManager::StageInfoTable().TryGetValue(game->CurStageId());
    std::string line = stage ? Localization::Dev(stage->Name) : std::string{};
    const int max = game->MaxAutoPlayCount();
    const int cur = game->CurAutoPlayCount();
    if (max > 0 && cur < max) {
        const std::string left = Localization::Dev(RUNS_LEFT_TEXT, std::max(max - cur, 0));
        line += " " + CommonUI::AddColorToString(GameVariables::HexColorString_BrightGreen, left);
    }
    return line;
}

void SetAlpha(Graphic& graphic, float alpha) {
    Color color = graphic.GetColor();
    color.a = alpha;
    graphic.SetColor(color);
}

/// The guide's card lies in a layer above the sleep screen, and would hide its stage line and its gains.
void PutGuideToSleep(bool asleep) {
    if (UITutorialPanel* guide = UITutorialPanel::Find()) {
        guide->SetAsleep(asleep);
    }
}

// A hit may be a part inside the slider, such as its handle, so the search climbs from each hit
// through its parents. It looks at all hits, not just the first, so something else at the same
// point doesn't hide the slider from it.
bool IsUnder(const Slider& slider, Vector2 position) {
    for (Node* hit : Input::HitsAt(position)) {
        for (const Node* at = hit; at; at = at->Parent()) {
            if (at == &slider.GetNode()) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

REGISTER_COMPONENT(UISleepMode);
REGISTER_COMPONENT(UITouchDetector);

void UISleepMode::Bind(Bindings& b) {
    b("DefaultObj", DefaultObj);
    b("HideScreenObj", HideScreenObj);
    b("StageNameText", StageNameText);
    b("BatteryText", BatteryText);
    b("SleepTimeText", SleepTimeText);
    b("TimeText", TimeText);
    b("EventAlarm", EventAlarm);
    b("uITopStatusBar", uITopStatusBar);
    b("HideBtn", HideBtn);
    b("HideBtnText", HideBtnText);
    // The camera may be absent from the bindings; StartSleepMode then takes the main one.
    b.Optional("MainCamera", MainCamera);
    b("PushSlider", PushSlider);
    b("PushSliderInMode2", PushSliderInMode2);
    b("GraphicList", GraphicList);
    b("DropItemListView", DropItemListView);
    b.Handler("OnHideBtnClick", &UISleepMode::OnHideBtnClick);
    b.Handler("OnSliderValueChange", &UISleepMode::OnSliderValueChange);
}

void UISleepMode::OnCreate() {
    // The list holds no data itself: it asks OnGetItemCount for the number of entries and has
    // OnUpdateItem fill a slot by index.
    DropItemListView->Init<UIItemSlot>(this, &UISleepMode::OnUpdateItem, &UISleepMode::OnGetItemCount);
}

void UISleepMode::OnEnable() {
    // Drops are heard only while the screen is enabled, so what falls before sleep or after the
    // wake fade isn't counted.
    UIEventManager::Register(UIEventType::EVENT_DROP_ITEM, this, &UISleepMode::OnDropItemEvent);
}

void UISleepMode::OnDisable() {
    UIEventManager::UnregisterAll(this);
}

void UISleepMode::StartSleepMode() {
    // Activating comes first because it brings on OnEnable, which registers for drops. The fields
    // set below then start the new sleep from zero.
    SetActive(true);
    resetTimer = 0;
    totalSleepTime = 0;
    isSleepMode = true;
    isHideMode = false;
    isPressingSlider = false;
    PushSlider->SetValueWithoutNotify(0);
    PushSliderInMode2->SetValueWithoutNotify(0);
    for (const Ref<Graphic>& graphic : GraphicList) {
        // WakeRoutine ends with these graphics at alpha 0, so without this a second sleep would
        // open with them invisible.
        SetAlpha(*graphic, 1);
    }

    // The camera is kept in the field because WakeRoutine has to switch on the same one that is
    // switched off here.
    if (!MainCamera) {
        MainCamera = Camera::Main();
    }
    if (MainCamera) {
        MainCamera->SetEnabled(false);
    }
    // Must be read before the dark colour is set, or waking would give back the dark one.
    awakeClearColor = Screen::ClearColor();
    Screen::SetClearColor(SLEEP_CLEAR_COLOR);
    DrawCovered(false);
    PutGuideToSleep(true);

    sortedDropItemList.clear();
    DropItemListView->SetActive(true);
    DropItemListView->Refresh(true);
    // The info lines stay hidden until OpeningRoutine shows them, which RefreshUI starts below.
    ShowInfo(false);
    if (SoundManager* sound = SoundManager::Find()) {
        // Only the sound manager's volumes go to 0, not the player's options, so WakeRoutine can
        // bring the volumes back from those.
        sound->SetVolume(SoundType::Bgm, 0);
        sound->SetVolume(SoundType::Effect, 0);
    }
    RefreshUI();
}

// Climbs from this node to the nearest parent with a canvas and takes the earlier siblings at each
// level, as these are drawn first and so lie beneath. If the canvas holds A, B and the main
// screen, and the main screen holds C, this node and D, the result is C, A, B. D comes later, is
// drawn on top and stays out.
std::vector<Node*> UISleepMode::CoveredNodes() const {
    std::vector<Node*> covered;
    const Node* step = &GetNode();
    for (const Node* parent = step->Parent(); parent; step = parent, parent = parent->Parent()) {
        for (Node* sibling : parent->ChildrenView()) {
            if (sibling == step) {
                break;
            }
            covered.push_back(sibling);
        }
        if (parent->GetComponent<Canvas>()) {
            break;
        }
    }
    return covered;
}

// False hides the covered parts and remembers their alphas; true gives the alphas back and empties
// the memory. Changing the alpha leaves the nodes active, so their own updates go on.
void UISleepMode::DrawCovered(bool isDrawn) {
    if (isDrawn) {
        for (const auto& [fade, alpha] : coveredFades) {
            if (fade) {
                fade->SetAlpha(alpha);
            }
        }
        coveredFades.clear();
        return;
    }
    // Remembered fades mean that the parts are already hidden. Recording them again would store 0
    // as the alpha to give back, and they would stay invisible after waking.
    if (!coveredFades.empty()) {
        return;
    }
    for (Node* node : CoveredNodes()) {
        CanvasGroup* fade = node->GetOrAddComponent<CanvasGroup>();
        // The alpha is stored before it is overwritten, since a part may have been half faded
        // already.
        coveredFades.emplace_back(fade, fade->Alpha());
        fade->SetAlpha(0);
    }
}

void UISleepMode::ShowInfo(bool isShown) {
    uITopStatusBar->SetActive(isShown);
    EventAlarm->SetActive(isShown);
    BatteryText->SetActive(isShown);
    SleepTimeText->SetActive(isShown);
    StageNameText->SetActive(isShown);
}

// Shows the variant that isHideMode selects. The dark one returns early and leaves the running
// routines alone; the normal one restarts both, so the info lines are filled in at once and not at
// the next tick of the clock.
void UISleepMode::RefreshUI() {
    if (isHideMode) {
        DefaultObj->SetActive(false);
        HideScreenObj->SetActive(true);
        return;
    }
    DefaultObj->SetActive(true);
    HideScreenObj->SetActive(false);
    DropItemListView->UpdateItems();
    RestartRoutine(openingRoutine, OpeningRoutine());
    RestartRoutine(clockRoutine, ClockRoutine());
}

Routine UISleepMode::OpeningRoutine() {
    co_await WaitSecondsRealtime(OPENING_SECONDS);
    EventAlarm->SetActive(true);
    EventAlarm->SetUI(false);
    uITopStatusBar->SetActive(true);
    const TopBarResIds ids = CommonGame::GetTopBarResId();
    // The ids go in reverse order, and the empty callback leaves the portrait without a tap. SetUI
    // turns the bar's effects on each time it is called, so the call that turns them off has to
    // come after it.
    uITopStatusBar->SetUI({}, false, {ids[2], ids[1], ids[0]});
    // A sleeping screen does not flash at each kill: a still frame is not drawn again, which saves the
    // battery.
    uITopStatusBar->SetIsEffect(false);
    SleepTimeText->SetActive(true);
    BatteryText->SetActive(true);
    StageNameText->SetActive(true);
}

// Has no end of its own and runs until its slot is stopped or restarted. It writes first and waits
// afterwards, so the texts don't stay empty for the first second.
Routine UISleepMode::ClockRoutine() {
    while (true) {
        StageNameText->SetText(StageLine());
        const DateTime now = Clock::Now();
        TimeText->SetText(Localization::Dev(CLOCK_TEXT, now.Hour(), now.Minute()));
        // Turns seconds into the ticks that the duration text takes: 90.5 seconds are 905,000,000
        // ticks.
        const auto sleptTicks = static_cast<int64_t>(totalSleepTime * TICKS_PER_SECOND);
        SleepTimeText->SetText(Localization::Dev(SLEPT_TEXT, CommonUI::GetRemainTimeText(sleptTicks)));
        const std::optional<float> battery = Device::Current().BatteryLevel();
        // A device may report no level, or a negative one; the text is then emptied so that no
        // wrong percentage shows.
        if (!battery || *battery < 0) {
            BatteryText->SetText(std::string_view{});
        } else {
            BatteryText->SetText(Localization::Dev(BATTERY_TEXT, WholePercent(*battery)));
        }
        co_await WaitSecondsRealtime(CLOCK_SECONDS);
    }
}

void UISleepMode::Update() {
    // Unscaled time keeps the slept time and the slider's delay in real seconds, whatever the
    // game's time scale is.
    const float delta = Time::UnscaledDeltaTime();
    totalSleepTime += delta;
    TrackSliderPress();
    // A timer of 0 means that nothing is pending. Cutting the result at exactly 0 makes the
    // comparison below hold once, in the frame where the delay runs out, so the slide back starts
    // a single time.
    if (resetTimer > 0) {
        resetTimer = std::max(resetTimer - delta, 0.f);
        if (resetTimer == 0) {
            RestartRoutine(resetRoutine, ResetRoutine());
        }
    }
}

void UISleepMode::TrackSliderPress() {
    if (!isSleepMode) {
        return;
    }
    if (Input::WasPressed() && IsUnder(GetPushSlider(), Input::PointerPosition())) {
        isPressingSlider = true;
        PushPointerDown();
    }
    // The release counts wherever the pointer is by then, as long as the press began on the
    // slider; a finger that slips off still lets the slider go back.
    if (Input::WasReleased() && isPressingSlider) {
        isPressingSlider = false;
        PushPointerUp();
    }
}

// Cancels both the waiting delay and a slide back already under way, which would otherwise pull
// the slider against the finger.
void UISleepMode::PushPointerDown() {
    resetTimer = 0;
    resetRoutine.StopAndClear();
}

void UISleepMode::PushPointerUp() {
    resetTimer = ResetTime;
}

// Moves the slider from where it was let go to 0. The slider is picked once at the start, so the
// routine keeps to it even if the mode changes meanwhile. Capping the timer makes the last step
// land on the full time.
Routine UISleepMode::ResetRoutine() {
    Slider& slider = GetPushSlider();
    const float start = slider.Value();
    float timer = 0;
    while (timer < SLIDE_BACK_SECONDS) {
        timer = std::min(timer + Time::UnscaledDeltaTime(), SLIDE_BACK_SECONDS);
        slider.SetValue(EasingCurve::EaseOutCirc(start, 0, timer / SLIDE_BACK_SECONDS));
        co_await NextFrame();
    }
}

Slider& UISleepMode::GetPushSlider() const {
    return isHideMode ? *PushSliderInMode2 : *PushSlider;
}

void UISleepMode::OnSliderValueChange() {
    // WakeRoutine clears isSleepMode as its first step, so further changes at the slider's end
    // don't start the wake again.
    if (isSleepMode && GetPushSlider().Value() >= 1) {
        RestartRoutine(wakeRoutine, WakeRoutine());
    }
}

void UISleepMode::OnHideBtnClick() {
    // Both sliders go back to 0, so a push begun in one variant isn't carried over to the other.
    // This doesn't call OnSliderValueChange.
    PushSlider->SetValueWithoutNotify(0);
    PushSliderInMode2->SetValueWithoutNotify(0);
    isHideMode = !isHideMode;
    RefreshUI();
}

// The world is given back before the fade starts, so the sleep screen thins out over a picture
// that is already being drawn. The slide back is stopped first, so the slider stays at its end
// during the fade.
Routine UISleepMode::WakeRoutine() {
    isSleepMode = false;
    resetTimer = 0;
    resetRoutine.StopAndClear();
    if (MainCamera) {
        MainCamera->SetEnabled(true);
    }
    Screen::SetClearColor(awakeClearColor);
    DrawCovered(true);
    PutGuideToSleep(false);
    // Applying the sound options sets the volumes from the player's settings again, after
    // StartSleepMode put them to 0.
    OptionManager::ApplyOption(OptionType::FRAME_RATE);
    OptionManager::ApplyOption(OptionType::BGM);
    OptionManager::ApplyOption(OptionType::SFX);

    DropItemListView->SetActive(false);
    ShowInfo(false);
    CommonUI::AddRectangeFx(CustomColorType::WHITE, &GetNode());

    float timer = 0;
    while (timer < WAKE_FADE_SECONDS) {
        timer = std::min(timer + Time::UnscaledDeltaTime(), WAKE_FADE_SECONDS);
        const float alpha = EasingCurve::EaseOutCirc(1, 0, timer / WAKE_FADE_SECONDS);
        for (const Ref<Graphic>& graphic : GraphicList) {
            SetAlpha(*graphic, alpha);
        }
        co_await NextFrame();
    }
    // Last, because the fade needs the screen visible. It also sets off OnDisable, which ends the
    // listening for drops, and lets UITouchDetector start a new sleep, since that checks
    // ActiveSelf.
    SetActive(false);
}

// Keeps one entry per item, in the order in which items first dropped: 5 of an item and later 3
// more make one entry of 8. A new item changes the list's length and needs a refresh, while a
// known one redraws just its own slot, if the list has one for that index.
void UISleepMode::OnDropItemEvent(const DropItemEventData& data) {
    const auto held = std::ranges::find(sortedDropItemList, data.ItemId, &Drop::itemId);
    if (held == sortedDropItemList.end()) {
        sortedDropItemList.push_back({.itemId = data.ItemId, .count = data.ItemCount});
        DropItemListView->Refresh(false);
        return;
    }
    held->count = held->count + data.ItemCount;
    const int index = static_cast<int>(held - sortedDropItemList.begin());
    if (UIItemSlot* slot = DropItemListView->GetItem<UIItemSlot>(index)) {
        slot->SetUI(held->itemId, held->count, {});
    }
}

void UISleepMode::OnUpdateItem(int index, UIItemSlot& slot) {
    const Drop& drop = sortedDropItemList[index];
    slot.SetUI(drop.itemId, drop.count, {});
}

int UISleepMode::OnGetItemCount() const {
    return static_cast<int>(sortedDropItemList.size());
}

void UITouchDetector::Bind(Bindings& b) {
    b.Optional("SleepMode", SleepMode);
}

void UITouchDetector::OnEnable() {
    RestartRoutine(setUpRoutine, SetUp());
}

Routine UITouchDetector::SetUp() {
    // Until the wait is over the option isn't read, and isAutoSleepMode keeps its former value,
    // which is false on the first run.
    co_await WaitSecondsRealtime(SETUP_SECONDS);
    UIEventManager::Register(UIEventType::UPDATE_AUTO_SLEEP_MODE, this,
                             &UITouchDetector::OnUpdateAutoSleepMode);
    OnUpdateAutoSleepMode();
}

void UITouchDetector::OnDisable() {
    UIEventManager::UnregisterAll(this);
}

void UITouchDetector::OnUpdateAutoSleepMode() {
    isAutoSleepMode = OptionManager::GetOption(OptionType::TURN_ON_AUTO_SLEEP) == 1;
}

void UITouchDetector::Update() {
    noTouchTime += Time::UnscaledDeltaTime();
    if (Input::WasPressed()) {
        noTouchTime = 0;
    } else if (noTouchTime >= MaxNoTouchTime) {
        AutoSleepMode();
    }
}

// The sleep screen lies under every screen of the stack and under the guide's dimming: started below one of
// them, its wake slider would be out of reach. The idle time keeps counting, so it sleeps once they are gone.
void UITouchDetector::AutoSleepMode() {
    // ActiveSelf stays true until the wake fade is over, which keeps a running sleep or a fade
    // from being started afresh.
    if (isAutoSleepMode && SleepMode && !SleepMode->ActiveSelf() && !IsAnyPanelOpen() &&
        !IsTrainingRunning()) {
        SleepMode->StartSleepMode();
    }
}

}  // namespace ember
