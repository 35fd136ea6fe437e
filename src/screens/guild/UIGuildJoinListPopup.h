#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "sdk/cloud/guild/GuildRecords.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class UIReuseScrollView;
class ViewGuildMemberSlot;

/// The players who asked to join the player's guild, each to accept or refuse, and the switch between
/// joining at once and joining by approval. Opened from the management menu by a position that may
/// accept members.
class UIGuildJoinListPopup : public UIManagedPanel {
public:
    static constexpr int REQUEST_START = 0;
    static constexpr int REQUEST_LENGTH = 50;

    Task<> AsyncRefreshUI();
    void RefreshUI();
    int OnGetMemberItemCount() const;
    void OnUpdateMemberItem(int index, ViewGuildMemberSlot& row);
    void OnClickConfirm(int characterId);
    Task<> AsyncConfirm(int characterId);
    Task<> AsyncReject(int characterId);
    void OnClickJoinType();
    Task<> AsyncModifyInfoGuild();

    bool IsAutoJoin() const { return _isAutoJoin; }
    const std::vector<vantel::GuildMemberUnitDto>& Requests() const { return guildMemberList; }

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override {}

private:
    void Init();
    void ReadJoinType();

    Ref<UIReuseScrollView> _reuseScrollView;
    Ref<Button> _buttonClose;
    Ref<Node> _goEmptyGuide;
    Ref<Button> _buttonJoinType;
    Ref<Node> _goJoinTypeCheckmark;

    std::vector<vantel::GuildMemberUnitDto> guildMemberList;
    bool _isAutoJoin = false;
    int lastMemberCount = -1;
    bool _init = false;
};

}  // namespace ember
