#pragma once

#include <functional>
#include <vector>

#include "engine/base/Decimal.h"
#include "engine/scene/Component.h"
#include "tables/values/SummonData.h"

namespace ember {

class Image;
class Text;
class UIButton;

/// Under the summon popup's results of a box: how many more boxes to open, at most 35 at once, and the
/// button that opens them.
class UISummonPopupItemBtnSet : public Component {
public:
    using UseItemHandler =
        std::function<void(Decimal maxCount, Decimal curCount, std::vector<SummonData> results)>;

    void SetUI(int64_t itemId, Decimal initCount, UseItemHandler onUseItem,
               std::function<void()> onUpdateItemCount);
    void RefreshUI();
    /// The boxes held changed: the most that can be opened follows, and the chosen count stays within it.
    void Recount();
    void ClampCurCount();
    Decimal CurItemCount() const { return curItemCount; }

    void OnCountBtnClick(int count);
    void OnUseItemBtnClick();

    void Bind(Bindings& b) override;

private:
    Decimal MostThatCanBeOpened() const;
    std::optional<std::vector<SummonData>> OpenBoxes(int64_t itemId, int count) const;

    Ref<Text> GaugeText;
    Ref<Image> GaugeImage;
    Ref<UIButton> UseItemBtn;

    int64_t itemId = 0;
    Decimal curItemCount;
    Decimal maxUseItemCount;
    UseItemHandler onUseItem;
    std::function<void()> onUpdateItemCount;
};

}  // namespace ember
