#pragma once

#include "engine/async/Task.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class UIFishingEventFishPage;
class UIFishingEventJackpotPage;
class UIFishingEventMissionPage;
class UIFishingEventPassPage;
class UITabButton;

/// The fishing event's window: the fishing, pass, quest and jackpot pages under their tabs, a loading cover
/// over the page area, and the ranking, shop, drop table and help buttons.
class UIFishingEventPanel : public UIManagedPanel {
public:
    enum class EventPage {
        None = -1,
        Fishing = 0,
        Pass = 1,
        Quest = 2,
        JackPot = 3,
    };

    EventPage NowPage() const { return nowPage; }

    /// Selecting the page already shown does nothing; any other reloads its data and shows it.
    void SetPage(EventPage page);
    /// Callers start it and let it run: the page selected after the reload is the one shown.
    Task<> RefreshUI(bool refreshPage);
    void HideAllPage();
    void LoadingSetAct(bool active);
    void RefreshRedDotState();

    const Ref<UIFishingEventFishPage>& FishPage() const { return fishPage; }

    void OnBackBtnClick() override;
    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override;
    void OnMaximize() override;
    /// The tabs' dots and the page in view; the page chosen and a page still loading stay as they are.
    void Redraw() override;

private:
    void OnClickTab(int page);
    void OnClickRanking();
    void OnClickStore();
    void OnClickDropInfo();
    void OnClickHelp();
    Task<> OpenStore();
    void ShowNowPage();
    Task<bool> ReloadPage(EventPage page);
    void OnReloadRefused(EventPage page);
    void SelectTab(EventPage page);
    Ref<UITabButton> TabOf(EventPage page) const;

    Ref<UIFishingEventFishPage> fishPage;
    Ref<UIFishingEventPassPage> passPage;
    Ref<UIFishingEventMissionPage> missionPage;
    Ref<UIFishingEventJackpotPage> jackPotPage;
    Ref<Node> loading;
    Ref<UITabButton> fishingTab;
    Ref<Node> fishingTabReddot;
    Ref<UITabButton> passTab;
    Ref<Node> passTabReddot;
    Ref<UITabButton> missionTab;
    Ref<Node> missionTabReddot;
    Ref<UITabButton> jackpotTab;
    Ref<Node> jackpotTabReddot;

    EventPage nowPage = EventPage::None;
    /// The page in view, which a refused reload of another page leaves in view.
    EventPage shownPage = EventPage::None;
};

}  // namespace ember
