/*
 * Paints tabs as chosen or not: `Choose` walks a row and gives each tab its state through
 * `DoClick`.
 */
#include "ui/controls/UITabButton.h"

#include "core/scene/Nodes.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Text.h"

namespace ember {

REGISTER_COMPONENT(UITabButton);

void UITabButton::Choose(const std::vector<Ref<UITabButton>>& tabs, int index) {
    // An index outside the row, such as -1, matches no tab and leaves them all unchosen.
    for (int i = 0; i < std::ssize(tabs); ++i) {
        tabs[i]->DoClick(i == index);
    }
}

void UITabButton::DoClick(bool click) {
    Common::SetActive(TabOnObj, click);
    // The label is optional here; a tab without one changes only its marker.
    if (TargetText) {
        TargetText->SetColor(click ? TabOnTextColor : TabOffTextColor);
    }
}

void UITabButton::SetBtnText(std::string_view text) {
    TargetText->SetText(text);
}

void UITabButton::SetBtnText(TextId text) {
    TargetText->SetText(text);
}

void UITabButton::Bind(Bindings& b) {
    b.Optional("TabOnObj", TabOnObj);
    b("TabOnTextColor", TabOnTextColor);
    b("TabOffTextColor", TabOffTextColor);
    b.Optional("TargetText", TargetText);
}

}  // namespace ember
