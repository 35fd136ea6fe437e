/*
 * Keeps one content's shortcut in step with its season pass, which PassLists finds by type.
 * SetActiveIcon stores the pass and the screen's callback, and Init draws them and starts the
 * LeftTime routine for a held pass. Redraw takes over a newly read pass and restarts a count that
 * has stopped. A purchase comes back through AfterPurchase, which refetches before the pass is
 * looked up again.
 */
#include "screens/passes/UISeasonPassMoveIcon.h"

#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/async/Wait.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/models/season_pass/SeasonPass.h"
#include "screens/passes/PassLists.h"
#include "screens/passes/UISeasonPassDetailPopup.h"
#include "screens/passes/UISeasonPassPopup.h"
#include "tables/wording/DurationTexts.h"

namespace ember {
namespace {

constexpr TextId LEFT_TIME_TEXT{8663};
constexpr double TICK_SECONDS = 1;

}  // namespace

REGISTER_COMPONENT(UISeasonPassMoveIcon);

void UISeasonPassMoveIcon::Bind(Bindings& b) {
    UIShortCutBtnBase::Bind(b);
    b("_seasonPassType", _seasonPassType);
    b("_textName", _textName);
    b("_imageIcon", _imageIcon);
    b("_goLeftTime", _goLeftTime);
}

void UISeasonPassMoveIcon::SetActiveIcon(std::function<void()> callback) {
    _seasonPassCache = PassLists::SeasonPassOfType(_seasonPassType);
    _callback = std::move(callback);
    // A content without a pass row offers none.
    if (_seasonPassCache && _seasonPassCache->IsOpen()) {
        Init();
    } else {
        SetActive(false);
    }
}

void UISeasonPassMoveIcon::Init() {
    const Player::SeasonPassCache& pass = *_seasonPassCache;
    if (!_hasInit) {
        // The name, icon and click are set on the first showing only; the pass type does not
        // change afterwards in this class.
        _hasInit = true;
        _textName->SetText(pass.Name());
        ResourceManager::SetSprite(_imageIcon, ResourceType::ATLAS_SEASONPASS, pass.IconSprite());
        SetOnClick(this, &UISeasonPassMoveIcon::OnClick);
    }
    ShowRedDot();
    SetActive(true);
    // Hidden first, so a pass that is not held shows no time; LeftTime turns it on again for a
    // held one.
    _goLeftTime->SetActive(false);
    if (pass.GetHasPass()) {
        RestartRoutine(_leftTimeCor, LeftTime());
    }
}

Routine UISeasonPassMoveIcon::LeftTime() {
    _goLeftTime->SetActive(true);
    // Each tick reads the member again, so a pass swapped in by Redraw is counted from the next
    // tick without a restart.
    while (true) {
        if (!_seasonPassCache->GetHasPass()) {
            // Clears the slot first, so that the refresh may start the routine anew.
            _leftTimeCor.Clear();
            if (_callback) {
                _callback();
            }
            co_return;
        }
        const TimeSpan left = _seasonPassCache->EndTime() - TimeManager::ServerTimeKstNow();
        SetLeftTimeText(Localization::Dev(LEFT_TIME_TEXT, CommonUI::GetTimeSpanStringSimple(left)));
        co_await WaitSeconds(TICK_SECONDS);
    }
}

void UISeasonPassMoveIcon::Redraw() {
    // A redraw can come before SetActiveIcon has found an open pass, and then there is nothing to
    // draw.
    if (!_hasInit || !_seasonPassCache) {
        return;
    }
    // A list read again from the server holds the pass anew.
    if (std::shared_ptr<Player::SeasonPassCache> current = PassLists::SeasonPassOfType(_seasonPassType)) {
        _seasonPassCache = std::move(current);
    }
    ShowRedDot();
    // A pass bought elsewhere counts down as a fresh showing would; a running count goes on.
    if (_seasonPassCache->GetHasPass() && !_leftTimeCor.IsRunning()) {
        RestartRoutine(_leftTimeCor, LeftTime());
    }
}

void UISeasonPassMoveIcon::ShowRedDot() {
    SetActiveRedDot(PassLists::HoldsRedGemsFor(_seasonPassCache->PriceCurrencyAmount()) &&
                    !_seasonPassCache->GetHasPass());
}

void UISeasonPassMoveIcon::OnClick() {
    const Ref<UISeasonPassDetailPopup> detail = UIManagedPanel::Get<UISeasonPassDetailPopup>();
    if (!detail) {
        return;
    }
    if (const Ref<UISeasonPassPopup> list = UIManagedPanel::Get<UISeasonPassPopup>()) {
        // The list gets the same screen refresh and runs it when it closes.
        list->Open(_callback, UISeasonPassPopup::TabType::SEASON_PASS);
    }
    detail->Open(_seasonPassCache, Callback(this, &UISeasonPassMoveIcon::AfterPurchase));
}

void UISeasonPassMoveIcon::AfterPurchase() {
    Task<> refresh = RefreshAfterPurchase();
}

Task<> UISeasonPassMoveIcon::RefreshAfterPurchase() {
    if (const Ref<UISeasonPassPopup> list = UIManagedPanel::Get<UISeasonPassPopup>()) {
        // The fetch is awaited first, so that the screen's refresh and the lookup below work on
        // the passes as they stand after the purchase.
        co_await list->AsyncSeasonPassInit();
    }
    if (_callback) {
        _callback();
    }
    _seasonPassCache = PassLists::SeasonPassOfType(_seasonPassType);
    if (_seasonPassCache) {
        Init();
    }
}

}  // namespace ember
