#pragma once

#include "engine/async/Task.h"
#include "screens/fishing_event/UIFishingEventPage.h"

namespace ember {

class Button;
class Image;
class Text;
class UIButton;
class UIReuseScrollView;
class ViewFishingEventPassSlot;

/// The fishing pass: a row for each level that lures used reach, with its free, expert and master rewards,
/// the two bought tracks' prices, and the bonus track that pays a reward for every so many lures beyond.
class UIFishingEventPassPage : public UIFishingEventPage {
public:
    void Init();
    void RefreshUI();
    void OnUpdateItem(int index, ViewFishingEventPassSlot& slot);
    int OnGetItemCount() const;
    /// Where the list stands for the last level that the lures used have reached, as a share of the list from
    /// its top.
    float LastReachedPosition() const;
    /// The rows, the bonus track and the passes held, from the record as it is now; the list keeps its place.
    void DrawState() override;

    void Bind(Bindings& b) override;

protected:
    void RefreshContent() override;

private:
    void RefreshBonus();
    void RefreshPurchase();
    Task<> ReceiveBonus();

    Ref<UIReuseScrollView> reuseScrollView;
    Ref<Button> masterPassCostBtn;
    Ref<Image> masterPassCostIcon;
    Ref<Text> masterPassCostText;
    Ref<Node> masterPasslabel;
    Ref<Button> expertPassCostBtn;
    Ref<Image> expertPassCostIcon;
    Ref<Text> expertPassCostText;
    Ref<Node> expertPasslabel;
    Ref<Text> textBonusRewardCount;
    Ref<Text> textBonusRewardLure;
    Ref<Text> bonusRewardDescText;
    Ref<Image> bonusGauge;
    Ref<Node> canReceiveRect;
    Ref<Text> canReceiveCntText;
    Ref<UIButton> receiveBtn;
    bool initFlag = false;
};

}  // namespace ember
