/*
 * Checks the order of the component hooks, what hooks may do to the tree while it is being
 * changed, and the poses and searches of nodes. A Witness sends each of its hooks through the
 * signal of the fixture, which records them as events; a test takes and clears the list after each
 * action. When adds a listener that acts in the middle of a hook, so that the tree changes while
 * the engine is still walking it.
 */
#include "engine/scene/Node.h"
#include "tests/support/EngineTest.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Tells each hook to a listener, as "name:hook".
class Witness : public Component {
public:
    explicit Witness(Signal<const std::string&>& heard) : heard(heard) {}

private:
    void Tell(const char* hook) const { heard.Emit(GetNode().Name() + ":" + hook); }

    void OnCreate() override { Tell("create"); }
    void OnEnable() override { Tell("enable"); }
    void OnStart() override { Tell("start"); }
    void FixedUpdate() override { Tell("fixed"); }
    void Update() override { Tell("update"); }
    void LateUpdate() override { Tell("late"); }
    void OnDisable() override { Tell("disable"); }
    void OnDestroy() override { Tell("destroy"); }

    // Refers to the signal of the fixture, which must outlive the witness, since OnDestroy still
    // emits.
    Signal<const std::string&>& heard;
};

class NodeTest : public EngineTest {
protected:
    NodeTest() {
        heard.Subscribe([this](const std::string& event) { events.push_back(event); });
        top = Node::Create("top");
        // Hidden before the witnesses are added, so no hook has run when a test begins.
        top->SetActive(false);
        top->AddComponent<Witness>(heard);
        child = Node::Create("child", top);
        child->AddComponent<Witness>(heard);
    }

    // The members of the fixture go before its base does. Shutting down here lets the last hooks
    // emit while the signal and the list still exist.
    ~NodeTest() override { Shutdown(); }

    // The listener stays subscribed for the rest of the test and acts each time the awaited event
    // comes.
    void When(std::string awaited, std::function<void()> action) {
        heard.Subscribe([=](const std::string& event) {
            if (event == awaited) {
                action();
            }
        });
    }

    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

    Signal<const std::string&> heard;
    std::vector<std::string> events;
    Ref<Node> top;
    Ref<Node> child;
};

TEST_F(NodeTest, HooksRunInOrder) {
    EXPECT_THAT(TakeEvents(), IsEmpty());
    top->SetActive(true);
    // Children come before their parents, and both are created before either is enabled.
    EXPECT_THAT(TakeEvents(), ElementsAre("child:create", "top:create", "child:enable", "top:enable"));

    child->GetComponent<Witness>()->SetEnabled(false);
    StepFrameOf(2.5 * Time::FIXED_DELTA_TIME);
    // A frame of 2.5 fixed steps runs two of them. The child was disabled before its first frame,
    // so it gets no start.
    EXPECT_THAT(TakeEvents(), ElementsAre("child:disable", "top:start", "top:fixed", "top:fixed",
                                          "top:update", "top:late"));

    top->SetActive(false);
    top->SetActive(true);
    StepFrameOf(0);
    // Showing the node again repeats neither create nor start, and a frame of no length adds no
    // fixed step.
    EXPECT_THAT(TakeEvents(), ElementsAre("top:disable", "top:enable", "top:update", "top:late"));

    top->Destroy();
    // Destroy goes from the parent down, the other way round than create. The child was already
    // disabled, so it tells no second disable.
    EXPECT_THAT(TakeEvents(), ElementsAre("top:disable", "top:destroy", "child:destroy"));
    EXPECT_FALSE(child);
}

TEST_F(NodeTest, AHookMayHideWhatIsBeingShown) {
    When("top:create", [this] { top->SetActive(false); });
    top->SetActive(true);
    Step();
    // Neither node is enabled, because top is hidden again before the enable hooks have their
    // turn.
    EXPECT_THAT(TakeEvents(), ElementsAre("child:create", "top:create"));
}

