#pragma once

#include <functional>

#include "engine/async/Task.h"
#include "screens/summon_events/SummonEventRankingBoard.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

/// The best scores of a summon event's dungeon, ranked across the matched servers: the event's ranking
/// board over the dungeon's ranking and its rewards by place. It is pushed only once the ranking has loaded.
class UIEventDungeonRankingListPopup : public UIManagedPanel {
public:
    /// Loads the event's dungeon ranking and then pushes the popup; `onClose` runs when it closes.
    void Open(int eventId, std::function<void()> onCloseCallback);
    void Init();
    /// Ends false when the server refused: the board stays as it was.
    Task<bool> SetUI();

    void OnClickTab(int index) { board.OnClickTab(index); }
    std::string GetServerListString() const { return board.GetServerListString(); }
    const SummonEventRankingBoard& Board() const { return board; }

    int TargetSummonEventId = 0;

    void Bind(Bindings& b) override;

private:
    Task<> LoadAndPush(std::function<void()> onCloseCallback);

    SummonEventRankingBoard board{*this};
};

}  // namespace ember
