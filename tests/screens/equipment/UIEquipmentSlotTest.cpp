/*
 * Starts three overlapping shakes on one equipment slot and checks that it ends up exactly where
 * it stood.
 */
#include "engine/scene/Node.h"
#include "player/UserInfoManager.h"
#include "screens/equipment/UIEquipmentSlot.h"
#include "tests/support/UITest.h"

namespace ember {
namespace {

class UIEquipmentSlotTest : public UITest {
protected:
    UIEquipmentSlotTest() { slot = Show("<Row><UIEquipmentSlot/></Row>")->FindDescendant("UIEquipmentSlot"); }

    Ref<UserInfoManager> user = Make<UserInfoManager>();
    Node* slot = nullptr;
};

TEST_F(UIEquipmentSlotTest, AShakeStartedOverAnotherComesBackToThePlaceOfTheSlot) {
    ASSERT_NE(slot, nullptr);
    // The step lets the layout settle before the place is read.
    Step();
    const Vector3 place = slot->LocalPosition();
    Ref<UIEquipmentSlot> equipment = slot->GetComponent<UIEquipmentSlot>();

    // Bulk enchanting shakes a slot at every failed pass, sooner than a shake ends.
    equipment->StartShake();
    StepSeconds(0.05);
    // Only 0.05 seconds in, the slot may be off its place; a shake that took this as its home
    // would leave the slot shifted for good.
    equipment->StartShake();
    StepSeconds(0.05);
    equipment->StartShake();
    StepSeconds(1);

    EXPECT_EQ(slot->LocalPosition().x, place.x);
    EXPECT_EQ(slot->LocalPosition().y, place.y);
}

}  // namespace
}  // namespace ember
