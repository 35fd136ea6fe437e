#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "sdk/cloud/shock_troop/ShockTroopRecords.h"
#include "ui/lists/ListPopup.h"

namespace ember {

class ViewDivisionRecordSlot;

/// What the troop's storage handed out, and to whom: each distribution by a member or by the server.
class UIDivisionRecordListPopup : public ListPopup {
public:
    Task<> AsyncRefreshUI();
    void RefreshUI();

    int OnGetItemCount() const;
    void OnUpdateItem(int index, ViewDivisionRecordSlot& row);

    const std::vector<vantel::StorageDivisionRecordDto>& Records() const { return _recordUnitDtos; }

protected:
    void OnOpen() override;
    void OnClose() override {}
    /// The rows in place, with each record's age told again from now.
    void Redraw() override { RefreshUI(); }

private:
    void Init();
    void CloseRefused();

    bool _init = false;
    std::vector<vantel::StorageDivisionRecordDto> _recordUnitDtos;
};

}  // namespace ember