TEST_F(NodeTest, AnyHookMayDestroyAnAncestor) {
    for (const std::string hook : {"create", "enable", "start", "update", "disable", "destroy"}) {
        const Ref<Node> outer = Node::Create("outer");
        // The inner node bears the name of the hook, so the awaited event reads, for example,
        // "start:start" and listeners of earlier rounds stay quiet.
        const Ref<Node> inner = Node::Create(hook, outer);
        When(hook + ":" + hook, [outer] { outer->Destroy(); });

        inner->AddComponent<Witness>(heard);
        Step();
        // The first four hooks have destroyed the outer node by now. Disable and destroy come only
        // with this call, so there the ancestor is destroyed while its child is already on the way
        // out.
        if (inner) {
            inner->Destroy();
        }
        Step();

        EXPECT_FALSE(outer) << hook;
        // Exactly one destroy, even where the two destructions overlap.
        EXPECT_EQ(std::ranges::count(TakeEvents(), hook + ":destroy"), 1) << hook;
    }
}

TEST_F(NodeTest, ADisableHookMayRescueAChild) {
    top->SetActive(true);
    // The child leaves while its parent is being destroyed, and must then live on as a shown root.
    When("top:disable", [this] { child->SetParent(nullptr); });
    top->Destroy();
    Step();
    EXPECT_TRUE(child->GetComponent<Witness>()->IsActiveAndEnabled());
}

TEST_F(NodeTest, ADelayedDestroyEndsWithItsNode) {
    top->DestroyAfter(1);
    child->DestroyAfter(2);
    StepSeconds(0.9);
    EXPECT_TRUE(child);
    // The time reaches 2.9 seconds: top goes at 1 and takes the child with it, so the child's own
    // delay runs out at 2 with nothing left to destroy.
    StepSeconds(2);
    EXPECT_FALSE(top);
}

TEST_F(NodeTest, ReparentingKeepsTheChosenPose) {
    top->SetLocalPosition({10, 0});
    top->SetLocalScale({-2, 2, 1});
    child->SetLocalPosition({1, 1});
    // The parent's scale applies before its position: 10 + (-2 * 1) = 8 and 0 + 2 * 1 = 2.
    EXPECT_EQ(child->Position(), Vector3(8, 2));

    child->SetParent(nullptr, KeepPose::WORLD);
    EXPECT_EQ(child->LocalPosition(), Vector3(8, 2));
    EXPECT_EQ(child->LocalScale(), Vector3(-2, 2, 1));
    EXPECT_TRUE(child->ActiveInHierarchy());

    child->SetParent(top);
    // Without KeepPose::WORLD the local pose stays. The local (8, 2) becomes 10 + (-2 * 8) = -6
    // and 0 + 2 * 2 = 4.
    EXPECT_EQ(child->Position(), Vector3(-6, 4));
    // A node cannot go below its own child, as the tree would then hold a loop.
    EXPECT_THROW(top->SetParent(child), ArgumentError);
}

TEST_F(NodeTest, SearchesSkipHiddenNodesUnlessAsked) {
    EXPECT_THAT(Node::FindComponents<Witness>(), IsEmpty());
    EXPECT_EQ(Node::FindComponents<Witness>(Inactive::INCLUDE).size(), 2u);
    // A search that starts at a node counts the hidden ones too, unlike the search of the whole
    // scene above.
    EXPECT_EQ(top->GetComponentsInChildren<Witness>().size(), 2u);

    child->GetComponent<Witness>()->DestroyComponent();
    EXPECT_EQ(child->GetComponentInParent<Witness>(), top->GetComponent<Witness>());
}

TEST_F(NodeTest, TheSceneSearchFindsTheFirstOfAllThatMatch) {
    const Ref<Node> shown = Node::Create("shown");
    shown->AddComponent<Witness>(heard);
    Node::Create("later child", shown)->AddComponent<Witness>(heard);

    for (const Inactive inactive : {Inactive::SKIP, Inactive::INCLUDE}) {
        const std::vector<Witness*> all = Node::FindComponents<Witness>(inactive);
        ASSERT_THAT(all, testing::Not(IsEmpty()));
        // The single search must agree with the first entry of the full one, whether hidden nodes
        // count or not.
        EXPECT_EQ(Node::FindComponent<Witness>(inactive), all.front());
    }
    EXPECT_EQ(Node::FindComponent<Witness>(), shown->GetComponent<Witness>());
    shown->Destroy();
    Step();
    // Only the hidden top and child still have a witness, so the default search finds nothing.
    EXPECT_EQ(Node::FindComponent<Witness>(), nullptr);
    EXPECT_EQ(Node::FindComponent<Witness>(Inactive::INCLUDE), top->GetComponent<Witness>());
}

}  // namespace
}  // namespace ember
