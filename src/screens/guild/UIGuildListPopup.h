#pragma once

#include <functional>
#include <vector>

#include "engine/async/Task.h"
#include "sdk/cloud/guild/GuildRaidRecords.h"
#include "ui/lists/ListPopup.h"

namespace ember {

class ViewGuildLIstSlot;

/// The leading guilds of the server by experience, in the server's order, each with its mark, level, name
/// and members. It only shows; a refused ranking says so and closes it.
class UIGuildListPopup : public ListPopup {
public:
    static constexpr int RANKING_START = 0;
    static constexpr int RANKING_STOP = 50;

    /// Runs once, when the ranking of this opening is heard: what opened the list may then step aside.
    void OnceHeard(std::function<void()> heard) { onHeard = std::move(heard); }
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
    std::function<void()> onHeard;
    bool _init = false;
};

}  // namespace ember
