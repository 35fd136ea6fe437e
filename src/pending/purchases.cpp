/*
 * Prices every product at zero won without looking at the product string.
 */
#include "player/ports/Purchases.h"

namespace ember {

double GetKrwPrice(const std::string&) {
    return 0;
}

}  // namespace ember
