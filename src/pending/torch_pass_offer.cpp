/*
 * The torch pass is never on offer, and offering it does nothing.
 */
#include "screens/passes/TorchPassOffer.h"

namespace ember {

bool CanOfferTorchPass() {
    return false;
}

void OfferTorchPass(std::function<void()> /*onBought*/) {}

}  // namespace ember
