/*
 * Switches a page's body on and off and leaves the drawing to RefreshContent, which the pages
 * override.
 */
#include "screens/fishing_event/UIFishingEventPage.h"

#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "screens/fishing_event/UIFishingEventPanel.h"

namespace ember {

REGISTER_COMPONENT(UIFishingEventPage);

void UIFishingEventPage::Bind(Bindings& b) {
    Component::Bind(b);
    b("body", body);
}

Ref<UIFishingEventPanel> UIFishingEventPage::Panel() {
    return UIManagedPanel::Get<UIFishingEventPanel>();
}

void UIFishingEventPage::Show() {
    if (const Ref<UIFishingEventPanel> panel = Panel()) {
        // This hides the page's own body too, so the body has to be switched on after it, not
        // before.
        panel->HideAllPage();
        body->SetActive(true);
        panel->LoadingSetAct(false);
    } else {
        body->SetActive(true);
    }
    RefreshContent();
}

void UIFishingEventPage::Hide() {
    body->SetActive(false);
}

bool UIFishingEventPage::IsShown() const {
    return body->ActiveSelf();
}

}  // namespace ember
