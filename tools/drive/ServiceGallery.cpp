#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "services/ads/AdsManager.h"
#include "services/ports/StoreSheet.h"
#include "services/store/StoreService.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

namespace {

const StoreProduct SAMPLE_PRODUCT{
    .definition = {.id = "zr_red_1000", .storeSpecificId = "zr_red_1000"},
    .metadata = {.localizedPriceString = "₩1,000",
                 .localizedTitle = "1,000 Red Gems",
                 .isoCurrencyCode = "KRW"},
    .availableToPurchase = true,
};

}  // namespace

/// A window that plays the placeholder ad and shows the local store's sheet, to look at them and at how
/// they answer: `open ServiceGallery`.
class ServiceGallery : public UIManagedPanel {
public:
    void Bind(Bindings& b) override {
        UIManagedPanel::Bind(b);
        b.Handler("WatchAd", &ServiceGallery::WatchAd);
        b.Handler("Buy", &ServiceGallery::Buy);
    }

private:
    // The ads manager starts loading at once, so that an ad is ready by the first tap.
    void OnEnable() override { AdsManager::Instance(); }

    void WatchAd() {
        AdsManager::Instance().ShowAd(
            [](AdNetworkErrorType error, const std::string& message) {
                const std::string name = EnumName(error);
                UINoticeManager::ShowDefaultNotice(message.empty() ? name : Format("{0} {1}", name, message));
            },
            false, LogAdType::bird);
    }

    void Buy() {
        OpenPurchaseSheet(SAMPLE_PRODUCT, [](bool confirmed) {
            UINoticeManager::ShowDefaultNotice(confirmed ? "Bought." : "Not bought.");
        });
    }
};

REGISTER_COMPONENT(ServiceGallery);

}  // namespace ember
