/*
 * Builds one button for each offered language when the panel is created and keeps them all, so
 * that a choice made on one can update the others. Each button is handed RefreshButtons as its
 * callback, and that method asks every button to check the language again.
 */
#include "screens/language/UISelectLanguagePopup.h"

#include "core/texts/LocalizationLanguage.h"
#include "engine/scene/Bindings.h"
#include "ui/controls/UISelectLanguageBtn.h"

namespace ember {
namespace {

/// Japanese has no texts of its own yet, so it is not offered.
constexpr LocalizationLanguage OFFERED_LANGUAGES[] = {
    LocalizationLanguage::Korean,
    LocalizationLanguage::English,
    LocalizationLanguage::Chinese_Traditional,
    LocalizationLanguage::Chinese_Simplified,
};

}  // namespace

REGISTER_COMPONENT(UISelectLanguagePopup);

void UISelectLanguagePopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("selectLanguageBtnPrefab", selectLanguageBtnPrefab);
    b("scroll_view", scroll_view);
}

void UISelectLanguagePopup::OnCreate() {
    UIManagedPanel::OnCreate();
    SetButtons();
}

// Meant to run once, from OnCreate: a second call would append a second set, since nothing here
// empties btns.
void UISelectLanguagePopup::SetButtons() {
    for (const LocalizationLanguage language : OFFERED_LANGUAGES) {
        Node* copy = selectLanguageBtnPrefab.Instantiate(&*scroll_view);
        Ref<UISelectLanguageBtn> button = copy->GetComponent<UISelectLanguageBtn>();
        button->SetButton(language, Callback(this, &UISelectLanguagePopup::RefreshButtons));
        btns.push_back(button);
    }
    RefreshButtons();
}

void UISelectLanguagePopup::RefreshButtons() {
    for (const Ref<UISelectLanguageBtn>& button : btns) {
        button->CheckLanguage();
    }
}

}  // namespace ember
