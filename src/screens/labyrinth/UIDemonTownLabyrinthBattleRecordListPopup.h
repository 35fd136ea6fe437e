#pragma once

#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "sdk/cloud/labyrinth/LabyrinthRecords.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

namespace Player {
class LabyrinthGateCache;
}

class Button;
class Text;
class UIEnemyCharacterInfoPopup;
class UIReuseScrollView;
class ViewDemonTownLabyrinthBattleRecordSlot;
class ViewDemonTownLabyrinthHistorySlot;

/// What happened in the labyrinth, newest first: the season's gate history, the fights at one gate, or the
/// player's own gate fights. The server keeps the lists; this only shows their first page.
class UIDemonTownLabyrinthBattleRecordListPopup : public UIManagedPanel {
public:
    enum class TabType {
        History = 0,
        GateBattleRecord = 1,
        MyGateBattleRecord = 2,
    };

    static constexpr int FIRST_PAGE = 1;
    static constexpr int PAGE_SIZE = 30;

    /// The gate is needed only for `GateBattleRecord`.
    void Open(TabType tabType, std::shared_ptr<Player::LabyrinthGateCache> gateCache);

    void OnUpdateHistoryItem(int index, ViewDemonTownLabyrinthHistorySlot& row);
    int OnGetHistoryItemCount() const;
    void OnUpdateBattleRecordItem(int index, ViewDemonTownLabyrinthBattleRecordSlot& row);
    int OnGetBattleRecordItemCount() const;

    TabType CurTabType() const { return _curTabType; }

    void Bind(Bindings& b) override;

protected:
    /// Draws the tab that `Open` loaded.
    void OnOpen() override;

private:
    void Init();
    void SetUI();
    void OnClickClose();
    /// Shows the popup once its tab has loaded; a refusal says so and opens nothing.
    Task<> OpenWhenLoaded();
    /// Whether the server gave the tab's page; one refused leaves the last rows.
    Task<bool> AsyncHistoryRefreshUI();
    Task<bool> AsyncGateBattleRecordRefreshUI();
    Task<bool> AsyncMyGateBattleRecordRefreshUI();
    /// What the two record fetches share once their answer has come.
    bool TakeBattleRecords(vantel::ResponseGetDemonTownLabyrinthBattleRecord answer);
    void HistoryRefreshUI();
    void BattleRecordRefreshUI();

    Ref<Text> _textTitle;
    Ref<UIReuseScrollView> _historyReuseScrollView;
    Ref<UIReuseScrollView> _battleRecordReuseScrollView;
    Ref<Button> _buttonClose;
    Ref<Node> _goHistoryEmptyGuide;
    Ref<UIEnemyCharacterInfoPopup> _uIEnemyCharacterInfoPopup;
    bool _init = false;
    std::vector<vantel::DemonTownLabyrinthHistoryDto> _demonTownLabyrinthHistoryDtos;
    std::vector<vantel::DemonTownLabyrinthBattleRecordDto> _demonTownLabyrinthBattleRecordDtos;
    TabType _curTabType = TabType::History;
    std::shared_ptr<Player::LabyrinthGateCache> _gateCache;
};

}  // namespace ember
