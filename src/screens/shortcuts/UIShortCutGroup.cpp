/*
 * Keeps a column of shortcut buttons in step with the offers they stand for. The group evaluates
 * its buttons on start, on each later show, on redraw and at intervals while some are shown; each
 * button then decides whether it is visible and takes its icon. Tutorial offers also run a
 * countdown that hides the button at its end, and their click opens the mission panel, while other
 * buttons open the store's confirm popup.
 */
#include "screens/shortcuts/UIShortCutGroup.h"

#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/base/TimeSpan.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "player/rules/passes/PassRules.h"
#include "player/rules/store/StoreRules.h"
#include "screens/store/UIStoreConfirmPopup.h"
#include "screens/tutorial/UITrainingMissionInfoPanel.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/StoreRows.h"
#include "tables/wording/DurationTexts.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

namespace {

constexpr TextId OFFER_ENDED_TEXT{11014};
constexpr TextId PASS_HELD_TEXT{11361};
constexpr double COUNTDOWN_SECONDS = 1;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

// An id of 0 means no store item and skips the table; callers treat null as no offer.
const StoreInfoData* StoreRow(int64_t storeId) {
    return storeId == 0 ? nullptr : TableManager::StoreInfoTable().TryGetValue(storeId);
}

// Counted in ticks, the unit that TimeSpan is built from below.
int64_t RemainTutorialTime() {
    return User().TrainingMissions().GetRemainTutorialAddRewardTime();
}

}  // namespace

REGISTER_COMPONENT(UIShortcutBtn);
REGISTER_COMPONENT(UIShortCutGroup);

void UIShortcutBtn::Bind(Bindings& b) {
    b("itemId", itemId);
    b("itemInfoId", itemInfoId);
    b("icon", icon);
    b("redDot", redDot);
    b("_textTimer", _textTimer);
    b("goTimer", goTimer);
    b.Handler("OnClick", &UIShortcutBtn::OnClick);
}

bool UIShortcutBtn::IsTutorialOffer() const {
    return itemId == GameVariables::TutorialCompleteRewardStoreId ||
           itemId == GameVariables::TutorialCompleteReward2StoreId;
}

// Needs both the last training mission and time left, so the offer closes by the clock even if the
// mission state stays the same.
bool UIShortcutBtn::IsTutorialOfferOpen() const {
    return User().TrainingMissions().IsLastTrainingMission() && RemainTutorialTime() > 0;
}

bool UIShortcutBtn::IsOfferValid() const {
    const StoreInfoData* row = StoreRow(itemId);
    return row && User().Store().IsValidStoreItem(itemId, row->StoreType, false);
}

void UIShortcutBtn::OnStart() {
    InitializeItem();
}

void UIShortcutBtn::OnEnable() {
    // A countdown ends while the column is hidden, so a shown offer takes it up again.
    if (IsTutorialOffer() && IsTutorialOfferOpen()) {
        OnUpdateTimeText();
    }
}

// Can hide the button but never shows it; showing is left to Evaluate.
void UIShortcutBtn::InitializeItem() {
    const StoreInfoData* row = StoreRow(itemId);
    const bool open = row && (IsTutorialOffer() ? IsTutorialOfferOpen() : IsOfferValid());
    if (!open) {
        SetActive(false);
        return;
    }
    TakeOffer(*row);
}

bool UIShortcutBtn::Evaluate() {
    const StoreInfoData* row = StoreRow(itemId);
    const bool shown = row && IsShownOffer();
    if (shown) {
        TakeOffer(*row);
    }
    // Comes after TakeOffer, which cannot start a countdown on a hidden button. Activating it
    // leads to OnEnable, which starts the countdown for a tutorial offer.
    SetActive(shown);
    return shown;
}

// A button outside the tutorial offers is shown until the player holds the pass in itemInfoId; a
// tutorial offer needs a valid store item and an open time window.
bool UIShortcutBtn::IsShownOffer() const {
    if (!IsTutorialOffer()) {
        return !User().Passes().HasPass(itemInfoId);
    }
    return IsOfferValid() && IsTutorialOfferOpen();
}

// A button hidden at start may show later, so whatever shows it takes the icon and the countdown here.
void UIShortcutBtn::TakeOffer(const StoreInfoData& row) {
    ResourceManager::SetSprite(icon, ResourceType::ATLAS_PUBLIC, row.ResName);
    // A running countdown goes on through a redraw.
    if (IsTutorialOffer() && !_leftTimeCor.IsRunning()) {
        OnUpdateTimeText();
    }
}

