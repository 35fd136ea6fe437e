#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

namespace Player {
class LabyrinthExpeditionCache;
class LabyrinthGateCache;
}  // namespace Player

class Button;
class Image;
class RectTransform;
class Slider;
class Text;
class UIButton;
class UIItemSlot;
class ViewBuildingEffectSlot;
class ViewSoulSlot;

/// Why a soul's expedition screens are open: to send it to a gate's slot or as a sub-soul, or to look at it.
enum class SoulEquipType {
    Expedition = 0,
    SubExpedition = 1,
    Info = 2,
    SubExpeditionInfo = 3,
};

/// One soul as a member of the labyrinth's expeditions: its expedition level, stamina with the stamina
/// potion, coins a minute, rewards and the effects of its next level; in the sending modes it also sends it
/// out. The server decides every outcome; this checks only the season's deadline and the stamina before it
/// asks.
class UIExpeditionInfoPopup : public UIManagedPanel {
public:
    using Callback = std::function<void()>;

    static constexpr int STAMINA_POTION_ITEM_ID = 20218;

    void Open(std::shared_ptr<Player::LabyrinthGateCache> gateCache,
              std::shared_ptr<Player::LabyrinthExpeditionCache> soulCache, SoulEquipType soulEquipType,
              int gateIndex, Callback callback);
    void Open(std::shared_ptr<Player::LabyrinthExpeditionCache> expeditionCache,
              std::shared_ptr<Player::LabyrinthExpeditionCache> soulCache, SoulEquipType soulEquipType,
              Callback callback);
    void Open(int soulId, SoulEquipType soulEquipType);
    void Close();

    SoulEquipType CurrentSoulEquipType() const { return _soulEquipType; }
    void OnClickRecovery();
    void OnExpedition();

    void Bind(Bindings& b) override;

private:
    void SetFrame(SoulEquipType soulEquipType);
    void Init();
    Task<> AsyncRefreshUI(int soulId);
    void SetUI();
    void SetRewards();
    void SetEffect();
    void OnClickUseitem();
    Task<> UseStaminaPotion(int useCount);
    Task<> TryExpeditionAsync();
    Task<> AsyncGateBattleDefenseJoin();

    Ref<ViewSoulSlot> _viewSoulSlot;
    Ref<Text> _textLevel;
    Ref<Text> _textName;
    Ref<Text> _textExp;
    Ref<Text> _textStamina;
    Ref<Text> _textCoin;
    std::vector<Ref<UIItemSlot>> _uIItemSlots;
    Ref<Slider> _sliderExp;
    Ref<Image> _imageStamina;
    std::vector<Ref<ViewBuildingEffectSlot>> _soulEffectSlots;
    Ref<Node> _goSoulEffectEmpty;
    Ref<UIButton> _uiButtonRecovery;
    Ref<UIButton> _uiButtonExpedition;
    Ref<Button> _buttonClose;
    Ref<Node> _goRewardWrap;
    Ref<Node> _goEffectWrap;
    Ref<RectTransform> _rectTransform;
    Ref<Image> _imageSoulIcon;
    std::shared_ptr<Player::LabyrinthGateCache> _gateCache;
    std::shared_ptr<Player::LabyrinthExpeditionCache> _soulCache;
    std::shared_ptr<Player::LabyrinthExpeditionCache> _expeditionCache;
    Callback _callback;
    SoulEquipType _soulEquipType = SoulEquipType::Info;
    int _gateIndex = 0;
    bool _hasSoul = false;
    bool _hasInitOnce = false;
};

}  // namespace ember
