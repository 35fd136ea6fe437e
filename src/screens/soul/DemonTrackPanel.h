#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "tables/shared/SoulEffectType.h"
#include "tables/types/LogSourceType.h"
#include "tables/types/MailType.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Text;
class UIButton;
class UIItemSlot;
class UISoulInventoryPanel;
class ViewSoulEffectSlot;
enum class TopBarType;

/// One fire mark of the demon deal's fire rows: lit or unlit.
class ViewSoulUpgradeFire : public Component {
public:
    ViewSoulUpgradeFire& SetActiveFire(bool lit);
    ViewSoulUpgradeFire& SetActive(bool shown);

    void Bind(Bindings& b) override;

private:
    Ref<Node> _goFire;
    Ref<Node> _goOffFire;
};

/// One step of a demon track, whatever its kind.
struct DemonStep {
    int id = 0;
    int grade = 0;
    int level = 0;
    int maxLevel = 0;
    std::string name;
    std::vector<vantel::SoulEffectType> effectTypes;
    std::vector<float> effectValues;
    int costId = 0;
    int costAmount = 0;
    /// Below 0 for none.
    int rewardId = -1;
};

/// Where the player stands on a track, as the server last said; all 0 before it has said anything.
struct DemonTrackState {
    int grade = 0;
    int level = 0;
    int used = 0;
    int total = 0;
};

/// What a payment into a step came to: whether the server took it, and the level the track then stands at.
struct DemonPayment {
    bool success = false;
    int level = -1;
};

/// What the demon deal, wing and ego panels do differently: their texts, the parts they show, where the
/// reward lies and the model calls they make.
struct DemonTrack {
    TopBarType openBar{};
    TextId buttonText;
    TextId helpText;
    TextId maxNotice;
    TextId doneNotice;
    TextId resultTitle;
    TextId resultDesc;
    TextId popupTitle;
    MailType mailType = MailType::Soul;
    LogSourceType logSource{};
    /// The content-open red dot that opening clears.
    std::optional<int> redDot;
    bool fires = false;
    bool store = false;
    bool demonIcon = false;
    /// The paid popup opens only when one cost item is held.
    bool checksHoldings = false;
    /// The cost shown is what the gauge still needs, not the step's whole cost.
    bool costFromGauge = false;

    std::function<std::vector<DemonStep>()> steps;
    std::function<DemonTrackState()> state;
    std::function<std::string(const DemonStep&)> levelText;
    /// The step whose reward the panel shows; absent when it shows none.
    std::function<std::optional<DemonStep>(const std::vector<DemonStep>& grade, int serverLevel)> rewardStep;
    std::function<int(const DemonStep& reward, int serverGrade)> rewardTextArgument;
    /// Fills a step that costs nothing; true on success.
    std::function<Task<bool>()> applyFree;
    /// Pays part of a step's cost.
    std::function<Task<DemonPayment>(int amount)> payIn;
    std::function<bool()> isEquipped;
    std::function<Task<>(int rewardId)> equip;
    std::function<void(const DemonStep& step)> openPopup;
    std::function<void(int rewardId)> addNew;
};

/// The demon deal, wing and ego panels: the step being filled and the next, their effects, the gauge, the
/// cost and the companion that the grade grants, and the way to pay into the step.
class DemonTrackPanel : public UIManagedPanel {
public:
    void Open();
    /// Redraws from the model; the paid popup calls it when its payment ends.
    void SetUi();
    void RefreshUi();
    void OnUpgradeBtnClick();
    /// After a successful payment: the reward of a completed step is shown, and worn when nothing of its
    /// kind is; otherwise the soul window is redrawn.
    void FinishStep(const DemonStep& step, bool completed);
    /// After a refused payment or free step, which spends nothing: the player is told, and may try again.
    static void SayRefused();

    virtual const DemonTrack& Track() const = 0;
    const DemonStep& CurrentStep() const { return _current; }
    bool IsMax() const { return _isMax; }

    void Bind(Bindings& b) override;

protected:
    /// The names that the kind's template gives its name text, reward slot and reward text.
    virtual void BindKindFields(Bindings& b) = 0;

