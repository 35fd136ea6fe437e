/*
 * Keeps the VIP shortcut icon hidden until the shared tables are present and the user has reached
 * level 1's minimum, then refreshes the VIP state and sets the icon up. OnStart launches that
 * wait, which hands over to AsyncInit and then Init. Later redraws only refresh the emblem, title
 * and red dot, and a click picks the popup by the VIP level.
 */
#include "screens/vip/UIShortcutBtnVip.h"

#include "core/resources/ResourceManager.h"
#include "core/singletons/CoroutineManager.h"
#include "core/texts/Localization.h"
#include "engine/async/Wait.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/vip/Vip.h"
#include "player/rules/buffs/BuffRules.h"
#include "player/rules/character/CharacterRules.h"
#include "screens/vip/UIVipPurchasePopup.h"
#include "screens/vip/UIVipRewardReceivePopup.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/ContentsRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/VipRows.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

namespace Vip = Player::Vip;

constexpr int FIRST_LEVEL = 1;

// The table's flag means locked, hence the negation.
bool IsAllowed() {
    return !SharedData().contentsLock->vip;
}

}  // namespace

REGISTER_COMPONENT(UIShortcutBtnVip);

void UIShortcutBtnVip::Bind(Bindings& b) {
    UIShortCutBtnBase::Bind(b);
    b("_imageVipIcon", _imageVipIcon);
    b("_textName", _textName);
}

void UIShortcutBtnVip::OnStart() {
    // A filled slot means that a wait is already running, so a repeated start adds no second one.
    if (!_waitCor) {
        CoroutineManager::Instance().StartRoutine(_waitCor, IeWaitForMinLevelActive(Ref(this)));
    }
}

void UIShortcutBtnVip::SetActiveIcon(bool active, bool needRedDot) {
    if (!active) {
        SetActive(false);
        return;
    }
    Init();
    SetActiveRedDot(needRedDot);
}

// Takes a Ref instead of using `this`, because the icon can be gone when a frame wait resumes; it
// is checked after each wait, before it is touched again.
Routine UIShortcutBtnVip::IeWaitForMinLevelActive(Ref<UIShortcutBtnVip> icon) {
    icon->SetActive(false);
    // A scene opened without signing in has no tables and no VIP to show.
    while (!vantel::VantelStaticData::Get().HasShared()) {
        co_await NextFrame();
        if (!icon) {
            co_return;
        }
    }
    const vantel::VipData* first = Vip::GetVipDataByLevel(FIRST_LEVEL);
    // Without a level 1 row the minimum is 0, so the level wait ends at once.
    const int minLevel = first ? first->minLevel : 0;
    while (UserInfoManager::Instance().Character().GetUserLevel() < minLevel) {
        co_await NextFrame();
        if (!icon) {
            co_return;
        }
    }
    Task<> init = icon->AsyncInit();
    icon->_waitCor.Clear();
}

Task<> UIShortcutBtnVip::AsyncInit() {
    co_await Vip::AsyncRefreshVipStatus();
    // Needs the refreshed VIP state, so it follows the await.
    UserInfoManager::Instance().Buffs().UpdateVipBuffEffectValue();
    SetActive(false);
    Init();
}

// The icon ends its set-up hidden: the VIP is reached from the pass list, which keeps the side buttons few.
void UIShortcutBtnVip::Init() {
    const bool allowed = IsAllowed();
    SetActive(allowed);
    if (!allowed) {
        return;
    }
    RefreshUI();
    if (!_hasInit) {
        _hasInit = true;
        // Overrides the dot that RefreshUI has just set, on the first set-up only: a player
        // without VIP gets it lit. The next RefreshUI ties it to the daily reward again.
        SetActiveRedDot(!Vip::HasAnyVip());
        SetOnClick(this, &UIShortcutBtnVip::OnClick);
    }
    SetActive(false);
}

void UIShortcutBtnVip::RefreshUI() {
    const int shownLevel = Vip::HasAnyVip() ? Vip::Level() : FIRST_LEVEL;
    if (const vantel::VipData* row = Vip::GetVipDataByLevel(shownLevel)) {
        ResourceManager::SetSprite(_imageVipIcon, ResourceType::ATLAS_VIP, row->titleResName);
        _textName->SetText(Localization::Dev(row->titleLmk));
    }
    SetActiveRedDot(Vip::CanReceiveDailyReward());
}

void UIShortcutBtnVip::Redraw() {
    // Before the first set-up the tables may not be there to read.
    if (_hasInit) {
        RefreshUI();
    }
}

void UIShortcutBtnVip::OnClick() {
    if (Vip::Level() < FIRST_LEVEL) {
        PushPanel<UIVipPurchasePopup>();
    } else {
        PushPanel<UIVipRewardReceivePopup>();
    }
    // Only ever turns the dot off; lighting it is left to RefreshUI and the set-up.
    if (!Vip::CanReceiveDailyReward()) {
        SetActiveRedDot(false);
    }
}

}  // namespace ember
