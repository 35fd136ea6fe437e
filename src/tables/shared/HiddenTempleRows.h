#pragma once

#include <string>
#include <vector>

#include "engine/base/TextId.h"
#include "tables/shared/ContentGate.h"
#include "tables/shared/SoulEffectType.h"

namespace ember {
class Fields;
}

namespace ember::vantel {

/// When the hidden temple opens.
struct HiddenTemleConstData : ContentGate {
    int minStageId = 0;

    void Describe(Fields& f);
};

/// A group of altars, at the position of its id. The first is always open.
struct HiddenTempleWrapperData {
    int id = 0;
    std::vector<int> altarIds;
    TextId descLmk;
    TextId nameLmk;
    float unlockPreWrapperProgress = 0;  // share of the previous group to complete, 0 to 1

    void Describe(Fields& f);
};

/// An altar.
struct HiddenTempleData {
    int id = 0;
    std::vector<int> altarLevelIds;  // the altar's level rows, one per level
    std::string memo;
    TextId nameLmk;
    std::string resName;

    void Describe(Fields& f);
};

/// One level of an altar. The three `upgradeOrb` lists say exactly which orb each offering slot takes.
struct HiddenTempleLevelData {
    int id = 0;
    SoulEffectType effectType{};
    double effectValue = 0;
    std::string memo0;
    std::string memo1;
    std::vector<int> orbSetIds;
    std::vector<int> upgradeOrbGrades;
    std::vector<int> upgradeOrbLevels;
    std::vector<int> upgradeOrbTypes;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
