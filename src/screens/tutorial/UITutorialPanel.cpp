/*
 * Guides the player through a training mission by laying pressable copies of real controls over a
 * dimmed screen. Show checks the mission and starts ShowRoutine, which resets the pages and lets
 * ShowFirstPage pick the first control. CreateObject makes the copy, whose press calls
 * MoveNextTutorial; that puts the old copies away and runs the next page, or hides the panel after
 * the last. The current copy and its original are kept in copiedObject and rememberedControl,
 * which also place the description. Copies, dimming and description can sit in other canvas
 * layers, so Hide has to fetch or destroy them there.
 */
#include "screens/tutorial/UITutorialPanel.h"

#include <algorithm>
#include <array>

#include "core/options/OptionManager.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/animation/Animator.h"
#include "engine/async/Wait.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/ab_test/VantelZovuriManager.h"
#include "player/records/ItemRecords.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "screens/hud/MainEntries.h"
#include "screens/hud/UIGamePanel.h"
#include "screens/hud/UIMainTabView.h"
#include "screens/quick_menu/UIQuickMenuView.h"
#include "screens/review/UIReviewPopup.h"
#include "screens/skill_bar/UIBattleSkillSlot.h"
#include "screens/skill_bar/UIGamePanelSkillListView.h"
#include "screens/tutorial/GuideControls.h"
#include "screens/tutorial/TutorialControls.h"
#include "screens/tutorial/TutorialDragProxy.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/MissionRows.h"
#include "tables/shared/ContentsRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/wording/MissionTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/panels/UICanvas.h"
#include "ui/panels/UIManagedPanel.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

