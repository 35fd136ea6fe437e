#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "tables/shared/GuildRows.h"

namespace ember {

class Image;

/// The images of a ranking place's emblem, in the order background, decoration, mark.
using MarkLayerImages = std::array<Ref<Image>, 3>;

/// One unit of an emblem, whichever record it came from.
struct MarkLayerUnit {
    int markId = 0;
    int colorId = 0;
};

/// The picture of a mark unit on its layer: the background and decoration are the guilds' pictures, the mark
/// the troops' own.
std::string MarkLayerSprite(vantel::GuildMarkType layer, int markId);

/// Draws each layer from its unit, tinted from the shock troop mark table's colours. A layer without a unit,
/// or whose picture this build lacks, is left out rather than drawn blank.
void DrawMarkLayerUnits(const MarkLayerImages& images, const std::vector<MarkLayerUnit>& units);

/// The same for any record of mark units: guild and shock troop units carry the same two fields.
template <typename Unit>
void DrawMarkLayers(const MarkLayerImages& images, const std::vector<Unit>& marks) {
    std::vector<MarkLayerUnit> units;
    for (const Unit& mark : marks) {
        units.push_back({.markId = mark.markId, .colorId = mark.colorId});
    }
    DrawMarkLayerUnits(images, units);
}

}  // namespace ember
