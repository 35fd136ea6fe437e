#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace ember {

class Button;
class Image;
class Text;
class UIItemSlot;

namespace vantel {
struct MailBundleDto;
}

/// One level of the fishing pass: its lure target on a progress line, and the free, expert and master
/// rewards, each marked once taken or while it waits, with the bought tracks locked until they are bought.
class ViewFishingEventPassSlot : public Component {
public:
    /// Rows outside the pass are left as they are.
    void SetUI(int idx, std::function<void()> refresh);
    void SetItemSlot(UIItemSlot& itemSlot, Node& canGetObj, const vantel::MailBundleDto& reward,
                     bool isCleared, bool isRewared, std::function<void()> callback);

    void Bind(Bindings& b) override;

private:
    void SetLines(int idx);
    void SetMasterTrack(int idx, const std::function<void()>& refresh);
    void SetSingleTrack(UIItemSlot& itemSlot, Node& canGetObj, int mailBundleId, bool isCleared,
                        bool isRewarded, const std::function<void()>& refresh);
    void SetPurchaseButtons(const std::function<void()>& refresh);

    Ref<Image> backImg;
    Ref<Image> upLineOnImg;
    Ref<Image> downLineOnImg;
    Ref<Text> numberText;
    Ref<Node> numberWarpOnImg;
    Ref<Button> masterPassPurchaseBtn;
    Ref<Node> masterPassLockImg;
    std::vector<Ref<UIItemSlot>> masterPassRewardItems;
    std::vector<Ref<Node>> masterPassRewardCanget;
    Ref<Button> expertPassPurchaseBtn;
    Ref<Node> expertPassLockImg;
    Ref<UIItemSlot> expertPassRewardItem;
    Ref<Node> expertPassRewardCanget;
    Ref<UIItemSlot> freePassRewardItem;
    Ref<Node> freePassRewardCanget;
};

}  // namespace ember
