/*
 * Builds three panels from their templates and compares the two summon buttons in each. Both must
 * have the same width, height, vertical place and title size, although they are different controls
 * with differently named text nodes.
 */
#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UICanvas.h"

namespace ember {
namespace {

class SummonCostButtonTest : public UITest {
protected:
    SummonCostButtonTest() { LoadShippedTables(); }
};

/// A summon at a fixed price and the summon that sells by size share one row of a panel, which is built and
/// laid out without being opened.
TEST_F(SummonCostButtonTest, AFixedPriceSummonIsAsLargeAsTheSummonBesideIt) {
    struct Case {
        const char* panel;
        // The node name of the neighbouring button, which is not the same in each panel.
        const char* beside;
    };
    const Case cases[] = {{"UISkillStonePanel", "GachaSummonBtn"},
                          {"UIPhantomInfoPanel", "GachaSummonBtn"},
                          {"UIMonsterRelationshipPanel", "GachaSummonButton"}};
    for (const Case& c : cases) {
        // Adds the panel's name to any failure below, as the checks themselves read alike for the
        // three cases.
        SCOPED_TRACE(c.panel);
        // Spawned inactive under the view layer, so the parent gives it a real size while the
        // panel itself is not running.
        Node& panel = *Templates::Instantiate(
            c.panel, UICanvas::Instance().GetLayerData(CanvasLayerType::VIEW), Spawn::INACTIVE);
        Node& fixed = *panel.FindDescendant("GachaBtn");
        Node& sized = *panel.FindDescendant(c.beside);
        const Rect fixedRect = RectTransform::Of(fixed).WorldRect();
        const Rect sizedRect = RectTransform::Of(sized).WorldRect();
        EXPECT_FLOAT_EQ(fixedRect.width, sizedRect.width);
        EXPECT_FLOAT_EQ(fixedRect.height, sizedRect.height);
        EXPECT_FLOAT_EQ(fixedRect.y, sizedRect.y) << "one row";
        // The font size is compared on its own because equal button rects say nothing about the
        // text inside them.
        EXPECT_FLOAT_EQ(fixed.FindDescendant("label")->GetComponent<Text>()->FontSize(),
                        sized.FindDescendant("_textTitle")->GetComponent<Text>()->FontSize());
        // The panel is destroyed and a step run before the next one is built, so the panels do not
        // pile up under the layer.
        panel.Destroy();
        Step();
    }
}

}  // namespace
}  // namespace ember
