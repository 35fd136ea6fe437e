/*
 * Turns a stored mark into tinted sprites: BuildMarkMap groups the table rows once, and Draw then
 * looks up each layer's colour in that map and passes part and colour to DrawLayer.
 */
#include "screens/guild/GuildMarkPicture.h"

#include "core/resources/ResourceManager.h"
#include "engine/widgets/Image.h"
#include "sdk/cloud/guild/GuildRecords.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/wording/Icons.h"

namespace ember::GuildMarkPicture {

GuildMarkMap BuildMarkMap() {
    GuildMarkMap map;
    for (const vantel::GuildMarkData& row : SharedData().guildMarkData) {
        // Skipping or sorting rows here would shift the places that stored marks refer to.
        map[row.guildMarkType].push_back(row);
    }
    return map;
}

Color ColorAt(const GuildMarkMap& map, int colorId) {
    const auto colors = map.find(vantel::GuildMarkType::Color);
    // With 5 colours the ids 0 to 4 are found, while -1 and 5 give white, as does a value that
    // cannot be parsed.
    if (colors == map.end() || colorId < 0 || colorId >= static_cast<int>(colors->second.size())) {
        return Color::White();
    }
    return Color::TryParse(colors->second[colorId].valueKey).value_or(Color::White());
}

void DrawLayer(Image& image, int layer, int markId, Color color) {
    ResourceManager::SetSprite(&image, ResourceType::ATLAS_PUBLIC,
                               CommonUI::GetGuildMarkIdIcon(layer, markId));
    image.SetColor(color);
}

void Draw(const std::vector<Ref<Image>>& layers, const std::vector<vantel::GuildMarkUnitDto>& marks,
          const GuildMarkMap& map) {
    // A mark with 2 entries is not drawn in part: every layer falls back to the default record.
    const bool isWhole = marks.size() >= LAYER_COUNT;
    for (int layer = 0; layer < LAYER_COUNT && layer < static_cast<int>(layers.size()); ++layer) {
        const vantel::GuildMarkUnitDto mark = isWhole ? marks[layer] : vantel::GuildMarkUnitDto{};
        DrawLayer(*layers[layer], layer, mark.markId, ColorAt(map, mark.colorId));
    }
}

}  // namespace ember::GuildMarkPicture
