#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "screens/summon_events/ISummonEventPanel.h"
#include "screens/summon_events/SummonEventRankingBoard.h"

namespace ember {

/// The summon event's ranking page: the event's ranking board.
class SummonEventContentRanking : public Component, public ISummonEventPanel {
public:
    vantel::SummonEventContentType TargetContentType() const override {
        return vantel::SummonEventContentType::Ranking;
    }
    int TargetSummonEventId() const override { return _targetSummonEventId; }
    void Show(int eventId, std::function<void()> onShown) override;
    void Hide() override;
    void OnReset() override;

    void OnClickTab(int index) { board.OnClickTab(index); }
    std::string GetServerListString() const { return board.GetServerListString(); }
    const SummonEventRankingBoard& Board() const { return board; }
    void Close();

    void Bind(Bindings& b) override;

private:
    Task<> AsyncShow(int eventId, std::function<void()> onShown);

    SummonEventRankingBoard board{*this};
    int _targetSummonEventId = 0;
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
