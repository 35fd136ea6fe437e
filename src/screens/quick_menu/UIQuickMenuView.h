#pragma once

#include <functional>
#include <vector>

#include "engine/base/Geometry.h"
#include "screens/hud/IViewBase.h"
#include "screens/quick_menu/QuickMenuType.h"
#include "ui/red_dots/ReddotType.h"

namespace ember {

class Image;
class RectTransform;
class Text;
class UIReddot;
class UIReuseScrollView;
class UISleepMode;

/// The relic type that the relic panel opens on, as the player last left it.
int SavedRelicType();

/// The red dots that the menu's buttons carry, one for each entry that has one and that the grid may list.
std::vector<ReddotType> QuickMenuReddots();

/// One button of the quick menu: the entry's icon, title, red dot and lock mark. It asks the entry's content
/// lock before it tells its owner of a tap.
class UIQuickMenuViewSlot : public Component {
public:
    using ClickHandler = std::function<void(UIQuickMenuViewSlot&)>;

    void SetUI(QuickMenuType type, ClickHandler onClick);
    void OnBtnClick();

    QuickMenuType MenuType() const { return menuType; }
    void SetMenuType(QuickMenuType type) { menuType = type; }

    void Bind(Bindings& b) override;

private:
    void SetIcon();
    void SetTitle();
    void SetReddot();
    void SetLockImage();

    Ref<Image> IconImage;
    Ref<Text> TitleText;
    Ref<Node> LockObj;
    Ref<UIReddot> Reddot;
    Ref<Node> ButtonMenu;
    ClickHandler onClick;
    QuickMenuType menuType = QuickMenuType::ARTICLE;
};

/// The view of the menu tab: a grid of buttons to the game's feature screens and to sleep mode.
class UIQuickMenuView : public IViewBase {
public:
    /// Whether the grid lists the entry; an entry whose screen is not built is left out too.
    static bool IsListed(QuickMenuType type);

    void Show() override;
    void Hide() override;
    void MoveToQuickMenu(QuickMenuType type);
    /// The button of the entry, scrolled into view; null when the grid does not list it.
    Node* GetQuickMenuBtn(QuickMenuType type);
    void OnBtnClick(UIQuickMenuViewSlot& slot);

    const std::vector<QuickMenuType>& SortedTypeList() const { return sortedTypeList; }

    void Bind(Bindings& b) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    /// The menus listed and their slots' locks; the list's place stays.
    void Redraw() override;
    void ListMenus();
    void OnDisable() override;
    void OnUpdateItem(int index, UIQuickMenuViewSlot& slot);
    int OnGetItemCount() const;
    void OpenCommunityPage();

    Ref<UISleepMode> SleepMode;
    Ref<UIReuseScrollView> BtnListView;
    std::vector<QuickMenuType> sortedTypeList;
};

}  // namespace ember
