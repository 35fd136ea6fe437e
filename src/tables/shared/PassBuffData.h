#pragma once

#include <string>
#include <vector>

#include "engine/base/TextId.h"
#include "tables/shared/BuffType.h"

namespace ember {
class Fields;
}

namespace ember::vantel {

/// A buff that a season pass or a VIP level grants.
struct PassBuffData {
    int id = 0;
    BuffType buffType{};
    std::vector<float> buffValues;  // buff amount; the first element is used
    TextId defaultFormLmk;
    TextId descFormLmk;
    TextId descLmk;
    bool isService = false;
    std::string memo;
    int minLevel = 0;  // shown locked below this user level
    std::string resName;
    TextId titleFormLmk;
    TextId titleLmk;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
