#pragma once

#include "engine/scene/Routine.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Text;

namespace vantel {
struct VipData;
}

/// Tells why no private purchase can be made now (a VIP level too low, or today's used up) and offers VIP.
/// Back from the VIP popup it asks the server again, and closes once a purchase is left.
class UICommerceSecretTradeConfirmPopup : public UIManagedPanel {
public:
    /// The lowest VIP level that buys privately at all.
    static constexpr int SECRET_BUY_VIP_LEVEL = 4;

    void SetUI();
    /// Whether the next VIP level grants more private purchases a day than `level`.
    static bool SecreteBuyUpLevel(int level);
    static int GetSecretBuyCnt(const vantel::VipData& vipData);

    void Bind(Bindings& b) override;

protected:
    void OnMaximize() override;
    /// From the VIP level and the day's private purchases; it closes once one is left, as an opening would.
    void Redraw() override;

private:
    Routine IeUpdateTimeText(TimeSpan timeLeft);

    Ref<Text> descText1;
    Ref<Text> descText2;
    Ref<Button> goVipPurchaseBtn;
    Ref<Button> confirmBtn;
    Ref<Button> closeBtn;
    bool initFlag = false;
    RoutineSlot _leftTimeCor;
};

}  // namespace ember
