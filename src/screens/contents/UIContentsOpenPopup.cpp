/*
 * Presents newly opened contents one at a time from the queue `contentsOpenList`, whose front
 * entry is the one on show. `SetUI` filters and queues entries, `StartAni` sets up the front one,
 * and `RunFadeAnimation` sends its icon to a node looked up by content type. `ClosePopup` then
 * removes the front entry and either starts the next or closes the panel and runs the stored
 * callback. `runCloseAni` and `isCloseFlag` record that a flight has begun, and `StartAni` must
 * run between two entries to make the icon, texts and tweens fit for use again. The functions at
 * the end let other code open and query the popup.
 */
#include "screens/contents/UIContentsOpenPopup.h"

#include "battle/GameManager.h"
#include "battle/GameState.h"
#include "battle/ports/BattleHud.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/contents_open/ContentsOpen.h"
#include "player/ports/ContentsOpenScreens.h"
#include "player/rules/contents/ContentRules.h"
#include "screens/adventure/UIAdventurePanel.h"
#include "screens/aides/UIAidePanel.h"
#include "screens/demon_town/UIDemonTownPanel.h"
#include "tables/shared/ContentsRows.h"
#include "tables/types/ContentsLockType.h"
#include "ui/effects/SpriteAnimator.h"
#include "ui/panels/UICanvas.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/ports/BackKey.h"
#include "ui/tweens/UITweens.h"