namespace {

using enum TrainingMissionType;

constexpr std::string_view LOOP_EFFECT = "UI_Fx_Universal_Loop";
// The upgrade that both "+4" missions ask for; ShowFirstPage tests it before it shows any page.
constexpr int EQUIPMENT_GOAL_UPGRADE = 4;

/// What the first page highlights, and how many pages the mission has.
struct FirstPage {
    TrainingMissionType type;
    // Counts the first page too: with 2, the first press opens page 2 and the second press hides
    // the panel.
    int pages;
    // The tab whose button the first page highlights. NONE stands with the missions that
    // ShowFirstPage handles before it comes to HighlightTab.
    MainTabType tab;
};

// One row for each mission type; the lookup takes the first match, so a second row for a type
// would have no effect. A new type with tab NONE also needs a branch of its own in ShowFirstPage.
constexpr std::array FIRST_PAGES = {
    FirstPage{USE_STAT_POINT, 2, MainTabType::CHARACTER},
    FirstPage{STAT_AGI_LEVEL, 2, MainTabType::CHARACTER},
    FirstPage{ACQUIRE_MYSTERIC_POWER, 2, MainTabType::CHARACTER},
    FirstPage{USER_PASSIVE, 2, MainTabType::CHARACTER},
    FirstPage{ACQUIRE_ABILITY, 4, MainTabType::CHARACTER},
    FirstPage{UPGRADE_STAT, 3, MainTabType::CHARACTER},
    FirstPage{CLEAR_PROMOTION, 5, MainTabType::CHARACTER},
    FirstPage{MANUFACTURE_ITEM, 4, MainTabType::ITEM},
    FirstPage{LEARN_SKILL, 4, MainTabType::ITEM},
    FirstPage{EQUIP_ITEM, 3, MainTabType::ITEM},
    FirstPage{UPGRADE_ITEM, 3, MainTabType::ITEM},
    FirstPage{EQUIP_RUNE, 3, MainTabType::ITEM},
    FirstPage{ENCHANT_RUNE_ALL_PLUS, 3, MainTabType::ITEM},
    FirstPage{UPGRADE_ITEM_ALL_PLUS_4, 8, MainTabType::ITEM},
    FirstPage{EQUIP_ITEM_PLUS_4, 8, MainTabType::ITEM},
    FirstPage{ENCHANT_RUNE, 5, MainTabType::ITEM},
    FirstPage{ENCHANT_RUNE2, 2, MainTabType::ITEM},
    FirstPage{GACHA_SKILL, 3, MainTabType::SHOP},
    FirstPage{GACHA_DOLL, 3, MainTabType::SHOP},
    FirstPage{GACHA_RUNE, 3, MainTabType::SHOP},
    FirstPage{BUY_ITEM, 4, MainTabType::SHOP},
    FirstPage{EQUIP_SKILL, 6, MainTabType::SKILL},
    FirstPage{EQUIP_SKILL_ALL, 4, MainTabType::SKILL},
    FirstPage{SUMMON_DOLL, 2, MainTabType::DOLL},
    FirstPage{ADD_BOSS_DOLL, 3, MainTabType::DOLL},
    FirstPage{USE_EXCHANGE, 2, MainTabType::MENU},
    FirstPage{START_PRODUCE_SIEGE_ITEM, 2, MainTabType::MENU},
    FirstPage{CLEAR_SIEGE, 6, MainTabType::NONE},
    FirstPage{CLEAR_THEME_BOSS, 8, MainTabType::NONE},
    FirstPage{ARRIVE_STAGE, 1, MainTabType::NONE},
};

TrainingMissionRules& Training() {
    return UserInfoManager::Instance().TrainingMissions();
}

// Null means that the mission has no row here; ShowFirstPage then leaves the panel at one page
// without a highlight.
const FirstPage* FirstPageOf(TrainingMissionType type) {
    const auto found = std::ranges::find(FIRST_PAGES, type, &FirstPage::type);
    return found == FIRST_PAGES.end() ? nullptr : &*found;
}

bool OwnsEquipmentOf(int64_t itemId) {
    for (const auto& [key, piece] : UserInfoManager::Instance().Equipment().GetUserEquipmentMap()) {
        if (piece->ItemId == itemId) {
            return true;
        }
    }
    return false;
}

/// The game panel's controls have names of their own on the whole canvas.
Node* GamePanelControl(const ScreenControl& control) {
    return GuideControls::Find(control.path);
}

/// A control at the screen's right edge would leave the finger half off it: it then points at the middle.
void KeepOnScreen(RectTransform& finger) {
    const UICanvas* canvas = UICanvas::Find();
    if (!canvas) {
        return;
    }
    const Rect screen = RectTransform::Of(canvas->GetNode()).WorldRect();
    if (finger.WorldRect().XMax() > screen.XMax()) {
        finger.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        finger.SetAnchoredPosition({0, 0});
    }
}

/// The frame and the finger lie over the highlight: a press goes through them to the button inside the copy,
/// as on a control whose button is a child of its node.
void PassTouchesThrough(Node& decoration) {
    // Inactive graphics are included, as parts of an effect may be switched on later and would
    // then catch the press.
    for (Graphic* graphic : decoration.GetComponentsInChildren<Graphic>(Inactive::INCLUDE)) {
        graphic->SetHitTarget(false);
    }
}

void AddLoopEffect(Node& highlight) {
    if (Node* effect = ResourceManager::Instance().AddFx(ResourceType::FX_UI, LOOP_EFFECT, &highlight)) {
        RectTransform::Of(*effect).StretchOverParent();
        PassTouchesThrough(*effect);
    }
}

/// A highlight is pressed once, holds still and shows whole: no repeat on hold, no clipping of its own,
/// and its animations at their end.
void StillCopy(Node& copy) {
    if (UIButton* button = copy.GetComponent<UIButton>()) {
        button->OnHolding.Clear();
        button->OnHolding.Bound().clear();
    }
    if (Mask* mask = copy.GetComponent<Mask>()) {
        mask->DestroyComponent();
    }
    for (Animator* animator : copy.GetComponentsInChildren<Animator>(Inactive::INCLUDE)) {
        // The jump comes before the switch-off, so that the animator is still enabled when it is
        // sent to its end.
        animator->JumpToEnd();
        animator->SetEnabled(false);
    }
}

}  // namespace

REGISTER_COMPONENT(UITutorialPanel);

void UITutorialPanel::Bind(Bindings& b) {
    b("RootTutorialObj", RootTutorialObj);
    b("TitleText", TitleText);
    b("DescText", DescText);
    b("DescRt", DescRt);
    b("RootCopiedObj", RootCopiedObj);
    b("FingerObj", FingerObj);
    b("Deem", Deem);
    b("skillDragFingerAni", skillDragFingerAni);
    b("ScrollEventProxy", ScrollEventProxy);
    b("skipTutoBtn", skipTutoBtn);
    b.Handler("OnSkipTutoBtnClick", &UITutorialPanel::OnSkipTutoBtnClick);
}

