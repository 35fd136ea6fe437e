#include "screens/event_dungeon/UIEventDungeonRankingListPopup.h"

#include "core/input/InputManager.h"
#include "engine/scene/Bindings.h"
#include "screens/ranking_events/RankingRows.h"
#include "sdk/web/Unanswered.h"
#include "session/QXVantelManager.h"
#include "session/summon_events/SummonEventCalls.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

REGISTER_COMPONENT(UIEventDungeonRankingListPopup);

void UIEventDungeonRankingListPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    board.Bind(b);
}

void UIEventDungeonRankingListPopup::Open(int eventId, std::function<void()> onCloseCallback) {
    TargetSummonEventId = eventId;
    Init();
    Task<> opening = LoadAndPush(std::move(onCloseCallback));
}

void UIEventDungeonRankingListPopup::Init() {
    board.WireOnce(Callback(this, &UIEventDungeonRankingListPopup::OnBackBtnClick));
}

Task<> UIEventDungeonRankingListPopup::LoadAndPush(std::function<void()> onCloseCallback) {
    bool isHeard = false;
    {
        // The player waits for the ranking: come later, it would open over whatever came since.
        const InputLock lock(true);
        isHeard = co_await SetUI();
    }
    if (!isHeard) {
        co_return;
    }
    PushPanel(*this, {}, {.onClose = std::move(onCloseCallback)});
}

Task<bool> UIEventDungeonRankingListPopup::SetUI() {
    vantel::ResponseGetSummonEventRank answer = co_await vantel::RefusedWhenUnanswered(
        QXVantelManager::Instance().Of<SummonEventCalls>().AsyncGetSummonEventDungeonRank(
            TargetSummonEventId, 0, SummonEventRankingBoard::FIRST_PLACES - 1));
    if (RankingRows::IsRefused(answer)) {
        // The player is kept until the answer, which is so never late: it is said over the page below, and
        // the popup stays shut, as a board of before would show what the server did not confirm.
        RankingRows::SayRefused();
        co_return false;
    }
    // Shown first: its lists fill and its countdown runs only while it is active.
    GetNode().SetActive(true);
    board.Fill(TargetSummonEventId, std::move(answer), SharedData().summonEventDungeonRewardByRankingData);
    co_return true;
}

}  // namespace ember
