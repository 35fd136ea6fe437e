#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "sdk/cloud/guild/GuildRaidRecords.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class UIReuseScrollView;
class ViewGuildLIstSlot;

/// The leading guilds of the server by experience, in the server's order, each with its mark, level, name
/// and members. It only shows.
class UIGuildListPopup : public UIManagedPanel {
public:
    static constexpr int RANKING_START = 0;
    static constexpr int RANKING_STOP = 50;

    Task<> AsyncRefreshUI();
    void RefreshUI();
    int OnGetMemberItemCount() const;
    void OnUpdateGuildItem(int index, ViewGuildLIstSlot& row);
    void OnClickClose();

    const std::vector<vantel::GuildExpRankingUnitDto>& Guilds() const { return guildList; }

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override {}

private:
    void Init();

    Ref<UIReuseScrollView> _reuseScrollView;
    Ref<Button> _buttonClose;
    Ref<Node> _goEmptyGuide;

    std::vector<vantel::GuildExpRankingUnitDto> guildList;
    int lastMemberCount = -1;
    bool _init = false;
};

}  // namespace ember
