#pragma once

#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/TextId.h"
#include "tables/shared/CurrencyType.h"

namespace ember {
class Fields;
}

namespace ember::vantel {

/// How a currency is handed over: as it is, or as a box of some kind.
NAMED_ENUM(ObtainType,
    Undefined = -1,
    Normal = 0,
    RandomBox = 1,
    FixedBox = 2,
    OwnedRandomBox = 3,
    OwnedFixedBox = 4,
    OwnedPickupBox = 5,
);

/// A currency or box that the server holds.
struct CurrencyData {
    int id = 0;
    CurrencyType currencyType{};
    bool isConsume = false;
    bool isSync = false;
    int key = 0;  // item id
    TextId lmk;
    std::string name;
    std::vector<int> obtainParams;  // for a box, first the id of its contents
    ObtainType obtainType{};
    bool tradeAble = false;
    float weight = 0;

    void Describe(Fields& f);
};

/// A list of rewards that other rows name by id. Row i must stand at position i, as both are used to find
/// it.
struct MailBundleData {
    int id = 0;
    // `MailbundleManager` releases both texts once it has read them.
    mutable std::string bundle;       // JSON text of a single reward entry, used when `isGroup` is false
    mutable std::string bundleGroup;  // JSON text of an array of reward entries, used when `isGroup` is true
    bool isGroup = false;             // selects `bundleGroup` over `bundle`

    void Describe(Fields& f);
};

/// The Roman numeral for the row's position.
struct RomanNumberData {
    int id = 0;
    std::string romanNumber;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
