#pragma once

#include <optional>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class RectTransform;
class UIBattleFieldPanel;
class ViewBattleFieldEnterSlot;

/// The entry to the battle field and the world battle field: each with its attacks and time left today,
/// its records and its map; the world one with its season, its servers and their ranking.
class UISelectBattleFieldPopup : public UIManagedPanel {
public:
    /// The quick menu's and the world battle field icon's way in.
    void Open();
    /// Loads both statuses, claims a waiting season reward and fills the popup; pushes it with `isOpen`. A
    /// refused status says so and leaves the popup as it was, closed or open.
    Task<> TryOpen(bool isOpen);
    void SetUI();
    /// Counts the season down, and loads again once it has ended.
    Task<> BattleFieldTimer(CancellationToken token);
    /// Shows the main screen's world battle field icon while the player may enter it.
    void SetUIWorldBattleFieldIcon();

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override {}
    void OnClose() override;
    /// Both slots' entries and playable time from the statuses as the server last gave them; the season's
    /// countdown runs on, and starts or stops only when the season does.
    void Redraw() override;

private:
    void SetBattleFieldSlot();
    /// Returns whether the season is open to the player.
    bool SetWorldBattleFieldSlot();
    void OnClickWorldBattleFieldEnter(bool isSeasonOn);
    Task<> EnterMap(Ref<UIBattleFieldPanel> map);

    Ref<Button> _buttonClose;
    Ref<ViewBattleFieldEnterSlot> _viewBattleFieldEnterSlot;
    Ref<ViewBattleFieldEnterSlot> _viewWorldBattleFieldEnterSlot;
    Ref<RectTransform> _rectTransformContent;
    std::optional<CancellationSource> _timerCts;
    bool isInitialized = false;
    bool shownSeasonOn = false;
};

}  // namespace ember
