/*
 * Opens the panel that belongs to a tapped HUD button: Bind registers four handlers by name, and
 * each pushes one panel type and keeps no state.
 */
#include "screens/hud/UISystemButtons.h"

#include "engine/scene/Bindings.h"
#include "screens/attendance/UIAttendancePopup.h"
#include "screens/mail/UIMailInfoPopup.h"
#include "screens/missions/UIMissionInfoPanel.h"
#include "screens/options/UIOptionPopup.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

REGISTER_COMPONENT(UISystemButtons);

void UISystemButtons::Bind(Bindings& b) {
    // The base class binds first and the handlers are added after it. The strings are the keys of
    // the handlers, so renaming a method doesn't change the name it is registered under.
    Component::Bind(b);
    b.Handler("OnMailBtnClick", &UISystemButtons::OnMailBtnClick);
    b.Handler("OnMissionBtnClick", &UISystemButtons::OnMissionBtnClick);
    b.Handler("OnAttendanceBtnClick", &UISystemButtons::OnAttendanceBtnClick);
    b.Handler("OnOptionBtnClick", &UISystemButtons::OnOptionBtnClick);
}

void UISystemButtons::OnMailBtnClick() {
    PushPanel<UIMailInfoPopup>();
}

void UISystemButtons::OnMissionBtnClick() {
    PushPanel<UIMissionInfoPanel>();
}

void UISystemButtons::OnAttendanceBtnClick() {
    PushPanel<UIAttendancePopup>();
}

void UISystemButtons::OnOptionBtnClick() {
    PushPanel<UIOptionPopup>();
}

}  // namespace ember
