#pragma once

#include <array>
#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

namespace ember {

class Camera;

/// A font choice of the demo's scene; the demo itself always draws the plain hit font.
enum class FontKey {
    EnemyHit = 0,
    EnemyCriticalHit = 1,
    PlayerHit = 2,
    PlayerCriticalHit = 3,
};

/// Draws one of a few sample numbers with the SDK's sprite fonts wherever the pointer goes down.
class SpriteFontDemo : public Component {
public:
    static constexpr std::string_view SCENE = "SpriteFontDemo";
    static constexpr std::array<std::string_view, 7> values = {"123.4", "500",   "158a",     "123.4z",
                                                               "100ab", "10000", "123456789"};

    Camera* camera = nullptr;
    Vector2 velocity{0.5f, 1};
    FontKey fontKey = FontKey::EnemyHit;

protected:
    void OnStart() override;
    void Update() override;
};

/// A placeholder of the demo scenes, which does nothing at its start or in any frame.
class image : public Component {};

}  // namespace ember
