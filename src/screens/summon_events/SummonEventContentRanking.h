#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "player/rules/rankings/RankingData.h"
#include "screens/summon_events/ISummonEventPanel.h"
#include "sdk/cloud/summon_events/SummonEventRecords.h"

namespace ember {

class Button;
class Text;
class UIEnemyCharacterInfoPopup;
class UIRankingEventPhaseSlot;
class UIRankingEventRankingSlot;
class UIRankingEventSeasonRewardSlot;
class UIReuseScrollView;
class UITabButton;

/// The summon event's ranking, shared by a group of matched servers: the first three on a podium, the first
/// hundred in a list, the player's own place, the rewards by place and a countdown to the end. A name opens
/// that player's sheet.
class SummonEventContentRanking : public Component, public ISummonEventPanel {
public:
    static constexpr int FIRST_PLACES = 100;

    vantel::SummonEventContentType TargetContentType() const override {
        return vantel::SummonEventContentType::Ranking;
    }
    int TargetSummonEventId() const override { return _targetSummonEventId; }
    void Show(int eventId, std::function<void()> onShown) override;
    void Hide() override;
    void OnReset() override;

    void OnClickTab(int index);
    /// The matched servers' labels, joined by ", "; empty without an answer that lists them.
    std::string GetServerListString() const;
    void Close();

    int CurrentFocusedContentIndex = 0;
    std::optional<vantel::ResponseGetSummonEventRank> CachedResponseGetSummonEventRank;

    void Bind(Bindings& b) override;

private:
    Task<> AsyncShow(int eventId, std::function<void()> onShown);
    void WireOnce();
    void ShowPodium();
    void ShowOwnRow();
    UserRaidRankingData RowOf(const vantel::MissionRankingDto& entry, bool withServer) const;
    void OpenSheet(int64_t characterId, int serverId) const;
    int OnGetRankingCount() const;
    void OnUpdateRankingSlot(int index, UIRankingEventRankingSlot& slot);
    int OnGetRankingEventSeasonRewardCount() const;
    void OnUpdateRankingRewardSlot(int index, UIRankingEventSeasonRewardSlot& slot);
    Routine TimerRoutine();

    Ref<Button> _buttonClose;
    Ref<Button> _buttonMatchedServer;
    Ref<UIRankingEventRankingSlot> _rankingSlotMine;
    Ref<UIReuseScrollView> _rankingSlotsScrollView;
    Ref<UIReuseScrollView> _rankingRewardSlotsScrollView;
    Ref<Text> _textEndRankingTime;
    std::vector<Ref<UIRankingEventPhaseSlot>> top3PhaseSlots;
    std::vector<Ref<UITabButton>> _buttonTabs;
    std::vector<Ref<Node>> _goContents;

    bool InitOnce = false;
    int _targetSummonEventId = 0;
    std::vector<UserRaidRankingData> _rankingUserDatas;
    std::vector<const vantel::SummonEventRankingRewardData*> _rankingEventRewardDatas;
    Ref<UIEnemyCharacterInfoPopup> _uIEnemyCharacterInfoPopup;
    RoutineSlot timerRoutine;
};

/// The ranking rewards' page, which the ranking page shows itself: it only shows and hides.
class SummonEventContentRankingReward : public Component, public ISummonEventPanel {
public:
    vantel::SummonEventContentType TargetContentType() const override {
        return vantel::SummonEventContentType::RankingReward;
    }
    int TargetSummonEventId() const override { return 0; }
    void Show(int eventId, std::function<void()> onShown) override;
    void Hide() override;
    void OnReset() override {}
    void UpdateTopBar() const {}
};

/// The missions' page: the draw page holds the missions, so this one shows nothing and reports itself shown
/// after a second.
class SummonEventContentMission : public Component, public ISummonEventPanel {
public:
    vantel::SummonEventContentType TargetContentType() const override {
        return vantel::SummonEventContentType::Mission;
    }
    int TargetSummonEventId() const override { return 0; }
    void Show(int eventId, std::function<void()> onShown) override;
    void Hide() override {}
    void OnReset() override {}
    void UpdateTopBar() const {}

private:
    Routine ReportShown(std::function<void()> onShown);
};

}  // namespace ember