    void OnOpen() override;
    void OnClose() override;
    void OnMinimize() override {}
    void OnMaximize() override {}
    /// The panel holds no choice of the player's, so it draws all of itself again.
    void Redraw() override { SetUi(); }

    Ref<Text> _textName;
    Ref<UIItemSlot> _rewardSlot;
    Ref<Text> _textReward;

private:
    void ChooseSteps(const std::vector<DemonStep>& steps, const DemonTrackState& state);
    void ShowLevels();
    /// What is still to pay on the current step: a gauge-paid step owes only what its gauge lacks.
    int CostLeft(const DemonTrackState& state) const;
    void ShowCost(const DemonTrackState& state, bool affordable);
    void ShowReward(const std::vector<DemonStep>& steps, const DemonTrackState& state);
    void ShowFires(const DemonTrackState& state);
    void ShowEffects();
    void ShowGauge(const DemonTrackState& state);
    Task<> FreeStepRoutine(DemonStep step);
    Task<> EquipThenRefresh(int rewardId);
    void ShowRewardResult(const DemonStep& step);
    UISoulInventoryPanel* InventoryPanel();
    void RefreshInventory();
    void OnHelpBtnClick();
    void OnStoreBtnClick();

    Ref<Text> _textCurrentLevel;
    Ref<Text> _textNextLevel;
    Ref<Image> _imageDemon;
    Ref<Text> _textGauge;
    Ref<Image> _imageGauge;
    Ref<Image> _imageCost;
    Ref<Text> _textCostAmount;
    Ref<UIButton> _uiButtonUpgrade;
    Ref<Text> _textButtonName;
    std::vector<Ref<ViewSoulEffectSlot>> _viewSoulEffectSlots;
    std::vector<Ref<ViewSoulUpgradeFire>> _viewSoulUpgradeSmallFires;
    std::vector<Ref<ViewSoulUpgradeFire>> _viewSoulUpgradeBigFires;
    Ref<Node> _buttonStore;

    DemonStep _current;
    DemonStep _next;
    bool _isMax = false;
    bool _isRewardSoul = false;
    bool _hasSteps = false;
};

}  // namespace ember

namespace ember {

/// A kind's step caches as the panel reads them; `rewardOf` gives a step's reward id.
template <class Steps, class RewardOf>
std::vector<DemonStep> DemonStepsOf(const Steps& steps, RewardOf rewardOf) {
    std::vector<DemonStep> result;
    result.reserve(steps.size());
    for (const auto& step : steps) {
        result.push_back({.id = step->Id(),
                          .grade = step->Grade(),
                          .level = step->Level(),
                          .maxLevel = step->MaxLevel(),
                          .name = step->Name(),
                          .effectTypes = step->MainEffectTypes(),
                          .effectValues = step->MainEffectValues(),
                          .costId = step->UpgradeCostId(),
                          .costAmount = step->UpgradeCostAmount(),
                          .rewardId = rewardOf(*step)});
    }
    return result;
}

/// Where a kind's track stands, from its growth cache.
template <class Growth>
DemonTrackState DemonTrackStateOf(const Growth& growth) {
    return {growth.Grade(), growth.Level(), growth.UsedCurrencyAmount(), growth.TotalCurrencyAmount()};
}

/// The model calls of a track that grants companions, from the names that the kind gives them: `Upgrades`
/// (its step caches), `RewardOf` (a step's companion), `Apply`, `PartialApply` (an amount), `LevelAfter`
/// (where a payment's answer leaves the track) and `Equip` (a companion).
template <class Kind>
struct DemonTrackCalls {
    static std::vector<DemonStep> Steps() { return DemonStepsOf(Kind::Upgrades(), Kind::RewardOf); }

    static Task<bool> ApplyFree() { co_return (co_await Kind::Apply()).IsSuccess(); }

    static Task<DemonPayment> PayIn(int amount) {
        const auto res = co_await Kind::PartialApply(amount);
        co_return DemonPayment{.success = res.IsSuccess(), .level = Kind::LevelAfter(res)};
    }

    static Task<> Equip(int id) { co_await Kind::Equip(id); }
};

/// The level that a payment's answer leaves the track at; -1 when it names none.
template <class Current>
int LevelOf(const std::optional<Current>& current) {
    return current ? current->level : -1;
}

}  // namespace ember
