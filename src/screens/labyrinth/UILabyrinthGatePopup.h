#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "screens/labyrinth/LabyrinthStateLines.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

namespace vantel {
struct DemonTownLabyrinthExpeditionSubslotData;
}

namespace Player {
class LabyrinthExpeditionCache;
class LabyrinthGateCache;
}  // namespace Player

class Button;
class Text;
class ViewExpeditionSoulSlot;
class ViewLabyrinthGateSoulSlot;

/// One labyrinth gate: the souls on expedition there with their sub-souls, its barrier, and the player's
/// defence and attack with their debuffs. On a gate of the player's own server an empty slot sends a soul,
/// and the player's own expedition fills or buys its sub-slots here.
class UILabyrinthGatePopup : public UIManagedPanel {
public:
    /// Souls stand three to a floor of the gate's picture.
    static constexpr int SLOTS_PER_FLOOR = 3;

    void Open(std::shared_ptr<Player::LabyrinthGateCache> gateCache);
    Task<> TryOpen(bool isOpen);
    void SetUI();
    void SetMyState();

    void OnOpen() override {}
    void OnClose() override;
    void OnMaximize() override;

    void Bind(Bindings& b) override;

private:
    void Init();
    void SetEmptySlot(ViewLabyrinthGateSoulSlot& slot, int index, bool ownGate);
    void SetExpedition(ViewLabyrinthGateSoulSlot& slot,
                       std::shared_ptr<Player::LabyrinthExpeditionCache> cache);
    void SetSubSoul(ViewExpeditionSoulSlot& view, int index,
                    const std::shared_ptr<Player::LabyrinthExpeditionCache>& cache, bool mine);
    void OfferNextSubslot();
    Task<> OpenSubslotAsync(vantel::DemonTownLabyrinthExpeditionSubslotData row);
    Task<> MyStateTimer(CancellationToken token);
    void StopTimer();

    Ref<Button> _buttonClose;
    Ref<Button> _buttonGateBattle;
    Ref<Button> _buttonRecord;
    Ref<Text> _textGateName;
    std::vector<Ref<ViewLabyrinthGateSoulSlot>> _viewLabyrinthGateSoulSlots;
    GateStateFields gateState;
    Ref<Text> _textBarrierEndTime;
    std::vector<Ref<Node>> _goFloors;
    bool _hasInitOnce = false;
    std::shared_ptr<Player::LabyrinthGateCache> _gateCache;
    std::optional<CancellationSource> _timerCts;
};

}  // namespace ember