namespace ember {
namespace {

using enum ContentsOpenType;

constexpr TextId CONTENT_TITLE_TEXT{21860};
constexpr TextId CONTENT_UNLOCK_TEXT{21861};
constexpr TextId EVENT_TITLE_TEXT{21862};
constexpr TextId EVENT_UNLOCK_TEXT{21863};
constexpr float HALF_CLEAR = 0.5F;
/// After the icon has landed, before the next entry.
constexpr double LANDING_SECONDS = 0.45;
// Upper end of the range that `IsKnownKind` accepts; a content type with a higher value gets
// neither a text nor the `tabMenu` target until this is raised.
constexpr int LAST_CONTENT_TYPE = 52;

// Event kinds differ in three ways: their own title and unlock texts, the name taken from the
// queued entry instead of the table row, and a banner that may replace the icon's sprite.
bool IsEventKind(ContentsOpenType type) {
    switch (type) {
        case SUMMON_SKILL:
        case SUMMON_DOLL:
        case SUMMON_RUNE:
        case SPECIAL_SUMMON:
        case SPECIAL_DUNGEON:
        case RANKING_EGODUNGEON:
        case RANKING_SOULTOWER:
        case RANKING_NEW_STAGE:
            return true;
        default:
            return false;
    }
}

// Works on the number behind the type: 1 and 52 pass, 0 and 53 do not.
bool IsKnownKind(ContentsOpenType type) {
    const int value = static_cast<int>(type);
    return value >= 1 && value <= LAST_CONTENT_TYPE;
}

/// Where an icon flies: a node of the HUD, or of a screen that may not be loaded yet.
enum class TargetScreen {
    Hud,
    Aides,
    Adventure,
    DemonTown
};

struct Target {
    TargetScreen screen = TargetScreen::Hud;
    const char* name = nullptr;
};

/// The aide screen's tab buttons, by their place in its tab row.
constexpr int AIDE_ARTIFACT_TAB = 1;
// Counted from 0, since `FindTarget` uses these as child indices; reordering the tabs in the
// screen's layout means changing them here too.
constexpr int AIDE_POTION_TAB = 2;

/// The node that the icon flies to, by its name; none for a type outside the contents.
Target TargetOf(ContentsOpenType type) {
    using enum TargetScreen;
    // The names must match the nodes in the screens' layouts letter for letter, because
    // `FindDescendant` searches by them. A renamed node gives no target, and the flight then ends
    // before it starts.
    switch (type) {
        case MYSTERIC_POWER:
        case DARK_POEWR:
        case TRAIT:
        case AIDE:
        case SOLDIER:
            return {Hud, "tabCharacter"};
        case SPECIAL_EQUIPMENT:
            return {Hud, "tabItem"};
        case SKILL_STONE:
            return {Hud, "tabSkill"};
        case PHANTOM:
        case MONSTER_RELATIONSHIP:
            return {Hud, "tabDoll"};
        case AIDE_ARTIFACT:
        case AIDE_POTION:
            return {Aides, "TabObj"};
        case SUMMON_SKILL:
        case SUMMON_DOLL:
        case SUMMON_RUNE:
        case RANKING_EGODUNGEON:
        case RANKING_SOULTOWER:
        case RANKING_NEW_STAGE:
            return {Hud, "_rankingEventIconObj"};
        case SPECIAL_SUMMON:
        case SPECIAL_DUNGEON:
            return {Hud, "_summonEventIconObj"};
        case HOT_TIME:
            return {Hud, "hotTimeIcon"};
        case LUCKY_PIG:
            return {Hud, "luckyPigIcon"};
        case SERVER_ARENA:
            return {Hud, "arenaIcon"};
        case FISHING_EVENT:
            return {Hud, "fishingEventIcon"};
        case NEW_USER_GUIDE_EVENT:
            return {Hud, "newUserGuideEventIcon"};
        case SOUL_EGO:
        case FINAL_TOWER:
            return {Adventure, "SoulTowerDungeonBtn"};
        case BOSS_RAID:
            return {Adventure, "RaidBtn"};
        case ORDEAL_DUNGEON:
            return {Adventure, "OrdealDungeonBtn"};
        case DEMONTOWN_MINE:
            return {DemonTown, "mine"};
        case DEMONTOWN_LUMBERMILL:
            return {DemonTown, "lumberMill"};
        case DEMONTOWN_LABYRINTH:
            return {DemonTown, "labyrinth"};
        case DEMONTOWN_MAGICLABORATORY:
            return {DemonTown, "magicLaboratory"};
        case DEMONTOWN_LABORATORY:
            return {DemonTown, "laboratory"};
        default:
            // A known type without a case of its own flies to the menu tab. Outside 1 to 52 the
            // name stays null, which `FindTarget` turns into no target.
            return {Hud, IsKnownKind(type) ? "tabMenu" : nullptr};
    }
}

/// The root that holds the target: a screen that is not loaded yet is built for it.
Node* RootOf(TargetScreen screen) {
    UIManagedPanel* panel = nullptr;
    switch (screen) {
        case TargetScreen::Hud:
            return &UICanvas::Instance().GetNode();
        case TargetScreen::Aides:
            panel = UIManagedPanel::Get<UIAidePanel>().Get();
            break;
        case TargetScreen::Adventure:
            panel = UIManagedPanel::Get<UIAdventurePanel>().Get();
            break;
        case TargetScreen::DemonTown:
            panel = UIManagedPanel::Get<UIDemonTownPanel>().Get();
            break;
    }
    // Null when the screen could not be had, so callers must check before searching in it.
    return panel ? &panel->GetNode() : nullptr;
}

// Finds the node in three steps: name and screen from the type, root from the screen, then a
// search below that root. A failure at any step gives null, which `FadeAnimationRoutine` answers
// by closing the panel.
Node* FindTarget(ContentsOpenType type) {
    const Target target = TargetOf(type);
    // The canvas is checked before `RootOf`, which takes its instance without asking.
    if (!target.name || !UICanvas::IsState()) {
        return nullptr;
    }
    Node* root = RootOf(target.screen);
    Node* found = root ? root->FindDescendant(target.name) : nullptr;
    if (!found || target.screen != TargetScreen::Aides) {
        return found;
    }
    // Both aide types share the name `TabObj`, the row of tabs, so the button itself is picked by
    // index. If the row had only two children, index 1 would still find the artifact tab, while
    // index 2 would give null for the potion tab.
    const int tab = type == AIDE_ARTIFACT ? AIDE_ARTIFACT_TAB : AIDE_POTION_TAB;
    return tab < found->ChildCount() ? found->Child(tab) : nullptr;
}

// The popup is itself a lockable content. The question is put without a notice, so a player who
// has not reached it sees nothing about it.
bool IsPopupUnlocked() {
    return UserInfoManager::Instance().Contents().CheckContentsActivate(ContentsLockType::CONTENTS_OPENPOPUP,
                                                                        false);
}

}  // namespace

REGISTER_COMPONENT(UIContentsOpenPopup);

void UIContentsOpenPopup::IconData::Bind(Bindings& b) {
    b("Type", Type);
    b("Obj", Obj);
}

void UIContentsOpenPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_centerIconRect", _centerIconRect);
    b("_titleText", _titleText);
    b("_unLockText", _unLockText);
    b("_infoText", _infoText);
    b("_lockIcon", _lockIcon);
    b("_tweenPos", _tweenPos);
    b("_tweenAlpha", _tweenAlpha);
    b("_tweenScale", _tweenScale);
    b("_titleTweenAlpha", _titleTweenAlpha);
    b("_dimTweenAlpha", _dimTweenAlpha);
    b.Optional("_tweenList", _tweenList);
    b.Optional("_spriteAnimatorList", _spriteAnimatorList);
    b.Optional("_endEffect", _endEffect);
    b("_iconScale", _iconScale);
    b("_colorAniDelayTime", _colorAniDelayTime);
    // A list of settings is written as lower-case elements.
    b("iconDataList", IconDataList);
    b.Handler("RunFadeAnimation", &UIContentsOpenPopup::RunFadeAnimation);
}

