#pragma once

#include <vector>

#include "player/rules/rankings/RankingData.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Text;
class UIRankingEventPhaseSlot;
class UIRankingEventRankingSlot;
class UIReuseScrollView;

/// What every board popup shares: the podium of players, the list of every entry, the player's own row, the
/// loading veil, the title and the closing button.
class RankingBoardPanel : public UIManagedPanel {
public:
    void OnClickClose();

    void Bind(Bindings& b) override;

protected:
    /// Veils the lists while a ranking loads; the popup cannot be closed meanwhile.
    void SetLoading(bool isLoading);

    std::vector<Ref<UIRankingEventPhaseSlot>> top3PhaseSlots;
    Ref<UIReuseScrollView> _rankingSlotsScrollView;
    Ref<Node> _goLoading;
    Ref<Node> _goWrap;
    Ref<Button> _buttonClose;
    Ref<UIRankingEventRankingSlot> _myRankingSlot;
    Ref<Text> _textTitle;
    bool _init = false;
    std::vector<UserRaidRankingData> _rankingUserDatas;
};

}  // namespace ember
