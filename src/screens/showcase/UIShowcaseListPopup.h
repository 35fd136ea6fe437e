#pragma once

#include <functional>
#include <vector>

#include "screens/showcase/UIShowcaseInfoPanel.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Text;
class UIReddot;
class UIReuseScrollView;

/// One case of the showcase list: its name, and a red dot when a better piece could go in.
class UIShowcaseListPopupSlot : public Component {
public:
    void SetUI(int groupId, bool showsReddot, std::function<void(int)> onClick);
    void OnSelectBtnClick();

    int GroupId() const { return groupId; }

    void Bind(Bindings& b) override;

private:
    Ref<Text> NameText;
    Ref<UIReddot> Reddot;

    int groupId = 0;
    std::function<void(int)> onClick;
};

/// Every case of the showcase, to go to one.
class UIShowcaseListPopup : public UIManagedPanel {
public:
    void SetUI(const UIShowcaseInfoPanel::RegistableMap& registable,
               std::function<void(int)> onSelectShowcase);

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    /// The red dots, from the pieces held now; the list stays where it was scrolled to.
    void Redraw() override;

private:
    void OnUpdateItem(int index, UIShowcaseListPopupSlot& slot);

    Ref<UIReuseScrollView> ListView;

    std::vector<int> sortedGroupIdList;
    UIShowcaseInfoPanel::RegistableMap registableEquipmentMap;
    std::function<void(int)> onSelectShowcase;
};

}  // namespace ember
