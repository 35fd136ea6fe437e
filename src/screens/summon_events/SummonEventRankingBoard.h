#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "player/rules/rankings/RankingData.h"
#include "sdk/cloud/summon_events/SummonEventRecords.h"
#include "tables/shared/SharedTable.h"
#include "tables/shared/SummonEventRows.h"

namespace ember {

class Bindings;
class Button;
class Component;
class Node;
class Text;
class UIEnemyCharacterInfoPopup;
class UIRankingEventPhaseSlot;
class UIRankingEventRankingSlot;
class UIRankingEventSeasonRewardSlot;
class UIReuseScrollView;
class UITabButton;

/// A summon event's ranking board, shared by a group of matched servers: the first three on a podium, the
/// first hundred in a list, the player's own place, the rewards by place on a second tab and a countdown to
/// the end. A name opens that player's sheet. The event's ranking page and its dungeon's ranking popup each
/// hold one; the holder binds its widgets and lends it its lifetime.
class SummonEventRankingBoard {
public:
    static constexpr int FIRST_PLACES = 100;

    explicit SummonEventRankingBoard(Component& owner) : owner(owner) {}

    void Bind(Bindings& b);
    /// Once: the matched servers' button, and the close button with the holder's close.
    void WireOnce(std::function<void()> onClose);
    /// Shows an answer for the event, with its rewards by place from `rewards`. An answer without a list
    /// keeps the rows that the last one gave.
    void Fill(int eventId, vantel::ResponseGetSummonEventRank answer,
              const vantel::Table<vantel::SummonEventRankingRewardData>& rewards);
    void OnClickTab(int index);
    /// The matched servers' labels, joined by ", "; empty without an answer that lists them.
    std::string GetServerListString() const;
    /// Back to the first place.
    void Rewind();
    /// Whether it has a ranking of the event to show.
    bool Holds(int eventId) const {
        return eventId == _targetSummonEventId && CachedResponseGetSummonEventRank;
    }

    int CurrentFocusedContentIndex = 0;
    std::optional<vantel::ResponseGetSummonEventRank> CachedResponseGetSummonEventRank;

private:
    void ShowPodium();
    void ShowOwnRow();
    UserRaidRankingData RowOf(const vantel::MissionRankingDto& entry, bool withServer) const;
    void OpenSheet(int64_t characterId, int serverId) const;
    int OnGetRankingCount() const;
    void OnUpdateRankingSlot(int index, UIRankingEventRankingSlot& slot);
    int OnGetRankingEventSeasonRewardCount() const;
    void OnUpdateRankingRewardSlot(int index, UIRankingEventSeasonRewardSlot& slot);
    Routine TimerRoutine();

    Component& owner;
    Ref<Button> _buttonClose;
    Ref<Button> _buttonMatchedServer;
    Ref<UIRankingEventRankingSlot> _rankingSlotMine;
    Ref<UIReuseScrollView> _rankingSlotsScrollView;
    Ref<UIReuseScrollView> _rankingRewardSlotsScrollView;
    Ref<Text> _textEndRankingTime;
    std::vector<Ref<UIRankingEventPhaseSlot>> top3PhaseSlots;
    std::vector<Ref<UITabButton>> _buttonTabs;
    /// The same tabs as buttons: button i shows content group i.
    std::vector<Ref<Button>> _buttonContents;
    std::vector<Ref<Node>> _goContents;

    bool InitOnce = false;
    int _targetSummonEventId = 0;
    std::vector<UserRaidRankingData> _rankingUserDatas;
    std::vector<vantel::SummonEventRankingRewardData> _rankingEventRewardDatas;
    Ref<UIEnemyCharacterInfoPopup> _uIEnemyCharacterInfoPopup;
    RoutineSlot timerRoutine;
};

}  // namespace ember
