#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "screens/labyrinth/UIExpeditionInfoPopup.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Text;
class UIReuseScrollView;
class ViewExpeditionSoulSlot;

/// The player's souls with their labyrinth stamina, to pick one for a gate's slot or for a sub-slot of the
/// running expedition; the expedition sheet that a pick opens does the sending. Souls already out are marked
/// and cannot be picked, and while the expedition's cool-down runs the wait is shown.
class UIExpeditionSoulInventoryPopup : public UIManagedPanel {
public:
    using Callback = std::function<void()>;

    /// `gateIndex` is the gate's slot, -1 for a sub-slot; `expeditionCache` the running main expedition.
    void Open(std::shared_ptr<Player::LabyrinthGateCache> gateCache, SoulEquipType soulEquipType,
              int gateIndex, std::shared_ptr<Player::LabyrinthExpeditionCache> expeditionCache,
              Callback callback);

    void OnUpdateSoulList(int index, ViewExpeditionSoulSlot& row);
    int OnGetSoulCount() const;
    const std::vector<std::shared_ptr<Player::LabyrinthExpeditionCache>>& SoulRows() const {
        return _soulCaches;
    }

    void Bind(Bindings& b) override;

protected:
    void OnClose() override;

private:
    void Init();
    Task<> AsyncRefreshUI(bool isOpen);
    void SetUI();
    void RefreshUI();
    void OnPick(std::shared_ptr<Player::LabyrinthExpeditionCache> soul);
    void AfterPick();
    Task<> Timer(CancellationToken token);
    void StopTimer();

    Ref<Text> _textEmpty;
    Ref<UIReuseScrollView> _soulListView;
    Ref<Button> _buttonClose;
    Ref<Node> _goWaitingTime;
    Ref<Text> _textWaitingTime;
    std::vector<std::shared_ptr<Player::LabyrinthExpeditionCache>> _soulCaches;
    SoulEquipType _soulEquipType = SoulEquipType::Expedition;
    bool _isInitialized = false;
    Callback _callback;
    std::shared_ptr<Player::LabyrinthGateCache> _gateCache;
    std::shared_ptr<Player::LabyrinthExpeditionCache> _expeditionCache;
    int _gateIndex = 0;
    std::optional<CancellationSource> _timerCts;
};

}  // namespace ember
