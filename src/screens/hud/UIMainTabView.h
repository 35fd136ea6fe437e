#pragma once

#include <functional>
#include <vector>

#include "ui/panels/UIStateFollower.h"

namespace ember {

class UITabButton;

/// The tabs of the main screen; the value is also the index of the view shown below the fight.
enum class MainTabType {
    NONE = 0,
    CHARACTER = 1,
    ITEM = 2,
    SKILL = 3,
    DOLL = 4,
    SHOP = 5,
    MENU = 6,
    /// No view at all: the fight takes the whole screen.
    EMPTY = 7,
};

/// The row of tabs at the bottom of the main screen. It keeps the current tab and tells one listener, the
/// main view controller, of every change. A second press on the open tab closes it.
class UIMainTabView : public UIStateFollower {
public:
    using TabListener = std::function<void(MainTabType)>;

    void Show(TabListener onTabClick);
    /// Other screens call this to bring up a tab; asking for the current one closes it.
    void OnTabBtnClick(MainTabType index);
    void OnGotoSkillView();
    /// The back key's first use: closes the open tab as its second press does. False when none is open.
    bool CloseOpenTab();

    MainTabType CurTabType() const { return curTabType; }
    void SetCurTabType(MainTabType type) { curTabType = type; }

    void Bind(Bindings& b) override;

protected:
    /// Whether the default view shows as the skill tab depends on a switch of the options and a lock, which
    /// can change while the bar shows.
    void Redraw() override;

private:
    /// The buttons name their tab by its number.
    void OnTabValueClick(int value);
    void AfterTabBtnClick(MainTabType requested);
    void MarkButtons(bool isViewUnlocked);
    void Tell() const;

    std::vector<Ref<UITabButton>> TabBtnList;
    MainTabType curTabType = MainTabType::NONE;
    TabListener onTabClick;
};

}  // namespace ember
