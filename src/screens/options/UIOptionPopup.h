#pragma once

#include <string>
#include <vector>

#include "screens/options/OptionPopupMenuType.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Text;
class UIOptionPopupSlot;
class UIReuseScrollView;

/// The settings: a row for each action and option, and below them the line that support asks for.
class UIOptionPopup : public UIManagedPanel {
public:
    void OnSingleBtnClick(OptionPopupMenuType type);
    /// The switches of the red dots, kind by kind.
    void OnReddotOptionBtnClick();

    const std::vector<OptionPopupMenuType>& SortedTypeList() const { return sortedTypeList; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnOpen() override;
    /// The account settings above may have linked another provider.
    void OnMaximize() override;
    /// Each row's setting and the support line, from the options and the sign-in now; the list stays where
    /// it was scrolled to.
    void Redraw() override;

private:
    void OnUpdateItem(int index, UIOptionPopupSlot& slot);
    static std::string UserInfoText();

    Ref<UIReuseScrollView> SlotListView;
    Ref<Text> userInfoText;
    std::vector<OptionPopupMenuType> sortedTypeList;
};

}  // namespace ember
