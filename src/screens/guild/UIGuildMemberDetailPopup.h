#pragma once

#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/base/DateTime.h"
#include "engine/base/Resettable.h"
#include "sdk/cloud/guild/GuildRecords.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class ViewMemberInfoPage;

/// One member of the player's guild, with the appointments and the expulsion that the player's position
/// allows. After an action it closes, and the guild panel reloads and the member list sorts again.
class UIGuildMemberDetailPopup : public UIManagedPanelWith<vantel::GuildMemberUnitDto> {
public:
    static constexpr float CLICK_GAP_SECONDS = 1;

    void RefreshUI();
    /// "(held/limit)" of a position.
    static std::string GetButtonText(int position);
    Task<> AsyncChangePosition(int position);
    Task<> AsyncKickOut();

    /// The last appointment or expulsion let through, for every member shown.
    static inline Resettable<std::optional<DateTime>> LastClickTime;

    void Bind(Bindings& b) override;

protected:
    void OnOpen(vantel::GuildMemberUnitDto attachment) override;
    void OnClose() override {}

private:
    void Init();
    void SetAppointButton(int position);
    void ConfirmAppoint(int position);
    void ConfirmKickOut();
    /// False within a second of the last action let through.
    static bool PassesClickGuard();
    void AfterAction();

    Ref<ViewMemberInfoPage> _viewMemberInfoPage;
    Ref<Button> _buttonClose;
    Ref<Button> _buttonProfile;

    vantel::GuildMemberUnitDto _guildMemberUnitDto;
    bool _init = false;
};

}  // namespace ember
