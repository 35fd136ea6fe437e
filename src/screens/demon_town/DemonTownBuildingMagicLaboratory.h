#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "screens/demon_town/IDemonTownPanel.h"

namespace ember {

namespace Player {
class MagicLabGolemCache;
}

class Animator;
class Button;
class Image;
class Text;
class UIButton;
class UIReddot;
class UITabButton;
class ViewCurrency;
class ViewGolemExp;
class ViewGolemStar;
class ViewSoulEffectSlot;

/// The magic laboratory in place of the town map: the golem with its grade stars, level pips, material gauge
/// and effects, and the one button that unlocks, feeds, upgrades or promotes it. The server decides which of
/// those the golem may do; this shows it and spends what the server took.
class DemonTownBuildingMagicLaboratory : public Component, public IDemonTownPanel {
public:
    enum class TabType {
        Evolve = 0,
        None = 1,
    };

    /// Grades past this many add magenta stars over the yellow ones.
    static constexpr int YELLOW_STARS = 5;

    DemonTownBuildingType TargetContentType() const override {
        return DemonTownBuildingType::MagicLaboratory;
    }
    int TargetBuildingId() const override { return targetBuildingId; }
    bool InitOnce() const { return initOnce; }
    TabType CurTabType() const { return _curTabType; }

    void Show(int buildingId) override;
    void Hide() override;
    void Close() override;
    void SetUI() override;
    /// Leaves an awakening, upgrade or promotion in flight to play; its end draws the panel.
    void Redraw() override { OnTownChange(); }
    void OnReset() override {}

    void OnTabBtnClick(int index);
    void SetGauge();
    void OnClickEnter();
    void OnClickInput();
    Task<> UpgradeRoutine();
    Task<> PromoteRoutine();

    void Bind(Bindings& b) override;

private:
    Task<> ShowAsync(int buildingId);
    void OnTownChange();
    void OnClickBuildingInfo();
    void OnClickHelp();
    std::string SetState(const Player::MagicLabGolemCache& golem);
    void SetStars(int grade);
    void SetCosts(const Player::MagicLabGolemCache& golem);
    void SetCost(ViewCurrency& view, int itemId, double amount);
    void SetPips(int level);
    void SetEffects(const Player::MagicLabGolemCache& golem);
    void SetBuildingRedDot();
    /// The current golem, which each answer replaces.
    std::shared_ptr<const Player::MagicLabGolemCache> Golem() const;
    /// Notice 10690 when the player lacks any of the next step's currencies.
    static bool CanPay(const Player::MagicLabGolemCache& golem);

    Ref<Text> _textGolemName;
    Ref<Text> _textGolemLevel;
    Ref<Image> _imageGolem;
    std::vector<Ref<ViewSoulEffectSlot>> _viewSoulEffectSlots;
    std::vector<Ref<ViewGolemStar>> _viewGolemStars;
    std::vector<Ref<ViewGolemExp>> _viewGolemExps;
    Ref<Text> _textGauge;
    Ref<Image> _imageGauge;
    Ref<Text> _textCurrentLevel;
    Ref<Text> _textNextLevel;
    Ref<Text> _textSuccessRate;
    Ref<Text> _textFixedCount;
    Ref<Text> _textEnter;
    std::vector<Ref<ViewCurrency>> _viewCurrencies;
    Ref<Node> _goGolemLockWrap;
    Ref<Node> _goGolemWrap;
    Ref<Node> _goRateWrap;
    Ref<Button> _buttonHelp;
    Ref<UIButton> _uiButtonEnter;
    Ref<Button> _buttonClose;
    Ref<Button> _buttonBuildingInfo;
    Ref<Node> _goEvolutionEffect;
    Ref<Animator> _animatorEvolutionEffect;
    std::vector<Ref<UITabButton>> _uITabButtons;
    Ref<UIReddot> _UIReddotBuilding;

    bool initOnce = false;
    /// A promotion or an upgrade is playing: its own refresh comes at its end.
    bool acting = false;
    int targetBuildingId = 0;
    TabType _curTabType = TabType::Evolve;
};

}  // namespace ember
