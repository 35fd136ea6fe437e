/*
 * Formats a server's number as its short name, so 7 becomes S7, and binds the nodes that ranking
 * popups share beyond the board.
 */
#include "screens/ranking_events/RankingListPanel.h"

#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"

namespace ember {

namespace ranking_list {

namespace {

constexpr const char* SERVER_NAME = "S{0}";

}  // namespace

std::string ServerName(int serverId) {
    return Format(SERVER_NAME, serverId);
}

}  // namespace ranking_list

void RankingListPanel::Bind(Bindings& b) {
    // The base binds the board's own nodes; the three below extend that set.
    RankingBoardPanel::Bind(b);
    b("_goRewardItem", _goRewardItem);
    b("_textSeasonRemainTime", _textSeasonRemainTime);
    b("_textServers", _textServers);
}

}  // namespace ember
