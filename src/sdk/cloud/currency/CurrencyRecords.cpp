#include "sdk/cloud/currency/CurrencyRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void ResponseCurrencyGrant::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("currency", currency);
}

}  // namespace ember::vantel
