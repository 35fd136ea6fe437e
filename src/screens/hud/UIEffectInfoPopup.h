#pragma once

#include <vector>

#include "ui/events/EffectData.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Text;
class UIEffectIcon;
class UIReuseScrollView;

/// A line of the effect list: the effect's icon, name and what it does at its value.
class UIEffectInfoPopupSlot : public Component {
public:
    void SetUI(int type, double effectValue);

    void Bind(Bindings& b) override;

private:
    Ref<UIEffectIcon> EffectIcon;
    Ref<Text> TitleText;
    Ref<Text> DescText;
};

/// Every buff and debuff on the player, by effect id.
class UIEffectInfoPopup : public UIManagedPanel {
public:
    const std::vector<EffectData>& SortedEffectList() const { return sortedEffectList; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnOpen() override;
    void Redraw() override;

private:
    void RefreshList(bool resetPosition);
    void OnUpdateItem(int index, UIEffectInfoPopupSlot& slot);

    Ref<UIReuseScrollView> EffectListView;
    Ref<Node> EmptyEffectObj;
    std::vector<EffectData> sortedEffectList;
};

}  // namespace ember