void UIShortcutBtn::OnUpdateTimeText() {
    // A hidden button cannot run it; showing it starts it.
    if (!GetNode().ActiveInHierarchy()) {
        return;
    }
    RestartRoutine(_leftTimeCor, LeftTime());
}

std::string UIShortcutBtn::LeftTimeText(int64_t remainTicks) {
    return CommonUI::TimeToStringHHMMSS(TimeSpan(remainTicks));
}

Routine UIShortcutBtn::LeftTime() {
    // The end is fixed once and each tick measures against the server clock, so late wake-ups do
    // not add up. With 90 seconds left, a tick that comes 2 seconds later shows 88.
    const DateTime end = TimeManager::ServerTimeKstNow() + TimeSpan(RemainTutorialTime());
    while (true) {
        const TimeSpan left = end - TimeManager::ServerTimeKstNow();
        if (left.TotalSeconds() <= 0) {
            SetActive(false);
            co_return;
        }
        _textTimer->SetText(LeftTimeText(left.Ticks()));
        co_await WaitSeconds(COUNTDOWN_SECONDS);
    }
}

void UIShortcutBtn::OnClick() {
    if (IsTutorialOffer()) {
        // Asked again at the click, because the countdown hides the button only on its next tick,
        // up to a second after the end.
        if (RemainTutorialTime() <= 0) {
            UINoticeManager::ShowDefaultNotice(OFFER_ENDED_TEXT);
            return;
        }
        redDot->SetActive(false);
        Ref<UITrainingMissionInfoPanel> panel = UIManagedPanel::Get<UITrainingMissionInfoPanel>();
        // True selects the second tutorial reward, false the first; it is set before the panel is
        // pushed.
        panel->SetRewardType(itemId == GameVariables::TutorialCompleteReward2StoreId);
        PushPanel(*panel);
        return;
    }
    if (!StoreRow(itemId)) {
        return;
    }
    if (User().Passes().HasPass(itemInfoId)) {
        UINoticeManager::ShowDefaultNotice(PASS_HELD_TEXT);
        return;
    }
    redDot->SetActive(false);
    const Ref<UIStoreConfirmPopup> popup = PushPanel<UIStoreConfirmPopup>();
    if (!popup) {
        return;
    }
    popup->SetUI(itemId);
    // A purchase hides the button at once, without waiting for the next check; a closed or failed
    // one leaves it as it is.
    popup->SetCallback(Callback(this, [this](bool bought) {
        if (bought) {
            SetActive(false);
        }
    }));
}

void UIShortCutGroup::Bind(Bindings& b) {
    b("btns", btns);
}

void UIShortCutGroup::OnStart() {
    // Until this is set OnEnable does nothing, so the first check starts here and not twice.
    hasStarted = true;
    StartCheckShortcutButton();
}

// A hidden column runs neither its check nor the countdowns, and an offer may have ended or opened
// meanwhile: it looks at every button again as it shows.
void UIShortCutGroup::OnEnable() {
    if (hasStarted) {
        StartCheckShortcutButton();
    }
}

void UIShortCutGroup::StartCheckShortcutButton() {
    RestartRoutine(_checkCor, CheckShortcutButton());
}

void UIShortCutGroup::Redraw() {
    // The update stands first so that the buttons are refreshed even while a check is running; a
    // new check starts only if something is shown and none runs.
    if (UpdateShortcutButton() > 0 && !_checkCor.IsRunning()) {
        StartCheckShortcutButton();
    }
}

int UIShortCutGroup::UpdateShortcutButton() {
    int shown = 0;
    for (const Ref<UIShortcutBtn>& button : btns) {
        // Evaluate also shows or hides the button, so the loop must visit all of them and not stop
        // at the first one shown. Empty entries are skipped.
        if (button && button->Evaluate()) {
            ++shown;
        }
    }
    return shown;
}

// Ends when no button is shown, so an empty column costs nothing; Redraw or the next OnEnable can
// start it again.
Routine UIShortCutGroup::CheckShortcutButton() {
    if (UpdateShortcutButton() == 0) {
        co_return;
    }
    int shown = UpdateShortcutButton();
    co_await WaitSeconds(CHECK_SECONDS);
    while (shown > 0) {
        shown = UpdateShortcutButton();
        co_await WaitSeconds(CHECK_SECONDS);
    }
}

}  // namespace ember
