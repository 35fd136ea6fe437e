/*
 * Draws one day of the attendance list and plays the check mark's stamp when the day is claimed.
 * The page fills a row through the chained setters, and the list may hand the same row another day
 * later, so a redraw has to set the state that an earlier day left behind.
 */
#include "screens/summon_events/SummonEventAttendanceSlot.h"

#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "tables/wording/ColorHelpers.h"
#include "ui/tweens/UITweens.h"

namespace ember {

REGISTER_COMPONENT(SummonEventAttendanceSlot);

// Every element is bound as required, with no Optional, which is why the setters use them without
// a test.
void SummonEventAttendanceSlot::Bind(Bindings& b) {
    b("_textDay", _textDay);
    b("_textName", _textName);
    b("_goGlow", _goGlow);
    b("_imageItem", _imageItem);
    b("_goReceivedCheck", _goReceivedCheck);
    b("_tweenerCheck", _tweenerCheck);
    b("_buttonItem", _buttonItem);
}

SummonEventAttendanceSlot& SummonEventAttendanceSlot::SetTextDay(std::string_view text) {
    _textDay->SetText(text);
    return *this;
}

SummonEventAttendanceSlot& SummonEventAttendanceSlot::SetTextName(std::string_view text) {
    _textName->SetText(text);
    return *this;
}

SummonEventAttendanceSlot& SummonEventAttendanceSlot::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

SummonEventAttendanceSlot& SummonEventAttendanceSlot::SetActiveGlow(bool active) {
    _goGlow->SetActive(active);
    return *this;
}

SummonEventAttendanceSlot& SummonEventAttendanceSlot::SetActiveReceivedCheck(bool active) {
    _goReceivedCheck->SetActive(active);
    return *this;
}

SummonEventAttendanceSlot& SummonEventAttendanceSlot::SetSpriteItem(Sprite sprite) {
    _imageItem->SetSprite(std::move(sprite));
    return *this;
}

// Replacing matters in a reused row: an added action would leave the earlier day's reward opening
// as well.
SummonEventAttendanceSlot& SummonEventAttendanceSlot::SetOnClickItem(std::function<void()> action) {
    _buttonItem->ReplaceOnClick(this, std::move(action));
    return *this;
}

SummonEventAttendanceSlot& SummonEventAttendanceSlot::PlayReceiveCheckAnimation() {
    _tweenerCheck->Ready();
    _tweenerCheck->StartTween();
    // The claim is a moment: the frame goes after one pulse, also from a row that shows another day since.
    CommonUI::FlashOnce(CommonUI::GetCustomColor(CustomColorType::WHITE), GetNode());
    return *this;
}

SummonEventAttendanceSlot& SummonEventAttendanceSlot::StopReceiveCheckAnimation() {
    // Stopping alone could leave the mark at a size midway; the update with 1 then puts it at the
    // tween's end.
    _tweenerCheck->Init(TweenBase::State::STOP);
    _tweenerCheck->OnUpdateTween(1);
    return *this;
}

}  // namespace ember
