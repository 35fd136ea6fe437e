#pragma once

namespace ember {
class Fields;
}

// What the server keeps of this feature for a player, as the load of another player brings it.

namespace ember::vantel {

/// One carriage.
struct CarriageDto {
    int carriageId = 0;
    int count = 0;
    int level = 0;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