void UIContentsOpenPopup::HidePopupBackdrop() const {
    if (UICanvas::IsState()) {
        UICanvas::Instance().HideBackdrop();
    }
}

void UIContentsOpenPopup::SetUI(const std::vector<ContensOpenData>& list, std::function<void()> callback) {
    HidePopupBackdrop();
    // Remembered to tell whether this call added anything. With one entry waiting and a list of
    // three of which two are in service, the size goes from 1 to 3 and the callback is kept. If
    // none is in service it stays at 1, and the callback is not stored.
    const size_t queuedBefore = contentsOpenList.size();
    if (IsPopupUnlocked()) {
        for (const ContensOpenData& entry : list) {
            const vantel::ContentsOpenInfo* row =
                ContentsOpen::GetContentsInfo(static_cast<int>(entry.ContentsOpenType));
            // Entries without a table row are left out here, as are those whose row is not in
            // service.
            if (row && row->isService) {
                contentsOpenList.push_back(entry);
            }
        }
    }
    if (contentsOpenList.size() > queuedBefore) {
        QueueCallback(std::move(callback));
    }
    // An empty list asks for nothing, even when an entry waits from an earlier opening.
    if (IsPopupUnlocked() && !list.empty() && !contentsOpenList.empty()) {
        isCloseFlag = false;
        StartAni();
        return;
    }
    OnBackBtnClick();
}

// An opening still showing keeps its own: it may open the screen of a content that it announced.
void UIContentsOpenPopup::QueueCallback(std::function<void()> callback) {
    if (!_callback || !callback) {
        _callback = _callback ? std::move(_callback) : std::move(callback);
        return;
    }
    // Both functions are moved into the new one, so the chain grows by nesting: after A, B and C
    // have been queued, the slot holds (A then B) then C, and one call runs them in that order.
    _callback = [earlier = std::move(_callback), later = std::move(callback)] {
        earlier();
        later();
    };
}

// Resumes the queue as it stands, adding no entry and leaving the stored callback alone;
// `AsyncComeBack` uses it after an interruption.
void UIContentsOpenPopup::SetUI() {
    HidePopupBackdrop();
    if (!contentsOpenList.empty() && IsPopupUnlocked()) {
        isCloseFlag = false;
        StartAni();
        return;
    }
    OnBackBtnClick();
}

// Finishes one entry, not the whole popup: with three queued, two calls each start the next entry
// and the third closes the panel. An empty queue is allowed and goes straight to closing.
void UIContentsOpenPopup::ClosePopup() {
    if (!contentsOpenList.empty()) {
        contentsOpenList.erase(contentsOpenList.begin());
    }
    if (!contentsOpenList.empty()) {
        isCloseFlag = false;
        StartAni();
        return;
    }
    OnBackBtnClick();
    if (_callback) {
        // Taken out of the member before the call, so a callback that opens this popup again finds
        // an empty slot and can store a new one without it being mixed with the one now running.
        const std::function<void()> callback = std::move(_callback);
        _callback = nullptr;
        callback();
    }
}

