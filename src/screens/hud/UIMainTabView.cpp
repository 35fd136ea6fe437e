#include "screens/hud/UIMainTabView.h"

#include "battle/ports/BattleHud.h"
#include "engine/scene/Bindings.h"
#include "player/UserInfoManager.h"
#include "player/rules/contents/ContentRules.h"
#include "screens/hud/MainEntries.h"
#include "screens/hud/UISleepMode.h"
#include "screens/hud/UIViewController.h"
#include "ui/controls/UITabButton.h"
#include "ui/ports/BackKey.h"

namespace ember {

namespace {

/// The button at index i stands for the tab of value i + 1.
int ButtonIndexOf(MainTabType tab) {
    return static_cast<int>(tab) - 1;
}

MainTabType TabOfButton(int index) {
    return static_cast<MainTabType>(index + 1);
}

/// The skill tab also stands for the skill bar of the default view, so it shows while the skill view is not
/// built.
bool HasButton(MainTabType tab) {
    return MainEntries::HasTab(tab) || (tab == MainTabType::SKILL && MainEntries::HasTab(MainTabType::NONE));
}

/// Whether the player may close every view and watch the fight on the whole screen.
bool IsViewUnlocked() {
    return UserInfoManager::Instance().Contents().CheckContentsActivate(ContentsLockType::CHANGE_INGAMEVIEW,
                                                                        false);
}

/// What closing a tab leads to: the whole fight once views can be closed, else the default view.
MainTabType ClosedTab(bool isViewUnlocked) {
    return isViewUnlocked ? MainTabType::EMPTY : MainTabType::NONE;
}

}  // namespace

REGISTER_COMPONENT(UIMainTabView);

void UIMainTabView::Bind(Bindings& b) {
    b("TabBtnList", TabBtnList);
    b.Handler("OnTabBtnClick", &UIMainTabView::OnTabValueClick);
    b.Handler("OnGotoSkillView", &UIMainTabView::OnGotoSkillView);
}

void UIMainTabView::Show(TabListener listener) {
    onTabClick = std::move(listener);
    SetActive(true);
    for (size_t i = 0; i < TabBtnList.size(); ++i) {
        TabBtnList[i]->SetActive(HasButton(TabOfButton(static_cast<int>(i))));
    }
    AfterTabBtnClick(IsViewUnlocked() ? MainTabType::EMPTY : MainTabType::CHARACTER);
}

void UIMainTabView::OnTabBtnClick(MainTabType index) {
    AfterTabBtnClick(index);
}

void UIMainTabView::OnTabValueClick(int value) {
    AfterTabBtnClick(static_cast<MainTabType>(value));
}

void UIMainTabView::OnGotoSkillView() {
    curTabType = MainTabType::SKILL;
    UITabButton::Choose(TabBtnList, ButtonIndexOf(MainTabType::SKILL));
    Tell();
}

bool UIMainTabView::CloseOpenTab() {
    if (curTabType == ClosedTab(IsViewUnlocked())) {
        return false;
    }
    AfterTabBtnClick(curTabType);
    return true;
}

void UIMainTabView::AfterTabBtnClick(MainTabType requested) {
    const bool isViewUnlocked = IsViewUnlocked();
    const bool isSkillFromDefault =
        curTabType == MainTabType::NONE && requested == MainTabType::SKILL && isViewUnlocked;
    if (requested == curTabType || isSkillFromDefault) {
        requested = ClosedTab(isViewUnlocked);
    }
    curTabType = requested;
    MarkButtons(isViewUnlocked);
    Tell();
}

void UIMainTabView::Redraw() {
    MarkButtons(IsViewUnlocked());
}

void UIMainTabView::MarkButtons(bool isViewUnlocked) {
    // The default view carries the battle skill bar, so it shows as the skill tab once views can be closed.
    const bool showsSkill = isViewUnlocked && curTabType == MainTabType::NONE;
    const MainTabType marked = showsSkill ? MainTabType::SKILL : curTabType;
    for (size_t i = 0; i < TabBtnList.size(); ++i) {
        TabBtnList[i]->DoClick(static_cast<int>(i) == ButtonIndexOf(marked));
    }
}

void UIMainTabView::Tell() const {
    if (onTabClick) {
        onTabClick(curTabType);
    }
}

bool IsMainScreenCovered() {
    const UIViewController* views = UIViewController::Find();
    return BattleHud::IsResultPopupShown() || (views && views->SleepMode().IsSleepMode());
}

bool CloseMainTab() {
    // The tab bar shows only once the main scene's game has started, and not over a fight between players.
    const UIViewController* views = UIViewController::Find();
    return views != nullptr && views->IsInitialized() && views->MainTabView().ActiveInHierarchy() &&
           views->MainTabView().CloseOpenTab();
}

}  // namespace ember
