#include "screens/labyrinth/UIServerRankingPhaseSlot.h"

#include "core/resources/ResourceManager.h"
#include "core/texts/NumberTexts.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "tables/wording/Icons.h"

namespace ember {

REGISTER_COMPONENT(UIServerRankingPhaseSlot);

void UIServerRankingPhaseSlot::Bind(Bindings& b) {
    b("_imageMarkLayers", _imageMarkLayers);
    b("_textRank", _textRank);
    b("_textServerName", _textServerName);
    b("_textScore", _textScore);
    b("_button", _button);
}

void UIServerRankingPhaseSlot::SetUI(bool hasData, const std::vector<vantel::GuildMarkUnitDto>& marks,
                                     int rank, const std::string& name, const std::string& scoreText,
                                     std::function<void()> onClick) {
    ShowMarks(hasData ? marks : std::vector<vantel::GuildMarkUnitDto>{});
    _textRank->SetText(ToString(rank));
    _textServerName->SetText(hasData ? name : "");
    _textScore->SetText(hasData ? scoreText : "");
    _button->SetOnClick(this, [onClick = std::move(onClick)] {
        if (onClick) {
            onClick();
        }
    });
}

void UIServerRankingPhaseSlot::ShowMarks(const std::vector<vantel::GuildMarkUnitDto>& marks) {
    for (size_t layer = 0; layer < _imageMarkLayers.size(); ++layer) {
        Image& image = *_imageMarkLayers[layer];
        const bool hasLayer = layer < marks.size();
        const std::string sprite =
            hasLayer ? CommonUI::GetGuildMarkIdIcon(static_cast<int>(layer) + 1, marks[layer].markId) : "";
        // A mark this build has no picture of is left out rather than drawn blank.
        const bool shown = hasLayer && ResourceManager::Exists(ResourceType::ATLAS_PUBLIC, sprite);
        if (shown) {
            ResourceManager::SetSprite(_imageMarkLayers[layer], ResourceType::ATLAS_PUBLIC, sprite);
        }
        image.GetNode().SetActive(shown);
    }
}

}  // namespace ember
