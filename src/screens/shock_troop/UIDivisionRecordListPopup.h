#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "sdk/cloud/shock_troop/ShockTroopRecords.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class UIReuseScrollView;
class ViewDivisionRecordSlot;

/// What the troop's storage handed out, and to whom: each distribution by a member or by the server.
class UIDivisionRecordListPopup : public UIManagedPanel {
public:
    Task<> AsyncRefreshUI();
    void RefreshUI();

    int OnGetItemCount() const;
    void OnUpdateItem(int index, ViewDivisionRecordSlot& row);
    void OnClickClose();

    const std::vector<vantel::StorageDivisionRecordDto>& Records() const { return _recordUnitDtos; }

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override {}

private:
    void Init();

    Ref<UIReuseScrollView> _reuseScrollView;
    Ref<Button> _buttonClose;
    Ref<Node> _goEmptyGuide;
    bool _init = false;
    std::vector<vantel::StorageDivisionRecordDto> _recordUnitDtos;
};

}  // namespace ember
