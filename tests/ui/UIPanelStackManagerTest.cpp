/*
 * Pushes, pops and closes test panels on the panel stack and checks which hooks run, in what
 * order, and what stays on screen. Panels append each hook to one shared story; Told hands it over
 * and empties it, so each check sees only what happened since the last. Readiness answers can be
 * held back and called later, and requests wait on completion sources that a test fulfils by hand,
 * so a panel can be covered, closed, reopened or destroyed between a question and its answer.
 * Where panels are built by class, the test first defines their template.
 */
#include "core/input/InputManager.h"
#include "engine/base/Errors.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Input.h"
#include "tests/support/UITest.h"
#include "ui/panels/PanelOpening.h"
#include "ui/panels/UICanvas.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/shortcuts/UIShortcutManager.h"

namespace ember {

namespace {
Resettable<std::string> story;
}

/// Notes its hooks in the story.
class NotingPanel : public UIManagedPanelWith<int64_t> {
public:
    // The lock lives in the coroutine, so it is held over the wait and must go when the task is
    // cut short. The wait is one second, which is why the tests step 1.1.
    Task<> Buy() {
        const InputLock lock;
        co_await DelayRealtime(1);
        Note("bought");
    }

    /// Shows what the server answers, as a panel's request does.
    Task<> Ask(Task<std::string> answer) { Note(co_await answer); }

    /// Closes itself once answered, and then waits for what comes after it.
    Task<> AskAndLeave(Task<> answer, Task<> next) {
        co_await answer;
        CloseWithAbove();
        co_await next;
        Note("next");
    }

    bool answersLate = false;
    // One entry for each push that asked while answersLate was set, in the order of the pushes; a
    // test calls them to say ready or not.
    std::vector<std::function<void(bool)>> answers;
    std::function<void()> whenOpened;
    int64_t value = -1;

private:
    void Note(std::string_view hook) { *story += Format("{0}:{1} ", GetNode().Name(), hook); }

    void OnReady(std::function<void(bool)> onFinish) override {
        if (answersLate) {
            answers.push_back(onFinish);
        } else {
            onFinish(true);
        }
    }

    void OnOpen(int64_t attachment) override {
        // The value and the note come before whenOpened, so the story shows the opening even if
        // that callback throws or closes the panel.
        value = attachment;
        Note("open");
        if (whenOpened) {
            whenOpened();
        }
    }

    void OnClose() override { Note("close"); }
    void OnMinimize() override { Note("min"); }
    void OnMaximize() override { Note("max"); }
};

/// A page that a panel holds, which shows an answer of its own.
class NotingPage : public Component {
public:
    Task<> Ask(Task<std::string> answer) { *story += "page:" + co_await answer + " "; }
};

class FetchedPanel : public NotingPanel {};
/// Another screen, which shares its base's code.
class FetchedVariantPanel : public FetchedPanel {};
// Neither registered below nor given a template, so pushing it finds nothing to build.
class PanelWithoutTemplate : public NotingPanel {};

REGISTER_COMPONENT(NotingPanel);
REGISTER_COMPONENT(FetchedPanel);
REGISTER_COMPONENT(FetchedVariantPanel);

namespace {

class UIPanelStackManagerTest : public UITest {
protected:
    NotingPanel& Panel(std::string name, PanelType type, CanvasLayerType layer) {
        Node* node = Node::Create(std::move(name), UICanvas::Instance().GetLayerData(layer));
        node->SetActive(false);
        NotingPanel& panel = *node->AddComponent<NotingPanel>();
        panel.Type = type;
        return panel;
    }

    NotingPanel& Window(std::string name) { return Panel(name, PanelType::Window, CanvasLayerType::PANEL); }
    NotingPanel& Popup(std::string name) { return Panel(name, PanelType::Popup, CanvasLayerType::POPUP); }

    /// What has happened since the last look.
    std::string Told() { return std::exchange(*story, {}); }

    // Sets the scene: the hooks of these pushes are thrown away, so the story starts with the
    // test's own step.
    void PushAll(std::initializer_list<NotingPanel*> panels) {
        for (NotingPanel* panel : panels) {
            PushPanel(*panel);
        }
        Told();
    }

    // The backdrop must be on, share the popup's parent and come directly before it: for a popup
    // at index 3 it sits at index 2.
    bool IsOnBackdrop(const NotingPanel& popup) const {
        return backdrop->ActiveSelf() && backdrop->Parent() == popup.GetNode().Parent() &&
               backdrop->SiblingIndex() + 1 == popup.GetNode().SiblingIndex();
    }

