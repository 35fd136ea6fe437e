/*
 * Connects the scene's widgets to the fields the board popups share, closes the popup, and
 * switches it between the loading veil and its content; after SetLoading(true), a call with false
 * is needed before the lists show and the close button works again.
 */
#include "screens/ranking_events/RankingBoardPanel.h"

#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "screens/ranking_events/UIRankingEventSlots.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

void RankingBoardPanel::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("top3PhaseSlots", top3PhaseSlots);
    b("_rankingSlotsScrollView", _rankingSlotsScrollView);
    b("_goLoading", _goLoading);
    b("_goWrap", _goWrap);
    b("_buttonClose", _buttonClose);
    b("_myRankingSlot", _myRankingSlot);
    b("_textTitle", _textTitle);
}

void RankingBoardPanel::OnClickClose() {
    PopPanel();
}

void RankingBoardPanel::SetLoading(bool isLoading) {
    _goLoading->SetActive(isLoading);
    _goWrap->SetActive(!isLoading);
    _buttonClose->SetInteractable(!isLoading);
}

}  // namespace ember
