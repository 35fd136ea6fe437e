#pragma once

#include <array>
#include <optional>

#include "core/singletons/SingletonObject.h"
#include "engine/base/DateTime.h"
#include "engine/base/Resettable.h"

namespace ember {

class IViewBase;
class RectTransform;
class UIMainTabView;
class UISleepMode;
enum class MainTabType;

/// The main screen below the status bar: the fight on top and one view at a time below it, chosen by the
/// main tabs. It sizes the two areas for the screen's shape, collapses the bottom one for the empty tab, and
/// looks for new mail at most every 30 seconds.
class UIViewController : public SingletonObject<UIViewController> {
public:
    /// Height of the bottom area before the tab bar, in canvas units at 16:9.
    static constexpr float VIEW_HEIGHT = 960;
    static constexpr float EMPTY_VIEW_HEIGHT = 30;
    static constexpr float TAB_BAR_HEIGHT = 80;
    /// The chat's one line, between the fight and the view.
    static constexpr float CHAT_LINE_HEIGHT = 44;
    static constexpr int MAIL_CHECK_SECONDS = 30;

    /// Once, when the game of the main scene starts.
    void InitViewController();
    void OnMainTabBtnClick(MainTabType type);
    void OnQuickMenuBtnClick();
    void UpdateView(bool pEmptyView);
    /// For a fight with a strip of its own: closes the open tab, as the menu that the fight was entered from,
    /// which would squeeze the fight into a band above the strip. The menu may be open as a tab or by itself.
    void CloseTabForFight();
    /// A fight's strip stands on top of the bottom area while it shows, and the battle area ends above it, so
    /// that the strip covers nothing at the fight's foot. Null once it hides.
    void SetFightStrip(Node* strip);
    void CheckResolutionChange();
    void AsyncCheckNewMail();

    /// Absent for a tab whose view is not built.
    IViewBase* View(MainTabType type) const;
    UIMainTabView& MainTabView() const { return *mainTabView; }
    /// The default view with the skill bar, and the quick menu; absent until built.
    IViewBase* MainView() const;
    IViewBase* QuickMenuView() const;
    UISleepMode& SleepMode() const { return *sleepMode; }
    /// Where the tabs' views stand, under the display.
    const Node& ViewHolderNode() const { return *ViewHolder; }
    bool IsInitialized() const { return isInitialized; }

    void Bind(Bindings& b) override;

private:
    static constexpr int VIEW_COUNT = 7;

    void OnStart() override;
    void Update() override;
    void MakeViews();
    /// Where the camera puts the fighters, from the bottom of the battle area.
    static void PlaceFightGround(Vector2 anchoredPosition);

    Ref<RectTransform> GamePanelRt;
    Ref<RectTransform> BottomPanelRt;
    /// The battle area again, over the questions that stop a battle field fight.
    Ref<RectTransform> FightOverlayRt;
    Ref<Node> ViewHolder;
    /// Where the fighters stand; the camera's resolution anchor.
    Ref<RectTransform> FightGround;
    Ref<UIMainTabView> mainTabView;
    Ref<UISleepMode> sleepMode;

    /// Index = `MainTabType`.
    std::array<Ref<IViewBase>, VIEW_COUNT> viewList;
    float fightStripHeight = 0;
    int lastScreenWidth = 0;
    int lastScreenHeight = 0;
    bool isInitialized = false;
};

}  // namespace ember
