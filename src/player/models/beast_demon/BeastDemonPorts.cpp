/*
 * Forwards the requests of other models to the static beast demon state and to the companion
 * rules, so that callers need only the port classes. Lookups by id that find nothing answer with
 * null or false.
 */
#include "engine/json/JsonValue.h"
#include "player/UserInfoManager.h"
#include "player/models/beast_demon/BeastDemon.h"
#include "player/ports/CompanionModels.h"
#include "player/ports/LoginModels.h"
#include "player/ports/MailModels.h"
#include "player/rules/server_companions/CompanionRules.h"

// What the login, the presets, the orbs and the mail ask of the beast demon model.

namespace ember {

// When a conversion yields no value, a default-constructed response takes its place, so Init gets
// both arguments either way.
void LoginModels::InitBeastDemon(const JsonValue& beastDemons, const JsonValue& collections) {
    const auto list = beastDemons.As<std::optional<vantel::ResponseGetBeastDemonList>>();
    const auto collection = collections.As<std::optional<vantel::ResponseGetBeastDemonCollectionList>>();
    Player::BeastDemon::Init(list.value_or(vantel::ResponseGetBeastDemonList{}),
                             collection.value_or(vantel::ResponseGetBeastDemonCollectionList{}));
}

void CompanionModels::UpdateBeastDemonList(const std::optional<vantel::BeastDemonDto>& equippedBeastDemon) {
    Player::BeastDemon::UpdateBeastDemonList(equippedBeastDemon);
}

// The caller gets a plain pointer without ownership; it stays usable only while the map or another
// shared_ptr keeps the cache alive.
Player::OrbSlots* CompanionModels::BeastDemonOrbSlots(int pkId) {
    std::shared_ptr<Player::BeastDemonCache>* cache = Player::BeastDemon::ObtainBeastDemonPkIdMap->Find(pkId);
    return cache ? cache->get() : nullptr;
}

void CompanionModels::UpdateBeastDemonData(
    const std::optional<vantel::BeastDemonDto>& equippedBeastDemon,
    const OptionalList<vantel::BeastDemonawCollectionDto>& collections) {
    // Without a user manager the update is dropped.
    if (UserInfoManager* user = UserInfoManager::Find()) {
        user->Companions().UpdateBeastDemonData(equippedBeastDemon, collections);
    }
}

// Pieces and unknown ids both give false.
bool MailModels::IsCompleteBeastDemon(int64_t beastDemonId) {
    const std::shared_ptr<Player::BeastDemonCache>* cache =
        Player::BeastDemon::BeastDemonIdMap->Find(static_cast<int>(beastDemonId));
    return cache && (*cache)->IsComplete();
}

// With 3 places left, a count of 3 still fits and gives false, while 4 gives true.
bool MailModels::IsBeastDemonBagFull(int count) {
    return Player::BeastDemon::StatusCache->CheckBagCapacityIsFull(count);
}

int MailModels::BeastDemonBagLeftCapacities() {
    return Player::BeastDemon::StatusCache->LeftBagCapacities();
}

}  // namespace ember
