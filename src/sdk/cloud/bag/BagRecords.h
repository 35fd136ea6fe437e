#pragma once

#include "sdk/web/ResponseRecords.h"

namespace ember {
class Fields;
}

// The orb bag, which the server holds, as the bag read and the integrated load bring it.

namespace ember::vantel {

/// The orb bag: its expansion step, an index into the bag expansion rows, and how many orbs it holds.
struct BagDto : ResponseBase {
    int bagId = 0;
    int capacity = 0;

    void Describe(Fields& f);
};

struct ResponseGetBagList : ResponseBase {
    BagDto bag;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
