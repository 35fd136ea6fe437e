#include "screens/hud/UIViewController.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "core/camera/CameraHandler.h"
#include "core/ports/Session.h"
#include "core/scene/Nodes.h"
#include "engine/base/Clock.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/RectTransform.h"
#include "player/UserInfoManager.h"
#include "player/models/chat/PhotonChatManager.h"
#include "screens/hud/IViewBase.h"
#include "screens/hud/MainEntries.h"
#include "screens/hud/UIGamePanel.h"
#include "screens/hud/UIMainTabView.h"
#include "screens/hud/UISleepMode.h"
#include "screens/store/CashStoreGrant.h"
#include "services/store/QXIAPManager.h"
#include "session/mail/MailRedDot.h"

namespace ember {

namespace {

/// Where the fighters stand when the fight takes the whole screen, above the bottom of the battle area.
constexpr Vector2 EMPTY_VIEW_CAMERA_ANCHOR{0, 160};
/// A screen taller than this, height over width, makes the bottom area taller in proportion.
constexpr float WIDE_SCREEN_RATIO = 16.f / 9.f;
/// On a screen wider than it is tall, a tab's view of the portrait height would leave the fight a strip: the
/// view then takes at most this share of the height, and its lists scroll what it no longer shows.
constexpr float LANDSCAPE_BOTTOM_SHARE = 0.5F;

int IndexOf(MainTabType type) {
    return static_cast<int>(type);
}

}  // namespace

REGISTER_COMPONENT(UIViewController);

void UIViewController::Bind(Bindings& b) {
    b("GamePanelRt", GamePanelRt);
    b("BottomPanelRt", BottomPanelRt);
    b("FightOverlayRt", FightOverlayRt);
    b("ViewHolder", ViewHolder);
    b("FightGround", FightGround);
    b("MainTabView", mainTabView);
    b("SleepMode", sleepMode);
}

void UIViewController::OnStart() {
    CheckResolutionChange();
    // The fight brings the views up when its game starts; a main scene without one has them at once.
    if (!GameManager::Find() && UserInfoManager::Find()) {
        InitViewController();
    }
}

void UIViewController::Update() {
    CheckResolutionChange();
}

void UIViewController::InitViewController() {
    if (isInitialized) {
        return;
    }
    isInitialized = true;
    MakeViews();
    mainTabView->Show([this](MainTabType type) { OnMainTabBtnClick(type); });
    CashStoreGrant::Install();
    QXIAPManager::Instance().InitializePurchasing();
    // The chat waits for the level it needs on its own; nothing here waits for it.
    Task<> chat = PhotonChatManager::Instance().Start();
}

void UIViewController::MakeViews() {
    for (int index = 0; index < VIEW_COUNT; ++index) {
        const std::string_view name = MainEntries::TabView(static_cast<MainTabType>(index));
        if (name.empty()) {
            continue;
        }
        Node* root = Templates::Instantiate(name, ViewHolder, Spawn::INACTIVE);
        viewList[index] = Templates::RootComponent<IViewBase>(root);
        // The bottom of the fight's display is laid out by its panel, which already lowers it when the
        // skill list hides, so only the fighters are moved by the views.
        viewList[index]->SetBottomAnchors(FightGround.Get(), nullptr);
    }
}

IViewBase* UIViewController::View(MainTabType type) const {
    const int index = IndexOf(type);
    return index >= 0 && index < VIEW_COUNT ? viewList[index].Get() : nullptr;
}

IViewBase* UIViewController::MainView() const {
    return View(MainTabType::NONE);
}

IViewBase* UIViewController::QuickMenuView() const {
    return View(MainTabType::MENU);
}

void UIViewController::OnMainTabBtnClick(MainTabType type) {
    // A tab whose view is not built yet is hidden; should it be asked for, the skill bar stands in.
    if (type != MainTabType::EMPTY && IndexOf(type) >= 0 && !View(type)) {
        type = MainTabType::NONE;
        mainTabView->SetCurTabType(type);
    }
    const int index = IndexOf(type);
    for (int i = 0; i < VIEW_COUNT; ++i) {
        if (i != index && viewList[i]) {
            viewList[i]->Hide();
        }
    }
    const bool isEmpty = type == MainTabType::EMPTY;
    UpdateView(isEmpty);
    if (index < 0) {
        AsyncCheckNewMail();
        return;
    }
    if (IViewBase* view = View(type)) {
        view->Show();
    }
    AsyncCheckNewMail();
    if (!isEmpty) {
        return;
    }
    PlaceFightGround(EMPTY_VIEW_CAMERA_ANCHOR);
    if (UIGamePanel* panel = UIGamePanel::Find()) {
        panel->HideSkillView();
    }
}

void UIViewController::OnQuickMenuBtnClick() {
    if (IViewBase* menu = QuickMenuView()) {
        menu->Show();
    }
}

void UIViewController::UpdateView(bool pEmptyView) {
    lastScreenWidth = Screen::Width();
    lastScreenHeight = Screen::Height();
    float base = pEmptyView ? EMPTY_VIEW_HEIGHT : VIEW_HEIGHT;
    const float ratio = static_cast<float>(lastScreenHeight) / static_cast<float>(lastScreenWidth);
    if (ratio > WIDE_SCREEN_RATIO) {
        base = base * ratio / WIDE_SCREEN_RATIO;
    }
    // Over a view the chat's line takes its room from the view, as the fight above has none to spare.
    const float chatLine = pEmptyView ? CHAT_LINE_HEIGHT : 0;
    float bottom = base + chatLine + TAB_BAR_HEIGHT;
    if (lastScreenWidth > lastScreenHeight) {
        bottom = std::min(bottom, Screen::CanvasSize().y * LANDSCAPE_BOTTOM_SHARE);
    }
    Common::SetBottom(*GamePanelRt, bottom + fightStripHeight);
    Common::SetBottom(*FightOverlayRt, bottom + fightStripHeight);
    BottomPanelRt->SetHeight(bottom);
    // The fighters' anchor lies in the battle area, so the camera looks anew once its edge has moved.
    if (CameraHandler* camera = CameraHandler::Find(); camera && camera->ResolutionRt) {
        camera->RefreshResolutionOffset();
    }
}

void UIViewController::CloseTabForFight() {
    mainTabView->CloseOpenTab();
    OnMainTabBtnClick(mainTabView->CurTabType());
}

void UIViewController::SetFightStrip(Node* strip) {
    RectTransform* rect = strip ? strip->GetComponent<RectTransform>() : nullptr;
    fightStripHeight = rect ? rect->Height() : 0;
    UpdateView(mainTabView && mainTabView->CurTabType() == MainTabType::EMPTY);
}

void UIViewController::PlaceFightGround(Vector2 anchoredPosition) {
    CameraHandler* camera = CameraHandler::Find();
    if (!camera || !camera->ResolutionRt) {
        return;
    }
    camera->ResolutionRt->SetAnchoredPosition(anchoredPosition);
    camera->RefreshResolutionOffset();
}

// Laid out for the tab that is open: the layout of a view over the empty tab would leave the bottom of the
// screen black until a tab was opened and closed.
void UIViewController::CheckResolutionChange() {
    if (Screen::Width() != lastScreenWidth || Screen::Height() != lastScreenHeight) {
        UpdateView(mainTabView && mainTabView->CurTabType() == MainTabType::EMPTY);
    }
}

void UIViewController::AsyncCheckNewMail() {
    if (*MailRedDot::NeedRedDot) {
        return;
    }
    const DateTime now = Clock::Now();
    std::optional<DateTime>& next = *MailRedDot::NextNewCheckTime;
    if (!next) {
        next = now;
    }
    if (*next >= now) {
        return;
    }
    next = now.AddSeconds(MAIL_CHECK_SECONDS);
    CheckMailIfLoaded();
}

}  // namespace ember
