/*
 * Shows the awakening of one class with its model, two tabs and the arrows to the neighbouring
 * classes. ShowCharacterAwakePanel pushes the panel and then calls SetUI, which the arrows also
 * use to change class. SetUI stores the class, settles which tab may stay open and ends in Redraw.
 * CurPromotionType and CurTabType are the shared state from which the pages, arrows and model are
 * drawn.
 */
#include "screens/awakening/UICharacterAwakePanel.h"

#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "player/UserInfoManager.h"
#include "player/rules/awakening/AwakeningRules.h"
#include "screens/awakening/CharacterAwakeScreens.h"
#include "screens/awakening/UICharacterAwakePanelAbilityPage.h"
#include "screens/awakening/UICharacterAwakePanelInfoPage.h"
#include "screens/top_bar/UITopBar.h"
#include "tables/GameVariables.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UITabButton.h"
#include "ui/effects/UIModeling.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

namespace {

constexpr TextId LAST_CLASS_TEXT{10335};
constexpr TextId NEXT_CLASS_CLOSED_TEXT{10692};
constexpr TextId FIRST_CLASS_TEXT{9948};
constexpr PromotionType FIRST_CLASS = PromotionType::RED1;
constexpr PromotionType LAST_CLASS = PromotionType::POISON_WORM;
constexpr const char* BACKGROUND_FX = "fx_character_awake_bg";
/// The model stands a little low, so that its glow frames it.
constexpr Vector3 MODEL_OFFSET{0, -0.28f, 0};
constexpr float MODEL_ORTH_SIZE = 1;

AwakeningRules& Awakening() {
    return UserInfoManager::Instance().Awakening();
}

// Plain arithmetic on the enum, with no check of its own. It relies on neighbouring classes having
// consecutive values, and callers go through CanMoveCharacter or test the last class first.
PromotionType Step(PromotionType type, int by) {
    return static_cast<PromotionType>(static_cast<int>(type) + by);
}

bool AbilitiesAreOpen(PromotionType type) {
    return Awakening().GetCharacterAwake(type) >= GameVariables::CharacterAwakeAbilityActivateLevel;
}

}  // namespace

REGISTER_COMPONENT(UICharacterAwakePanel);

void UICharacterAwakePanel::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("InfoPage", InfoPage);
    b("AbilityPage", AbilityPage);
    b("CharacterRawImage", CharacterRawImage);
    b("TabBtnList", TabBtnList);
    b("LeftBtn", LeftBtn);
    b("RightBtn", RightBtn);
    b.Handler("OnTabBtnClick", &UICharacterAwakePanel::OnTabBtnClick);
    b.Handler("OnLeftBtnClick", &UICharacterAwakePanel::OnLeftBtnClick);
    b.Handler("OnRightBtnClick", &UICharacterAwakePanel::OnRightBtnClick);
}

// Opening needs the same top bar as coming back to the front. The contents are not drawn here but
// by SetUI.
void UICharacterAwakePanel::OnOpen() {
    OnMaximize();
}

void UICharacterAwakePanel::OnMaximize() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Show(TopBarType::CHARACTER_AWAKE_PANEL);
    }
}

void UICharacterAwakePanel::OnMinimize() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Hide();
    }
}

void UICharacterAwakePanel::OnClose() {
    OnMinimize();
    if (UIModeling* modeling = UIModeling::FindStage()) {
        modeling->Hide();
    }
}

void UICharacterAwakePanel::SetUI(PromotionType type) {
    CurPromotionType = type;
    ShowModel();
    // The new class may not have reached the ability level yet. Its ability tab button is then
    // hidden, so staying on that tab would show a page with no visible tab.
    if (CurTabType == TabType::ABILITY && !AbilitiesAreOpen(type)) {
        CurTabType = TabType::INFO;
    }
    UITabButton::Choose(TabBtnList, static_cast<int>(CurTabType));
    Redraw();
}

void UICharacterAwakePanel::Redraw() {
    ShowTab();
    UpdateBtnUI();
}

