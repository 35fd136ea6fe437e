#include "player/models/spirit_blessing/SpiritBlessing.h"
#include "player/ports/SpiritBlessing.h"

// Where the user state reaches the spirit blessing's model.

namespace ember {

void CheckSpiritBlessingAttribution(std::function<void()> then) {
    Player::SpiritBlessing::InitCheck(std::move(then));
}

void OfferSpiritBlessingAfterTutorial(std::function<void()> callBack) {
    Player::SpiritBlessing::TutorialOpenSpiritBlessingUI(std::move(callBack));
}

void OfferSpiritBlessingAfterLoading(std::function<void()> callBack) {
    Player::SpiritBlessing::LoadingEndOpenSpiritBlessingUI(std::move(callBack));
}

void OfferSpiritBlessingForAd(std::function<void()> callBack) {
    Player::SpiritBlessing::ADOpenSpiritBlessingUI(std::move(callBack));
}

}  // namespace ember
