/*
 * Lets the player choose how much of a golem's material to feed and sends that amount to the
 * server as one request. Open stores the golem and the callback, fills the view through SetUI and
 * then pushes the panel. Both the picker's reports and the redraws end in SetQuantityView, which
 * draws the price and the previewed gauge. A click on upgrade checks the held amount first;
 * InputRoutine then awaits the server and, on success, takes the material from the local count,
 * runs the callback and closes the popup.
 */
#include "screens/demon_town/UIDemonTownGolemInputPopup.h"

#include <algorithm>

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/demon_town/DemonTown.h"
#include "player/models/demon_town/MagicLab.h"
#include "player/rules/items/ItemRules.h"
#include "screens/demon_town/TownRefusals.h"
#include "screens/widgets/CountGauge.h"
#include "screens/widgets/QuantityCost.h"
#include "tables/wording/Icons.h"
#include "ui/controls/QuantityController.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr TextId TITLE_TEXT{21820};
constexpr TextId FED_TEXT{21819};
constexpr const char* GROUPED_FORMAT = "n0";

ItemRules& Items() {
    return UserInfoManager::Instance().Items();
}

}  // namespace

REGISTER_COMPONENT(UIDemonTownGolemInputPopup);

void UIDemonTownGolemInputPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_textMin", _textMin);
    b("_textMax", _textMax);
    b("_textTitle", _textTitle);
    b("_buttonUpgrade", _buttonUpgrade);
    b("_buttonClose", _buttonClose);
    b("_quantityController", _quantityController);
    b("_textGauge", _textGauge);
    b("_imageGauge", _imageGauge);
    b("_imageTotalGauge", _imageTotalGauge);
    b("_textCostAmount", _textCostAmount);
    b("_imageCost", _imageCost);
    // The body's picker reports each quantity through this handler.
    b.Handler("SetQuantityView", &UIDemonTownGolemInputPopup::SetQuantityView);
}

// The golem must not be null and has to be stored before SetUI, which reads it unchecked.
void UIDemonTownGolemInputPopup::Open(std::shared_ptr<const Player::MagicLabGolemCache> golemCache,
                                      std::function<void()> callback) {
    _golemCache = std::move(golemCache);
    _callback = std::move(callback);
    SetUI();
    PushPanel(*this);
}

bool UIDemonTownGolemInputPopup::IsOpen() const {
    return GetNode().ActiveInHierarchy();
}

// SetUI runs this once, behind _isInitialized; a second run would subscribe again and one click
// would call OnClickUpgrade twice.
void UIDemonTownGolemInputPopup::InitializeView() {
    _buttonClose->clicked.Subscribe([] { UIPanelStackManager::Instance().PopPanel(); });
    _buttonUpgrade->clicked.Subscribe(Callback(this, &UIDemonTownGolemInputPopup::OnClickUpgrade));
}

void UIDemonTownGolemInputPopup::Redraw() {
    if (!_golemCache) {
        return;
    }
    // An amount the player chose stays; the one the popup started at follows the material, as a fresh
    // opening would start at it.
    const int start = StartingQuantity();
    // Compared before _startedQuantity is overwritten, or the old start is lost. Started at 40
    // with the picker still at 40, a rise to 55 held moves it to 55; a chosen 10 stays 10.
    const bool isUnchosen = _quantityController->GetCurrentQuantity() == _startedQuantity;
    _startedQuantity = start;
    _quantityController->SetUseMax(start);
    if (isUnchosen) {
        _quantityController->SetToCurrentQuantity(start);
    }
    // Drawn even when the amount stays, because the held count that the price is set against may
    // have changed.
    SetQuantityView(_quantityController->GetCurrentQuantity());
}

int UIDemonTownGolemInputPopup::StartingQuantity() const {
    const int64_t held = Items().GetItemCount(_golemCache->MaterialCurrencyKey()).ToInt64();
    if (held < 1) {
        return 1;
    }
    // With 500 held and room for 300 this gives 300. The smaller value is taken in 64 bits before
    // the cast, so a huge held count cannot wrap.
    return static_cast<int>(std::min<int64_t>(held, MaxQuantity));
}

