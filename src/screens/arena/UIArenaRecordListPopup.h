#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Routine.h"
#include "sdk/cloud/arena/ArenaRecords.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class UIReuseScrollView;
class ViewArenaRecordSlot;

/// The last fights of the world arena or of the server arena, each with both sides, who won, the points
/// moved and how long ago, and the share of a fight to the server's or the guild's chat.
class UIArenaRecordListPopup : public UIManagedPanel {
public:
    static constexpr int RECORD_COUNT = 30;

    void SetUI(bool isServerArena);
    Task<> AsyncRefreshUI(bool isServerArena);
    void RefreshUI();

    int OnGetCovenantItemCount() const;
    void OnUpdateCovenantItem(int index, ViewArenaRecordSlot& row);
    void OnClickServerSharing(const vantel::ArenaBattleRecordDto& record, ViewArenaRecordSlot& row);
    void OnClickGuildSharing(const vantel::ArenaBattleRecordDto& record, ViewArenaRecordSlot& row);

    const std::vector<vantel::ArenaBattleRecordDto>& Records() const { return _battleRecordUnitDtos; }

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override {}
    void OnClose() override {}
    void OnEnable() override;
    /// The rows in place, the list where it was scrolled to and a chat choice left open.
    void Redraw() override { RedrawShownRows(); }

private:
    void Init();
    void OnClickClose();
    /// Draws a row from its record, all but its share chooser, which only a refill prepares afresh.
    void DrawRow(const vantel::ArenaBattleRecordDto& record, ViewArenaRecordSlot& row) const;
    void RedrawShownRows();
    /// How long ago each fight was grows while the rows show, with no change of the state to tell it.
    Routine AgeAsTimePasses();

    Ref<UIReuseScrollView> _reuseScrollView;
    Ref<Button> _buttonClose;
    Ref<Node> _goEmptyGuide;

    /// Tells the player that the records did not come, and closes.
    void CloseRefused();

    int lastCount = -1;
    bool _init = false;
    std::vector<vantel::ArenaBattleRecordDto> _battleRecordUnitDtos;
    /// Whose fights the rows are: the one popup lists either arena's.
    bool _rowsOfServerArena = false;
    RoutineSlot ageRoutine;
};

}  // namespace ember
