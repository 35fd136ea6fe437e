#pragma once

namespace ember {
class Fields;
}

namespace ember::vantel {

/// One layer of a guild's emblem. An emblem is three, in the order background, decoration, mark. Made empty,
/// or as `{markId, colorId}`.
struct GuildMarkUnitDto {
    /// The layer's picture, an index among the mark rows of that layer's kind.
    int markId = 0;
    /// An index among the colour rows.
    int colorId = 0;

    bool operator==(const GuildMarkUnitDto&) const = default;

    void Describe(Fields& f);
};

/// A shock troop's mark has the parts of a guild's.
using ShockTroopMarkUnitDto = GuildMarkUnitDto;

}  // namespace ember::vantel
