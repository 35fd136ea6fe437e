/*
 * Supplies the live season ID and VIP offer in place of the base class's inert defaults, by
 * passing them on to the invasion and store ports.
 */
#include "player/rules/contents/ContentServices.h"

#include "player/ports/Invasion.h"
#include "player/ports/StoreScreens.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

constexpr TextId VIP_ONLY_TEXT{15597};
constexpr TextId BECOME_VIP_TEXT{15607};

class LiveContentServices final : public ContentServices {
public:
    int WorldInvadeSeasonId() const override { return GetWorldInvadeSeasonId(); }

    void OfferVip() override {
        // Only the left button is given an action and a label here; it opens the purchase popup.
        UIConfirmPopupManager::CreateConfirmPopup(
            Localization::Dev(VIP_ONLY_TEXT), BtnType::TWO_BTN,
            {.onLeftClick = OpenVipPurchasePopup, .buttonName = Localization::Dev(BECOME_VIP_TEXT)});
    }
};

}  // namespace

std::unique_ptr<ContentServices> ContentServices::MakeLive() {
    return std::make_unique<LiveContentServices>();
}

}  // namespace ember
