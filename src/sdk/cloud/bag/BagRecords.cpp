/*
 * Binds the orb bag to its JSON keys. BagDto extends ResponseBase too, so the envelope is
 * described both for the answer and for the bag nested in it.
 */
#include "sdk/cloud/bag/BagRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void BagDto::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("bagId", bagId);
    f("capacity", capacity);
}

void ResponseGetBagList::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("bag", bag);
}

}  // namespace ember::vantel
