/*
 * Fills a ranking place's emblem image by image. An image's index doubles as its layer type, which
 * chooses between the two icon families, and the unit at the same index gives the picture and the
 * tint. The hiding of a layer and the fallback to white are both settled in DrawLayer, so callers
 * pass units as they come.
 */
#include "screens/arena/RankingMarkLayers.h"

#include <optional>
#include <string>

#include "core/resources/ResourceManager.h"
#include "engine/base/Color.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "player/models/shock_troop/ShockTroop.h"
#include "tables/wording/Icons.h"

namespace ember {
namespace {

using vantel::GuildMarkType;

/// A colour id outside the table leaves the layer untinted.
void DrawLayer(const Ref<Image>& image, GuildMarkType layer, const MarkLayerUnit* unit) {
    const std::string sprite = unit ? MarkLayerSprite(layer, unit->markId) : "";
    const bool isDrawn = unit && ResourceManager::Exists(ResourceType::ATLAS_PUBLIC, sprite);
    image->GetNode().SetActive(isDrawn);
    if (!isDrawn) {
        return;
    }
    ResourceManager::SetSprite(image, ResourceType::ATLAS_PUBLIC, sprite);
    const vantel::ShockTroopsMarkData* color = Player::ShockTroop::ColorAt(unit->colorId);
    // An id that has a row but whose key does not parse ends up white as well. SetColor runs for
    // each drawn layer, so a reused image does not keep the tint of the place it showed before.
    const std::optional<Color> tint = color ? Color::TryParse(color->valueKey) : std::nullopt;
    image->SetColor(tint.value_or(Color::White()));
}

}  // namespace

std::string MarkLayerSprite(GuildMarkType layer, int markId) {
    const int type = static_cast<int>(layer);
    return layer == GuildMarkType::Mark ? CommonUI::GetShockTroopdMarkIdIcon(type, markId)
                                        : CommonUI::GetGuildMarkIdIcon(type, markId);
}

void DrawMarkLayerUnits(const MarkLayerImages& images, const std::vector<MarkLayerUnit>& units) {
    // The images set the count: with two units the third layer gets null and is hidden, and a
    // fourth unit would be ignored.
    for (size_t layer = 0; layer < images.size(); ++layer) {
        DrawLayer(images[layer], static_cast<GuildMarkType>(layer),
                  layer < units.size() ? &units[layer] : nullptr);
    }
}

}  // namespace ember
