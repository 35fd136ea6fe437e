/*
 * Tints one sprite from a routine that starts again whenever the component is enabled: an optional
 * white hold, then a fade over BlackTime that ends by switching the node off. That last step is
 * what lets the next activation replay the whole sequence.
 */
#include "battle/effects/Fx_Black.h"

#include <algorithm>

#include "core/options/OptionManager.h"
#include "engine/async/Time.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Bindings.h"

namespace ember {

REGISTER_COMPONENT(Fx_Black);

namespace {

constexpr float OPTION_ON = 1;

}  // namespace

void Fx_Black::Bind(Bindings& b) {
    Component::Bind(b);
    b("FxRenderer", FxRenderer);
    b("WhiteTime", WhiteTime);
    b("BlackTime", BlackTime);
    b("StartBlackValue", StartBlackValue);
    b("EndBlackValue", EndBlackValue);
}

void Fx_Black::OnEnable() {
    StartRoutine(ShowRoutine());
}

Routine Fx_Black::ShowRoutine() {
    FxRenderer->SetColor(Color::White());
    if (OptionManager::GetOption(OptionType::SKILL_IMPACT) == OPTION_ON && WhiteTime > 0) {
        co_await WaitSecondsRealtime(WhiteTime);
    }
    FxRenderer->SetColor(Color::Black());
    for (float elapsed = 0; elapsed < BlackTime;) {
        // The clamp makes the last pass land on progress 1 and alpha 0; at 0.15 of 0.3 both are
        // 0.5. A BlackTime of 0 skips the loop, so nothing divides by it.
        elapsed = std::min(elapsed + Time::DeltaTime(), BlackTime);
        const float progress = elapsed / BlackTime;
        FxRenderer->SetRedBrightness(StartBlackValue + (EndBlackValue - StartBlackValue) * progress);
        Color color = Color::Black();
        color.a = 1 - progress;
        FxRenderer->SetColor(color);
        co_await NextFrame();
    }
    SetActive(false);
}

}  // namespace ember
