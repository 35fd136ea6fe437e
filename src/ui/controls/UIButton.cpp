/*
 * Turns presses into a click sound and repeating hold events, and switches a tab's sprite and text
 * colour. A press arms two timers that `Update` advances each frame; a release or a disable clears
 * them. The notice manager hears of a hold just before its event goes out, and of its end after a
 * release from the next `Update`, by way of `isReleased`.
 */
#include "ui/controls/UIButton.h"

#include <utility>

#include "core/sound/SoundNames.h"
#include "engine/graphics/Sprites.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/TargetOrOwn.h"
#include "ui/UISound.h"
#include "ui/notices/UINoticeManager.h"

namespace ember {

REGISTER_COMPONENT(UIButton);

Button* UIButton::TargetButton() const {
    return TargetOrOwn(targetButton, *this);
}

void UIButton::DoClick(bool click) {
    // Without an image and both sprite names, the text colour stays as it is too.
    if (!TargetImage || TabOnSpriteName.empty() || TabOffSpriteName.empty()) {
        return;
    }

    TargetImage->SetSprite(Sprites::Get(click ? TabOnSpriteName : TabOffSpriteName));
    if (TargetText) {
        TargetText->SetColor(click ? TabOnTextColor : TabOffTextColor);
    }
}

void UIButton::SetBtnText(std::string_view text) {
    if (TargetText) {
        TargetText->SetText(text);
    }
}

void UIButton::SetBtnText(TextId text) {
    if (TargetText) {
        TargetText->SetText(text);
    }
}

void UIButton::StopHolding() {
    pointerDown = false;
    totalPointerDownTimer = 0;
    pointerDownTimer = 0;
}

void UIButton::OnPointerDown(const PointerEvent&) {
    StopHolding();
    UINoticeManager::EndHold(this);
    pointerDown = true;
    PlayUISound(SoundNames::SoundName_Click);
}

void UIButton::OnPointerUp(const PointerEvent&) {
    StopHolding();
    isReleased = true;
    OnPointerUpEvent.Emit();
}

// Ends the hold at once and drops a pending release, which a later `Update` would otherwise end
// again.
void UIButton::OnDisable() {
    StopHolding();
    isReleased = false;
    UINoticeManager::EndHold(this);
}

void UIButton::Bind(Bindings& b) {
    b("HoldingOnce", HoldingOnce);
    b("StartHoldTime", StartHoldTime);
    b("ResetHoldTime", ResetHoldTime);
    b("TabOnSpriteName", TabOnSpriteName);
    b("TabOffSpriteName", TabOffSpriteName);
    b("TabOnTextColor", TabOnTextColor);
    b("TabOffTextColor", TabOffTextColor);
    b.Optional("TargetImage", TargetImage);
    b.Optional("TargetText", TargetText);
    b("hold", OnHolding);
    b("release", OnPointerUpEvent);
}

void UIButton::Update() {
    if (std::exchange(isReleased, false)) {
        UINoticeManager::EndHold(this);
    }
    if (!pointerDown) {
        return;
    }

    totalPointerDownTimer += Time::UnscaledDeltaTime();
    pointerDownTimer += Time::UnscaledDeltaTime();
    // Both limits must be met. With 0.1 for each and frames of 0.04 s, the third frame reaches
    // 0.12 and emits; only the second timer then restarts, so the next event comes three frames
    // later.
    if (totalPointerDownTimer <= StartHoldTime || pointerDownTimer < ResetHoldTime) {
        return;
    }

    // Cleared before the event goes out, so the following frames return early until a new press.
    if (HoldingOnce) {
        StopHolding();
    }
    pointerDownTimer = 0;
    UINoticeManager::BeginHold(this);
    OnHolding.Emit();
}

}  // namespace ember
