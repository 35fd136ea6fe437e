#include "screens/labyrinth/UIServerRankingPhaseSlot.h"

#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "screens/arena/RankingMarkLayers.h"

namespace ember {

REGISTER_COMPONENT(UIServerRankingPhaseSlot);

void UIServerRankingPhaseSlot::Bind(Bindings& b) {
    BindPlace(b, "_textServerName");
}

void UIServerRankingPhaseSlot::SetUI(bool hasData, const std::vector<vantel::GuildMarkUnitDto>& guildMarks,
                                     int rank, const std::string& name, const std::string& scoreString,
                                     std::function<void()> callback) {
    ShowPlace(hasData, rank, name, scoreString, std::move(callback));
    // A server whose leading guild has no emblem keeps an empty frame.
    ImageMarkBackground->GetNode().SetActive(!guildMarks.empty());
    if (hasData) {
        // Also without marks, which then hides every layer the server bound here before left.
        DrawMarkLayers({ImageMarkBackground, ImageMarkDeco, ImageMark}, guildMarks);
    }
}

}  // namespace ember
