#include "screens/arena/UIShockTroopRankingPhaseSlot.h"

#include <optional>
#include <string>

#include "core/resources/ResourceManager.h"
#include "engine/base/Color.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/models/shock_troop/ShockTroop.h"
#include "tables/wording/Icons.h"

namespace ember {
namespace {

using vantel::GuildMarkType;

/// The picture of a mark unit on its layer: the background and decoration are the guilds' pictures, the mark
/// the troops' own.
std::string SpriteOf(GuildMarkType layer, int markId) {
    const int type = static_cast<int>(layer);
    return layer == GuildMarkType::Mark ? CommonUI::GetShockTroopdMarkIdIcon(type, markId)
                                        : CommonUI::GetGuildMarkIdIcon(type, markId);
}

/// A unit whose picture this build lacks leaves its layer out rather than drawing it blank, and a colour id
/// outside the table leaves the layer untinted.
void DrawLayer(const Ref<Image>& image, GuildMarkType layer, const vantel::ShockTroopMarkUnitDto* unit) {
    const std::string sprite = unit ? SpriteOf(layer, unit->markId) : "";
    const bool isDrawn = unit && ResourceManager::Exists(ResourceType::ATLAS_PUBLIC, sprite);
    image->GetNode().SetActive(isDrawn);
    if (!isDrawn) {
        return;
    }
    ResourceManager::SetSprite(image, ResourceType::ATLAS_PUBLIC, sprite);
    const vantel::ShockTroopsMarkData* color = Player::ShockTroop::ColorAt(unit->colorId);
    const std::optional<Color> tint = color ? Color::TryParse(color->valueKey) : std::nullopt;
    image->SetColor(tint.value_or(Color::White()));
}

}  // namespace

REGISTER_COMPONENT(UIShockTroopRankingPhaseSlot);

void UIShockTroopRankingPhaseSlot::Bind(Bindings& b) {
    b("_textRank", _textRank);
    b("_textShockTropname", _textShockTropname);
    b("_textScore", _textScore);
    b("_goMark", _goMark);
    b("_buttonInfo", _buttonInfo);
    b("ImageMarkBackground", ImageMarkBackground);
    b("ImageMarkDeco", ImageMarkDeco);
    b("ImageMark", ImageMark);
}

void UIShockTroopRankingPhaseSlot::SetUI(bool hasData,
                                         const std::vector<vantel::ShockTroopMarkUnitDto>& shockTroopMarks,
                                         int rank, const std::string& name, const std::string& scoreString,
                                         std::function<void()> action) {
    _goMark->SetActive(hasData);
    if (hasData) {
        DrawMarks(shockTroopMarks);
    }
    _textRank->SetText(hasData ? std::to_string(rank) : "");
    _textShockTropname->SetText(hasData ? name : "");
    _textScore->SetText(hasData ? scoreString : "");
    _buttonInfo->SetOnClick(this, [action = std::move(action)] {
        if (action) {
            action();
        }
    });
}

void UIShockTroopRankingPhaseSlot::DrawMarks(const std::vector<vantel::ShockTroopMarkUnitDto>& marks) {
    const Ref<Image> layers[] = {ImageMarkBackground, ImageMarkDeco, ImageMark};
    for (size_t layer = 0; layer < std::size(layers); ++layer) {
        DrawLayer(layers[layer], static_cast<GuildMarkType>(layer),
                  layer < marks.size() ? &marks[layer] : nullptr);
    }
}

}  // namespace ember
