#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "screens/beast_demon_event/UIBeastDemonEventPage.h"
#include "tables/mail/MailBundleDto.h"

namespace ember {

class Image;
class Text;
class UIItemSlot;
class UIReuseScrollView;

/// One side's rewards of a pass level: two or three item slots, a mark on each that can be claimed, and
/// the lit or dark pieces that join them to the track.
struct BeastDemonEventPassLayout {
    Ref<Node> line;
    std::vector<Ref<UIItemSlot>> itemSlots;
    std::vector<Ref<Node>> canGet;
    std::vector<Ref<Node>> onImg;
    std::vector<Ref<Node>> offImg;

    /// The slot's fields that make up one layout.
    struct Names {
        const char* line;
        const char* itemSlots;
        const char* canGet;
        const char* onImg;
        const char* offImg;
    };
    void Bind(Bindings& b, const Names& names);

    /// What a tap on one of its rewards does.
    using OnRewardClick = std::function<void(const vantel::MailBundleDto& reward)>;
    void SetItemSlot(int index, const vantel::MailBundleDto& reward, bool cleared, bool rewarded,
                     const OnRewardClick& onClick) const;
    /// Hides the item slots from that index on, which a level with fewer rewards leaves empty.
    void HideItemSlotsFrom(size_t index) const;
};

/// One level of the summon pass: its target on the track, the two halves of the gauge line around it, and
/// its rewards to the left on odd levels and to the right on even ones.
class ViewBeastDemonEventPassSlot : public Component {
public:
    using OnRewardClick = BeastDemonEventPassLayout::OnRewardClick;

    ViewBeastDemonEventPassSlot& SetNumberText(std::string_view text);
    ViewBeastDemonEventPassSlot& SetNumberTextLine(bool state);
    ViewBeastDemonEventPassSlot& SetTopLine(float fill);
    ViewBeastDemonEventPassSlot& SetBottomLine(float fill);
    ViewBeastDemonEventPassSlot& SetActiveTopLine(bool active);
    ViewBeastDemonEventPassSlot& SetActiveBottomLine(bool active);
    ViewBeastDemonEventPassSlot& SetActiveLeftLine2(bool active);
    ViewBeastDemonEventPassSlot& SetActiveLeftLine3(bool active);
    ViewBeastDemonEventPassSlot& SetActiveRightLine2(bool active);
    ViewBeastDemonEventPassSlot& SetActiveRightLine3(bool active);
    ViewBeastDemonEventPassSlot& SetItemSlotLeftLine2(int index, const vantel::MailBundleDto& reward,
                                                      bool cleared, bool rewarded,
                                                      const OnRewardClick& onClick);
    ViewBeastDemonEventPassSlot& SetItemSlotLeftLine3(int index, const vantel::MailBundleDto& reward,
                                                      bool cleared, bool rewarded,
                                                      const OnRewardClick& onClick);
    ViewBeastDemonEventPassSlot& SetItemSlotRightLine2(int index, const vantel::MailBundleDto& reward,
                                                       bool cleared, bool rewarded,
                                                       const OnRewardClick& onClick);
    ViewBeastDemonEventPassSlot& SetItemSlotRightLine3(int index, const vantel::MailBundleDto& reward,
                                                       bool cleared, bool rewarded,
                                                       const OnRewardClick& onClick);

    /// The layout of a side for a number of rewards: two, or three for any other count.
    const BeastDemonEventPassLayout& LayoutOf(bool left, size_t rewardCount) const;
    void HideAllLayouts();

    void Bind(Bindings& b) override;

private:
    Ref<Text> numberText;
    Ref<Node> numberOnImg;
    Ref<Node> numberOffImg;
    Ref<Node> topLine;
    Ref<Image> topOnImg;
    Ref<Node> topOffImg;
    Ref<Node> bottomLine;
    Ref<Image> bottomOnImg;
    Ref<Node> bottomOffImg;
    BeastDemonEventPassLayout left3;
    BeastDemonEventPassLayout left2;
    BeastDemonEventPassLayout right3;
    BeastDemonEventPassLayout right2;
};

/// The summon pass: its levels from the last at the top down to the first, drawn against the summons of the
/// run. A tap on any cleared reward claims every cleared level.
class UIBeastDemonEventPassPage : public UIBeastDemonEventPage {
public:
    void Show() override;
    void Redraw() override;
    void RefreshUI(bool resetPositon);
    Task<> PassReward(int summonPassDataId);
    Task<> PassAllReward();

    void Bind(Bindings& b) override;

private:
    void Init();
    void OnUpdatePassInfo(int index, ViewBeastDemonEventPassSlot& slot);
    int OnPassCount() const;
    /// Scrolls to the lowest level that is not both cleared and rewarded.
    void MoveToFirstOpenLevel();
    void OnRewardClick(const vantel::MailBundleDto& reward, bool cleared, bool rewarded);

    Ref<UIReuseScrollView> _reuseScrollView;
    bool initFlag = false;
};

}  // namespace ember
