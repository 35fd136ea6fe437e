#pragma once

namespace ember {
class Fields;
}

// What the server keeps of this feature for a player, as the load of another player brings it.

namespace ember::vantel {

/// One wing.
struct WingDto {
    int wingId = 0;
    int count = 0;
    int level = 0;

    void Describe(Fields& f);
};

/// The demon wing, which grows the wings.
struct DemonWingDto {
    int grade = 0;
    int level = 0;
    int usedCurrencyAmount = 0;
    int totalCurrencyAmount = 0;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
