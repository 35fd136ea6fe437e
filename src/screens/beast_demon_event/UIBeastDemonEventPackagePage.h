#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "screens/beast_demon_event/UIBeastDemonEventPage.h"
#include "sdk/cloud/CloudRecords.h"
#include "tables/mail/MailBundleDto.h"

namespace ember {

class Image;
class Text;
class UIButton;
class UIItemSlot;
class UIReddot;
class UIReuseScrollView;

namespace vantel {
struct BeastDemonEventPackageData;
}

/// One package: its name, what it holds, how many are left, its value sticker, and its price in a currency
/// that the player can pay, or else in the store.
class ViewBeastDemonEventPackageSlot : public Component {
public:
    ViewBeastDemonEventPackageSlot& SetTextTitle(std::string_view text);
    ViewBeastDemonEventPackageSlot& SetButtonHeaderText(std::string_view text);
    ViewBeastDemonEventPackageSlot& SetActiveButtonHeader(bool active);
    ViewBeastDemonEventPackageSlot& SetActiveSoldOut(bool active);
    ViewBeastDemonEventPackageSlot& SetActivePriceRect(bool active);
    ViewBeastDemonEventPackageSlot& SetActiveCache(bool active);
    ViewBeastDemonEventPackageSlot& SetPriceText(std::string_view text);
    /// The public atlas's sprite; none for an empty name.
    ViewBeastDemonEventPackageSlot& SetPriceImg(std::string_view resName);
    ViewBeastDemonEventPackageSlot& SetCacheText(std::string_view text);
    ViewBeastDemonEventPackageSlot& SetTextPercent(std::string_view text);
    ViewBeastDemonEventPackageSlot& SetActivePercentSticker(bool active);
    ViewBeastDemonEventPackageSlot& SetOnClick(std::function<void()> action);
    ViewBeastDemonEventPackageSlot& DisableItemSlot();
    ViewBeastDemonEventPackageSlot& SetItemSlot(int index, const vantel::MailBundleDto& reward);

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textTitle;
    Ref<Node> _goSoldOut;
    Ref<Node> _priceRect;
    Ref<Image> _imagePrice;
    Ref<Text> _textPrice;
    Ref<Text> _textCache;
    Ref<Text> _buttonHeader;
    Ref<UIButton> _button;
    std::vector<Ref<UIItemSlot>> _uiItemSlots;
    Ref<Node> _goPercentSticker;
    Ref<Text> _textPercent;
};

/// The event's packages, those on sale first and the sold-out ones last. A package is paid in its currency
/// by any player who holds enough, the quantity chosen in the confirm popup; any other player buys it in
/// the store. What is bought comes by mail, which a button here opens.
class UIBeastDemonEventPackagePage : public UIBeastDemonEventPage {
public:
    void Show() override;
    void Redraw() override { RefreshUI(/*resetPosition=*/false); }
    void RefreshUI(bool resetPosition);
    /// The answer of a purchase that reached the server, a refusal made here, or none when the price could
    /// not be saved first.
    Task<std::optional<vantel::ResponseSuccessCodeBase>> AsyncProductPurchase(
        vantel::BeastDemonEventPackageData packageData, bool buyCache, int amount);

    void Bind(Bindings& b) override;

private:
    void Init();
    void OnUpdatePackageInfo(int index, ViewBeastDemonEventPackageSlot& slot);
    int OnPackageCount() const;
    void OnClickMail();
    void OnClickPurchase(int packageId);
    void BuyInStore(const vantel::BeastDemonEventPackageData& packageData);
    void OnStorePurchaseFinished(bool isSuccess, const std::string& productId);
    Task<> ReloadAfterStorePurchase();
    void OpenConfirm(const vantel::BeastDemonEventPackageData& packageData);
    void ShowPurchased();

    Ref<UIReuseScrollView> _reuseScrollView;
    Ref<UIReddot> _mailRedDot;
    std::vector<int> packageId;
    bool initFlag = false;
};

}  // namespace ember
