#pragma once

namespace ember {
class Fields;
}

namespace ember::vantel {

/// One layer of a guild's or shock troop's mark: the picture's and the colour's positions among the rows of
/// the mark table, each counted from 0 in table order. A mark is three layers: background, decoration,
/// symbol.
struct GuildMarkUnitDto {
    int markId = 0;
    int colorId = 0;

    void Describe(Fields& f);
};

/// A shock troop's mark has the parts of a guild's.
using ShockTroopMarkUnitDto = GuildMarkUnitDto;

}  // namespace ember::vantel
