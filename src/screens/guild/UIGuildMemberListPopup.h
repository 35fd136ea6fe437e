#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "sdk/cloud/guild/GuildRecords.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class UIReuseScrollView;
class ViewGuildMemberSlot;

/// The members of the player's guild, those active within the last minute first, with position, weekly
/// contribution, stage and last activity. A row opens the member's sheet and, where the player's position
/// allows, the member's detail for appointing or expelling.
class UIGuildMemberListPopup : public UIManagedPanel {
public:
    /// Sorts the guild's members as the server last sent them, and draws them.
    void RefreshUI();
    int OnGetMemberItemCount() const;
    void OnUpdateMemberItem(int index, ViewGuildMemberSlot& row);

    /// Larger comes first: active members by position, contribution and stage, then the others by their
    /// last activity.
    static double SortKey(const vantel::GuildMemberUnitDto& member, DateTime nowKst);

    const std::vector<vantel::GuildMemberUnitDto>& Members() const { return guildMemberList; }

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override {}

private:
    void Init();

    Ref<UIReuseScrollView> _reuseScrollView;
    Ref<Button> _buttonClose;
    Ref<Node> _goEmptyGuide;

    std::vector<vantel::GuildMemberUnitDto> guildMemberList;
    int lastMemberCount = -1;
    bool _init = false;
};

/// What a member row shows of any guild or troop member, in the member lists and the join requests.
namespace GuildMemberRows {

/// Larger comes first: members active within the last minute by position, weekly contribution and stage,
/// then the others by their last activity.
double ActivitySortKey(int position, int weeklyContributionPoint, int stage,
                       const std::string& lastUpdateTimeUtc, DateTime nowKst);
/// False within `gapSeconds` of the last action let through, which `last` keeps.
bool PassesClickGuard(std::optional<DateTime>& last, float gapSeconds);

std::string StageText(int stage);
std::string StateText(const std::string& lastUpdateTimeUtc);
std::string PortraitOf(int appearanceType);
/// The other player's sheet, on the player's own server.
void OpenProfile(int characterId);

}  // namespace GuildMemberRows

}  // namespace ember