// Decides whether the current mission gets a tutorial. A running ShowRoutine is stopped first, so
// a repeated call starts over instead of running two side by side. A mission whose reward is
// ready, or whose row has no description or turns the tutorial off, hides the panel.
void UITutorialPanel::Show(bool showGoogleReview) {
    showRoutine.StopAndClear();
    const UserMissionInfo* mission = Training().GetTrainingMission();
    if (!mission) {
        return;
    }
    const int64_t missionId = mission->MissionId;
    if (missionId == GOOGLE_REVIEW_TUTORIAL_ID && showGoogleReview) {
        // The review comes first, and its closing calls Show again with false, so the second pass
        // goes on to the tutorial instead of asking again.
        PushPanel<UIReviewPopup>({}, {.onClose = Callback(this, [this] { Show(false); })});
        return;
    }
    // Kept so that Redraw can tell when the player has moved on to another mission.
    trainingMissionId = missionId;
    const TrainingMissionInfoData* row = Training().GetTrainingMissionRow();
    if (!row) {
        return;
    }
    if (Training().CanReceiveTrainingMissionReward() || row->Desc == TextId{} || !row->ShowTutorial) {
        Hide();
        return;
    }
    SetActive(true);
    SetTrainingState(true);
    StartRoutine(showRoutine, ShowRoutine());
}

// The highlights would point at the wrong thing once the mission has changed or its reward can be
// taken, so the panel goes away instead of redrawing.
void UITutorialPanel::Redraw() {
    const UserMissionInfo* mission = Training().GetTrainingMission();
    if (!mission || mission->MissionId != trainingMissionId || Training().CanReceiveTrainingMissionReward()) {
        Hide();
    }
}

Routine UITutorialPanel::ShowRoutine() {
    const TrainingMissionInfoData* row = Training().GetTrainingMissionRow();
    if (!row) {
        co_return;
    }
    // The description and the dimming stay out of sight until the wait below is over.
    RootTutorialObj->SetActive(false);
    if (tutoDeem) {
        tutoDeem->SetActive(false);
    }
    if (row->MissionType == ARRIVE_STAGE) {
        // The boss button may show while the game sleeps, and its highlight would then stand over the sleep
        // screen.
        while (isAsleep || !GamePanelControl(TutorialControls::StageBossBtnObj)) {
            co_await NextFrame();
        }
    }
    RootTutorialObj->SetActive(true);
    TitleText->SetText(CommonUI::GetTrainingMissionDescString(row->Id));
    DescText->SetText(Localization::Dev(row->Desc));
    // Open panels are popped before the first page, which highlights controls of the main screen.
    UIPanelStackManager::Instance().PopPanelAll();
    // Reset before ShowFirstPage, which sets the real number of pages and may already turn to page
    // 2.
    tutorialPage = 1;
    maxTutorialPage = 1;
    openingBox = false;
    // Shown before ShowFirstPage, because that may call Hide, which takes the button away again.
    // The other order would leave it on screen.
    skipTutoBtn->SetActive(true);
    ShowFirstPage(row->MissionType);
    // Needs the highlight made just above. If ShowFirstPage hid the panel, there is no copy any
    // more and the call returns at once.
    SetDescObjPosition();
    co_await NextFrame();
}

// Sets the number of pages and highlights the first control. Missions that cannot be guided, or
// whose goal is already met, hide the panel before any highlight is made.
void UITutorialPanel::ShowFirstPage(TrainingMissionType type) {
    const FirstPage* first = FirstPageOf(type);
    if (!first) {
        return;
    }
    // For this mission MissionSubValue is the id of the item to equip. A player who owns no piece
    // of it has nothing to be led to.
    if (type == EQUIP_ITEM && !OwnsEquipmentOf(Training().GetTrainingMissionRow()->MissionSubValue)) {
        Hide();
        return;
    }
    // The equipment may have reached +4 before the mission began. The progress is then added here,
    // and the eight pages are spared.
    if ((type == UPGRADE_ITEM_ALL_PLUS_4 || type == EQUIP_ITEM_PLUS_4) &&
        Training().CheckEquipmentUpgradeAllQuest(EQUIPMENT_GOAL_UPGRADE)) {
        Training().AddTrainingMissionValue(type, 0, 1);
        Hide();
        return;
    }
    maxTutorialPage = first->pages;
    if (type == ARRIVE_STAGE) {
        CreateObject(GamePanelControl(TutorialControls::StageBossBtnObj));
        return;
    }
    if (type == CLEAR_SIEGE || type == CLEAR_THEME_BOSS) {
        GuideControls::CloseTab(MainTabType::ITEM);
        // If the adventure button can be found, page 1 has nothing to do and the tutorial goes
        // straight to page 2. Otherwise page 1 highlights the stop button, and pressing it leads
        // on.
        if (GamePanelControl(TutorialControls::AdventureBtnObj)) {
            MoveNextTutorial();
        } else {
            CreateObject(GamePanelControl(TutorialControls::stopAutoBtn));
        }
        return;
    }
    if (type == EQUIP_SKILL || type == EQUIP_SKILL_ALL) {
        // With the in-game view switch unlocked, this turns the bar to the empty view.
        GuideControls::CloseTab(MainTabType::NONE);
    }
    HighlightTab(first->tab);
}

