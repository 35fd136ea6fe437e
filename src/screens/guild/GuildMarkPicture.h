#pragma once

#include <map>
#include <vector>

#include "engine/async/Ref.h"
#include "engine/base/Color.h"
#include "tables/shared/GuildRows.h"

namespace ember::vantel {
struct GuildMarkUnitDto;
}

namespace ember {

class Image;

/// The mark parts of every layer, each list in table order: a part's place in its list is the id that a
/// guild's mark stores.
using GuildMarkMap = std::map<vantel::GuildMarkType, std::vector<vantel::GuildMarkData>>;

/// A guild mark is three images over one another (background, deco, mark), each a part's picture tinted
/// with one of the colours. Every screen that shows a guild draws it here.
namespace GuildMarkPicture {

constexpr int LAYER_COUNT = 3;

/// Groups the shared mark rows by layer, in table order.
GuildMarkMap BuildMarkMap();

/// The colour at that place of the colour list; white for a place that the list lacks.
Color ColorAt(const GuildMarkMap& map, int colorId);

/// Draws one layer's part and colour into its image.
void DrawLayer(Image& image, int layer, int markId, Color color);

/// Draws the layers of a stored mark; a mark without its three layers is drawn with part 0 and colour 0.
void Draw(const std::vector<Ref<Image>>& layers, const std::vector<vantel::GuildMarkUnitDto>& marks,
          const GuildMarkMap& map);

}  // namespace GuildMarkPicture

}  // namespace ember
