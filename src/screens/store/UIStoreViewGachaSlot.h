#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "tables/types/GachaType.h"

namespace ember {

class Image;
class Text;
class UIGachaSlotSummonButton;
class UIReddot;

/// One summon of the store's summon tab: a button for each size with its price, the summon's level with its
/// gauge and damage bonus, and the buttons to its chances and its level rewards.
class UIStoreViewGachaSlot : public Component {
public:
    using GachaHandler = std::function<void(int count)>;
    using RewardHandler = std::function<void(UIStoreViewGachaSlot&)>;

    struct Handlers {
        GachaHandler onGachaClick;
        std::function<void()> onChanceBtnClick;
    };

    void SetUI(GachaType type, GachaHandler onGachaClick, std::function<void()> onChanceBtnClick,
               RewardHandler onRewardPopupBtnClick);

    /// Draws when the store is open.
    void OnSummonProcess(int count);
    void OnSummonBtnClick() { OnSummonProcess(1); }
    void OnSummonBtnAllClick() { OnSummonProcess(ALL_COUNT); }
    void OnChanceBtnClick();
    void OnRewardBtnClick();

    GachaType CurType = GachaType::DOLL;

    void Bind(Bindings& b) override;

private:
    static constexpr int ALL_COUNT = 11;

    void Redraw();
    void RefreshLevel();

    Ref<Image> IconImage;
    Ref<Text> NameText;
    Ref<Text> LevelText;
    Ref<Text> DamageText;
    Ref<Image> GaugeImage;
    Ref<Text> GaugeText;
    Ref<UIReddot> RewardBtnReddot;
    std::vector<Ref<UIGachaSlotSummonButton>> summonButtons;

    GachaHandler onGachaClick;
    std::function<void()> onChanceBtnClick;
    RewardHandler onRewardPopupBtnClick;
};

}  // namespace ember