// Highlights the button of a tab. Without such a button there is nothing to press on, so the panel
// hides rather than keep the player waiting.
void UITutorialPanel::HighlightTab(MainTabType tab) {
    GuideControls::CloseTab(tab);
    Node* button = GuideControls::TabButton(tab);
    if (!button) {
        Hide();
        return;
    }
    CreateObject(button);
}

// Called by the press on a highlight, by the end of a drag and by a tap on a skill slot. On the
// last page it hides the panel; otherwise it clears the screen of the old page and runs the next.
void UITutorialPanel::MoveNextTutorial() {
    if (tutorialPage == maxTutorialPage) {
        Hide();
        return;
    }
    const TrainingMissionInfoData* row = Training().GetTrainingMissionRow();
    if (!Training().GetTrainingMission() || !row || row->Desc == TextId{}) {
        Hide();
        return;
    }
    ++tutorialPage;
    // Must come before the loop below: the description may be a child of RootCopiedObj and would
    // be switched off with the old copies.
    BringDescriptionHome();
    if (tutoDeem) {
        tutoDeem->SetActive(false);
    }
    for (Node* child : RootCopiedObj->Children()) {
        child->SetActive(false);
    }
    // Copies placed in a canvas layer are not children of RootCopiedObj, so they are reached
    // through this list.
    for (const Ref<Node>& copy : tutorialObjs) {
        if (copy) {
            copy->SetActive(false);
        }
    }
    RunPage(*row, tutorialPage);
    // A page may have hidden the panel, and then no highlight is left to place the description by.
    if (ActiveSelf()) {
        SetDescObjPosition();
    }
}

bool UITutorialPanel::IsHighlighting() const {
    // PlaceOverLayer turns the dimming on with each highlight, so its state tells whether one is
    // up.
    return tutoDeem && tutoDeem->ActiveSelf();
}

// Makes the panel invisible and lets touches through without deactivating it, so the page reached
// is kept. ShowRoutine also reads the flag and holds back the boss button's highlight until the
// game wakes.
void UITutorialPanel::SetAsleep(bool asleep) {
    isAsleep = asleep;
    CanvasGroup* fade = GetNode().GetOrAddComponent<CanvasGroup>();
    fade->SetAlpha(asleep ? 0 : 1);
    fade->SetBlocksHits(!asleep);
}

void UITutorialPanel::HighlightQuickMenu(QuickMenuType type) {
    UIQuickMenuView* menu = Node::FindComponent<UIQuickMenuView>();
    Node* button = menu ? menu->GetQuickMenuBtn(type) : nullptr;
    const MainEntries::Opener& open = MainEntries::QuickMenu(type);
    if (!button || !open) {
        Hide();
        return;
    }
    // A list fills its slots' presses in code, which a copy lacks: it is given its own.
    Node* copy = CreateObject(button);
    if (UIQuickMenuViewSlot* slot = copy->GetComponentInChildren<UIQuickMenuViewSlot>(Inactive::INCLUDE)) {
        // The opener is captured by value, so the press keeps a copy of its own. CreateObject
        // cannot give null here, as the button was checked above.
        slot->SetUI(type, [open](UIQuickMenuViewSlot&) { open({}); });
    }
}

std::string_view UITutorialPanel::GachaSummonPath(TrainingMissionType type) {
    switch (type) {
        case GACHA_DOLL:
            return TutorialControls::DOLL_SUMMON.path;
        case GACHA_RUNE:
            return TutorialControls::RUNE_SUMMON.path;
        default:
            return TutorialControls::SKILL_SUMMON.path;
    }
}