void UIDemonTownGolemInputPopup::SetUI() {
    MinQuantity = 1;
    // The room left in the golem: a total of 1000 with 700 used leaves 300. StartingQuantity caps
    // by this, so it is set first.
    MaxQuantity = _golemCache->TotalMaterialCurrencyAmount() - _golemCache->UsedMaterialCurrencyAmount();
    _textMin->SetText(ToString(MinQuantity, GROUPED_FORMAT));
    _textMax->SetText(ToString(MaxQuantity, GROUPED_FORMAT));
    if (!_isInitialized) {
        _isInitialized = true;
        InitializeView();
    }
    const int start = StartingQuantity();
    _startedQuantity = start;
    _quantityController->Initialize(MinQuantity, MaxQuantity, start);
    SetQuantityView(start);
    CommonUI::SetCostImage(_imageCost, _golemCache->MaterialCurrencyKey());
    SetGauge();
    _textTitle->SetText(Localization::Dev(TITLE_TEXT));
}

void UIDemonTownGolemInputPopup::SetQuantityView(int value) {
    // The picker reports its first quantity even before the popup is given a golem.
    if (!_golemCache) {
        return;
    }
    const int material = _golemCache->MaterialCurrencyKey();
    ShowQuantityCost(*_textCostAmount, material, value, ToString(value, GROUPED_FORMAT));
    const int used = _golemCache->UsedMaterialCurrencyAmount();
    const int total = _golemCache->TotalMaterialCurrencyAmount();
    // Previews the gauge after the feeding: 700 used and 200 chosen ask for the fill of 900 out of
    // 1000.
    _imageTotalGauge->SetFillAmount(std::clamp(CountGauge::Fill(used + value, total), 0.0f, 1.0f));
}

// Shows only what has already been fed, so it does not depend on the chosen amount and
// SetQuantityView leaves it alone.
void UIDemonTownGolemInputPopup::SetGauge() {
    const int used = _golemCache->UsedMaterialCurrencyAmount();
    const int total = _golemCache->TotalMaterialCurrencyAmount();
    _textGauge->SetText(CountGauge::Words(used, total));
    _imageGauge->SetFillAmount(CountGauge::Fill(used, total));
}

void UIDemonTownGolemInputPopup::OnClickUpgrade() {
    if (!_golemCache) {
        return;
    }
    if (!CanPayOrNotify(_golemCache->MaterialCurrencyKey(), _quantityController->GetCurrentQuantity())) {
        return;
    }
    InputRoutine();
}

Task<> UIDemonTownGolemInputPopup::InputRoutine() {
    const InputLock lock(true);
    // Material and quantity are copied before the await, so the amount taken from the local count
    // is the one that was sent, even if the picker or the golem changes meanwhile.
    const int material = _golemCache->MaterialCurrencyKey();
    const int quantity = _quantityController->GetCurrentQuantity();
    const vantel::ResponseDemonTownMagicLabGolem res =
        co_await Player::MagicLab::AsyncDemonTownMagicLabGolemInput(quantity);
    if (co_await AnswerTownRefusal(res, Callback(this, [this] { OnBackBtnClick(); }))) {
        if (res.customErrorCode == vantel::ResponseBase::LACK_OF_CURRENCY) {
            OnBackBtnClick();
        } else if (res.customErrorCode != vantel::ResponseDemonTownBuildingUpgrade::TOWN_INVADED) {
            // A refusal the town does not name still says that the feeding did not go through.
            SayTownRefused();
        }
        co_return;
    }
    // A refusal says so and leaves the amount to send again or to close.
    if (!res.IsSuccess()) {
        SayTownRefused();
        co_return;
    }
    // The count drops only after the server's success, and before the callback, which can then
    // read the new count.
    Items().UseItem(material, quantity, LogSourceType::demon_town_magiclab_input);
    UINoticeManager::ShowDefaultNotice(FED_TEXT);
    // Runs a local copy, so a callback that opens the popup again and replaces _callback does not
    // destroy the function being run. An empty one is skipped.
    if (const std::function<void()> callback = _callback) {
        callback();
    }
    OnBackBtnClick();
}

void OpenGolemInputPopup(std::shared_ptr<const Player::MagicLabGolemCache> golemCache,
                         std::function<void()> onFed) {
    // Without a popup instance nothing opens and onFed never runs.
    if (Ref<UIDemonTownGolemInputPopup> popup = UIManagedPanel::Get<UIDemonTownGolemInputPopup>()) {
        popup->Open(std::move(golemCache), std::move(onFed));
    }
}

}  // namespace ember
