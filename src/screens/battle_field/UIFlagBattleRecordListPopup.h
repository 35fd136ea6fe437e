#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "sdk/cloud/battle_field/BattleFieldRecords.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class UIEnemyCharacterInfoPopup;
class UIReuseScrollView;
class ViewFlagBattleRecordSlot;

/// The latest flag battles of a region, or of every region for -1, on the battle field or the world battle
/// field: each with both fighters, who won and when, their sheets and the share to chat. Each opening loads
/// them once.
class UIFlagBattleRecordListPopup : public UIManagedPanel {
public:
    static constexpr int RECORD_COUNT = 30;
    static constexpr int FIRST_PAGE = 1;

    /// Loads the records and pushes the popup; a refused load says so and opens nothing.
    static void Open(int region, bool isWorldBattleField);

    /// Ends with whether the server gave the records.
    Task<bool> AsyncRefreshUI();
    void RefreshUI();
    /// Shows records already in hand.
    void ShowRecords(std::vector<vantel::FlagBattleRecordDto> records);

    int OnGetCovenantItemCount() const;
    void OnUpdateCovenantItem(int index, ViewFlagBattleRecordSlot& row);
    void OnClickServerSharing(const vantel::FlagBattleRecordDto& record, ViewFlagBattleRecordSlot& row);
    void OnClickGuildSharing(const vantel::FlagBattleRecordDto& record, ViewFlagBattleRecordSlot& row);
    void OnClickClose();

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override {}
    void OnClose() override {}

private:
    Task<> OpenAsync(int region, bool isWorldBattleField);
    void Init();

    int _region = 0;
    bool _isWorldBattleField = false;
    std::vector<vantel::FlagBattleRecordDto> _battleRecordUnitDtos;
    int lastCount = -1;
    bool _init = false;
    Ref<UIEnemyCharacterInfoPopup> _uIEnemyCharacterInfoPopup;
    Ref<UIReuseScrollView> _reuseScrollView;
    Ref<Button> _buttonClose;
    Ref<Node> _goEmptyGuide;
};

}  // namespace ember
