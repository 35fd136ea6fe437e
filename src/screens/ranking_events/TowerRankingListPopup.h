#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "screens/ranking_events/RankingBoardPanel.h"

namespace ember {

class Button;
class UIRankingEventRankingSlot;

/// One place of a tower's board, whatever the tower ranks by; `rank` counts from 0.
struct TowerRankingEntry {
    int rank = 0;
    int64_t value = 0;
    int characterId = 0;
    /// As the board shows it.
    std::string name;
    int appearanceType = 0;
    int serverId = 0;
};

/// What a board's answer came to.
struct TowerRanking {
    std::vector<TowerRankingEntry> ranking;
    std::optional<TowerRankingEntry> own;
};

/// A server's board of a tower-like content: a podium of the first three, the list of every ranked player
/// numbered by position, and the player's own row. Each name opens that player's sheet. A load that fails
/// leaves the loading look; the back key still closes it. The kind says what it loads and how it names.
class TowerRankingListPopup : public RankingBoardPanel {
public:
    int OnGetRankingCount() const;
    void OnUpdateRankingSlot(int index, UIRankingEventRankingSlot& row);

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override;
    /// The own row, whose name is the player's own and may change under it, as a save comes back.
    void Redraw() override;

    /// Absent when the server did not answer with a success.
    virtual Task<std::optional<TowerRanking>> LoadRanking() = 0;
    /// The player's own name as the own row shows it.
    virtual std::string OwnName() const = 0;

private:
    Task<> RankingInit();
    void ShowPodium(const TowerRanking& answer);
    void ShowOwnRow(const std::optional<TowerRankingEntry>& own);

    Ref<Node> _goDefaultTop3Wrap;
    Ref<Button> _buttonBack;
    std::optional<TowerRanking> _rankingData;
};

}  // namespace ember
