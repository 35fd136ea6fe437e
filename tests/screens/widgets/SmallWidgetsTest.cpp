/*
 * Covers three small pieces of interface on nodes built from XML. A numbered tab button is checked
 * for its numeral, its chosen look and its tap handler; a copy between two rect transforms is
 * checked value by value; and a window title is measured for its place on the screen.
 */
#include "engine/widgets/RectTransform.h"
#include "screens/widgets/SmallWidgets.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/controls/UITabButton.h"
#include "ui/panels/UILoadPanel.h"

namespace ember {
namespace {

class UITabBtnTypeATest : public UITest {
protected:
    void SetUp() override {
        // The numerals have to be in the shared tables before SetUI looks one up, so they are set
        // ahead of building the tab. The list holds just the indexes 0 and 1.
        vantel::VantelStaticData::Get().SetShared(SharedTables(
            {{"romanNumberData", R"([{"id": 0, "romanNumber": "0"}, {"id": 1, "romanNumber": "I"}])"}}));
        Show("<Column><UITabBtnTypeA name='tab'/></Column>");
        tab = Shown("tab").GetComponent<UITabBtnTypeA>();
    }

    bool LooksChosen() { return Shown("TabBtn").GetComponent<UITabButton>()->TabOnObj->ActiveSelf(); }

    Ref<UITabBtnTypeA> tab;
};

TEST_F(UITabBtnTypeATest, ShowsTheNumeralAtItsIndexAndEmptyPastTheList) {
    struct Case {
        int number;
        bool isClicked;
        std::string_view words;
    };
    // 1 and 0 lie in the list, while 2 is one past its end and -1 before its start. Those two show
    // no words, yet the tab keeps the number it was given. The chosen look follows the flag even
    // when there is no numeral.
    for (const Case& c : {Case{1, true, "I"}, Case{0, false, "0"}, Case{2, true, ""}, Case{-1, false, ""}}) {
        tab->SetUI(c.number, c.isClicked, {});
        EXPECT_EQ(WordsOf("TabBtn"), c.words) << c.number;
        EXPECT_EQ(LooksChosen(), c.isClicked) << c.number;
        EXPECT_EQ(tab->TabNumber(), c.number);
    }
}

TEST_F(UITabBtnTypeATest, ATapHandsTheTabToItsHandler) {
    UITabBtnTypeA* tapped = nullptr;
    tab->SetUI(1, false, [&](UITabBtnTypeA& button) { tapped = &button; });
    Tap("TabBtn");
    // Compares addresses: the handler must receive this very tab.
    EXPECT_EQ(tapped, &*tab);
}

class CopyRectTransformTest : public UITest {};

TEST_F(CopyRectTransformTest, CopiesTheLocalValuesAcrossParents) {
    // The two boxes sit under different parents, one of them 300 wide. Values copied in world
    // space would therefore not match the local ones compared below.
    Show(
        "<Column><Box name='a' width='300'><Box name='from'/></Box><Box name='b'><Box "
        "name='to'/></Box></Column>");
    Node& from = Shown("from");
    RectTransform& source = RectTransform::Of(from);
    // Unequal values on the two axes let a mix-up of x and y, or of minimum and maximum, show in
    // the comparisons.
    source.SetAnchors({0.1f, 0.2f}, {0.8f, 0.9f});
    source.SetPivot({0, 1});
    source.SetAnchoredPosition({12, -7});
    source.SetSizeDelta({40, 30});
    from.SetLocalRotation(15);
    from.SetLocalScale({2, 3, 1});

    Node& to = Shown("to");
    RectTransform& target = RectTransform::Of(to);
    UILoadPanel::CopyRectTransform(source, target);
    EXPECT_EQ(target.AnchorMin(), source.AnchorMin());
    EXPECT_EQ(target.AnchorMax(), source.AnchorMax());
    EXPECT_EQ(target.Pivot(), source.Pivot());
    EXPECT_EQ(target.AnchoredPosition(), source.AnchoredPosition());
    EXPECT_EQ(target.SizeDelta(), source.SizeDelta());
    EXPECT_EQ(to.LocalRotation(), 15);
    EXPECT_EQ(to.LocalScale(), from.LocalScale());
}

class WindowTitleTest : public UITest {};

/// The title stands in the middle of the screen, whatever buttons its bar holds on one side.
TEST_F(WindowTitleTest, TheTitleIsCentredWithOrWithoutButtonsBesideIt) {
    const char* const windows[] = {R"(<Window title="Chat"/>)",
                                   R"(<Window title="Chat"><HelpButton slot="header"/></Window>)"};
    for (const char* xml : windows) {
        Node& window = *Show(xml);
        // The window is measured after a step so that its layout has run.
        Step();
        const Rect screen = RectTransform::Of(window).WorldRect();
        const Rect title = RectTransform::Of(*window.FindDescendant("titleText")).WorldRect();
        // The title's middle is its left edge plus half its width. It may be off the screen's
        // middle by one unit at most.
        EXPECT_NEAR(title.x + title.width / 2, screen.x + screen.width / 2, 1) << xml;
        // Takes this window away before the next one is shown, so the two never share the screen.
        window.Destroy();
    }
}

}  // namespace
}  // namespace ember
