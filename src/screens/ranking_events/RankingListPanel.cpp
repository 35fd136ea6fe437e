#include "screens/ranking_events/RankingListPanel.h"

#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "screens/ranking_events/UIRankingEventSlots.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UIPanelStackManager.h"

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
    UIManagedPanel::Bind(b);
    b("top3PhaseSlots", top3PhaseSlots);
    b("_rankingSlotsScrollView", _rankingSlotsScrollView);
    b("_goLoading", _goLoading);
    b("_goWrap", _goWrap);
    b("_buttonClose", _buttonClose);
    b("_myRankingSlot", _myRankingSlot);
    b("_textTitle", _textTitle);
    b("_goRewardItem", _goRewardItem);
    b("_textSeasonRemainTime", _textSeasonRemainTime);
    b("_textServers", _textServers);
}

void RankingListPanel::OnClickClose() {
    PopPanel();
}

void RankingListPanel::SetLoading(bool isLoading) {
    _goLoading->SetActive(isLoading);
    _goWrap->SetActive(!isLoading);
    _buttonClose->SetInteractable(!isLoading);
}

}  // namespace ember
