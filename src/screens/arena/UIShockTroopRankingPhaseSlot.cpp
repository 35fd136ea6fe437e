/*
 * Fills one podium place: the base slot handles the place itself, and this class adds the troop's
 * layered mark.
 */
#include "screens/arena/UIShockTroopRankingPhaseSlot.h"

#include "screens/arena/RankingMarkLayers.h"

namespace ember {

REGISTER_COMPONENT(UIShockTroopRankingPhaseSlot);

void UIShockTroopRankingPhaseSlot::Bind(Bindings& b) {
    BindPlace(b, "_textShockTropname");
}

void UIShockTroopRankingPhaseSlot::SetUI(bool hasData,
                                         const std::vector<vantel::ShockTroopMarkUnitDto>& shockTroopMarks,
                                         int rank, const std::string& name, const std::string& scoreString,
                                         std::function<void()> action) {
    ShowPlace(hasData, rank, name, scoreString, std::move(action));
    // ShowPlace runs either way and gets the flag itself; the mark layers are drawn only for a
    // place that is taken.
    if (hasData) {
        DrawMarkLayers({ImageMarkBackground, ImageMarkDeco, ImageMark}, shockTroopMarks);
    }
}

}  // namespace ember
