#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace ember {

class UIItemSlot;
class Text;
class UIReuseScrollView;

/// The strip of a stage popup that shows what a theme is known to drop. It hides itself for a theme that
/// names no such kind, or whose stages drop none of it.
class UIStagePopupMajorDropList : public Component {
public:
    void SetUI(int64_t themeId, std::function<void(int64_t)> onItemClick);

    const std::vector<int64_t>& MajorItems() const { return majorItemList; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;

private:
    void OnUpdateItem(int index, UIItemSlot& slot);
    void OnItemSlotClick(UIItemSlot& slot);

    Ref<Text> TitleText;
    Ref<UIReuseScrollView> ItemSlotListView;
    std::function<void(int64_t)> onItemClick;
    std::vector<int64_t> majorItemList;
};

}  // namespace ember
