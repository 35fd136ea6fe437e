#pragma once

#include <vector>

#include "engine/base/DateTime.h"
#include "sdk/cloud/shock_troop/ShockTroopRecords.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class UIReuseScrollView;
class ViewGuildMemberSlot;

/// The members of the player's troop, those active within the last minute first, with position, stage and
/// last activity. A row opens the member's sheet and, where the player's position allows, the member's
/// detail for appointing or expelling.
class UIShockTroopMemberListPopup : public UIManagedPanel {
public:
    /// Sorts the troop's members as the server last sent them, and draws them.
    void RefreshUI();
    int OnGetMemberItemCount() const;
    void OnUpdateMemberItem(int index, ViewGuildMemberSlot& row);

    static double SortKey(const vantel::ShockTroopMemberUnitDto& member, DateTime nowKst);

    const std::vector<vantel::ShockTroopMemberUnitDto>& Members() const { return shockTroopMemberList; }

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override {}

private:
    void Init();

    Ref<UIReuseScrollView> _reuseScrollView;
    Ref<Button> _buttonClose;
    Ref<Node> _goEmptyGuide;

    std::vector<vantel::ShockTroopMemberUnitDto> shockTroopMemberList;
    int lastMemberCount = -1;
    bool _init = false;
};

}  // namespace ember
