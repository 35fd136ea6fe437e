#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

namespace Player {
class LabyrinthExpeditionCache;
class LabyrinthGateCache;
}  // namespace Player

namespace vantel {
struct DemonTownLabyrinthExpeditionSubslotData;
}

class Button;
class Image;
class RectTransform;
class Text;
class UIButton;
class UIItemSlot;
class ViewExpeditionSoulSlot;
class ViewProfileSlot;
class ViewSoulSlot;

/// One running gate expedition: its main soul and sub-souls, how long it has run, its stamina, its coins a
/// minute and what it has earned so far. The player's own can be ended, filled and given more sub-slots;
/// another player's shows its owner and what the owner will take home. Between the server's answers the
/// stamina and the earned ticks grow here each second, as they do on the server.
class UIExpeditionSoulEquipPopup : public UIManagedPanel {
public:
    using Callback = std::function<void()>;

    static constexpr int COIN_ITEM_ID = 20216;

    void Open(std::shared_ptr<Player::LabyrinthGateCache> gateCache,
              std::shared_ptr<Player::LabyrinthExpeditionCache> expeditionCache, bool isMyExpedition,
              Callback callback);
    void Close();

    /// The coins earned so far, before the player's bonus.
    float AccruedBasicReward() const;

    void Bind(Bindings& b) override;

protected:
    void OnClose() override;

private:
    void Init();
    Task<> AsyncRefreshUI(bool isOpen, float delaySeconds);
    void UpdateUI();
    void SetUI();
    void SetCoinText();
    void SetStamina();
    void SetSubSlots();
    static void SetSubSlotGauge(ViewExpeditionSoulSlot& slot, const Player::LabyrinthExpeditionCache& sub);
    void CountStaminaOn();
    void SetOwner();
    void SetUserReward();
    void SetReward();
    void OnClickSubSlot(size_t index);
    void OnFinishExpedition(const Player::LabyrinthExpeditionCache& cache, bool isMain);
    Task<> FinishExpeditionAsync(std::string expeditionUuid);
    Task<> OpenSubslotAsync(vantel::DemonTownLabyrinthExpeditionSubslotData slotData);
    Task<> Timer(CancellationToken token);
    void RestartTimer();
    void StopTimer();
    void RunCallback() const;

    Ref<ViewSoulSlot> _viewSoulSlot;
    Ref<Text> _textName;
    Ref<Text> _textExpeditionTime;
    Ref<Text> _textStamina;
    Ref<Text> _textCoin;
    std::vector<Ref<ViewExpeditionSoulSlot>> _viewExpeditionSoulSlots;
    Ref<Image> _imageStamina;
    Ref<UIButton> _uiButtonRecovery;
    Ref<UIButton> _uiButtonExpeditionEnd;
    Ref<Button> _buttonClose;
    Ref<Node> _goEmptyReward;
    Ref<RectTransform> _rectTransform;
    Ref<Node> _goStaminaWrap;
    Ref<Node> _goRewardWrap;
    Ref<Node> _goSubSoulText;
    Ref<Node> _goUserWrap;
    Ref<Text> _textNickName;
    Ref<Text> _textGuildName;
    Ref<Text> _textStage;
    Ref<Text> _textShockTroopName;
    Ref<ViewProfileSlot> _viewProfileSlot;
    Ref<UIItemSlot> _uIItemSlotCoin;
    Ref<UIItemSlot> _uIItemSlotBox;
    Ref<Image> _imageSoulIcon;
    std::shared_ptr<Player::LabyrinthGateCache> _gateCache;
    std::shared_ptr<Player::LabyrinthExpeditionCache> _mainExpeditionCache;
    Callback _callback;
    bool _hasInitOnce = false;
    bool _isMyExpedition = false;
    std::optional<CancellationSource> _timerCts;
    CancellationToken _token;
};

}  // namespace ember
