#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "player/models/demon_town/DemonTownCaches.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Text;
class UIButton;
class UIItemSlot;
class UIReuseScrollView;
class ViewBuildingEffectSlot;
class ViewBuildingProductionSlot;
class ViewUpgradeConditionSlot;

/// One building of the town: what it gives now and at the next level, what the next level takes, and the
/// build, upgrade and speed-up that the player starts from here.
class UIDemonTownBuildingInfoPopup : public UIManagedPanel {
public:
    using UpgradeList = std::vector<std::shared_ptr<Player::DemonTownBuildingUpgradeCache>>;

    void Open(DemonTownBuildingType demonTownBuildingType, std::function<void()> callback);
    void SetUI();

    void OnClickUpgrade();
    void OnClickAcceleration();
    void OnAcceleration(int useCount);
    Task<> TryUpgradeAsync();
    Task<> TryAccelerationAsync(int useCount);

    /// Each condition's row text, coloured while unmet.
    static std::string ConditionText(const Player::BuildingConditionData& condition);

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override;
    /// The building's level, costs, effects and conditions as the town has them; the countdown runs on, and
    /// is set again only when the building's state changed.
    void Redraw() override;

private:
    void Init();
    bool HasNextLevel() const;
    Player::DemonTownBuildingCache* Building() const;
    /// All but the countdown.
    void DrawBuilding(const Player::DemonTownBuildingCache& building);
    void SetTitle(const Player::DemonTownBuildingCache& building);
    void SetCosts();
    void SetEffect(const Player::DemonTownBuildingUpgradeCache& current,
                   const Player::DemonTownBuildingUpgradeCache& next);
    void SetProductionRows(const Player::DemonTownBuildingUpgradeCache& current,
                           const Player::DemonTownBuildingUpgradeCache& next);
    void SetBuffRows(const Player::DemonTownBuildingUpgradeCache& current,
                     const Player::DemonTownBuildingUpgradeCache& next);
    void SetHoldingRows(const Player::DemonTownBuildingUpgradeCache& current,
                        const Player::DemonTownBuildingUpgradeCache& next);
    void SetUpgradeArea(const Player::DemonTownBuildingCache& building);
    void SetTime(const Player::DemonTownBuildingCache& building);
    void OnUpdateConditionItem(int index, ViewUpgradeConditionSlot& slot);
    int ConditionCount() const;
    Task<> Timer(CancellationToken token);
    Task<> InvokeUpdateViewRoutine();

    Ref<Image> _imageBuilding;
    Ref<Text> _textName;
    Ref<UIButton> _buttonUpgrade;
    std::vector<Ref<UIItemSlot>> _uiUpgradeCostItemSlots;
    /// The slots' own count texts, coloured by what is held.
    std::vector<Ref<Text>> costCountTexts;
    std::vector<Ref<ViewBuildingProductionSlot>> _buffEffectViewBuildingProductionSlots;
    std::vector<Ref<ViewBuildingEffectSlot>> _buffEffectViewBuildingEffectSlots;
    std::vector<Ref<ViewBuildingEffectSlot>> _holdingEffecttViewBuildingEffectSlots;
    Ref<UIReuseScrollView> _conditionReuseScrollView;
    Ref<Text> _textUpgrade;
    Ref<Text> _textRemainTime;
    Ref<Text> _textTopUpgrade;
    Ref<Node> _goUpgradeEffectEmpty;
    Ref<Node> _goHoldingEffectEmpty;
    Ref<Node> _goConditionEmpty;
    Ref<Node> _goMaterialEmpty;
    Ref<Node> _goRemainTimeWrap;
    Ref<Text> _textButtonRemainTime;
    Ref<Image> _imageGauge;
    Ref<UIButton> _buttonAcceleration;
    Ref<Node> _goMaxLevelText;
    bool _hasInitOnce = false;
    DemonTownBuildingType _curBuildingType = DemonTownBuildingType::Undefined;
    UpgradeList _curDemonTownBuildingUpgradeCaches;
    Player::DemonTownBuildingUpgradeCache _upgradeCache;
    Player::DemonTownBuildingUpgradeCache _nextUpgradeCache;
    CancellationSource _timerCts;
    /// The level and the state that the countdown was set for.
    std::pair<int, int> _timedState{-1, -1};
    /// The town is asked for, or waits before an upgrade past its end may be asked about again.
    bool _reloading = false;
    std::function<void()> _callback;
};

}  // namespace ember
