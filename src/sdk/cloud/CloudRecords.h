#pragma once

#include "sdk/web/ResponseRecords.h"

namespace ember::vantel {

/// The bare result code that the answers of most events have in place of the envelope. 0 is success.
struct ResponseSuccessCodeBase {
    int successCode = 0;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