Button* UITutorialPanel::PressOf(Node& control) {
    // A button on the control itself goes before one among its children; null means that neither
    // exists.
    Button* button = control.GetComponent<Button>();
    return button ? button : control.GetComponentInChildren<Button>();
}

bool UITutorialPanel::CopyPressesItself(Node* copy) {
    const Button* button = copy ? PressOf(*copy) : nullptr;
    return button && !button->clicked.Bound().empty();
}

// Presses the original when its copy has no bound press of its own. The test keeps one tap from
// running the same action twice.
void UITutorialPanel::PressRemembered() {
    if (!rememberedControl || CopyPressesItself(copiedObject.Get())) {
        return;
    }
    if (Button* button = PressOf(*rememberedControl)) {
        button->clicked.Emit();
    }
}

// Makes the highlight: a copy of the control over the dimming, with frame and finger, whose press
// turns the page. Null goes in and comes out, so a control that was not found makes no highlight.
Node* UITutorialPanel::CreateObject(Node* obj) {
    if (!obj) {
        return nullptr;
    }
    GuideControls::Reveal(*obj);
    // Where the control stands before its copy joins its row, which would move it.
    const Placement place = PlacementOf(*obj);
    Node* copy = obj->Clone(obj->Parent());
    copy->SetActive(true);
    StillCopy(*copy);
    PlaceOverLayer(*copy, *obj, place);

    // The press turns the page after the control's own, also where the button lies inside the control.
    Button* press = PressOf(*copy);
    if (!press) {
        // A control without any button still has to turn the page, so its copy is given one.
        press = copy->AddComponent<Button>();
    }
    press->clicked.Subscribe(this, [this] { MoveNextTutorial(); });

    AddLoopEffect(*copy);
    Node* finger = FingerObj.Instantiate(copy);
    PassTouchesThrough(*finger);
    RectTransform& fingerRt = RectTransform::Of(*finger);
    // A layout group on the copied control would otherwise arrange the finger among its children
    // and undo the position set below.
    fingerRt.SetIgnoreLayout(true);
    fingerRt.SetAnchors({1, 0.5f}, {1, 0.5f});
    fingerRt.SetPivot({0.5f, 0.5f});
    fingerRt.SetAnchoredPosition({0, 0});
    KeepOnScreen(fingerRt);

    // The list lets Clear find the copy in whatever layer it lies; the two fields below serve the
    // description and the forwarded press.
    tutorialObjs.emplace_back(copy);
    copiedObject = copy;
    rememberedControl = obj;
    return copy;
}

// Puts an invisible catcher over the skill list instead of a copy, because the drag has to move
// the real list. The end of a drag turns the page, and a tap goes to PressSkillSlotAt. Null is
// returned when the game panel or its list is not there.
Node* UITutorialPanel::CreateObjectbyAllSkillEquip() {
    UIGamePanel* panel = UIGamePanel::Find();
    Node* list = panel
                     ? GuideControls::Within(&panel->GetSkillView(), TutorialControls::BATTLE_SKILL_LIST.path)
                     : nullptr;
    ScrollView* scroll = list ? list->GetComponent<ScrollView>() : nullptr;
    if (!scroll) {
        return nullptr;
    }
    // Measured before the catcher joins the list's parent, where a layout could shift the list.
    const Placement place = PlacementOf(*list);
    Node* proxy = ScrollEventProxy.Instantiate(list->Parent());
    proxy->SetActive(true);
    PlaceOverLayer(*proxy, *list, place);
    proxy->GetComponent<TutorialDragProxy>()->SetUI(*scroll,
                                                    Callback(this, &UITutorialPanel::MoveNextTutorial),
                                                    Callback(this, &UITutorialPanel::PressSkillSlotAt));

    AddLoopEffect(*proxy);
    Node* finger = skillDragFingerAni.Instantiate(proxy);
    finger->SetActive(true);
    RectTransform& fingerRt = RectTransform::Of(*finger);
    fingerRt.SetIgnoreLayout(true);
    fingerRt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    fingerRt.SetPivot({0.5f, 0.5f});
    fingerRt.SetAnchoredPosition({0, 0});

    tutorialObjs.emplace_back(proxy);
    copiedObject = proxy;
    // The real list is remembered as the original, which KeepOffPopup uses to look for a
    // surrounding popup.
    rememberedControl = list;
    return proxy;
}

