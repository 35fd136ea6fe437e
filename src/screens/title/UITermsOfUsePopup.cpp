/*
 * Tracks two agreements and starts the game once. The start button and the back action both end in
 * Start, which sets both ticks, shows them for a moment, closes the popup and calls the caller's
 * callback. StartBtnFlag lets only the first of several presses through, until SetUI clears it.
 */
#include "screens/title/UITermsOfUsePopup.h"

#include "core/input/InputManager.h"
#include "core/web/WebPages.h"
#include "engine/async/Wait.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Engine.h"
#include "tables/GameVariables.h"
#include "ui/controls/UIButton.h"

namespace ember {
namespace {

/// Lets the player see both ticks go on before the popup closes.
constexpr double START_DELAY_SECONDS = 0.25;

}  // namespace

REGISTER_COMPONENT(UITermsOfUsePopup);

void UITermsOfUsePopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("Agree1Btn", Agree1Btn);
    b("Agree2Btn", Agree2Btn);
    b("Agree1Mark", Agree1Mark);
    b("Agree2Mark", Agree2Mark);
    b("GameStartBtn", GameStartBtn);
    b.Handler("OnAgreeBtn1Click", &UITermsOfUsePopup::OnAgreeBtn1Click);
    b.Handler("OnAgreeBtn2Click", &UITermsOfUsePopup::OnAgreeBtn2Click);
    b.Handler("OnGameStartBtnClick", &UITermsOfUsePopup::OnGameStartBtnClick);
    b.Handler("OnOpenTerms1BtnClick", &UITermsOfUsePopup::OnOpenTerms1BtnClick);
    b.Handler("OnOpenTerms2BtnClick", &UITermsOfUsePopup::OnOpenTerms2BtnClick);
    b.Handler("OnExitBtnClick", &UITermsOfUsePopup::OnExitBtnClick);
}

void UITermsOfUsePopup::SetUI(std::function<void()> start) {
    // Lets a popup that is set up again start again. The two ticks aren't reset here and keep
    // their last state.
    StartBtnFlag = false;
    onStart = std::move(start);
    RefreshUI();
}

void UITermsOfUsePopup::OnOpen() {
    RefreshUI();
}

void UITermsOfUsePopup::OnAgreeBtn1Click() {
    agree1 = !agree1;
    RefreshUI();
}

void UITermsOfUsePopup::OnAgreeBtn2Click() {
    agree2 = !agree2;
    RefreshUI();
}

void UITermsOfUsePopup::OnGameStartBtnClick() {
    // Start runs up to its delay and then returns here; the rest follows later without being
    // awaited.
    Start();
}

void UITermsOfUsePopup::OnBackBtnClick() {
    Start();
}

void UITermsOfUsePopup::OnOpenTerms1BtnClick() {
    Common::ShowWebView(GameVariables::TermsOfUseUrl1());
}

void UITermsOfUsePopup::OnOpenTerms2BtnClick() {
    Common::ShowWebView(GameVariables::TermsOfUseUrl2());
}

void UITermsOfUsePopup::OnExitBtnClick() {
    Engine::RequestQuit();
}

void UITermsOfUsePopup::RefreshUI() {
    Agree1Btn->DoClick(agree1);
    Agree2Btn->DoClick(agree2);
    // The tick says what the colour alone leaves open: that this document is agreed to.
    Agree1Mark->SetActive(agree1);
    Agree2Mark->SetActive(agree2);
    // This sets only the button's state. The click handler doesn't look at the ticks.
    GameStartBtn->DoClick(agree1 && agree2);
}

Task<> UITermsOfUsePopup::Start() {
    if (StartBtnFlag) {
        co_return;
    }
    {
        // The inner block limits the lock to the delay, so input is free again before the popup
        // closes and onStart runs.
        const InputLock lock(false);
        // Must be set before the wait, or a second call during the delay would run onStart twice.
        StartBtnFlag = true;
        agree1 = true;
        agree2 = true;
        RefreshUI();
        co_await Delay(START_DELAY_SECONDS);
    }
    // The class's own override would call Start again, which returns at once because of the flag,
    // and the popup would stay open.
    UIManagedPanel::OnBackBtnClick();
    if (onStart) {
        onStart();
    }
}

}  // namespace ember
