#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/DateTime.h"
#include "engine/base/TextId.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "sdk/cloud/arena/ArenaRecords.h"

namespace ember {

class Button;
class Text;
class UIReuseScrollView;
class UIServerArenaRankingSlot;

/// The server arena's tab of the arena panel: the ranking of players from several servers, ten a page, with
/// the player's own row, the season's and the day's countdowns, the free tries left and the way in to the
/// opponents. What the enter button does follows the phase: in season it opens the opponents, otherwise it
/// says why not. Every load first claims the day's and the season's rewards that wait.
class UIServerArena : public Component {
public:
    static constexpr int PAGE_SIZE = 10;

    void Show(std::function<void()> callback);
    void Close();
    void ShowPage(int page);
    Task<> AsyncRefreshPage(int page);

    int OnGetItemCount() const;
    void OnUpdateRankItem(int index, UIServerArenaRankingSlot& slot);

    Button& EnterBtn() const { return *_enterBtn; }
    bool LoadEnd() const { return _loadEnd; }
    int NowPage() const { return nowPage; }
    const std::vector<vantel::ServerArenaProfileDto>& RankingDataList() const { return rankingDataList; }

    void Bind(Bindings& b) override;

private:
    void Init();
    Task<> LoadFirstPage(std::function<void()> callback);
    void ShowSeasonClosed();
    void ShowRows(const vantel::ResponseGetServerArenaRanking& ranking, int page);
    void ShowPhase(const vantel::ResponseGetServerArenaRecommend& recommend);
    void ShowFreeTries(const vantel::ResponseGetServerArenaRecommend& recommend);
    void StopCountdowns();
    void BindEnter(std::function<void()> action);
    void OnClickReward();
    void OnClickRecord();
    void OpenOpponents();
    Routine ShowRoutine();
    Routine CountDownThenReload(Ref<Text> text, DateTime target, TextId running, std::string finalText);
    Routine ReloadAt(DateTime end);

    Ref<UIReuseScrollView> _rankScrollView;
    Ref<Text> _remainTime;
    Ref<Node> _body;
    Ref<UIServerArenaRankingSlot> myRankingSlot;
    Ref<Node> _pageGroup;
    Ref<Text> _pageText;
    Ref<Button> _pagePrevBtn;
    Ref<Button> _pageNextBtn;
    Ref<Node> _freeCntGroup;
    Ref<Text> _freeCntText;
    Ref<Button> _enterBtn;
    Ref<Button> _rewardInfoBtn;
    Ref<Button> _buttonRecord;
    Ref<Button> _buttonHelp;
    Ref<Text> _dailySettlementRemainTime;
    Ref<Node> _seasonWarp;
    Ref<Text> _nextSeasonRemainTime;
    Ref<Node> _seasonClose;

    RoutineSlot _timeCor;
    RoutineSlot _settlementTimeCor;
    RoutineSlot _nextSeasonTimeCor;
    RoutineSlot _nextSeasonHeadingCor;
    RoutineSlot showRoutine;
    bool isInitialized = false;
    bool _isClosed = false;
    int nowPage = 0;
    vantel::ServerArenaProfileDto myRankingData;
    std::vector<vantel::ServerArenaProfileDto> rankingDataList;
    std::optional<vantel::ResponseGetServerArenaRanking> rankingData;
    bool _loadEnd = false;
};

}  // namespace ember
