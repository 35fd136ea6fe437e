#pragma once

#include <vector>

#include "sdk/web/ResponseRecords.h"
#include "tables/mail/MailBundleDto.h"

namespace ember {
class Fields;
}

// The player's alchemy, which the server holds: the level, the experience and each recipe's count in its
// period.

namespace ember::vantel {

/// How many of one recipe were produced in the current period; a recipe that is not listed counts 0.
struct ServerDataAlchemy {
    int id = 0;
    int currQuantity = 0;

    void Describe(Fields& f);
};

struct ResponseGetMyAlchemy : ResponseBase {
    int level = 0;
    double exp = 0;
    std::vector<ServerDataAlchemy> alchemyData;

    void Describe(Fields& f);
};

/// What a craft produced. Bundles of ordinary items are for the game to add; the others the server granted.
struct ResponseAlchemyCraft : ResponseBase {
    std::vector<MailBundleDto> craftedBundles;
    int greatSuccessCount = 0;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
