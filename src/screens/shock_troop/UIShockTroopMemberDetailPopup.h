#pragma once

#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/base/DateTime.h"
#include "engine/base/Resettable.h"
#include "sdk/cloud/shock_troop/ShockTroopRecords.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class ViewMemberInfoPage;

/// One member of the player's troop, with the appointments (master, vice master, regular) and the
/// expulsion that the player's position allows. After an action it closes, and the troop panel reloads and
/// the member list sorts again.
class UIShockTroopMemberDetailPopup : public UIManagedPanelWith<vantel::ShockTroopMemberUnitDto> {
public:
    static constexpr float CLICK_GAP_SECONDS = 1;

    void RefreshUI();
    /// "(held/limit)" of a position.
    static std::string GetButtonText(int position);
    /// Whether the player's position may appoint to, or expel from, that position.
    static bool MayControl(int position);
    Task<> AsyncChangePosition(int position);
    Task<> AsyncKickOut();

    /// The last appointment or expulsion let through, for every member shown.
    static inline Resettable<std::optional<DateTime>> LastClickTime;

    void Bind(Bindings& b) override;

protected:
    void OnOpen(vantel::ShockTroopMemberUnitDto attachment) override;
    void OnClose() override {}

private:
    void Init();
    void ConfirmAppoint(int position);
    void ConfirmKickOut();
    void AfterAction();

    Ref<ViewMemberInfoPage> _viewMemberInfoPage;
    Ref<Button> _buttonClose;
    Ref<Button> _buttonProfile;

    vantel::ShockTroopMemberUnitDto _shockTroopMemberUnitDto;
    bool _init = false;
};

}  // namespace ember