UITutorialPanel::Placement UITutorialPanel::PlacementOf(Node& control) {
    RectTransform& rt = RectTransform::Of(control);
    return {.world = rt.WorldRect(), .size = rt.Size()};
}

void UITutorialPanel::PressSkillSlotAt(Vector2 position) {
    UIGamePanel* panel = UIGamePanel::Find();
    if (!panel) {
        return;
    }
    for (UIBattleSkillSlot* slot :
         panel->GetSkillView().GetNode().GetComponentsInChildren<UIBattleSkillSlot>()) {
        // The catcher covers the slots, so the one under the finger is found by its rectangle. A
        // tap that hits no slot leaves the page as it is.
        if (RectTransform::Of(slot->GetNode()).WorldRect().Contains(position)) {
            // The slot acts before the page turns, so the next page already finds its result. The
            // return keeps one tap from pressing two slots.
            slot->OnSlotClick();
            MoveNextTutorial();
            return;
        }
    }
}

// Moves the highlight into the canvas layer of its original, with the dimming right beneath it, so
// a control inside a popup is lit above that popup. The dimming is made once and then moved from
// page to page.
void UITutorialPanel::PlaceOverLayer(Node& node, const Node& original, const Placement& place) {
    if (!tutoDeem) {
        tutoDeem = Deem.Instantiate(&GetNode());
    }
    tutoDeem->SetActive(true);

    Node* layer = FindLayerParents(&original);
    // If none of the searched layers holds the original, the panel's own root takes the copy.
    Node* parent = layer ? layer : RootCopiedObj.Get();
    tutoDeem->SetParent(parent, KeepPose::LOCAL);
    RectTransform::Of(*tutoDeem).StretchOverParent();
    tutoDeem->SetAsLastSibling();

    node.SetParent(parent, KeepPose::WORLD);
    // Comes after the dimming was made last, so the highlight is drawn over it and can be pressed.
    node.SetAsLastSibling();
    RectTransform& rt = RectTransform::Of(node);
    rt.SetIgnoreLayout(true);
    rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt.SetPivot({0.5f, 0.5f});
    rt.SetSize(place.size);
    // Anchored at the middle, the node needs its distance from the parent's centre. If the
    // parent's local rectangle runs from 0 to 1000 and the control's centre lies at 800, x becomes
    // 800 - 500 = 300.
    rt.SetAnchoredPosition(rt.ParentRect()->WorldToLocal(place.world.Center()) -
                           rt.ParentRect()->LocalRect().Center());
}

void UITutorialPanel::SetDescObjPosition() {
    if (!copiedObject) {
        return;
    }
    // A popup's layer lies above the overlay's own: the description goes on top of the highlight's layer.
    RootTutorialObj->SetParent(copiedObject->Parent(), KeepPose::LOCAL);
    RootTutorialObj->SetAsLastSibling();
    RectTransform& root = RectTransform::Of(*RootTutorialObj);
    const Vector2 highlight =
        root.WorldToLocal(RectTransform::Of(*copiedObject).WorldRect().Center()) - root.LocalRect().Center();
    // The description goes towards the middle of the screen: beneath a highlight in the upper
    // half, above one in the lower half or exactly at the centre.
    const float y = highlight.y > 0 ? highlight.y - DESC_OFFSET : highlight.y + DESC_OFFSET;
    DescRt->SetAnchoredPosition({0, y});
    KeepOffPopup();
}

// Moves the description off the popup that holds the highlighted control. It runs after the usual
// placing, and that place stays when there is no popup, no overlap or no room.
void UITutorialPanel::KeepOffPopup() {
    const UIManagedPanel* popup =
        rememberedControl ? rememberedControl->GetComponentInParent<UIManagedPanel>() : nullptr;
    if (!popup) {
        return;
    }
    const Rect covered = DrawnBounds(popup->GetNode());
    const Rect box = DescRt->WorldRect();
    const Rect screen = RectTransform::Of(*RootTutorialObj).WorldRect();
    if (!box.Overlaps(covered)) {
        return;
    }
    // Above the popup keeps its title and message in sight; below it when the screen has no room above.
    const float above = covered.YMax() + DESC_POPUP_GAP + box.height / 2;
    const float below = covered.YMin() - DESC_POPUP_GAP - box.height / 2;
    float centre = 0;
    if (above + box.height / 2 <= screen.YMax()) {
        centre = above;
    } else if (below - box.height / 2 >= screen.YMin()) {
        centre = below;
    } else {
        return;
    }
    RectTransform& root = RectTransform::Of(*RootTutorialObj);
    const Vector2 local = root.WorldToLocal({box.Center().x, centre}) - root.LocalRect().Center();
    DescRt->SetAnchoredPosition({0, local.y});
}

