#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "sdk/cloud/covenant/CovenantRecords.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class UIReuseScrollView;
class ViewCovenantofBloodRecordSlot;

/// The player's covenant fights, attacks and defences, newest first, each shared at most once to the
/// server's chat and once to the guild's.
class UICovenantofBloodRecordListPopup : public UIManagedPanel {
public:
    Task<> AsyncRefreshUI();
    void RefreshUI();
    int OnGetRecordItemCount() const;
    void OnUpdateRecordItem(int index, ViewCovenantofBloodRecordSlot& row);
    void OnClickServerSharing(const vantel::CovenantRecordUnitDto& record,
                              ViewCovenantofBloodRecordSlot& row);
    void OnClickGuildSharing(const vantel::CovenantRecordUnitDto& record, ViewCovenantofBloodRecordSlot& row);

    const std::vector<vantel::CovenantRecordUnitDto>& Records() const { return _covenantRecordUnitDtos; }

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override {}
    /// Each record's age told again from now; a refill would close a chat choice and forget what was shared.
    void Redraw() override;

private:
    void Init();

    Ref<UIReuseScrollView> _reuseScrollView;
    Ref<Button> _buttonClose;
    Ref<Node> _goEmptyGuide;

    std::vector<vantel::CovenantRecordUnitDto> _covenantRecordUnitDtos;
    int lastCount = -1;
    bool _init = false;
};

}  // namespace ember
