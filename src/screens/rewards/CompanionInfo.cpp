#include "player/models/beast_demon/BeastDemon.h"
#include "player/models/carriage/Carriage.h"
#include "player/models/ego/Ego.h"
#include "player/models/orbs/Orb.h"
#include "player/models/soul/Soul.h"
#include "player/models/special_appearance/SpecialAppearance.h"
#include "player/models/wing/Wing.h"
#include "screens/rewards/RewardScreens.h"

// A rewarded companion opens its kind's info popup as one that the player does not hold.

namespace ember {

namespace {

constexpr int NO_TARGET = -1;

void OpenOrbInfo(int id) {
    const std::shared_ptr<Player::OrbCache>* cache = Player::Orb::OrbIdMap->Find(id);
    if (!cache || !*cache) {
        return;
    }
    Player::Orb::OpenOrbInfoPopUp(*cache, false, Player::OrbEquipType::None, NO_TARGET, NO_TARGET, false,
                                  Player::OrbDetailType::Equip, 0, NO_TARGET, {});
}

}  // namespace

void RewardScreens::OpenCompanionInfo(MailType kind, int id) {
    switch (kind) {
        case MailType::Soul:
            Player::Soul::OpenSoulInfoPopUp(Player::Soul::GetSoulCache(id), false, 0);
            return;
        case MailType::Wing:
            Player::Wing::OpenWingInfoPopUp(Player::Wing::GetWingCache(id), false, 0);
            return;
        case MailType::Ego:
            Player::Ego::OpenEgoInfoPopUp(Player::Ego::GetEgoCache(id), false, 0);
            return;
        case MailType::Carriage:
            Player::Carriage::OpenCarriageInfoPopUp(Player::Carriage::GetCarriageCache(id), false, 0);
            return;
        case MailType::BeastDemon:
            Player::BeastDemon::OpenBeastDemonInfoPopUp(Player::BeastDemon::GetBeastDemonCache(id), false, 0);
            return;
        case MailType::Orb:
            OpenOrbInfo(id);
            return;
        case MailType::SpecialAppearance:
            Player::SpecialAppearance::OpenSpecialAppearanceInfoPopUp(
                Player::SpecialAppearance::GetSpecialAppearanceCache(id), false);
            return;
        default:
            return;
    }
}

}  // namespace ember
