#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/async/Task.h"
#include "sdk/cloud/beast_demon/BeastDemonRecords.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember::Player {
class BeastDemonCache;
}

namespace ember {

class UIButton;
class UIGachaSlotSummonButton;
class ViewBeastDemonAwakeningEffectSlot;

/// One awakening slot of a beast demon: awakening it for its price, and taking the ability that an
/// awakening rolled in place of the one it holds. The server rolls and checks both.
class UIAwakeningReplacePopup : public UIManagedPanel {
public:
    using SlotRecord = vantel::BeastDemonawAkeningAbilitySlotDto;

    void Open(std::shared_ptr<Player::BeastDemonCache> beastDemonCache, std::optional<SlotRecord> slot,
              int slotNumber, bool isExtra, std::function<void()> callback);
    void SetUI() { RefreshUI(); }
    void RefreshUI();
    void OnClickAwakening();
    void OnClickReplace();

    void Bind(Bindings& b) override;

protected:
    /// The price against what the bag holds, and the slot's abilities as the beast demon has them.
    void Redraw() override;

private:
    void Init();
    Task<> AwakeningRoutine(std::shared_ptr<Player::BeastDemonCache> cache, int slotNumber, bool isExtra);
    Task<> ReplaceRoutine(std::shared_ptr<Player::BeastDemonCache> cache, int slotNumber, bool isExtra);
    /// Takes a record the server returned for the popup's slot into the popup and the beast demon.
    void TakeRecord(SlotRecord record);
    /// The beast demon stats and the battle power, from the worn beast demon as it now stands.
    void RebuildWornStats();
    int Element() const;

    Ref<UIButton> _buttonReplace;
    Ref<UIGachaSlotSummonButton> _buttonAwakening;
    Ref<ViewBeastDemonAwakeningEffectSlot> _leftEffectSlot;
    Ref<ViewBeastDemonAwakeningEffectSlot> _rightEffectSlot;

    std::optional<SlotRecord> _beastDemonawAkeningAbilitySlotDto;
    std::shared_ptr<Player::BeastDemonCache> _beastDemonCache;
    int _slotNumber = 0;
    bool _isExtra = false;
    std::function<void()> _callback;
    bool _isInitialized = false;
};

}  // namespace ember
