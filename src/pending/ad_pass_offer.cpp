/*
 * Answers that no pass can be offered; onBought is never called.
 */
#include "screens/passes/AdPassOffer.h"

namespace ember {

bool CanOfferAdPass() {
    return false;
}

void OfferAdPass(std::function<void()> /*onBought*/) {}

}  // namespace ember
