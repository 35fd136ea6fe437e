/*
 * Connects the beast demon card to its scene nodes and switches its parts on and off as its screen
 * asks. `Bind` has to run before the setters, since they use the bound references without a check.
 * The card keeps no rules between its parts: showing the icon, for example, doesn't hide the empty
 * icon.
 */
#include "screens/soul/CompanionSlotViews.h"

#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {

REGISTER_COMPONENT(ViewBeastDemonSlot);
REGISTER_COMPONENT(ViewWingEffectSlot);

void ViewBeastDemonSlot::Bind(Bindings& b) {
    // Binds the fields inherited from `CompanionCard`, which this list leaves out; without it the
    // shared setters would have no nodes to work on.
    BindCard(b);
    b("ImageGrade", ImageGrade);
    b("ImageIcon", ImageIcon);
    b("ImageGauge", ImageGauge);
    b("_textName", _textName);
    b("_goGauge", _goGauge);
    b("_goEmptyIcon", _goEmptyIcon);
    b("_goIcon", _goIcon);
    b("_goSelect", _goSelect);
    b("_goRelease", _goRelease);
    b("_goEffect", _goEffect);
    b("_goPieceIcon", _goPieceIcon);
}

ViewBeastDemonSlot& ViewBeastDemonSlot::SetTextName(const std::string& text) {
    _textName->SetText(text);
    return *this;
}

ViewBeastDemonSlot& ViewBeastDemonSlot::SetActiveRelease(bool flag) {
    _goRelease->SetActive(flag);
    return *this;
}

ViewBeastDemonSlot& ViewBeastDemonSlot::SetActiveIcon(bool flag) {
    _goIcon->SetActive(flag);
    return *this;
}

ViewBeastDemonSlot& ViewBeastDemonSlot::SetActiveEmptyIcon(bool flag) {
    _goEmptyIcon->SetActive(flag);
    return *this;
}

ViewBeastDemonSlot& ViewBeastDemonSlot::SetActiveSelect(bool flag) {
    _goSelect->SetActive(flag);
    return *this;
}

ViewBeastDemonSlot& ViewBeastDemonSlot::SetActiveGauge(bool flag) {
    _goGauge->SetActive(flag);
    return *this;
}

// Takes a flag, not a text: it shows or hides the effect node and leaves its wording alone.
ViewBeastDemonSlot& ViewBeastDemonSlot::SetTextEffect(bool flag) {
    _goEffect->SetActive(flag);
    return *this;
}

ViewBeastDemonSlot& ViewBeastDemonSlot::SetActivePieceIcon(bool flag) {
    _goPieceIcon->SetActive(flag);
    return *this;
}

}  // namespace ember
