/*
 * Maps a companion's mail type to the id map of its model, looks the id up there and hands the
 * entry found to that model's popup opener. The switch picks the map and the opener, while
 * OpenIfKnown does the lookup shared by the kinds. Nothing is kept between calls. The maps are
 * dereferenced without a check, so they must exist before a reward can be tapped.
 */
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

/// A mail can name a companion that the tables no longer have: that one has nothing to show.
template <class Cache, class Open>
void OpenIfKnown(const OrderedMap<int, std::shared_ptr<Cache>>& caches, int id, Open open) {
    // Two things can be absent: the id itself, which gives a null pointer, and the cache behind a
    // listed id, which gives an empty shared pointer. Either way the opener is not called, so it
    // may dereference its argument freely.
    const std::shared_ptr<Cache>* cache = caches.Find(id);
    if (cache && *cache) {
        open(*cache);
    }
}

void OpenOrbInfo(const std::shared_ptr<Player::OrbCache>& cache) {
    // This opener takes the shared pointer itself, where the other kinds pass the object it points
    // to. That is why orbs have a function of their own.
    Player::Orb::OpenOrbInfoPopUp(cache, false, Player::OrbEquipType::None, NO_TARGET, NO_TARGET, false,
                                  Player::OrbDetailType::Equip, 0, NO_TARGET, {});
}

}  // namespace

void RewardScreens::OpenCompanionInfo(MailType kind, int id) {
    switch (kind) {
        case MailType::Soul:
            OpenIfKnown(*Player::Soul::SoulIdMap, id,
                        [](const auto& cache) { Player::Soul::OpenSoulInfoPopUp(*cache, false, 0); });
            return;
        case MailType::Wing:
            OpenIfKnown(*Player::Wing::WingIdMap, id,
                        [](const auto& cache) { Player::Wing::OpenWingInfoPopUp(*cache, false, 0); });
            return;
        case MailType::Ego:
            OpenIfKnown(*Player::Ego::EgoIdMap, id,
                        [](const auto& cache) { Player::Ego::OpenEgoInfoPopUp(*cache, false, 0); });
            return;
        case MailType::Carriage:
            OpenIfKnown(*Player::Carriage::CarriageIdMap, id,
                        [](const auto& cache) { Player::Carriage::OpenCarriageInfoPopUp(*cache, false, 0); });
            return;
        case MailType::BeastDemon:
            OpenIfKnown(*Player::BeastDemon::BeastDemonIdMap, id, [](const auto& cache) {
                Player::BeastDemon::OpenBeastDemonInfoPopUp(*cache, false, 0);
            });
            return;
        case MailType::Orb:
            OpenIfKnown(*Player::Orb::OrbIdMap, id, OpenOrbInfo);
            return;
        case MailType::SpecialAppearance:
            OpenIfKnown(*Player::SpecialAppearance::SpecialAppearanceIdMap, id, [](const auto& cache) {
                Player::SpecialAppearance::OpenSpecialAppearanceInfoPopUp(*cache, false);
            });
            return;
        // Mail types that are no companion open nothing here.
        default:
            return;
    }
}

}  // namespace ember
