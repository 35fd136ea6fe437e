#include "screens/arena/UIShockTroopRankingPhaseSlot.h"

#include <string>

#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "screens/arena/RankingMarkLayers.h"

namespace ember {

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
        DrawMarkLayers({ImageMarkBackground, ImageMarkDeco, ImageMark}, shockTroopMarks);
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

}  // namespace ember
