/*
 * Holds the widgets of one mine block and switches its parts on and off as its owner asks; it
 * decides nothing about the mine itself. Bind has to run before any setter or getter, since they
 * use the references unchecked. The owner plays animations through the exposed animator and
 * tweens, and reads IsBusy to learn whether one is still on.
 */
#include "screens/demon_town/ViewMineBlock.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/tweens/UITweens.h"

namespace ember {

REGISTER_COMPONENT(ViewMineBlock);

void ViewMineBlock::Bind(Bindings& b) {
    Component::Bind(b);
    b("_goStone", _goStone);
    b("_textAmount", _textAmount);
    b("_buttonBlcok", _buttonBlcok);
    b("_goRandomStone", _goRandomStone);
    b("_goGoal", _goGoal);
    b("_goAniWrap", _goAniWrap);
    b("_goBombIcon", _goBombIcon);
    b("_goTouchText", _goTouchText);
    b("Animator", Animator_);
    b("ImageIcon", ImageIcon_);
    b("ImageBG", ImageBG_);
    b("UITweenAlpha", UITweenAlpha_);
    b("UITweenPosition", UITweenPosition_);
}

// No state of its own is kept: the block stays busy until something disables the animator, which
// no method of this class does.
bool ViewMineBlock::IsBusy() const {
    return Animator_->Enabled();
}

ViewMineBlock& ViewMineBlock::SetTextAmount(std::string_view text) {
    _textAmount->SetText(text);
    return *this;
}

// The old subscription is cleared first, so a block that is set up again doesn't run its handler
// twice per click.
ViewMineBlock& ViewMineBlock::OnClickBlock(OnClick callback) {
    onClick = std::move(callback);
    _buttonBlcok->clicked.Clear();
    if (onClick) {
        _buttonBlcok->clicked.Subscribe(this, [this] { onClick(); });
    }
    return *this;
}

ViewMineBlock& ViewMineBlock::SetActiveRandomStone(bool active) {
    _goRandomStone->SetActive(active);
    return *this;
}

ViewMineBlock& ViewMineBlock::SetActiveGoal(bool active) {
    _goGoal->SetActive(active);
    return *this;
}

ViewMineBlock& ViewMineBlock::SetActiveStone(bool active) {
    _goStone->SetActive(active);
    return *this;
}

ViewMineBlock& ViewMineBlock::SetActiveAniWrap(bool active) {
    _goAniWrap->SetActive(active);
    return *this;
}

ViewMineBlock& ViewMineBlock::SetActiveBombIcon(bool active) {
    _goBombIcon->SetActive(active);
    return *this;
}

ViewMineBlock& ViewMineBlock::SetActiveTouchText(bool active) {
    _goTouchText->SetActive(active);
    return *this;
}

ViewMineBlock& ViewMineBlock::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

}  // namespace ember
