#include "screens/labyrinth/UIServerRankingPhaseSlot.h"

#include <string>

#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "screens/arena/RankingMarkLayers.h"

namespace ember {

REGISTER_COMPONENT(UIServerRankingPhaseSlot);

void UIServerRankingPhaseSlot::Bind(Bindings& b) {
    b("_textRank", _textRank);
    b("_textServerName", _textServerName);
    b("_textScore", _textScore);
    b("_goMark", _goMark);
    b("_buttonInfo", _buttonInfo);
    b("ImageMarkBackground", ImageMarkBackground);
    b("ImageMarkDeco", ImageMarkDeco);
    b("ImageMark", ImageMark);
}

void UIServerRankingPhaseSlot::SetUI(bool hasData, const std::vector<vantel::GuildMarkUnitDto>& guildMarks,
                                     int rank, const std::string& name, const std::string& scoreString,
                                     std::function<void()> callback) {
    _goMark->SetActive(hasData);
    // A server whose leading guild has no emblem keeps an empty frame.
    ImageMarkBackground->GetNode().SetActive(!guildMarks.empty());
    if (hasData && !guildMarks.empty()) {
        DrawMarkLayers({ImageMarkBackground, ImageMarkDeco, ImageMark}, guildMarks);
    }
    _textRank->SetText(hasData ? std::to_string(rank) : "");
    _textServerName->SetText(hasData ? name : "");
    _textScore->SetText(hasData ? scoreString : "");
    _buttonInfo->SetOnClick(this, [callback = std::move(callback)] {
        if (callback) {
            callback();
        }
    });
}

}  // namespace ember