void UIContentsOpenPopup::StepAside() {
    // Its backdrop takes every tap, so nothing opens above it.
    if (UIPanelStackManager::Instance().GetLastPanel() != this) {
        return;
    }
    OnBackBtnClick();
    (void)AsyncComeBack();
}

// The queue and the panel stack are looked at only after the wait, because both can change while
// it lasts.
Task<> UIContentsOpenPopup::AsyncComeBack() {
    co_await ContentsOpen::WaitForFreeScreen(false);
    // A later opening may have brought it back already.
    if (contentsOpenList.empty() || UIPanelStackManager::Instance().Contains(*this)) {
        co_return;
    }
    PushPanel(*this);
    SetUI();
}

void UIContentsOpenPopup::OnMaximize() {
    // `isCloseFlag` is raised when the flight begins and lowered for each new entry. Before the
    // flight this call therefore skips to the end of the opening animation; during it, the call
    // moves on to the next entry.
    if (isCloseFlag) {
        ClosePopup();
    } else {
        EndAni();
    }
}

ContensOpenData UIContentsOpenPopup::NowContentsOpenData() const {
    return contentsOpenList.empty() ? ContensOpenData{} : contentsOpenList.front();
}

// The first setting with the entry's type wins. A type with no setting gives an empty reference,
// and `UpdateIcon` then leaves the popup without an icon copy.
TemplateRef UIContentsOpenPopup::GetIconObj(const ContensOpenData& entry) const {
    for (const IconData& icon : IconDataList) {
        if (icon.Type == entry.ContentsOpenType) {
            return icon.Obj;
        }
    }
    return {};
}

void UIContentsOpenPopup::StartAni() {
    // A flight that the back key cut short must not close the next entry when it ends.
    fadeAnimationRoutine.StopAndClear();
    // `RunFadeAnimation` refuses to start while this is set, so without the reset only the first
    // entry of a queue could fly.
    runCloseAni = false;
    // The last entry's flight faded them out.
    _titleTweenAlpha->Ready();
    _dimTweenAlpha->Ready();
    _lockIcon->SetActive(true);
    _unLockText->GetNode().SetActive(true);
    _infoText->GetNode().SetActive(true);
    for (const Ref<SpriteAnimator>& animator : _spriteAnimatorList) {
        // `EndAni` switches these nodes off, so they are turned on again before the animation
        // restarts.
        animator->GetNode().SetActive(true);
        animator->StopAnimation();
        animator->ReStartAnimation();
    }
    for (const Ref<TweenBase>& tween : _tweenList) {
        tween->GetNode().SetActive(true);
        tween->StartTween();
    }
    // The icon comes before the colour animation, which records and dims the graphics of the copy
    // made here. In the other order it would work on the previous entry's copy.
    UpdateIcon();
    RunColorAnimation();
    UpdateText();
}

// Skips the opening animation. Lock and sprite animations disappear and the listed tweens are
// moved on to 1. `UpdateIcon` replaces the half-clear icon with a new copy in the template's own
// colours, so nothing has to wait for `ColorAnimationRoutine`.
void UIContentsOpenPopup::EndAni() {
    HidePopupBackdrop();
    _lockIcon->SetActive(false);
    _unLockText->GetNode().SetActive(true);
    _infoText->GetNode().SetActive(true);
    for (const Ref<SpriteAnimator>& animator : _spriteAnimatorList) {
        animator->GetNode().SetActive(false);
    }
    for (const Ref<TweenBase>& tween : _tweenList) {
        tween->OnUpdateTween(1);
    }
    UpdateIcon();
    UpdateText();
}

