/*
 * Takes the player from the load button to the load itself in a fixed order: check the limit, ask
 * for confirmation, raise the load count, and run the caller's callback only once that has
 * succeeded. While the count is being raised, isLoading makes the quit button do nothing. The
 * limit is read afresh from the account at each check, so no copy of it can go stale here.
 */
#include "screens/title/UILoadFromServerPopup.h"

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/cloud_save/CloudSaveRules.h"
#include "services/sign_in/FirebaseWrapper.h"
#include "tables/GameVariables.h"
#include "ui/controls/UIButton.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

constexpr TextId CONFIRM_LOAD_TEXT{9590};
constexpr TextId LOAD_BUTTON_TEXT{9886};
constexpr TextId LIMIT_REACHED_TEXT{9435};
constexpr TextId COUNT_FAILED_TEXT{10228};

int LoadCount() {
    return UserInfoManager::Instance().CloudSave().GetLoadDataFromServerCount();
}

}  // namespace

REGISTER_COMPONENT(UILoadFromServerPopup);

void UILoadFromServerPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("TitleText", TitleText);
    b("SaveTimeText", SaveTimeText);
    b("RemainCountText", RemainCountText);
    b("ConfirmBtn", ConfirmBtn);
    b.Handler("OnLoadBtnClick", &UILoadFromServerPopup::OnLoadBtnClick);
    b.Handler("OnQuitBtnClick", &UILoadFromServerPopup::OnQuitBtnClick);
}

void UILoadFromServerPopup::SetUI(const std::string& titleStr, const std::string& name,
                                  std::function<void()> load) {
    onLoad = std::move(load);
    TitleText->SetText(titleStr);
    SaveTimeText->SetText(name);
    ConfirmBtn->DoClick(CanLoad());
}

bool UILoadFromServerPopup::CanLoad() {
    // The comparison is strict: with a limit of 3, counts 0 to 2 may load and a count of 3 may
    // not.
    return LoadCount() < GameVariables::MaxDeviceChangeCount;
}

void UILoadFromServerPopup::OnLoadBtnClick() {
    if (!CanLoad()) {
        UIConfirmPopupManager::CreateConfirmPopup(Localization::Dev(LIMIT_REACHED_TEXT), BtnType::ONE_BTN);
        return;
    }
    UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(CONFIRM_LOAD_TEXT), BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, &UILoadFromServerPopup::RaiseCountAndLoad),
         .buttonName = Localization::Dev(LOAD_BUTTON_TEXT)});
}

void UILoadFromServerPopup::RaiseCountAndLoad() {
    // Set before the request goes out, so that a callback arriving at once would still leave it
    // false.
    isLoading = true;
    UserInfoManager::Instance().CloudSave().IncreaseLoadDataFromServerCount(
        Callback(this, &UILoadFromServerPopup::OnCountRaised));
}

void UILoadFromServerPopup::OnCountRaised(bool isSuccess) {
    isLoading = false;
    if (!isSuccess) {
        UIConfirmPopupManager::CreateConfirmPopup(Localization::Dev(COUNT_FAILED_TEXT), BtnType::ONE_BTN);
        return;
    }
    // The base version has to be named, because this class's own OnBackBtnClick is empty and would
    // leave the popup open.
    UIManagedPanel::OnBackBtnClick();
    if (onLoad) {
        onLoad();
    }
}

void UILoadFromServerPopup::OnQuitBtnClick() {
    // Quitting now would leave the app between the raised count and the load it pays for.
    if (isLoading) {
        return;
    }
    if (!CanLoad()) {
        // The next start signs in anew.
        FirebaseWrapper::SignOut(true);
    }
    Engine::RequestQuit();
}

}  // namespace ember
