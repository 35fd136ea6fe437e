#pragma once

namespace ember {
class Fields;
}

// What the server keeps of this feature for a player, as the load of another player brings it.

namespace ember::vantel {

/// One special appearance.
struct SpecialAppearanceDto {
    int specialAppearanceId = 0;
    int count = 0;
    int level = 0;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
