/*
 * Moves a text leftwards across its parent by a fixed step in each update. Starting it measures
 * the text and the parent once, and later updates wrap by those stored widths. A stop, a disable
 * or a cancelled token ends the movement.
 */
#include "ui/effects/ScrollText.h"

#include "engine/scene/Bindings.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"

namespace ember {

REGISTER_COMPONENT(ScrollText);

void ScrollText::PlayScrollText(std::string_view message) {
    textMessage->SetText(message);
    textMessage->SetActive(true);

    RectTransform& textRect = textMessage->Rt();
    panelWidth = Ref(textRect.ParentRect())->Width();
    textWidth = textRect.Width();
    MoveTextTo(panelWidth);
    isScrolling = true;
}

void ScrollText::StopScrollText() {
    textMessage->SetActive(false);
    isScrolling = false;
}

void ScrollText::Bind(Bindings& b) {
    b("textMessage", textMessage);
    b("speed", speed);
}

void ScrollText::Update() {
    if (isScrolling && !token.IsCancellationRequested()) {
        const float x = textMessage->Rt().AnchoredPosition().x - speed * Time::FIXED_DELTA_TIME;
        // With a parent 300 wide and a text 120 wide, x falls from 300 to -120, where the text has
        // wholly left, and then jumps back to 300.
        MoveTextTo(x <= -textWidth ? panelWidth : x);
    }
}

void ScrollText::MoveTextTo(float x) const {
    RectTransform& textRect = textMessage->Rt();
    textRect.SetAnchoredPosition({x, textRect.AnchoredPosition().y});
}

}  // namespace ember