    UIPanelStackManager& stack = UIPanelStackManager::Instance();
    Ref<Node> backdrop = UICanvas::Instance().GetNode().FindDescendant("PopupBgObj");
    NotingPanel& a = Window("a");
    NotingPanel& p = Popup("p");
    NotingPanel& q = Popup("q");
    NotingPanel& w = Window("w");
};

TEST_F(UIPanelStackManagerTest, AWindowHidesWhatIsUnderItUntilItIsPopped) {
    PushAll({&a, &p});
    EXPECT_TRUE(a.ActiveSelf());

    PushPanel(w);
    // Hiding goes from the top down and is over before the window opens. The backdrop goes too, as
    // no popup is in view.
    EXPECT_EQ(Told(), "p:min a:min w:open ");
    EXPECT_FALSE(a.ActiveSelf() || p.ActiveSelf() || backdrop->ActiveSelf());

    // Bottom first, so that the popup in front sets the bars over the panels last.
    PopPanel();
    EXPECT_EQ(Told(), "w:close a:max p:max ");
    EXPECT_TRUE(IsOnBackdrop(p));

    PopPanel();
    // The window gets no maximize here, because a popup over it never hid it.
    EXPECT_EQ(Told(), "p:close ");
    EXPECT_FALSE(backdrop->ActiveSelf());
}

TEST_F(UIPanelStackManagerTest, TheBackdropFollowsTheTopPopupToAnyLayer) {
    // This popup lives on another layer than the other two, so the backdrop must change its parent
    // as well as its index.
    NotingPanel& result = Panel("result", PanelType::Popup, CanvasLayerType::OVER_PANEL);
    for (NotingPanel* popup : {&result, &q, &p}) {
        PushPanel(*popup);
        EXPECT_TRUE(IsOnBackdrop(*popup));
    }

    Told();
    PopPanel();
    // A popup that comes to the front again gets its maximize hook, though the popup over it had
    // not hidden it.
    EXPECT_EQ(Told(), "p:close q:max ");
    EXPECT_TRUE(IsOnBackdrop(q));
}

TEST_F(UIPanelStackManagerTest, PushingAgainClosesWhatIsAboveAndReplacesTheCallbacks) {
    // This callback fails the test if it runs, either when the panel is pushed again or at the
    // last pop, so the second push must replace it.
    PushPanel(a, 1, {.onClose = [] { FAIL(); }});
    PushPanel(p, {}, {.onClose = [] { *story += "handler "; }});
    PushAll({&q});

    PushPanel(a, 2, {.onFinish = [] { *story += "finish "; }});
    // The panel opens in place, with no close hook of its own. What stood above closes from the
    // top, and a close callback runs before its panel's hook.
    EXPECT_EQ(Told(), "q:close handler p:close a:open finish ");
    EXPECT_EQ(a.value, 2);

    PopPanel();
    EXPECT_TRUE(stack.IsEmpty());
}

TEST_F(UIPanelStackManagerTest, APopupPushedAgainFromAWindowShowsWhatTheWindowHid) {
    PushAll({&a, &q, &p, &w});

    // The pushed popup is opened and not maximized; the panels under it are shown again, from the
    // bottom up.
    PushPanel(p);
    EXPECT_EQ(Told(), "w:close a:max q:max p:open ");
    EXPECT_TRUE(a.ActiveSelf() && q.ActiveSelf());
    EXPECT_TRUE(IsOnBackdrop(p));
}

TEST_F(UIPanelStackManagerTest, ListenersHearWindowsOrAllPanelsUntilTheStackIsCleared) {
    Object owner;
    int windows = 0;
    int panels = 0;
    stack.RegistListener(&owner, [&] { ++windows; });
    stack.RegistChangePanel(&owner, [&] { ++panels; });

    PushAll({&a, &p, &q});
    PopPanel();
    // Clearing runs the close hooks from the top without waking the panels between, and calls no
    // listener: the four changes are three pushes and one pop, and the one window change is the
    // first push.
    stack.Clear();

    EXPECT_EQ(windows, 1);
    EXPECT_EQ(panels, 4);
    EXPECT_EQ(Told(), "q:close p:max p:close a:close ");
}

TEST_F(UIPanelStackManagerTest, LateAnswersOpenAPanelOnlyOnce) {
    p.answersLate = true;
    // The first of three pushes that wait at once. Its callback must never run, since that push is
    // refused and later ones take its place.
    PushPanel(p, {}, {.onFinish = [] { FAIL(); }});
    PushAll({&p, &p, &q});

    p.answers[0](false);
    EXPECT_EQ(stack.GetLastPanel(), &q);

    p.answers[1](true);
    // Two ready answers put the panel in front only once: a single pop takes it off and leaves the
    // other popup on top.
    p.answers[2](true);
    PopPanel();
    EXPECT_FALSE(stack.Contains(p));
    EXPECT_EQ(stack.GetLastPanel(), &q);
}

TEST_F(UIPanelStackManagerTest, AWindowThatIsNotReadyShowsAgainWhatItHid) {
    PushAll({&a, &p});
    w.answersLate = true;
    // The window hides what is under it as soon as it is pushed, before it has said whether it is
    // ready.
    PushPanel(w);
    EXPECT_EQ(Told(), "p:min a:min ");

    w.answers.at(0)(false);
    // A refusal undoes the hiding from the top down, where a pop goes from the bottom up.
    EXPECT_EQ(Told(), "p:max a:max ");
    EXPECT_TRUE(a.ActiveSelf() && IsOnBackdrop(p));
    EXPECT_FALSE(stack.Contains(w));
}

TEST_F(UIPanelStackManagerTest, ALateAnswerOfADestroyedPanelDoesNothing) {
    p.answersLate = true;
    PushPanel(p);
    // Copied out, because the list belongs to the panel and ends with it.
    const auto answer = p.answers.at(0);
    p.GetNode().Destroy();
    Step();

    answer(true);
    EXPECT_TRUE(stack.IsEmpty());
}

TEST_F(UIPanelStackManagerTest, APanelThatFailsToOpenCanStillBeClosed) {
    // Thrown from inside OnOpen. The error is reported and not passed on to the pusher, and the
    // panel stays on the stack, where the back key can reach it.
    p.whenOpened = [] { throw InvalidOperationError("broken screen"); };
    PushPanel(p);
    ExpectError("broken screen");

    PressBack();
    EXPECT_FALSE(p.ActiveSelf());
}

TEST_F(UIPanelStackManagerTest, ACloseHandlerMayOpenItsOwnPanelAgain) {
    // The handler runs while the panel is closing, so the rest of that close must not switch off
    // what the handler has just opened. The new push carries no callback, so a further close would
    // not open it again.
    PushPanel(p, {}, {.onClose = [this] { PushPanel(p, 5); }});
    PopPanel();

    EXPECT_TRUE(IsOnBackdrop(p));
    EXPECT_TRUE(p.ActiveSelf());
}

TEST_F(UIPanelStackManagerTest, APanelsTaskOutlivesItsHidingButNotItsOpeningNorItsEnd) {
    PushAll({&w});
    // The purchase starts first and the window is hidden during its wait; being hidden does not
    // stop it.
    w.Buy();
    PushPanel(a);
    StepSeconds(1.1);
    EXPECT_EQ(Told(), "w:min a:open w:bought ");
    PopPanel();
    PopPanel();

    PushAll({&a, &w});
    w.Buy();
    // Closing ends the opening that began the purchase, so the note never comes and the input lock
    // is let go.
    PopPanel();
    StepSeconds(1.1);
    EXPECT_EQ(Told(), "w:close a:max ");
    EXPECT_FALSE(InputManager::IsLocked());

    PushAll({&w});
    w.Buy();
    // Destroyed while open: no close hook runs, yet the task ends, the lock goes and the window
    // below shows again.
    w.GetNode().Destroy();
    StepSeconds(1.1);
    EXPECT_EQ(Told(), "a:max ");
    EXPECT_FALSE(InputManager::IsLocked());
}

TEST_F(UIPanelStackManagerTest, ClosingAllEndsAtADestroyedPanel) {
    PushAll({&a, &p, &q});
    p.GetNode().Destroy();

    // Closes the top popup, meets the destroyed one and stops there, so the window at the bottom
    // stays open.
    stack.PopPanelAll();

    EXPECT_EQ(Told(), "q:close ");
    EXPECT_EQ(stack.GetLastPanel(), &a);
}

TEST_F(UIPanelStackManagerTest, TheBackKeyClosesTheTopPanelUnlessInputIsLocked) {
    stack.OnClickEscape = [] { *story += "escape "; };
    PushAll({&p});

    InputLock lock;
    PressBack();
    EXPECT_EQ(Told(), "");

    lock.Release();
    // The first press after the release closes the popup; the second finds an empty stack and goes
    // to the escape handler.
    PressBack();
    PressBack();
    EXPECT_EQ(Told(), "p:close escape ");
}

TEST_F(UIPanelStackManagerTest, APanelIsBuiltOnceForEachScene) {
    Templates::Define("FetchedPanel", R"(<Popup class="FetchedPanel"/>)");
    const Ref<FetchedPanel> first = PushPanel<FetchedPanel>(7);
    EXPECT_EQ(first->value, 7);
    EXPECT_TRUE(IsOnBackdrop(*first));
    EXPECT_EQ(UIManagedPanel::Get<FetchedPanel>(), first);

    Templates::Define("NextScene", "<Node><UIManagers/><UICanvas/></Node>");
    // Still waiting when the next scene loads. The panel goes with the old scene, so the note is
    // never made.
    first->Buy();
    Await(Scenes::Load("NextScene"));
    StepSeconds(1.1);

    EXPECT_FALSE(first);
    EXPECT_EQ(Told(), "FetchedPanel:open ");
    // The new scene gets a panel of its own, which stays hidden until it is pushed.
    EXPECT_FALSE(UIManagedPanel::Get<FetchedPanel>()->ActiveSelf());
}

TEST_F(UIPanelStackManagerTest, APanelThatTheSceneHoldsIsFoundUntilItIsDestroyed) {
    Templates::Define("FetchedPanel", R"(<Popup class="FetchedPanel"/>)");
    Node& holder = Window("Holder").GetNode();
    FetchedPanel& placed = *holder.AddComponent<FetchedPanel>();
    EXPECT_EQ(UIManagedPanel::Get<FetchedPanel>().Get(), &placed) << "not built from its template";

    holder.Destroy();
    const Ref<FetchedPanel> built = UIManagedPanel::Get<FetchedPanel>();
    ASSERT_TRUE(built);
    EXPECT_NE(&built->GetNode(), &holder) << "the destroyed one is not handed out";
}

TEST_F(UIPanelStackManagerTest, APanelFetchedByItsClassIsNeverOneOfASubclass) {
    Templates::Define("FetchedPanel", R"(<Popup class="FetchedPanel"/>)");
    Templates::Define("FetchedVariantPanel", R"(<Popup class="FetchedVariantPanel"/>)");
    // Built first, so that a lookup which accepted subclasses would find this one when asked for
    // the base.
    const Ref<FetchedVariantPanel> variant = PushPanel<FetchedVariantPanel>();
    PopPanel();

    const Ref<FetchedPanel> base = PushPanel<FetchedPanel>();
    ASSERT_TRUE(base);
    EXPECT_NE(base.Get(), variant.Get());
    EXPECT_EQ(base->ClassName(), "FetchedPanel");
    EXPECT_EQ(UIManagedPanel::Get<FetchedPanel>(), base) << "kept under its own class";
    EXPECT_EQ(UIManagedPanel::Get<FetchedVariantPanel>(), variant);
}

TEST_F(UIPanelStackManagerTest, ATemplateWhoseRootIsOfASubclassGivesNoPanel) {
    Templates::Define("FetchedPanel", R"(<Popup class="FetchedVariantPanel"/>)");
    EXPECT_FALSE(UIManagedPanel::Get<FetchedPanel>());
}

TEST_F(UIPanelStackManagerTest, APanelThatClosesByItselfClosesWhatStandsAboveIt) {
    // Each row stacks panels, closes the same popup by one of two methods and names the panel left
    // in front. In the last two a window has hidden the rest: it closes first, the popup closes
    // without being shown again, and then whatever was hidden below returns from the bottom up.
    const struct {
        std::vector<NotingPanel*> stacked;
        void (UIManagedPanel::*close)();
        std::string told;
        NotingPanel* top;
    } cases[] = {
        {{&a, &p, &q}, &UIManagedPanel::CloseWithAbove, "q:close p:close ", &a},
        {{&a, &p, &q}, &UIManagedPanel::OnBackBtnClick, "q:close p:close ", &a},
        {{&a, &p, &w}, &UIManagedPanel::CloseWithAbove, "w:close p:close a:max ", &a},
        {{&a, &q, &p, &w}, &UIManagedPanel::CloseWithAbove, "w:close p:close a:max q:max ", &q},
    };
    for (const auto& c : cases) {
        for (NotingPanel* panel : c.stacked) {
            PushPanel(*panel);
        }
        Told();
        (p.*c.close)();
        EXPECT_EQ(Told(), c.told);
        EXPECT_EQ(stack.GetLastPanel(), c.top);
        EXPECT_TRUE(a.ActiveSelf());
        // The backdrop stays on only where a popup is left in front, as in the last row.
        EXPECT_EQ(backdrop->ActiveSelf(), c.top == &q);
        stack.PopPanelAll();
    }
}

TEST_F(UIPanelStackManagerTest, APanelThatClosesItselfAsItOpensClosesOnceItIsOn) {
    PushAll({&a, &q});
    // The request comes from inside OnOpen, while the push is still under way. It must end as a
    // plain pop does, with the popup below in front and the backdrop under it.
    p.whenOpened = [this] { p.CloseWithAbove(); };

    PushPanel(p);
    EXPECT_EQ(Told(), "p:open p:close q:max ");
    EXPECT_EQ(stack.GetLastPanel(), &q);
    EXPECT_TRUE(IsOnBackdrop(q));
}

TEST_F(UIPanelStackManagerTest, APanelClosedByAHandlerOnTheWayDownClosesOnce) {
    PushPanel(a);
    PushPanel(p, {}, {.onClose = [] { *story += "handler "; }});
    // Closing the lower popup closes this one first, and its handler then asks for the lower one
    // again. The inner call closes that one, which is why its hook comes before this popup's own;
    // the outer call must then stop and leave the window open.
    PushPanel(q, {}, {.onClose = [this] { p.CloseWithAbove(); }});
    Told();

    p.CloseWithAbove();
    EXPECT_EQ(Told(), "handler p:close q:close ");
    EXPECT_EQ(stack.GetLastPanel(), &a);
}

TEST_F(UIPanelStackManagerTest, APanelThatIsNotOpenClosesNothingByItself) {
    PushAll({&a, &q});
    p.CloseWithAbove();
    p.OnBackBtnClick();
    EXPECT_EQ(Told(), "");
    EXPECT_EQ(stack.GetLastPanel(), &q);
}

TEST_F(UIPanelStackManagerTest, AnOpeningHoldsUntilThePanelClosesOrOpensAgain) {
    // These hide the fixture's panels of the same names for the length of the test.
    NotingPanel& p = Popup("p");
    NotingPanel& q = Popup("q");
    EXPECT_FALSE(PanelOpening(p).Holds()) << "a closed panel is in no opening";

    PushPanel(p);
    const PanelOpening first(p);
    EXPECT_TRUE(first.Holds());
    // A popup over it leaves it in the same opening.
    PushPanel(q);
    PopPanel();
    EXPECT_TRUE(first.Holds());

    // Opening again in place counts as a new opening, though the panel never closed in between.
    PushPanel(p);
    EXPECT_FALSE(first.Holds()) << "opened again in place";
    const PanelOpening second(p);
    PopPanel();
    EXPECT_FALSE(second.Holds());
    PushPanel(p);
    EXPECT_FALSE(second.Holds()) << "closed and opened afresh";
    EXPECT_TRUE(PanelOpening(p).Holds());

    const PanelOpening last(p);
    p.GetNode().Destroy();
    Step();
    EXPECT_FALSE(last.Holds());
    // One made from no panel holds nothing.
    EXPECT_FALSE(PanelOpening().Holds());
}

TEST_F(UIPanelStackManagerTest, AnAnswerActsOnlyOnTheOpeningThatAsked) {
    NotingPanel& p = Popup("p");
    NotingPanel& q = Popup("q");
    struct Case {
        // What is done between the question and the answer, and the story the answer should then
        // leave; an empty one means that the task was cut.
        std::string_view name;
        std::function<void()> meanwhile;
        std::string told;
    };
    const Case cases[] = {
        {"a popup over it came and went",
         [&] {
             PushPanel(q);
             PopPanel();
         },
         "p:answer "},
        {"it closed", [&] { PopPanel(); }, ""},
        {"it closed and opened afresh",
         [&] {
             PopPanel();
             PushPanel(p);
         },
         ""},
        {"it opened again in place", [&] { PushPanel(p); }, ""},
    };
    for (const Case& c : cases) {
        PushPanel(p);
        const CompletionSource<std::string> server;
        const Task<> asked = p.Ask(server.GetTask());
        c.meanwhile();
        // Drops the hooks of the steps in between, so that only the effect of the answer is left
        // to read.
        Told();
        // The waiting task resumes inside this call, so the story can be read without running a
        // frame.
        server.SetResult("answer");
        EXPECT_EQ(Told(), c.told) << c.name;
        EXPECT_EQ(asked.IsCanceled(), c.told.empty()) << c.name << ": it ends in silence";
        EXPECT_TRUE(server.IsDone()) << c.name << ": the request itself is not cut";
        // The cases leave the stack at different depths, so it is emptied before the next one.
        while (!stack.IsEmpty()) {
            PopPanel();
        }
    }
}

TEST_F(UIPanelStackManagerTest, APagesWaitEndsWithItsPanelsOpening) {
    // The page is no panel and sits two nodes below one; its wait must still follow the opening of
    // the panel that holds it.
    Node* pages = Node::Create("pages", &p.GetNode());
    NotingPage& page = *Node::Create("page", pages)->AddComponent<NotingPage>();
    for (const bool reopened : {false, true}) {
        PushPanel(p);
        const CompletionSource<std::string> server;
        const Task<> asked = page.Ask(server.GetTask());
        // In the first round another popup comes and goes, and the wait lives on. In the second
        // the panel is opened again in place, popped and pushed afresh, so the answer finds a
        // later opening and is dropped.
        PushPanel(reopened ? p : q);
        PopPanel();
        if (reopened) {
            PushPanel(p);
        }
        Told();
        server.SetResult("answer");
        EXPECT_EQ(Told(), reopened ? "" : "page:answer ") << "reopened: " << reopened;
        EXPECT_EQ(asked.IsCanceled(), reopened);
        while (!stack.IsEmpty()) {
            PopPanel();
        }
    }
}

TEST_F(UIPanelStackManagerTest, ARefusalAfterTheOpeningThatAskedIsNobodysToReport) {
    NotingPanel& p = Popup("p");
    PushPanel(p);
    {
        const CompletionSource<std::string> server;
        const Task<> asked = p.Ask(server.GetTask());
        PopPanel();
        // The refusal arrives after the close, so the task counts as canceled and not as failed.
        server.SetError(std::make_exception_ptr(InvalidOperationError("refused")));
        EXPECT_TRUE(asked.IsCanceled());
    }
    // An error that nobody took is reported once the last hold on its task goes.
    EXPECT_TRUE(TakeErrors().empty()) << "the opening that would have told the player of it has ended";
}

TEST_F(UIPanelStackManagerTest, WhatAPanelWaitsForAfterClosingItselfGoesOn) {
    NotingPanel& p = Popup("p");
    PushPanel(p);
    const CompletionSource<> server;
    const CompletionSource<> next;
    const Task<> asked = p.AskAndLeave(server.GetTask(), next.GetTask());
    // Runs the task through its own close and up to its second wait, all inside this call.
    server.SetResult();
    EXPECT_TRUE(stack.IsEmpty());
    Told();

    next.SetResult();
    EXPECT_EQ(Told(), "p:next ");
    // Closing from within its own task does not cut that task, unlike the pops from outside in the
    // tests above.
    EXPECT_TRUE(asked.IsSucceeded());
}

TEST_F(UIPanelStackManagerTest, APanelWithoutATemplateIsAbsent) {
    EXPECT_FALSE(PushPanel<PanelWithoutTemplate>());
    EXPECT_TRUE(stack.IsEmpty());
}

TEST_F(UIPanelStackManagerTest, AShortcutChainEndsAtAPanelThatIsNotReady) {
    Node* scene = Build(R"(
        <Node class="UIShortcutManager">
          <shortcut type="A" panel="first"/>
          <shortcut type="B" panel="second"/>
          <Node name="first" class="NotingPanel" panelType="Popup" active="false"/>
          <Node name="second" class="NotingPanel" panelType="Popup" active="false"/>
        </Node>)");
    NotingPanel& second = *scene->Find("second")->GetComponent<NotingPanel>();
    second.answersLate = true;

    // The chain opens the first panel, then asks the second and waits, because its answer is held
    // back.
    UIShortcutManager::Instance().Register(ShortcutType::A).Register(ShortcutType::B, int64_t{3}).Move();
    EXPECT_EQ(Told(), "first:open ");

    // Once ready, the second panel opens with the 3 that was registered along with its shortcut.
    second.answers.at(0)(true);
    EXPECT_EQ(second.value, 3);
}

}  // namespace
}  // namespace ember
