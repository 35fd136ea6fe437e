/*
 * Switches the parts of a golem's star and experience marks on and off; every setter returns its
 * own view, so calls chain, as in SetActive(true).SetActiveYellowStar(false).
 */
#include "screens/demon_town/GolemViews.h"

#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"

namespace ember {

REGISTER_COMPONENT(ViewGolemStar);
REGISTER_COMPONENT(ViewGolemExp);

void ViewGolemStar::Bind(Bindings& b) {
    // The setters below dereference these references unchecked, so binding has to come first.
    Component::Bind(b);
    b("_goYellowStar", _goYellowStar);
    b("_goMagentaStart", _goMagentaStart);
}

ViewGolemStar& ViewGolemStar::SetActiveYellowStar(bool active) {
    _goYellowStar->SetActive(active);
    return *this;
}

ViewGolemStar& ViewGolemStar::SetActiveMagentaStar(bool active) {
    // Leaves the yellow star as it was; a caller that wants just one colour must switch the other
    // off.
    _goMagentaStart->SetActive(active);
    return *this;
}

ViewGolemStar& ViewGolemStar::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

void ViewGolemExp::Bind(Bindings& b) {
    Component::Bind(b);
    b("_goYellowExp", _goYellowExp);
    b("_goExpEffect", _goExpEffect);
}

ViewGolemExp& ViewGolemExp::SetActiveYellowExp(bool active) {
    _goYellowExp->SetActive(active);
    return *this;
}

ViewGolemExp& ViewGolemExp::SetActiveExpEffect(bool active) {
    _goExpEffect->SetActive(active);
    return *this;
}

ViewGolemExp& ViewGolemExp::SetActive(bool active) {
    // Acts on the component's own node, so the bar and effect keep their separate settings.
    GetNode().SetActive(active);
    return *this;
}

}  // namespace ember