// Joins the popup's own rectangle with those of its active direct children; deeper nodes are not
// measured.
Rect UITutorialPanel::DrawnBounds(Node& popup) {
    Rect bounds = RectTransform::Of(popup).WorldRect();
    for (Node* part : popup.ChildrenView()) {
        if (!part->ActiveSelf()) {
            continue;
        }
        // The crest and the title plate stand out over the frame's top edge.
        const Rect rect = RectTransform::Of(*part).WorldRect();
        bounds =
            Rect::FromMinMax({std::min(bounds.XMin(), rect.XMin()), std::min(bounds.YMin(), rect.YMin())},
                             {std::max(bounds.XMax(), rect.XMax()), std::max(bounds.YMax(), rect.YMax())});
    }
    return bounds;
}

void UITutorialPanel::BringDescriptionHome() {
    // Nothing moves when the description is already at home, so its place among the siblings stays
    // as it was.
    if (RootTutorialObj->Parent() != &GetNode()) {
        RootTutorialObj->SetParent(&GetNode(), KeepPose::LOCAL);
        RootTutorialObj->SetAsLastSibling();
    }
}

// Ends the tutorial from any page, and may be called when nothing is shown. Besides hiding the
// panel it clears the running state that Show had set.
void UITutorialPanel::Hide() {
    Clear();
    if (tutoDeem) {
        // The dimming is kept for the next highlight, so it is fetched back from the layer it was
        // lent to.
        tutoDeem->SetParent(&GetNode(), KeepPose::LOCAL);
        tutoDeem->SetActive(false);
    }
    SetActive(false);
    SetTrainingState(false);
    skipTutoBtn->SetActive(false);
}

void UITutorialPanel::Clear() {
    // Has to come first: a description still lying under RootCopiedObj would be destroyed by the
    // loop below.
    BringDescriptionHome();
    for (Node* child : RootCopiedObj->Children()) {
        if (child != tutoDeem.Get()) {
            child->Destroy();
        }
    }
    for (const Ref<Node>& copy : tutorialObjs) {
        if (copy) {
            copy->Destroy();
        }
    }
    tutorialObjs.clear();
    copiedObject = {};
}

void UITutorialPanel::SetTrainingState(bool pState) {
    // Training() goes through the manager's instance, so its existence is tested first; Hide may
    // run without one.
    if (UserInfoManager::Find()) {
        Training().SetRunTrainingState(pState);
    }
}

void UITutorialPanel::ScrollToCenter(ScrollView& scrollRect, RectTransform& targetItem) {
    scrollRect.CenterOn(targetItem);
}

Node* UITutorialPanel::FindLayerParents(const Node* pObj) {
    if (!pObj || !UICanvas::Find()) {
        return nullptr;
    }
    const UICanvas& canvas = UICanvas::Instance();
    // Layers are tried from 0 up to PVP_VIEW, and the first that contains the object wins. Layers
    // that are not there are skipped.
    for (int layer = 0; layer <= static_cast<int>(CanvasLayerType::PVP_VIEW); ++layer) {
        Node* node = canvas.GetLayerData(static_cast<CanvasLayerType>(layer));
        if (node && pObj->IsChildOf(node)) {
            return node;
        }
    }
    return nullptr;
}

// Reports the skipped mission by its place in the tutorial order, counted from 0: with an order of
// 3, 5, 9, mission number 5 is reported as 1. A mission outside the order reports nothing.
void UITutorialPanel::RunSkipTuto() const {
    const TrainingMissionInfoData* row = Training().GetTrainingMissionRow();
    if (!row || !VantelZovuriManager::Find()) {
        return;
    }
    const std::vector<int>& order = SharedData().tutorialOrder->tutorialOrders;
    const auto found = std::ranges::find(order, row->MissionNo);
    if (found != order.end()) {
        VantelZovuriManager::Instance().TreatmentExposureEventbyTutorial(
            static_cast<int>(found - order.begin()));
    }
}

void UITutorialPanel::OnSkipTutoBtnClick() {
    RunSkipTuto();
    Hide();
}

}  // namespace ember
