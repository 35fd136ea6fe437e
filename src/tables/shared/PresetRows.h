#pragma once

#include <string>

#include "engine/base/TextId.h"

namespace ember {
class Fields;
}

namespace ember::vantel {

/// How much one preset holds.
struct PresetConstData {
    int presetDemonCount = 0;
    int presetSkillCount = 0;
    int presetTransportCount = 0;

    void Describe(Fields& f);
};

/// A preset slot.
struct PresetData {
    int id = 0;
    int minLevel = 0;

    void Describe(Fields& f);
};

/// A content that can be given a preset of its own.
struct PresetContentData {
    int id = 0;
    std::string iconResName;
    bool isService = false;
    std::string memo;
    TextId nameLmk;
    int sortingOrder = 0;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
