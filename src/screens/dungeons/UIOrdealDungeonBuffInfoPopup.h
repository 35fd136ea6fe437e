#pragma once

#include <vector>

#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Text;
class UIButton;
class UIReuseScrollView;

/// One level of the ordeal buffs: the clears that open it, its stat, and whether it is bought or next.
class UIOrdealDungeonBuffInfoPopupSlot : public Component {
public:
    void SetUI(int64_t id);

    void Bind(Bindings& b) override;

private:
    Ref<Text> ActivateLevelText;
    Ref<Text> StatDescText;
    Ref<Node> LockObj;
    Ref<Node> FxObj;
};

/// The lasting stat buffs that the ordeal clears open, bought with dark stones one level at a time, or as
/// many levels at once as the clears and the stones allow.
class UIOrdealDungeonBuffInfoPopup : public UIManagedPanel {
public:
    /// No more than this many levels that are not bought yet are listed.
    static constexpr int MAX_UNBOUGHT_ROWS = 50;

    void SetUI(bool reset);
    void OnAddBuffClick();
    void OnClickMultipleAcquireBuff();

    const std::vector<int64_t>& Rows() const { return sortedIdList; }
    const std::vector<int64_t>& NextBuffIds() const { return _nextBuffids; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnMaximize() override;
    void OnClose() override;
    void OnMinimize() override;
    /// The clears, the levels bought and the price of the next ones against what is held; the list keeps
    /// its place.
    void Redraw() override;

private:
    void OnUpdateItem(int index, UIOrdealDungeonBuffInfoPopupSlot& slot);
    void AfterPurchase();

    Ref<Text> AccClearCountText;
    Ref<UIReuseScrollView> SlotListView;
    Ref<UIButton> AcquireBuffBtn;
    Ref<Node> CostObj;
    Ref<Image> CostImage;
    Ref<Text> CostText;
    Ref<UIButton> _uiButtonMultipleAcquireBuff;
    Ref<Node> _objMultipleAcquireCost;
    Ref<Image> _imageMultipleAcquireCost;
    Ref<Text> _textMultipleAcquireCost;

    std::vector<int64_t> sortedIdList;
    std::vector<int64_t> _nextBuffids;
};

}  // namespace ember
