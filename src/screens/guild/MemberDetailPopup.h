#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/DateTime.h"
#include "engine/base/Resettable.h"
#include "engine/base/TextId.h"
#include "sdk/cloud/chat/ChatRecords.h"
#include "sdk/web/ResponseRecords.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class ViewMemberInfoPage;

/// One member of the player's group, with the appointments and the expulsion that the player's position
/// allows. An appointment to a full position is refused here, but the master's is always handed on; a
/// second act within a second is dropped. After an action it closes, and the group's panel reloads, even
/// when the player closed the detail before the server answered.
template <class Member>
class MemberDetailPopup : public UIManagedPanelWith<Member> {
public:
    static constexpr float CLICK_GAP_SECONDS = 1;

    Task<> AsyncChangePosition(int position);
    Task<> AsyncKickOut();

    /// The last appointment or expulsion let through, for every member shown.
    static inline Resettable<std::optional<DateTime>> LastClickTime;

    void Bind(Bindings& b) override;

protected:
    void OnOpen(Member attachment) override;
    void OnClose() override {}
    /// The member chosen is drawn from the group's current record of them, with the positions' counts and
    /// what the player's own position allows; once the group no longer holds them, the detail closes.
    void Redraw() override;

    void ConfirmAppoint(int position);
    void ConfirmKickOut();

    /// The member shown, which each group keeps under its own name.
    virtual Member& ShownMember() = 0;
    /// The group's members as the server last sent them; none while no group is known.
    virtual const std::vector<Member>* GroupMembers() const = 0;
    virtual void RefreshUI() = 0;
    /// The position's name in the appointment texts.
    virtual TextId PositionName(int position) const = 0;
    virtual int HeldCount(int position) const = 0;
    virtual int MaxAmountOf(int position) const = 0;
    virtual Task<vantel::ResponseBase> SendChangePosition(int characterId, int position) = 0;
    virtual Task<vantel::ResponseBase> SendKickOut(int characterId) = 0;
    /// Tells the group's chat of an appointment, or of an expulsion with `vantel::NO_NEWS_ROLE`.
    virtual void Announce(const Member& member, TextId form, int position) = 0;
    virtual const vantel::GroupNewsForms& NewsForms() const = 0;
    /// The notice of a refused expulsion, where the group explains one.
    virtual void ShowKickOutRefusal(int /*successCode*/) {}
    /// Reloads the group's panel while it is open, and sorts its member list again.
    virtual void ReloadPanel() = 0;

    Ref<ViewMemberInfoPage> _viewMemberInfoPage;

private:
    void Init();
    /// Takes the group's current record of the member shown; false once a group known no longer holds them.
    bool TakeCurrentRecord();
    /// What follows the server's answer beyond this opening.
    std::function<void(const vantel::ResponseBase&)> FollowUp(const Member& member, TextId form,
                                                              int position);

    Ref<Button> _buttonClose;
    Ref<Button> _buttonProfile;
    bool _init = false;
};

}  // namespace ember
