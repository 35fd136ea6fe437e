/*
 * Binds the bare result code to its JSON name.
 */
#include "sdk/cloud/CloudRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void ResponseSuccessCodeBase::Describe(Fields& f) {
    f("successCode", successCode);
}

}  // namespace ember::vantel
