#pragma once

#include <string>
#include <vector>

#include "screens/guild/MemberDetailPopup.h"
#include "sdk/cloud/shock_troop/ShockTroopRecords.h"

namespace ember {

/// One member of the player's troop: see `MemberDetailPopup`. A troop appoints to master, vice master and
/// regular alone, and shows the member's own guild; the server's refusals of an expulsion that it explains
/// show their notices.
class UIShockTroopMemberDetailPopup : public MemberDetailPopup<vantel::ShockTroopMemberUnitDto> {
public:
    void RefreshUI() override;
    /// "(held/limit)" of a position.
    static std::string GetButtonText(int position);
    /// Whether the player's position may appoint to, or expel from, that position.
    static bool MayControl(int position);

private:
    vantel::ShockTroopMemberUnitDto& ShownMember() override { return _shockTroopMemberUnitDto; }
    const std::vector<vantel::ShockTroopMemberUnitDto>* GroupMembers() const override;
    TextId PositionName(int position) const override;
    int HeldCount(int position) const override;
    int MaxAmountOf(int position) const override;
    Task<vantel::ResponseBase> SendChangePosition(int characterId, int position) override;
    Task<vantel::ResponseBase> SendKickOut(int characterId) override;
    void Announce(const vantel::ShockTroopMemberUnitDto& member, TextId form, int position) override;
    const vantel::GroupNewsForms& NewsForms() const override { return vantel::SHOCK_TROOP_NEWS_FORMS; }
    void ShowKickOutRefusal(int successCode) override;
    void ReloadPanel() override;

    vantel::ShockTroopMemberUnitDto _shockTroopMemberUnitDto;
};

}  // namespace ember
