#pragma once

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "player/rules/rankings/RankingData.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Text;
class UIRankingEventPhaseSlot;
class UIRankingEventRankingSlot;
class UIReuseScrollView;
class UIShockTroopRankingPhaseSlot;

/// What a field's ranking popup asks of it; each field defines these members for its own records.
template <class RankingRecord, class RankResponse>
struct FieldRankingSource {
    using Ranking = RankingRecord;
    using Entry = typename decltype(Ranking::rankings)::value_type;
    using Response = RankResponse;

    static int MonsterId();
    static bool IsMonsterBoss();
    static Task<Response> Players(int monsterId);
    static Task<Response> ShockTroops(int monsterId);
    static Task<Ranking> Members(int monsterId, int shockTroopId);
    static std::string EntryName(const Entry& entry, bool ranksTroops);
    /// The server whose sheet a character's name opens.
    static int EntryServer(const Entry& entry);
    static std::string OwnRowName(const std::string& name);
};

/// The score ranking of the monster whose detail is open: characters for an ordinary monster, shock troops
/// for a boss, and from a troop the ranking of its members and back. A podium, the whole list and the
/// player's own (or own troop's) row; a character's name opens that character's sheet. `Source` is the
/// field: its requests and how its names read. A refused load says so where the list would be, and the popup
/// can be closed.
template <class Source>
class FieldRankingListPopup : public UIManagedPanel {
public:
    static constexpr int NO_SHOCK_TROOP = -1;

    Task<> RankingInit();
    Task<> ShockTroopRankingInit();
    Task<> ShockTroopMemberRankingInit();

    int OnGetRankingCount() const;
    void OnUpdateRankingSlot(int index, UIRankingEventRankingSlot& slot);

    bool IsShockTroop() const { return _isShockTroop; }
    int SelectShockTroopId() const { return _selectShockTroopId; }

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    using Ranking = typename Source::Ranking;
    using Entry = typename Source::Entry;

    enum class View {
        Players,
        ShockTroops,
        Members
    };

    void Init();
    void OnClickBack();
    /// From the troop ranking, by the podium, the own row or a list row.
    void OpenMembers(int shockTroopId);
    /// Shows the view loading; the number it gives names this load among the popup's loads.
    int BeginLoad(View view);
    /// Whether no load has begun since this one: an answer for a list that the player has left is dropped.
    bool IsLatest(int load) const { return load == latestLoad; }
    void EndLoad();
    /// A refused load says so; the popup closes if it has shown no ranking yet, and otherwise tells it in
    /// place of the view, to be closed or gone back from.
    void FailLoad();
    void Show(View view, const Ranking& ranking);
    void ShowPodium(View view, const Ranking& ranking);
    void ShowRows(View view, const Ranking& ranking);
    void ShowOwnRow(View view, const Ranking& ranking);

    std::vector<Ref<UIRankingEventPhaseSlot>> top3PhaseSlots;
    std::vector<Ref<UIShockTroopRankingPhaseSlot>> shockTroopTop3PhaseSlots;
    Ref<UIReuseScrollView> _rankingSlotsScrollView;
    Ref<Node> _goLoading;
    Ref<Node> _goWrap;
    Ref<Button> _buttonClose;
    Ref<UIRankingEventRankingSlot> _myRankingSlot;
    Ref<Node> _goDefaultTop3Wrap;
    Ref<Node> _goShockTroopTop3Wrap;
    Ref<Button> _buttonBack;
    Ref<Text> _textTitle;
    /// Whether this opening has shown a ranking, so that a refusal has a list to go back to.
    bool hasShownRanking = false;
    bool _init = false;
    bool _isShockTroop = false;
    int _selectShockTroopId = NO_SHOCK_TROOP;
    int latestLoad = 0;
    std::vector<UserRaidRankingData> _rankingUserDatas;
    Ranking _rankingData;
};

}  // namespace ember
