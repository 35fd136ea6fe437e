#pragma once

namespace ember {
class Fields;
}

// What the server keeps of this feature for a player, as the load of another player brings it.

namespace ember::vantel {

/// One altar of the hidden temple.
struct ServerDataHiddenTempleAltar {
    int altarId = 0;
    int altarUpgradeCount = 0;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
