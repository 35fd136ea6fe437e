#include "engine/json/JsonValue.h"
#include "player/models/lucky_pig/LuckyPig.h"
#include "player/ports/FeatureModels.h"
#include "player/ports/LoginModels.h"
#include "player/ports/MailModels.h"

// Where the login, the play state and the mail reach the lucky pig model.

namespace ember {

void FeatureModels::InitLuckyPig() {
    Player::LuckyPig::Init();
}

void FeatureModels::OpenLuckyPig() {
    Player::LuckyPig::OpenLuckyPig();
}

void FeatureModels::CreateLuckyPig() {
    Player::LuckyPig::CreateLuckyPig();
}

void LoginModels::CacheLuckyPig(const JsonValue& luckyPig) {
    // The login may leave the event out.
    if (const auto record = luckyPig.As<std::optional<vantel::ResponseLuckyPigDto>>()) {
        Player::LuckyPig::Init(*record);
    }
}

void MailModels::UpdateLuckyPigIcon() {
    Player::LuckyPig::UpdateLuckyPigIcon();
}

}  // namespace ember
