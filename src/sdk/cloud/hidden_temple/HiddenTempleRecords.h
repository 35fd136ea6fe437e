#pragma once

#include <vector>

#include "sdk/web/ResponseRecords.h"

namespace ember {
class Fields;
}

// What the server keeps of the player's hidden temple, as its read, the integrated load and the load of
// another player bring it.

namespace ember::vantel {

/// One altar of the hidden temple; one that is not listed stands at 0.
struct ServerDataHiddenTempleAltar {
    int altarId = 0;
    int altarUpgradeCount = 0;

    void Describe(Fields& f);
};

/// The altars that the player has raised.
struct ResponseGetMyHiddenTemple : ResponseBase {
    std::vector<ServerDataHiddenTempleAltar> hiddenTemples;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
