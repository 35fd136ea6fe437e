#pragma once

#include <string>
#include <vector>

#include "player/rules/rankings/RankingData.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Text;
class UIRankingEventPhaseSlot;
class UIRankingEventRankingSlot;
class UIReuseScrollView;

namespace ranking_list {

/// Asks for a ranking from its first place to its last.
constexpr int WHOLE_RANKING_START = 0;
constexpr int WHOLE_RANKING_STOP = -1;
constexpr const char* SCORE_FORMAT = "N0";
/// A place whose entry has no picture of its own.
constexpr int NO_AVATAR = -1;
/// How often a season's countdown ticks, in real seconds.
constexpr double TICK_SECONDS = 1;

/// A server as the rankings name it.
std::string ServerName(int serverId);

}  // namespace ranking_list

/// What the season ranking popups share: the podium of players, the list of every entry, the player's own
/// row, the loading veil, the title, the season's countdown, the servers' names and the closing button.
class RankingListPanel : public UIManagedPanel {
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
    Ref<Node> _goRewardItem;
    Ref<Text> _textSeasonRemainTime;
    std::vector<Ref<Text>> _textServers;
    bool _init = false;
    std::vector<UserRaidRankingData> _rankingUserDatas;
};

}  // namespace ember
