#include "core/ports/Player.h"
#include "engine/json/JsonValue.h"
#include "player/models/special_appearance/SpecialAppearance.h"
#include "player/ports/CharacterModels.h"
#include "player/ports/LoginModels.h"

// What the login and the character's look ask of the special appearance model.

namespace ember {

void LoginModels::InitSpecialAppearance(const JsonValue& specialAppearance) {
    const auto res = specialAppearance.As<std::optional<vantel::ResponseGetSpecialAppearanceList>>();
    Player::SpecialAppearance::Init(res.value_or(vantel::ResponseGetSpecialAppearanceList{}));
}

bool IsKnownAppearance(int avatarId) {
    return Player::SpecialAppearance::SpecialAppearanceTypeMap->Find(avatarId) != nullptr;
}

namespace CharacterModels {

bool IsSpecialAppearance(PromotionType type) {
    const auto* cache = Player::SpecialAppearance::SpecialAppearanceTypeMap->Find(static_cast<int>(type));
    // Only a special look that the player holds may be worn.
    return cache && (*cache)->IsSpecialAppearance() && (*cache)->HasSpecialAppearance();
}

}  // namespace CharacterModels
}  // namespace ember