void UIContentsOpenPopup::UpdateIcon() {
    // The old copy goes first, also when the new entry has no template; otherwise the previous
    // content's icon would stay on show under the new text.
    if (copyObj) {
        copyObj->Destroy();
        copyObj = {};
    }
    const ContensOpenData entry = NowContentsOpenData();
    const TemplateRef icon = GetIconObj(entry);
    if (!icon) {
        return;
    }
    copyObj = icon.Instantiate(&_centerIconRect->GetNode());
    copyObj->SetActive(true);
    // A banner is used only if the entry brings one and the copy has an `Image` on its root; in
    // other cases the template's picture stays.
    if (IsEventKind(entry.ContentsOpenType) && entry.ContentsBanner) {
        if (Image* image = copyObj->GetComponent<Image>()) {
            image->SetSprite(entry.ContentsBanner);
        }
    }
    // Multiplies the template's own scale. With a template at 1 and `_iconScale` at 2 the icon
    // shows at 2, and the flight divides by the same factor to land at 1.
    copyObj->SetLocalScale(copyObj->LocalScale() * _iconScale);
}

void UIContentsOpenPopup::UpdateText() {
    const ContensOpenData entry = NowContentsOpenData();
    const vantel::ContentsOpenInfo* row =
        ContentsOpen::GetContentsInfo(static_cast<int>(entry.ContentsOpenType));
    // Without a row, or with a type outside the known range, the three texts are left as they
    // were.
    if (!row || !IsKnownKind(entry.ContentsOpenType)) {
        return;
    }
    const std::string name = Localization::Dev(row->nameLmk);
    const bool isEvent = IsEventKind(entry.ContentsOpenType);
    const std::string title = Localization::Dev(isEvent ? EVENT_TITLE_TEXT : CONTENT_TITLE_TEXT);
    const std::string unlock = isEvent ? Localization::Dev(EVENT_UNLOCK_TEXT, entry.ContentsName)
                                       : Localization::Dev(CONTENT_UNLOCK_TEXT, name);
    _titleText->SetText(title);
    _unLockText->SetText(unlock);
    _infoText->SetText(Localization::Dev(row->infoLmk));
}

// Starts the flight at most once per entry: further calls do nothing until `StartAni` clears the
// flag, so repeated input cannot restart a flight under way.
void UIContentsOpenPopup::RunFadeAnimation() {
    if (runCloseAni) {
        return;
    }
    runCloseAni = true;
    RestartRoutine(fadeAnimationRoutine, FadeAnimationRoutine());
}

void UIContentsOpenPopup::RunColorAnimation() {
    RestartRoutine(colorAnimationRoutine, ColorAnimationRoutine());
}

std::vector<Ref<Graphic>> UIContentsOpenPopup::IconGraphics() const {
    std::vector<Ref<Graphic>> graphics;
    if (!copyObj) {
        return graphics;
    }
    for (Graphic* graphic : copyObj->GetComponentsInChildren<Graphic>()) {
        // The root's graphic is left out of this loop and added once below, so it cannot appear
        // twice whether or not the search includes the root.
        if (&graphic->GetNode() != copyObj.Get()) {
            graphics.emplace_back(graphic);
        }
    }
    if (Graphic* own = copyObj->GetComponent<Graphic>()) {
        graphics.emplace_back(own);
    }
    return graphics;
}

Routine UIContentsOpenPopup::ColorAnimationRoutine() {
    if (!copyObj) {
        co_return;
    }
    // Each colour is kept with its graphic, since the icon's parts may have different alphas: one
    // at 1 and one at 0.8 both drop to 0.5, and each returns to its own value.
    std::vector<std::pair<Ref<Graphic>, Color>> recorded;
    for (const Ref<Graphic>& graphic : IconGraphics()) {
        const Color color = graphic->GetColor();
        recorded.emplace_back(graphic, color);
        graphic->SetColor({color.r, color.g, color.b, HALF_CLEAR});
    }
    co_await WaitSecondsRealtime(_colorAniDelayTime);
    for (const auto& [graphic, color] : recorded) {
        // The copy may have been destroyed during the wait, for instance by `EndAni`, so each
        // reference is tested before use.
        if (graphic) {
            graphic->SetColor(color);
        }
    }
}

