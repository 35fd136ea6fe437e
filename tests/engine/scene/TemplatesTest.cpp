/*
 * Builds small templates from XML and checks the components that come out, the faults that are
 * reported and the clones of what was built. The XML passes through Build as a template called
 * Test, while Templates::Define adds the further templates that it may include. Errors gather in
 * the fixture, so a test that provokes one has to take or expect it before it goes on.
 */
#include "tests/engine/scene/TemplateParts.h"
#include "tests/support/EngineTest.h"

namespace ember::sample {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TemplatesTest : public EngineTest {
protected:
    ProbePanel* BuildDialog(std::string xml) {
        return Templates::RootComponent<ProbePanel>(Build(std::move(xml)));
    }

    template <class T>
    static T* At(const Component* root, std::string_view path) {
        // The path must lead to a node, since the result of Find is used at once.
        return root->GetNode().Find(path)->GetComponent<T>();
    }
};

TEST_F(TemplatesTest, EveryTemplateOfTheGameBuilds) {
    for (const std::string& name : Templates::List()) {
        Templates::Check(name);
        // Taking the errors empties the list, so a fault is blamed on the template that caused it
        // and not on the next one.
        EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << name;
    }
}

TEST_F(TemplatesTest, ReadsSettings) {
    // The caption tag brings its own node, but the bare ProbeLabel at the end becomes a second
    // component on the dialog's node. Each further pages element adds one entry to the list, and a
    // doubled dollar sign stands for a plain one.
    ProbePanel* dialog = BuildDialog(R"(
        <Node class="ProbePanel" mood="angry" tint="#ff0000" points="1 2, 3 4" position="5 6" enabled="false">
          <SampleCaption name="caption" style="big" text="$$5" active="false"/>
          <cover title="7"/>
          <pages title="8" target="caption"/>
          <pages title="9"/>
          <ProbeLabel size="3"/>
        </Node>)");

    // The name is written in lower case in the XML and still finds the value.
    EXPECT_EQ(dialog->mood, Mood::ANGRY);
    EXPECT_EQ(dialog->tint, Color::Red());
    EXPECT_THAT(dialog->points, ElementsAre(Vector2{1, 2}, Vector2{3, 4}));
    EXPECT_EQ(dialog->GetNode().LocalPosition(), Vector3(5, 6));
    EXPECT_FALSE(dialog->Enabled());
    EXPECT_EQ(dialog->cover.title.value, 7);
    ASSERT_EQ(dialog->pages.size(), 2u);
    EXPECT_EQ(dialog->pages[0].target, &dialog->caption->GetNode());
    EXPECT_EQ(dialog->pages[1].title.value, 9);
    EXPECT_EQ(dialog->GetComponent<ProbeLabel>()->size, 3);
    // The size comes from the style, as the tag itself gives none.
    EXPECT_EQ(dialog->caption->size, 40);
    EXPECT_EQ(dialog->caption->text, "$5");
    EXPECT_FALSE(dialog->caption->ActiveSelf());
}

TEST_F(TemplatesTest, ANameMeansTheNearestNodeOfItsOwnFile) {
    // Piece has a caption and a badge of its own, which names in other files must not pick up by
    // accident.
    Templates::Define("Piece", R"(<Node><SampleCaption name="caption"/><Node name="badge"/></Node>)");
    ProbePanel* dialog = BuildDialog(R"(
        <Node class="ProbePanel">
          <Node name="inner" class="ProbePanel"><SampleCaption name="caption"/></Node>
          <Piece name="piece"/>
          <Piece name="derived" class="ProbePanel"/>
          <Node name="reaching" class="ProbePanel" caption="piece/caption" badge="inner"/>
          <SampleCaption name="caption"/>
        </Node>)");

    // The file holds two nodes called caption. The dialog takes its direct child, and the inner
    // panel takes the one below itself.
    EXPECT_EQ(dialog->caption, At<ProbeLabel>(dialog, "caption"));
    // The only nodes called badge belong to Piece, so the optional reference stays empty.
    EXPECT_FALSE(dialog->badge);
    EXPECT_EQ(At<ProbePanel>(dialog, "inner")->caption, At<ProbeLabel>(dialog, "inner/caption"));
    // The class is added from outside, yet the new panel stands on the root of Piece and so finds
    // the caption in there.
    EXPECT_EQ(At<ProbePanel>(dialog, "derived")->caption, At<ProbeLabel>(dialog, "derived/caption"));
    // A path written out in an attribute may reach into a piece, where a bare name may not.
    EXPECT_EQ(At<ProbePanel>(dialog, "reaching")->caption, At<ProbeLabel>(dialog, "piece/caption"));
    EXPECT_EQ(At<ProbePanel>(dialog, "reaching")->badge->Name(), "inner");
}

TEST_F(TemplatesTest, ListsComeFromChildrenNamesakesOrAnAttribute) {
    // Each body continues an open Node tag, so two begin by closing it and the third first adds an
    // attribute. In the first, the child without a knob is skipped, which leaves 2 of 3. The last
    // takes the knob named a and the one child of bar, 1 + 1 = 2.
    const std::pair<std::string, size_t> cases[] = {
        {R"(><Node name="knobs"><SampleKnob/><Node/><SampleKnob/></Node>)", 2},
        {R"(><SampleKnob name="knobs"/><SampleKnob name="knobs"/><SampleKnob name="knobs"/>)", 3},
        {R"(knobs="a, bar/*"><SampleKnob name="a"/><Node name="bar"><SampleKnob/></Node>)", 2},
    };
    for (const auto& [body, count] : cases) {
        EXPECT_EQ(BuildDialog(R"(<Node class="ProbePanel" caption="" )" + body + "</Node>")->knobs.size(),
                  count)
            << body;
    }
}

TEST_F(TemplatesTest, APieceTakesParametersOverridesAndContent) {
    // Title has a default, while close has none, and its knob is left out when no value is given.
    // The unnamed Content takes children without a slot. The one called footer takes those that
    // ask for it and shows noFooter otherwise.
    Templates::Define("Frame", R"(
        <Node class="ProbePanel" mood="angry">
          <Param name="title" default="none"/>
          <Param name="close"/>
          <SampleCaption name="caption" text="$title"/>
          <SampleKnob name="close" if="$close" click="$close"/>
          <Node name="body"><Content/></Node>
          <Content name="footer"><Node name="noFooter"/></Content>
        </Node>)");
    ProbePanel* plain = BuildDialog("<Frame/>");
    ProbePanel* full = BuildDialog(R"(
        <Frame class="FancyProbe" title="Hello" close="OnOk" mood="calm" caption.style="big">
          <Node name="badge"/>
          <Node name="ownFooter" slot="footer"/>
        </Frame>)");

    EXPECT_EQ(plain->caption->text, "none");
    EXPECT_EQ(plain->GetNode().Find("close"), nullptr);
    EXPECT_NE(plain->GetNode().Find("noFooter"), nullptr);

    // The class given at the use replaces the one in the piece, and so does the mood below.
    EXPECT_EQ(full, full->GetComponent<FancyProbe>());
    EXPECT_EQ(full->mood, Mood::CALM);
    EXPECT_EQ(full->caption->text, "Hello");
    // An attribute with a dot reaches the named node inside the piece, so the style turns 10 into
    // 40.
    EXPECT_EQ(full->caption->size, 40);
    // The badge was written as a direct child of Frame but lands where the unnamed Content stood,
    // and the panel still finds it by name.
    EXPECT_EQ(full->badge->Path(), "Test/body/badge");
    EXPECT_EQ(full->GetNode().Children().back()->Name(), "ownFooter");
    // The handler name travels as a parameter into the click attribute of the inner knob and calls
    // OnOk on the panel at the root.
    At<ProbeKnob>(full, "close")->clicked.Emit();
    EXPECT_THAT(full->calls, ElementsAre("ok"));
}

TEST_F(TemplatesTest, HandlersTakeTheValueOrAnArgumentAndAPieceDoesNotCaptureThem) {
    // The piece carries a panel of its own that offers the same handlers, so a plain handler name
    // could mean either panel.
    Templates::Define("Slot", R"(<SampleKnob class="ProbePanel" caption=""/>)");
    ProbePanel* dialog = BuildDialog(R"xml(
        <Node class="ProbePanel" caption="">
          <Slot name="slot" click="OnOk; OnTab(2); slot.OnTab(3)" turn="OnTurn"/>
        </Node>)xml");
    ProbeKnob* knob = At<ProbeKnob>(dialog, "slot");

    // Clear does not remove the handlers that came from the template, as the calls below still
    // arrive.
    knob->clicked.Clear();
    knob->clicked.Emit();
    knob->turned.Emit(0.5f);

    // The attribute is written in the dialog's file, so plain names go to the dialog. Only the
    // call that names the slot reaches the panel of the piece.
    EXPECT_THAT(dialog->calls, ElementsAre("ok", "tab 2"));
    EXPECT_THAT(knob->GetComponent<ProbePanel>()->calls, ElementsAre("tab 3"));
    // A handler without an argument in the XML gets the value of the event, here 0.5, whereas
    // OnTab took the number written there.
    EXPECT_EQ(dialog->turnedTo, 0.5f);
}

TEST_F(TemplatesTest, ATemplateReferenceIsAFileOrAHiddenPattern) {
    Templates::Define("Line", R"(<SampleCaption text="file"/>)");
    // No node is called Line, so the name is looked up among the templates.
    ProbePanel* byName = BuildDialog(R"(<Node class="ProbePanel" caption="" row="Line"/>)");
    ProbePanel* byPattern = BuildDialog(
        R"(<Node class="ProbePanel" caption=""><SampleCaption name="row" text="pattern" active="false"/></Node>)");

    EXPECT_EQ(byName->row.Instantiate<ProbeLabel>(nullptr)->text, "file");
    const ProbeLabel* copy = byPattern->row.Instantiate<ProbeLabel>(&byPattern->GetNode());
    EXPECT_EQ(copy->text, "pattern");
    // The pattern is hidden in the dialog, but its copy is shown.
    EXPECT_TRUE(copy->ActiveInHierarchy());
}

TEST_F(TemplatesTest, AFaultNamesItsFileAndLine) {
    // Loop includes Test on its second line. When Test includes Loop in turn, the circle is found
    // there, so the fault names Loop.xml:2 and not Test.xml.
    Templates::Define("Loop", "<Node>\n<Test/></Node>");
    const std::string dialog = "<Node class='ProbePanel' caption=''>\n";
    const std::pair<std::string, std::string> cases[] = {
        {"", "Test.xml:1: No document element"},
        {"<Node>\n<Node></Nod>", "Test.xml:2: Start-end tags mismatch"},
        {"<Node/>\n<Node/>", "Test.xml:2: a template has only one root"},
        {"<Node>words</Node>", "Test.xml:1: text belongs in an attribute"},
        {"<Node name='a'\nname='b'/>", "Test.xml:2: the attribute 'name' is given twice"},
        {"<Node>\n<Nothing/></Node>", "Test.xml:2: <Nothing> is no tag"},
        {"<Node class='Nothing'/>", "Test.xml:1: no component is registered as 'Nothing'"},
        {"<Loop/>", "Loop.xml:2: the template Test includes itself"},
        {"<Node name='$x'/>", "Test.xml:1: there is no parameter $x"},
        {"<Node><Node slot='x'/></Node>", "Test.xml:1: <Node> has no slot 'x'"},
        {"<Node><ProbeLabel>\n<Node/></ProbeLabel></Node>",
         "Test.xml:2: <Node> cannot stand inside <ProbeLabel>"},
        {"<SampleCaption\n\nsise='3'/>", "Test.xml:3: <Test> has no attribute 'sise'"},
        {"<SampleCaption size='x'/>", "Test.xml:1: ProbeLabel.size"},
        {"<SampleCaption style='x'/>", "Test.xml:1: no such style"},
        {"<Node class='ProbePanel'/>", "Test.xml:1: ProbePanel.caption: there is no node named 'caption'"},
        {"<Node class='ProbePanel'><Node name='caption'/></Node>",
         "the node 'caption' has no sample::ProbeLabel"},
        {dialog + "<Node name='badge'/><Node name='badge'/></Node>", "several nodes are named 'badge'"},
        {dialog + "<covers/></Node>", "Test.xml:2: <Test> has no settings <covers>"},
        {dialog + "<ProbePanel row='Nothing'/></Node>", "no node and no template named 'Nothing'"},
        {dialog + "<SampleKnob click='OnNo'/></Node>",
         "Test.xml:2: ProbeKnob.click: no component offers the handler 'OnNo'"},
        {dialog + "<SampleKnob turn='OnTab'/></Node>", "OnTab needs an argument of the type int"},
        {dialog + "<SampleKnob click='OnTab(x)'/></Node>", "Test.xml:2: ProbeKnob.click"},
        {dialog + "<SampleKnob click='OnOk(1)'/></Node>", "OnOk takes no argument"},
    };
    for (const auto& [xml, fault] : cases) {
        Build(xml);
        // The list must hold exactly one error, so a fault may not drag further messages behind
        // it.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(fault))) << xml;
    }

    EXPECT_EQ(Templates::Instantiate("Nothing"), nullptr);
    ExpectError("no template named 'Nothing'");
}

TEST_F(TemplatesTest, DepthAndSizeAreBounded) {
    std::string deep;
    for (const char* piece : {"<Node>", "</Node>"}) {
        // The outer loop runs once for the opening and once for the closing tags, which nests
        // 50,000 nodes. The build must give up with an error before the depth can exhaust the
        // stack.
        for (int i = 0; i < 50'000; ++i) {
            deep += piece;
        }
    }
    EXPECT_EQ(Build(deep), nullptr);
    ExpectError("nested too deeply");

    Templates::Define("Twice0", "<Node/>");
    // Each template includes the one before it twice, so Twice3 would hold 8 innermost nodes and
    // Twice40 about a trillion. The nesting stays near 40, so it is the size and not the depth
    // that must stop the build.
    for (int i = 1; i <= 40; ++i) {
        const std::string inner = "<Twice" + std::to_string(i - 1) + "/>";
        Templates::Define("Twice" + std::to_string(i), "<Node>" + inner + inner + "</Node>");
    }
    EXPECT_EQ(Build("<Twice40/>"), nullptr);
    ExpectError("grows too large");
}

TEST_F(TemplatesTest, ACloneOfAControlKeepsOnlyItsTemplateHandlers) {
    ProbePanel* dialog =
        BuildDialog(R"(<Node class="ProbePanel" caption=""><SampleKnob name="ok" click="OnOk"/></Node>)");
    ProbeKnob* original = At<ProbeKnob>(dialog, "ok");
    // Added by code after the build, so the copy must not take it over.
    original->clicked.Subscribe(dialog, [dialog] { dialog->calls.push_back("added by code"); });

    const Ref<ProbeKnob> copy = original->GetNode().Clone(nullptr)->GetComponent<ProbeKnob>();
    copy->clicked.Emit();
    // The dialog is not part of the clone, so the copied handler still calls the original panel.
    EXPECT_THAT(dialog->calls, ElementsAre("ok"));

    dialog->GetNode().Destroy();
    Step();
    // The panel behind the handler is destroyed by now. The click must pass without reaching it.
    copy->clicked.Emit();
}

TEST_F(TemplatesTest, ACloneHasTheLiveStateAndItsOwnInnerReferences) {
    ProbePanel* original = BuildDialog(R"(
        <Node class="ProbePanel">
          <SampleCaption name="caption"/>
          <Node name="knobs"><SampleKnob click="OnOk"/></Node>
          <Node name="row" active="false"/>
          <pages target="row"/>
        </Node>)");
    // These changes come after the build, so a copy made from the XML alone would miss them.
    original->caption->text = "changed";
    original->visits = 3;
    // Lies outside the cloned tree, so the copy must refer to the same node and not to a second
    // one.
    original->badge = Node::Create("outside");
    original->GetNode().SetLocalScale({-1, 2, 1});
    Make<ProbeLabel>(&original->GetNode())->text = "added";

    // The copy is placed inside the very tree being cloned, so the copying must not run on into
    // its own result.
    Node* node = original->GetNode().Clone(original->GetNode().Find("knobs"));
    ProbePanel* copy = node->GetComponent<ProbePanel>();
    // Moved out first, or destroying the original would take the copy along.
    node->SetParent(nullptr);
    original->GetNode().Destroy();
    Step();

    EXPECT_EQ(copy->caption->text, "changed");
    EXPECT_EQ(copy->visits, 3);
    EXPECT_EQ(copy->badge->Name(), "outside");
    EXPECT_EQ(node->LocalScale(), Vector3(-1, 2, 1));
    EXPECT_EQ(node->Children().back()->GetComponent<ProbeLabel>()->text, "added");
    // References within the tree must lead to the copy's own nodes. The original is gone, so one
    // that still led there would be of no use.
    EXPECT_EQ(copy->row.Pattern(), node->Find("row"));
    EXPECT_EQ(copy->pages.at(0).target, node->Find("row"));
    EXPECT_FALSE(node->Find("row")->ActiveSelf());
    // Here the panel was cloned together with its knob, so the click goes to the copy.
    copy->knobs.at(0)->clicked.Emit();
    EXPECT_THAT(copy->calls, ElementsAre("ok"));
}

}  // namespace
}  // namespace ember::sample
