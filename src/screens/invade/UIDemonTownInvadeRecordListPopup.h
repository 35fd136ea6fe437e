#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/base/Color.h"
#include "engine/scene/Routine.h"
#include "sdk/cloud/invade/InvadeRecords.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Text;
class UIReuseScrollView;
class UITabButton;
class ViewDemonTownInvadeBattleRecordSlot;
class ViewDemonTownInvadeHistorySlot;

/// How one invasion of the history reads for the player: as its host or as its invader.
struct InvadeHistoryRow {
    std::string nickname;
    std::string desc;
    bool isFavourable = true;
    int mainLook = 0;
    /// Below 0 when the row shows one picture.
    int subLook = -1;
    /// The town that the move leads to; 0 for none.
    int moveTargetId = 0;
};

/// The past invasions in two tabs: the history of those the player made or suffered, coloured by their
/// outcome for the player, with a way to the other town while it can still be raided; and the defence fights
/// with both sides' hit points, debuffs and the winner.
class UIDemonTownInvadeRecordListPopup : public UIManagedPanel {
public:
    enum class TabType {
        History = 0,
        BattleRecord = 1
    };

    /// The records of the first page; the popup loads no further one.
    static constexpr int RECORD_COUNT = 30;
    static constexpr Color GREEN = Color::FromBytes(51, 88, 77);
    static constexpr Color RED = Color::FromBytes(97, 50, 57);

    /// What a history row shows to the player `myCharacterId`, with the currency's name.
    static InvadeHistoryRow HistoryRowOf(const vantel::DemonTownInvadeHistoryDto& record,
                                         int64_t myCharacterId, const std::string& currencyName);

    void Open();
    /// Loads the tab's page, and brings the tab to the front once it is heard.
    void OnTabBtnClick(int index);
    /// Loads the tab in front again, for an invasion that ended while it showed.
    void ReloadTabInFront();
    /// The list and the title of the tab in front.
    void SetUI();

    int OnGetHistoryItemCount() const;
    void OnUpdateHistoryItem(int index, ViewDemonTownInvadeHistorySlot& row);
    int OnGetBattleRecordItemCount() const;
    void OnUpdateBattleRecordItem(int index, ViewDemonTownInvadeBattleRecordSlot& row);

    TabType CurTabType() const { return _curTabType; }

    void Bind(Bindings& b) override;

protected:
    /// Every opening starts on the history and loads it.
    void OnOpen() override;
    void OnClose() override;
    void OnEnable() override;
    /// The rows in view drawn again where the lists were scrolled to, each age told from now.
    void Redraw() override;

private:
    void Init();
    void OnClickClose();
    Task<> AsyncHistoryRefreshUI();
    void StopSearchEnds();
    Task<> RedrawAtSearchEnds(CancellationToken token);
    Task<> AsyncBattleRecordRefreshUI();
    /// How long ago each invasion was grows while the rows show, with no change of the state to tell it.
    Routine AgeAsTimePasses();
    void ShowTab(TabType tab);
    /// Whether the answer is drawn: a refused page says so, leaves the tab before in front, and closes the
    /// popup when it is the opening's first.
    bool TakeAnswer(int successCode);

    Ref<Text> _textTitle;
    Ref<UIReuseScrollView> _historyReuseScrollView;
    Ref<UIReuseScrollView> _battleRecordReuseScrollView;
    Ref<Button> _buttonClose;
    Ref<Node> _goHistoryEmptyGuide;
    std::vector<Ref<UITabButton>> _tabButtons;

    bool _init = false;
    std::vector<vantel::DemonTownInvadeHistoryDto> _demonTownInvadeHistoryDtos;
    std::vector<vantel::DemonTownInvadeBattleRecordDto> _demonTownInvadeBattleRecordDtos;
    TabType _curTabType = TabType::History;
    /// Whether this opening has shown a page.
    bool _shownOnce = false;
    CancellationSource _searchEndCts;
    RoutineSlot ageRoutine;
};

}  // namespace ember