Vector2 UIContentsOpenPopup::GetAnchoredPositionToTarget(Node* target) {
    if (!target || !target->GetComponent<RectTransform>()) {
        return {};
    }
    const Vector2 centre = RectTransform::Of(*target).WorldRect().Center();
    RectTransform& rect = *_centerIconRect;
    const Vector2 local = rect.WorldToLocal(centre);
    // Shifts the local point by a share of the rectangle's size. With anchors at 0 and 1, pivot 0
    // and width 100, the middle is 0.5 and a local x of 80 becomes 80 - 50 = 30. With the pivot at
    // 0.5 the shift is 0 and x stays 80.
    const Vector2 anchorMiddle = (rect.AnchorMin() + rect.AnchorMax()) * 0.5F - rect.Pivot();
    const Vector2 size = rect.Size();
    return {local.x - anchorMiddle.x * size.x, local.y - anchorMiddle.y * size.y};
}

Routine UIContentsOpenPopup::FadeAnimationRoutine() {
    const ContensOpenData entry = NowContentsOpenData();
    isCloseFlag = true;
    _unLockText->GetNode().SetActive(false);
    _infoText->GetNode().SetActive(false);

    Node* target = FindTarget(entry.ContentsOpenType);
    if (!target) {
        // The entry stays at the front of the queue for the next opening.
        OnBackBtnClick();
        co_return;
    }
    const Vector2 targetPosition = GetAnchoredPositionToTarget(target);
    // An entry without an icon has nothing to fly. Unlike one without a target, it is taken off
    // the queue and the next follows at once.
    if (!copyObj) {
        fadeAnimationRoutine.Clear();
        ClosePopup();
        co_return;
    }

    // The tweens are pointed at the current copy for each flight, because `UpdateIcon` destroys
    // the one they moved before.
    _tweenPos->TargetRt = Ref(copyObj->GetComponent<RectTransform>());
    _tweenPos->EndPos = targetPosition;
    _tweenPos->StartTween();
    _tweenScale->TargetRt = Ref(copyObj->GetComponent<RectTransform>());
    _tweenScale->StartScale = copyObj->LocalScale();
    _tweenScale->EndScale = copyObj->LocalScale() / _iconScale;
    _tweenScale->StartTween();
    _tweenAlpha->TargetList = IconGraphics();
    _tweenAlpha->StartTween();
    _titleTweenAlpha->StartTween();
    _dimTweenAlpha->StartTween();

    // Only the position tween's length is waited for. At 0.6 seconds the end effect starts after
    // 0.6 and the entry closes after 0.6 + 0.45 = 1.05, in real time.
    co_await WaitSecondsRealtime(_tweenPos->TweenTime);
    if (_endEffect && copyObj) {
        _endEffect->GetNode().SetPosition(copyObj->Position());
        _endEffect->ReStartAnimation();
    }
    co_await WaitSecondsRealtime(LANDING_SECONDS);
    // Clears the slot first, so that the next entry's start does not stop the routine that runs it.
    fadeAnimationRoutine.Clear();
    ClosePopup();
}

// Returns true when the top panel was this popup and has been handled, false to leave the panel to
// the caller. It goes through `ClosePopup`, so only the current entry is dismissed and the rest
// still get their turn.
bool CloseContentsOpenPopup(UIManagedPanel& top) {
    auto* popup = dynamic_cast<UIContentsOpenPopup*>(&top);
    if (!popup) {
        return false;
    }
    popup->ClosePopup();
    return true;
}

bool ContentsOpenScreens::IsRounding() {
    // There may be no game manager, so `Find` is tested for null here and below; without one the
    // answer is false.
    const GameManager* game = GameManager::Find();
    return game && game->CurState() == GameState::ROUNDING;
}

bool ContentsOpenScreens::IsAdventureRounding() {
    const GameManager* game = GameManager::Find();
    return IsRounding() && game && game->ContentsType == ThemeContentsType::ADVENTURE;
}

bool ContentsOpenScreens::IsResultShown() {
    return BattleHud::IsResultPopupShown();
}

void ContentsOpenScreens::ShowContentsOpenPopup(const std::vector<ContensOpenData>& list,
                                                std::function<void()> onClose) {
    // If no panel comes back, nothing is queued and `onClose` is not run.
    if (Ref<UIContentsOpenPopup> popup = PushPanel<UIContentsOpenPopup>()) {
        popup->SetUI(list, std::move(onClose));
    }
}

}  // namespace ember
