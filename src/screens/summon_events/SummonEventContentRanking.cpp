/*
 * Runs the event's ranking page and two small companion pages. Showing the ranking page asks the
 * server for the first places and hands a good answer to the board, which does the drawing; a
 * refused answer goes to the owning panel instead. The companion pages ask the server for nothing
 * and only report themselves shown, one at once and the other after a wait.
 */
#include "screens/summon_events/SummonEventContentRanking.h"

#include <algorithm>

#include "core/texts/Localization.h"
#include "core/texts/NumberTexts.h"
#include "core/time/TimeManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "screens/items/UIItemInfoPopup.h"
#include "screens/items/UIItemSlot.h"
#include "screens/profiles/UIEnemyCharacterInfoPopup.h"
#include "screens/ranking_events/UIRankingEventSlots.h"
#include "screens/summon_events/UISummonEventPanel.h"
#include "sdk/web/Unanswered.h"
#include "session/QXVantelManager.h"
#include "session/summon_events/SummonEventCalls.h"
#include "tables/mail/MailBundles.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/wording/DurationTexts.h"
#include "ui/controls/UITabButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

constexpr double MISSION_PAGE_SECONDS = 1;

}  // namespace

REGISTER_COMPONENT(SummonEventContentRanking);
REGISTER_COMPONENT(SummonEventContentRankingReward);
REGISTER_COMPONENT(SummonEventContentMission);

void SummonEventContentRanking::Bind(Bindings& b) {
    board.Bind(b);
}

void SummonEventContentRanking::Show(int eventId, std::function<void()> onShown) {
    Task<> showing = AsyncShow(eventId, std::move(onShown));
}

Task<> SummonEventContentRanking::AsyncShow(int eventId, std::function<void()> onShown) {
    // Takes over the callback for the whole coroutine, so that it outlives the wait for the
    // server.
    ShownReport shown(std::move(onShown));
    board.WireOnce(Callback(this, &SummonEventContentRanking::Close));
    _targetSummonEventId = eventId;
    // The two numbers are the first and last index asked for: with 100 first places they would be
    // 0 and 99.
    vantel::ResponseGetSummonEventRank answer = co_await vantel::RefusedWhenUnanswered(
        QXVantelManager::Instance().Of<SummonEventCalls>().AsyncGetSummonEventRank(
            eventId, 0, SummonEventRankingBoard::FIRST_PLACES - 1));
    // Reported before the code is looked at, so the caller hears back after a refusal too.
    shown.Report();
    if (answer.successCode != 0) {
        if (const Ref<UISummonEventPanel> panel = UIManagedPanel::Get<UISummonEventPanel>()) {
            panel->OnPageRefused();
        }
        co_return;
    }
    // Shown first: its countdown runs only while it is active.
    GetNode().SetActive(true);
    // The answer is moved into the board and must not be read here afterwards.
    board.Fill(eventId, std::move(answer), SharedData().summonEventRankingRewardData);
}

void SummonEventContentRanking::Hide() {
    GetNode().SetActive(false);
}

void SummonEventContentRanking::OnReset() {
    board.Rewind();
}

void SummonEventContentRanking::Close() {
    // The panel may be gone; the page still hides itself below.
    if (const Ref<UISummonEventPanel> panel = UIManagedPanel::Get<UISummonEventPanel>()) {
        panel->HideTopBar();
        panel->ResetAllPanel();
        panel->CloseWithAbove();
    }
    Hide();
}

void SummonEventContentRankingReward::Show(int, std::function<void()> onShown) {
    GetNode().SetActive(true);
    if (onShown) {
        onShown();
    }
}

void SummonEventContentRankingReward::Hide() {
    GetNode().SetActive(false);
}

void SummonEventContentMission::Show(int, std::function<void()> onShown) {
    // The node is never switched on here; only the report is scheduled.
    StartRoutine(ReportShown(std::move(onShown)));
}

Routine SummonEventContentMission::ReportShown(std::function<void()> onShown) {
    co_await WaitSeconds(MISSION_PAGE_SECONDS);
    if (onShown) {
        onShown();
    }
}

}  // namespace ember
