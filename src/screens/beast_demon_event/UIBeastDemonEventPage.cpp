/*
 * Gives the event's pages their common footing: a page hides its siblings through the popup before
 * its own body goes on, and passes a refused load to the popup. The popup is looked up anew on
 * each call and tested for null, so a page works without one.
 */
#include "screens/beast_demon_event/UIBeastDemonEventPage.h"

#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "screens/beast_demon_event/UIBeastDemonEventPopup.h"

namespace ember {

void UIBeastDemonEventPage::Bind(Bindings& b) {
    Component::Bind(b);
    b("_body", _body);
}

void UIBeastDemonEventPage::Hide() {
    _body->SetActive(false);
}

bool UIBeastDemonEventPage::IsBodyShown() const {
    return _body->ActiveSelf();
}

Ref<UIBeastDemonEventPopup> UIBeastDemonEventPage::Popup() {
    return UIManagedPanel::Get<UIBeastDemonEventPopup>();
}

void UIBeastDemonEventPage::ShowBody() {
    // HideAllPage has to run before SetActive, so that this body is the one left on.
    const Ref<UIBeastDemonEventPopup> popup = Popup();
    if (popup) {
        popup->HideAllPage();
    }
    _body->SetActive(true);
}

bool UIBeastDemonEventPage::IsInView() {
    const Ref<UIBeastDemonEventPopup> popup = Popup();
    return popup && popup->Shows(*this);
}

Task<> UIBeastDemonEventPage::Load(Task<bool> load) {
    if (co_await load) {
        co_return;
    }
    if (const Ref<UIBeastDemonEventPopup> popup = Popup()) {
        popup->OnPageRefused();
    }
}

void UIBeastDemonEventPage::LiftLoading() {
    if (const Ref<UIBeastDemonEventPopup> popup = Popup()) {
        popup->LoadingSetAct(false);
    }
}

}  // namespace ember
