/*
 * Puts the game's shared popups and toasts on screen with made-up data, so that nothing is bought
 * or left for real: the callbacks only show a notice or close a panel. Bind ties the names used by
 * the window's buttons to the handlers, and each handler then works alone, through a manager or by
 * pushing a panel. The one piece of shared state is the bound power notice, which OnEnable has to
 * initialise before GainPower raises its event.
 */
#include "core/time/TimeManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "screens/notices/UINoticeUserPower.h"
#include "screens/popups/UICostConfirmOkPopup.h"
#include "screens/store/UIVantelPackageConfirmPopup.h"
#include "tables/GameVariables.h"
#include "tables/types/MailType.h"
#include "ui/events/UIEventManager.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/popups/UIHelpPopupManager.h"

namespace ember {

namespace {

constexpr int SAMPLE_PRICE = 2500;
constexpr int SAMPLE_PACKAGE_PRICE = 300;
constexpr int SAMPLE_PACKAGE_LIMIT = 5;
constexpr int SAMPLE_PACKAGE_MAX = 3;
// One day, 2 hours and 30 minutes, so the time left runs past a single day.
constexpr double SAMPLE_SALE_HOURS = 26.5;
// A gain of 7,840, from 1,284,500 to 1,292,340.
constexpr UpdateUserPowerEventData SAMPLE_GAIN{.CurPower = 1'284'500, .NextPower = 1'292'340};

// Shows nothing by itself: it returns a callback that holds its own copy of the message, so the
// callback may run long after the handler that made it has returned.
std::function<void()> Tell(std::string message) {
    return [message] { UINoticeManager::ShowDefaultNotice(message); };
}

/// A window with a button for each of the standard popups and toasts, to look at them: `open PopupGallery`.
class PopupGallery : public UIManagedPanel {
public:
    void Bind(Bindings& b) override {
        UIManagedPanel::Bind(b);
        b("power", power);
        b.Handler("Inform", &PopupGallery::Inform);
        b.Handler("Ask", &PopupGallery::Ask);
        b.Handler("Choose", &PopupGallery::Choose);
        b.Handler("Sell", &PopupGallery::Sell);
        b.Handler("Offer", &PopupGallery::Offer);
        b.Handler("Explain", &PopupGallery::Explain);
        b.Handler("SellPackage", &PopupGallery::SellPackage);
        b.Handler("SellAdPackage", &PopupGallery::SellAdPackage);
        b.Handler("ShowToasts", &PopupGallery::ShowToasts);
        b.Handler("ShowWait", &PopupGallery::ShowWait);
        b.Handler("GainPower", &PopupGallery::GainPower);
    }

private:
    void OnEnable() override { power->Init(); }

    void Inform() {
        UIConfirmPopupManager::CreateConfirmPopup("The gates open at dusk.", BtnType::ONE_BTN,
                                                  {.onOkClick = Tell("Noted.")});
    }

    void Ask() {
        // Only the left button gets a callback; a click on the other one gives no notice from
        // here.
        UIConfirmPopupManager::CreateConfirmPopup("Leave the guild?\nYou can join another in 24 hours.",
                                                  BtnType::TWO_BTN,
                                                  {.onLeftClick = Tell("You have left the guild.")});
    }

    void Choose() {
        const auto popup = UIConfirmPopupManager::CreateConfirmPopup("Which runes shall go into the fire?",
                                                                     BtnType::THREE_BTN);
        // The labels are set on the popup that the manager returns, after it was created. Indices
        // 0 to 2 stand for the three buttons, so this needs the THREE_BTN type above.
        popup->SetBtnLabel(0, "This grade");
        popup->SetBtnLabel(1, "All grades");
        popup->SetBtnLabel(2, CANCEL_TEXT);
    }

    void Sell() {
        UIConfirmPopupManager::CreateCostConfirmPopup("Buy the <color=#f3d083>Horned Helm</color>?",
                                                      "gallery_coin", SAMPLE_PRICE, "gallery_gem", 1,
                                                      Tell("Bought."));
    }

    void Offer() {
        // PopPanel itself is the callback, so this popup answers by closing a panel, not with a
        // notice from Tell.
        PushPanel<UICostConfirmOkPopup>()->SetUI("Unlock the master pass?", GameVariables::GoldItemId,
                                                 SAMPLE_PRICE, PopPanel);
    }

    void Explain() {
        UIHelpPopupManager::CreateHelpPopup(
            "Reforging",
            "Reforging returns a blade to the fire and draws its stats anew.\n\n"
            "<color=#f3d083>Locked stats</color> are kept, but each raises the price.");
    }

    // Both package popups share this sample and differ only in the currency. The id arrives as 64
    // bits and is narrowed to int for the product, so it has to fit in one.
    static CommonProductDto SamplePackage(int64_t priceCurrencyId) {
        const auto reward = [](int itemId, int64_t count) {
            return vantel::MailBundleDto{
                .itemId = itemId, .mailType = static_cast<int>(MailType::Normal), .itemCount = count};
        };
        // Counted from the server's time at the moment of the call, so each opening starts with
        // the full 26.5 hours left, however long the gallery has been up.
        const std::string end = TimeManager::ServerTimeKstNow().AddHours(SAMPLE_SALE_HOURS).ToString("o");
        return CommonProductDto(
            "Ember Hoard", {}, static_cast<int>(priceCurrencyId), SAMPLE_PACKAGE_PRICE,
            vantel::ResetType::Daily, SAMPLE_PACKAGE_LIMIT, 1,
            {reward(GameVariables::GoldItemId, 500'000), reward(GameVariables::GemItemId, 1'200),
             reward(GameVariables::BlueGemItemId, 80)},
            0, {}, "", end);
    }

    void SellPackage() {
        // The quantity is known only when the callback runs, so the lambda builds the message
        // then. Tell merely returns a function, and the trailing () is what shows the notice. The
        // maximum of 3 passed here is lower than the limit of 5 within the package.
        PushPanel<UIVantelPackageConfirmPopup>()->SetUI(
            SamplePackage(GameVariables::GemItemId),
            [](int quantity) { Tell(Format("Bought {0}.", quantity))(); }, 1, SAMPLE_PACKAGE_MAX);
    }

    void SellAdPackage() {
        // With 1 for both numbers there is no range of quantities to choose from, unlike the 1 and
        // 3 of SellPackage.
        PushPanel<UIVantelPackageConfirmPopup>()->SetUI(
            SamplePackage(GameVariables::ADItemId),
            [](int quantity) { Tell(Format("Bought {0}.", quantity))(); }, 1, 1);
    }

    void ShowToasts() {
        // Three notices are raised back to back with no wait between them, which also shows how
        // the manager copes with several at once.
        UINoticeManager::ShowDefaultNotice("You do not have enough gold.");
        UINoticeManager::ShowImageNotice(ResourceType::ATLAS_PUBLIC, "gallery_sword",
                                         "Ashen Blade is now +9");
        UINoticeManager::ShowImageNotice(ResourceType::ATLAS_PUBLIC, "gallery_gem", "Ember Heart obtained");
    }

    void ShowWait() { UINoticeManager::ShowEnterWaitNotice("Entering the stage..."); }

    // Does not touch the power member: the numbers go out as an event, the way a listener would
    // get them in the game.
    void GainPower() { UIEventManager::Call(UIEventType::UPDATE_USER_POWER, SAMPLE_GAIN); }

    Ref<UINoticeUserPower> power;
};

}  // namespace

// The class lives in an unnamed namespace and cannot be named from another source file, so it has
// to be registered here.
REGISTER_COMPONENT(PopupGallery);

}  // namespace ember
