#pragma once

#include "engine/async/Task.h"
#include "engine/base/TimeSpan.h"
#include "engine/scene/Routine.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Text;
class UIBeastDemonEventPackagePage;
class UIBeastDemonEventPage;
class UIBeastDemonEventPassPage;
class UIBeastDemonEventQuestPage;
class UIReddot;
class UITabButton;

/// The beast demon event's popup: its quest, pass and package pages under their tabs, the run's summons and
/// time left, a way to the beast demon summons in event mode, and a loading cover that a page lifts once its
/// data has come. It closes itself once the run is over.
class UIBeastDemonEventPopup : public UIManagedPanel {
public:
    enum class EventPage {
        None = -1,
        Quest = 0,
        Pass = 1,
        Package = 2,
    };

    EventPage NowPage() const { return nowPage; }
    /// Whether the popup is open on that page: an answer for another page shows nothing.
    bool Shows(const UIBeastDemonEventPage& page) const;

    /// Selecting the page already shown does nothing.
    void SetPage(EventPage page);
    /// Redraws the header; reloads the page when asked or when the summons changed.
    void RefreshUI(bool refreshPage);
    void UpdateTabRedDot();
    void HideAllPage();
    void LoadingSetAct(bool active);
    /// A page whose data the server refused: the popup says so and goes back to the page in view, or closes
    /// when none is.
    void OnPageRefused();

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnMaximize() override;
    void OnClose() override;
    /// The tabs' dots and the page shown, from the data already come, such as quests that the fight's reports
    /// read again; a page still waiting for its data is left to draw itself when it comes.
    void Redraw() override;

private:
    Routine UpdateTimeText(TimeSpan pTime);
    void OnClickTab(int page);
    void OnClickSpawn();
    void OnNewDay();
    void ShowNowPage();
    /// Refused, the opening has nothing to show: it says so and closes.
    Task<> LoadOnOpening();
    /// Refused, the popup says so and stays as it was.
    Task<> ReadStatusAgain();
    /// Gives the page's tab the chosen look, without loading the page.
    void MarkTab(EventPage page);
    /// The page whose body is in view; none before the first page has come.
    EventPage ShownPage() const;
    Ref<UITabButton> TabOf(EventPage page) const;
    /// Null for no page.
    UIBeastDemonEventPage* PageOf(EventPage page) const;

    Ref<Text> _spawnCnt;
    Ref<Node> _body;
    Ref<Text> _remainTime;
    Ref<UIBeastDemonEventQuestPage> _questPage;
    Ref<UIBeastDemonEventPassPage> _passPage;
    Ref<UIBeastDemonEventPackagePage> _packagePage;
    Ref<Node> _loading;
    Ref<UITabButton> _questTab;
    Ref<UIReddot> _questTabRedDot;
    Ref<UITabButton> _passTab;
    Ref<UIReddot> _passTabRedDot;
    Ref<UITabButton> _packageTab;
    RoutineSlot _timeCor;

    int spawnCnt = 0;
    EventPage nowPage = EventPage::None;
    bool hasInitOnce = false;
};

}  // namespace ember
