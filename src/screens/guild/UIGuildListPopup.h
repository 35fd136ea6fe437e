#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "sdk/cloud/guild/GuildRaidRecords.h"
#include "ui/lists/ListPopup.h"

namespace ember {

class ViewGuildLIstSlot;

/// The leading guilds of the server by experience, in the server's order, each with its mark, level, name
/// and members. It only shows.
class UIGuildListPopup : public ListPopup {
public:
    static constexpr int RANKING_START = 0;
    static constexpr int RANKING_STOP = 50;

    Task<> AsyncRefreshUI();
    void RefreshUI();
    int OnGetMemberItemCount() const;
    void OnUpdateGuildItem(int index, ViewGuildLIstSlot& row);

    const std::vector<vantel::GuildExpRankingUnitDto>& Guilds() const { return guildList; }

protected:
    void OnOpen() override;
    void OnClose() override {}

private:
    void Init();

    std::vector<vantel::GuildExpRankingUnitDto> guildList;
    bool _init = false;
};

}  // namespace ember
