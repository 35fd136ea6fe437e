#pragma once

#include <string>
#include <vector>

#include "screens/ranking_events/RankingBoardPanel.h"

namespace ember {

class Text;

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

/// What the season ranking popups share besides the board: the reward, the season's countdown and the
/// servers' names.
class RankingListPanel : public RankingBoardPanel {
public:
    void Bind(Bindings& b) override;

protected:
    Ref<Node> _goRewardItem;
    Ref<Text> _textSeasonRemainTime;
    std::vector<Ref<Text>> _textServers;
};

}  // namespace ember