void UICharacterAwakePanel::ShowModel() {
    if (UIModeling* modeling = UIModeling::FindStage()) {
        modeling
            ->Show(CharacterRawImage, ResourceType::PREFAB_CHARACTER,
                   Format("player_{0}", static_cast<int>(CurPromotionType)), MODEL_OFFSET, false, true)
            .AddCharacter(ResourceType::FX_GLOBAL, BACKGROUND_FX, MODEL_OFFSET, false, true)
            .SetOrthSize(MODEL_ORTH_SIZE);
    }
}

void UICharacterAwakePanel::ShowTab() {
    const bool isAbility = CurTabType == TabType::ABILITY;
    InfoPage->GetNode().SetActive(!isAbility);
    AbilityPage->GetNode().SetActive(isAbility);
    if (isAbility) {
        AbilityPage->SetUI(CurPromotionType);
    } else {
        // The page calls UpdateBtnUI after a successful awakening, since the new level may open
        // the ability tab or the next class. The whole panel need not be redrawn for that.
        InfoPage->SetUI(CurPromotionType, Callback(this, &UICharacterAwakePanel::UpdateBtnUI));
    }
}

void UICharacterAwakePanel::OnTabBtnClick(int index) {
    // The index is cast as it comes, so the tab buttons must follow the values of TabType: 0 for
    // the info page, 1 for the abilities.
    CurTabType = static_cast<TabType>(index);
    UITabButton::Choose(TabBtnList, index);
    ShowTab();
}

void UICharacterAwakePanel::UpdateBtnUI() {
    const size_t ability = static_cast<size_t>(TabType::ABILITY);
    if (ability < TabBtnList.size()) {
        TabBtnList[ability]->GetNode().SetActive(AbilitiesAreOpen(CurPromotionType));
    }
    // Asks without notices, because this runs on every redraw; only a click on an arrow explains a
    // refusal.
    LeftBtn->DoClick(CanMoveCharacter(false, false));
    RightBtn->DoClick(CanMoveCharacter(true, false));
}

bool UICharacterAwakePanel::CanMoveCharacter(bool isRight, bool showNotice) const {
    // Gives false in every case, so a refusal and its optional notice fit in one return.
    const auto refuse = [showNotice](TextId notice) {
        if (showNotice) {
            UINoticeManager::ShowDefaultNotice(notice);
        }
        return false;
    };
    // Going left needs no rule check: only the first class stops it. Going right also asks whether
    // the awakening of the next class is open.
    if (!isRight) {
        return CurPromotionType == FIRST_CLASS ? refuse(FIRST_CLASS_TEXT) : true;
    }
    // Must come before the step below, which would otherwise ask the rules about a value past the
    // last class.
    if (CurPromotionType >= LAST_CLASS) {
        return refuse(LAST_CLASS_TEXT);
    }
    CheckActivatedAwakeCharacterErrorType error{};
    return Awakening().CheckActivatedAwakeCharacter(Step(CurPromotionType, 1), error)
               ? true
               : refuse(NEXT_CLASS_CLOSED_TEXT);
}

void UICharacterAwakePanel::OnLeftBtnClick() {
    if (CanMoveCharacter(false, true)) {
        // Goes through the whole SetUI, because the model and possibly the tab change with the
        // class.
        SetUI(Step(CurPromotionType, -1));
    }
}

void UICharacterAwakePanel::OnRightBtnClick() {
    if (CanMoveCharacter(true, true)) {
        SetUI(Step(CurPromotionType, 1));
    }
}

namespace CharacterAwakeScreens {

bool HasCharacterAwakePanel() {
    return true;
}

void ShowCharacterAwakePanel(PromotionType type, PanelCallbacks callbacks) {
    // When no panel comes back from the push, nothing is set up and the caller gets no sign of it.
    if (const Ref<UICharacterAwakePanel> panel = PushPanel<UICharacterAwakePanel>({}, std::move(callbacks))) {
        panel->SetUI(type);
    }
}

}  // namespace CharacterAwakeScreens

}  // namespace ember
