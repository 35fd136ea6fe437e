#include "screens/hud/UIFightersTop.h"

#include <cmath>

#include "battle/GameManager.h"
#include "engine/graphics/Camera.h"
#include "engine/widgets/RectTransform.h"

namespace ember {

namespace {

/// The damage numbers and the hit points' bar rise over the fighter's head by this share of its height.
constexpr float RISE_SHARE = 0.35f;
/// A move smaller than this is the fighter breathing: laying the display out for it would follow every frame.
constexpr float STEADY_DISTANCE = 4;

}  // namespace

REGISTER_COMPONENT(UIFightersTop);

std::optional<float> UIFightersTop::FighterTop() {
    const GameManager* game = GameManager::Find();
    const Camera* camera = Camera::Main();
    if (!game || !game->Player || !camera || !game->Player->GetNode().ActiveInHierarchy()) {
        return std::nullopt;
    }
    const GamePlayer& player = *game->Player;
    const float height = player.Top();
    if (height <= 0) {
        return std::nullopt;
    }
    return camera->WorldToCanvas(player.GetNode().Position() + Vector3{0, height * (1 + RISE_SHARE), 0}).y;
}

void UIFightersTop::Update() {
    RectTransform& rt = RectTransform::Of(GetNode());
    const RectTransform* parent = rt.ParentRect();
    if (!parent) {
        return;
    }
    const float floor = parent->GetNode().WorldTransform().Bounds(parent->CurrentRect()).y;
    const float above = FighterTop().value_or(floor) - floor;
    if (std::abs(above - rt.AnchoredPosition().y) > STEADY_DISTANCE) {
        rt.SetAnchoredPosition({0, above});
    }
}

}  // namespace ember
