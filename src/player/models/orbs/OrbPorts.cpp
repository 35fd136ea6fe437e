/*
 * Passes calls from the ports on to the player models. Login members are parsed into typed answers
 * first, while the mail's bag questions go straight through. The orb update does work of its own:
 * it gathers the owned orbs' records for the orb rules, and both `OrbCache` and the preset model
 * call it before they recount the battle power.
 */
#include "engine/json/JsonValue.h"
#include "player/UserInfoManager.h"
#include "player/models/alchemy/Alchemy.h"
#include "player/models/hidden_temple/HiddenTemple.h"
#include "player/models/orbs/BagExpansion.h"
#include "player/models/orbs/Orb.h"
#include "player/ports/CompanionModels.h"
#include "player/ports/LoginModels.h"
#include "player/ports/MailModels.h"
#include "player/rules/orbs/OrbRules.h"

// What the login, the mail and the companion models ask of the orb, bag, hidden temple and alchemy models.

namespace ember {

namespace {

// A JSON null becomes a default record, so the model is still initialised, just with nothing from
// the server.
template <class Record>
Record Parsed(const JsonValue& member) {
    return member.As<std::optional<Record>>().value_or(Record{});
}

}  // namespace

void LoginModels::InitBagExpansion(const JsonValue& bag) {
    Player::BagExpansion::Init(Parsed<vantel::ResponseGetBagList>(bag));
}

void LoginModels::InitOrb(const JsonValue& orb) {
    Player::Orb::Init(Parsed<vantel::ResponseGetOrbList>(orb));
}

void LoginModels::InitHiddenTemple(const JsonValue& hiddenTemple) {
    Player::HiddenTemple::Init(Parsed<vantel::ResponseGetMyHiddenTemple>(hiddenTemple));
}

void LoginModels::InitAlchemy(const JsonValue& alchemy) {
    Player::Alchemy::Init(Parsed<vantel::ResponseGetMyAlchemy>(alchemy));
}

// The rules receive copies, so a later change to an orb's record does not reach them until this
// runs again. Without a user it does nothing.
void CompanionModels::UpdateOrbData() {
    UserInfoManager* user = UserInfoManager::Find();
    if (!user) {
        return;
    }
    std::vector<vantel::OrdDto> records;
    for (const std::shared_ptr<Player::OrbCache>& orb : *Player::Orb::ObtainOrbs) {
        if (const vantel::OrdDto* record = orb->UserData()) {
            records.push_back(*record);
        }
    }
    user->Rule<OrbRules>().UpdateOrbData(records);
}

bool MailModels::CheckBagItemId(int64_t itemId) {
    return Player::BagExpansion::CheckBagItemId(static_cast<int>(itemId));
}

bool MailModels::CheckBagCapacityIsFull(int count) {
    return Player::Orb::CheckBagCapacityIsFull(count);
}

int MailModels::LeftBagCapacities() {
    return Player::Orb::LeftBagCapacities();
}

}  // namespace ember
