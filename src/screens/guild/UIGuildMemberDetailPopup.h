/*
 * Declares the guild's version of the shared member popup, which keeps the shown member's record
 * and answers the base's questions about positions, limits and requests. Most overrides are
 * private because the base calls them through its virtual interface.
 */
#pragma once

#include <string>
#include <vector>

#include "screens/guild/MemberDetailPopup.h"
#include "sdk/cloud/guild/GuildRecords.h"

namespace ember {

/// One member of the player's guild: see `MemberDetailPopup`. It shows the member's contribution and all
/// five positions.
class UIGuildMemberDetailPopup : public MemberDetailPopup<vantel::GuildMemberUnitDto> {
public:
    void RefreshUI() override;
    /// "(held/limit)" of a position.
    static std::string GetButtonText(int position);

private:
    // Hands out the stored record itself, so a change made through it shows at the next RefreshUI.
    vantel::GuildMemberUnitDto& ShownMember() override { return _guildMemberUnitDto; }
    // Null while no guild is loaded.
    const std::vector<vantel::GuildMemberUnitDto>* GroupMembers() const override;
    void SetAppointButton(int position);
    TextId PositionName(int position) const override;
    int HeldCount(int position) const override;
    int MaxAmountOf(int position) const override;
    Task<vantel::ResponseBase> SendChangePosition(int characterId, int position) override;
    Task<vantel::ResponseBase> SendKickOut(int characterId) override;
    void Announce(const vantel::GuildMemberUnitDto& member, TextId form, int position) override;
    const vantel::GroupNewsForms& NewsForms() const override { return vantel::GUILD_NEWS_FORMS; }
    void ReloadPanel() override;

    // Held by value, so reloading the guild neither changes nor frees the member on display.
    vantel::GuildMemberUnitDto _guildMemberUnitDto;
};

}  // namespace ember
