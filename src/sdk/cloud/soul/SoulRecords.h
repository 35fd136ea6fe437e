#pragma once

namespace ember {
class Fields;
}

// What the server keeps of this feature for a player, as the load of another player brings it.

namespace ember::vantel {

/// One soul.
struct SoulDto {
    int soulId = 0;
    int count = 0;
    int level = 0;
    int expeditionExp = 0;
    int expeditionLevel = 0;

    void Describe(Fields& f);
};

/// The demon deal, which grows the souls.
struct DemonDealDto {
    int grade = 0;
    int level = 0;
    int usedCurrencyAmount = 0;
    int totalCurrencyAmount = 0;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
