/*
 * Hands currency, mail bundle and Roman numeral rows to a `Fields` visitor under their key names.
 */
#include "tables/shared/CurrencyRows.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void CurrencyData::Describe(Fields& f) {
    f("id", id);
    f("currencyType", currencyType);
    f("isConsume", isConsume);
    f("isSync", isSync);
    f("key", key);
    f("lmk", lmk);
    f("name", name);
    f("obtainParams", obtainParams);
    f("obtainType", obtainType);
    f("tradeAble", tradeAble);
    f("weight", weight);
}

// Has to run before `MailbundleManager` releases the two texts, as a later visit no longer finds
// them.
void MailBundleData::Describe(Fields& f) {
    f("id", id);
    f("bundle", bundle);
    f("bundleGroup", bundleGroup);
    f("isGroup", isGroup);
}

void RomanNumberData::Describe(Fields& f) {
    f("id", id);
    f("romanNumber", romanNumber);
}

}  // namespace ember::vantel
