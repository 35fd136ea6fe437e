#include "ui/controls/UISelectLanguageBtn.h"

#include "core/input/InputManager.h"
#include "core/scene/Routines.h"
#include "core/texts/LanguageTexts.h"
#include "core/texts/Localization.h"
#include "core/texts/LocalizationReader.h"
#include "engine/async/Callback.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

constexpr TextId CHANGE_LANGUAGE_TEXT{11772};

/// Lets the player see that the choice was taken before the game leaves.
constexpr float RESTART_DELAY_SECONDS = 1;

constexpr bool SHOW_LOADING_DIM = true;

}  // namespace

REGISTER_COMPONENT(UISelectLanguageBtn);

void UISelectLanguageBtn::SetButton(LocalizationLanguage lang, std::function<void()> action) {
    text->SetText(KvUtill::GetLanguageString(lang));
    clickAction = std::move(action);
    language = lang;
}

void UISelectLanguageBtn::CheckLanguage() {
    const LocalizationLanguage saved = LocalizationReader::SavedLanguage();
    const LocalizationLanguage current =
        saved != LocalizationLanguage::None ? saved : LocalizationReader::GetLanguage();
    btnImage->SetColor(language == current ? buttonDefaultColor : buttonDisableColor);
}

void UISelectLanguageBtn::OnClickBtn() {
    UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(CHANGE_LANGUAGE_TEXT, KvUtill::GetLanguageString(language)), BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, &UISelectLanguageBtn::ChangeLanguage), .holdOnce = true});
}

void UISelectLanguageBtn::ChangeLanguage() {
    // The game that starts again unlocks the input; the dim shows the wait for it.
    InputManager::LockInputEvent(SHOW_LOADING_DIM);
    LocalizationReader::SaveLanguage(language);
    if (const auto action = clickAction) {
        action();
    }
    // The texts already loaded stay in the old language, so the game starts again, on its quit path that
    // keeps the player's saves, rather than asking the player to.
    GameExtensions::Invoke(RoutineHost(), [] { Engine::RequestRestart(); }, RESTART_DELAY_SECONDS);
}

void UISelectLanguageBtn::Bind(Bindings& b) {
    b("language", language);
    b("text", text);
    b("btnImage", btnImage);
    b.Handler("OnClickBtn", &UISelectLanguageBtn::OnClickBtn);
}

}  // namespace ember
