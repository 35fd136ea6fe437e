/*
 * Runs the aide screen: a panel with tabs for aides, artifact groups and potions, and the widgets
 * that show one aide each. ShowAidePanel pushes the panel and calls SetUI, which starts on the
 * aide tab; after that curTabType decides what RefreshUI draws and which top bar appears. The
 * lists fill their rows by index from id lists built in OnCreate, and taps on rows return as
 * callbacks that open an aide's own page or an artifact popup. That page replaces the tabs while
 * it is up, so Redraw and OnBackBtnClick test for it before they look at the tab.
 */
#include "screens/aides/UIAidePanel.h"

#include <algorithm>
#include <functional>

#include "core/log/DebugWrapper.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/contents_open/ContentsOpen.h"
#include "player/records/CompanionRecords.h"
#include "player/rules/aides/AideRules.h"
#include "player/rules/aides/ArtifactRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/contents/ContentsPopupRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/aides/AideScreens.h"
#include "screens/aides/UIAidePanelAidePage.h"
#include "screens/aides/UIAidePanelPotionPage.h"
#include "screens/aides/UIArtifactInfoPopup.h"
#include "screens/aides/UIArtifactSlots.h"
#include "screens/common_popups/UICommonInfoPopup.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "screens/top_bar/UITopBar.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/AideRows.h"
#include "tables/types/ContentsLockType.h"
#include "tables/values/SummonData.h"
#include "tables/wording/ColorHelpers.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UITabButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopup.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {

namespace {

constexpr TextId LEVEL_TEXT{10734};
constexpr TextId NOTHING_TO_COMPOSE_TEXT{10263};
constexpr TextId NOTHING_TO_EQUIP_TEXT{926154};
constexpr TextId COMPOSE_ALL_QUESTION_TEXT{10746};
constexpr TextId COMPOSE_BUTTON_TEXT{10275};
constexpr TextId NO_TEXT{10803};
constexpr TextId RESULT_TITLE_TEXT{10006};
constexpr TextId RESULT_TEXT{10002};
constexpr int SAVE_AT_ONCE = 100;
/// The list scrolls so that an entry lands half a row from the top.
constexpr float HALF_ROW = 0.5f;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

AideRules& Aides() {
    return User().Aides();
}

ArtifactRules& Artifacts() {
    return User().Artifacts();
}

/// The artifact in each slot of the aides, in their order.
std::vector<int64_t> ArtifactsWorn(const std::vector<int64_t>& aideIds) {
    // No entry is filtered out, not even one without an artifact, so a position in the result
    // depends on the aide and the slot. That lets two results for the same ids be compared item by
    // item.
    std::vector<int64_t> worn;
    for (const int64_t aideId : aideIds) {
        for (const EquippedArtifactData& slot : Aides().GetEquippedArtifactList(aideId)) {
            worn.push_back(slot.ArtifactId);
        }
    }
    return worn;
}

}  // namespace

REGISTER_COMPONENT(UIAidePanelAideSlot);

void UIAidePanelAideSlot::Bind(Bindings& b) {
    b("IconImage", IconImage);
    b("NameText", NameText);
    b("SlotList", SlotList);
    b("GaugeObj", GaugeObj);
    b("GaugeRt", GaugeRt);
    b("InfoBtn", InfoBtn);
    b("CoverObj", CoverObj);
    b("LevelUpReddot", LevelUpReddot);
    b.Handler("OnInfoBtnClick", &UIAidePanelAideSlot::OnInfoBtnClick);
}

// Fills the row for one aide and may be called again with another, so the colour, the cover and
// the red dot are set for both outcomes. The id and the action are stored before the table lookup;
// if the table has no such aide, the widgets keep their last look.
void UIAidePanelAideSlot::SetUI(int64_t aideId, ClickAction click) {
    AideId = aideId;
    onInfoBtnClick = std::move(click);
    const AideInfoData* aide = TableManager::AideInfoTable().GetValue(aideId);
    if (!aide) {
        return;
    }
    AideViews::ShowAideIconAndName(*IconImage, *NameText, *aide);
    AideViews::FillArtifactSlots(SlotList, aideId, Callback(this, &UIAidePanelAideSlot::OnArtifactSlotClick));
    const bool isOpen = Aides().IsOpenedAide(aideId);
    CommonUI::SetCustomColor(IconImage, isOpen ? CustomColorType::WHITE : CustomColorType::GRAY);
    CoverObj->SetActive(!isOpen);
    InfoBtn->DoClick(isOpen);
    // The last aide has no gauge, since there is no further aide for its level to lead to.
    const bool isLast = Aides().IsLastAide(aideId);
    GaugeObj->SetActive(!isLast);
    if (!isLast) {
        // The cast keeps the fraction: level 2 of a maximum of 5 scales the gauge to 0.4 of its
        // height, where whole numbers would give 0.
        const float share = static_cast<float>(Aides().GetAideLevel(aideId)) / GameVariables::MaxAideLevel;
        GaugeRt->SetLocalScale({1, share, 1});
    }
    // The call demands somewhere to put the reason for a refusal; the red dot needs only the yes
    // or no.
    LevelUpAideErrorType error{};
    LevelUpReddot->SetActive(Aides().CanLevelUpAide(aideId, error));
}

void UIAidePanelAideSlot::OnInfoBtnClick() {
    // The action is copied before it runs, because it may lead to SetUI on this same row, which
    // replaces the member while the call is still going on. The false asks the panel for the
    // aide's page, and the slot index 0 is then unused.
    if (const ClickAction action = onInfoBtnClick) {
        action(*this, 0, false);
    }
}

// Finds the slot's index by its place in SlotList, comparing widget addresses; a widget that isn't
// in the list counts as slot 0. The true makes the panel open a popup over the list instead of the
// aide's page.
void UIAidePanelAideSlot::OnArtifactSlotClick(UIArtifactSlotTypeA& slot) {
    const auto found = std::ranges::find_if(
        SlotList, [&](const Ref<UIArtifactSlotTypeA>& each) { return each.Get() == &slot; });
    const int index = found == SlotList.end() ? 0 : static_cast<int>(std::distance(SlotList.begin(), found));
    if (const ClickAction action = onInfoBtnClick) {
        action(*this, index, true);
    }
}

REGISTER_COMPONENT(UIAideSlot);

void UIAideSlot::Bind(Bindings& b) {
    b("IconImage", IconImage);
    b("LevelText", LevelText);
    b("NameText", NameText);
    b("CoverObj", CoverObj);
    b.Handler("OnClick", &UIAideSlot::OnClick);
}

// Works like the row above, but shows the level as text. An aide that isn't open has its level
// hidden, its name in gray and the cover on; all three are set on each call so that a card can
// change from one aide to another.
void UIAideSlot::SetUI(int64_t aideId, ClickAction click) {
    Id = aideId;
    onClick = std::move(click);
    const AideInfoData* aide = TableManager::AideInfoTable().GetValue(aideId);
    if (!aide) {
        return;
    }
    ResourceManager::SetSprite(IconImage, ResourceType::ATLAS_AIDE, aide->ResName);
    NameText->SetText(Localization::Dev(aide->Name));
    const bool isOpen = Aides().IsOpenedAide(aideId);
    CoverObj->SetActive(!isOpen);
    LevelText->GetNode().SetActive(isOpen);
    if (isOpen) {
        LevelText->SetText(Localization::Dev(LEVEL_TEXT, Aides().GetAideLevel(aideId)));
    }
    CommonUI::SetCustomColor(NameText, isOpen ? CustomColorType::WHITE : CustomColorType::GRAY);
}

void UIAideSlot::OnClick() {
    if (const ClickAction action = onClick) {
        action(*this);
    }
}

REGISTER_COMPONENT(UIAidePanel);

void UIAidePanel::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("SelectPage", SelectPage);
    b("AidePage", AidePage);
    b("ArtifactPage", ArtifactPage);
    b("PotionPage", PotionPage);
    b("TabObj", TabObj);
    b("TabBtnList", TabBtnList);
    b("AideListView", AideListView);
    b("AideListViewContent", AideListViewContent);
    b("ArtifactListView", ArtifactListView);
    b("ComposeAllBtn", ComposeAllBtn);
    b("aideMoveRatioOffset", aideMoveRatioOffset);
    // These names cover the panel's own buttons. Taps on rows don't come this way:
    // OnUpdateAideSlot and OnUpdateGroupSlot hand each row its callback.
    b.Handler("OnTabBtnClick", &UIAidePanel::OnTabBtnClick);
    b.Handler("OnComposeAllBtnClick", &UIAidePanel::OnComposeAllBtnClick);
    b.Handler("OnInfoBtnClick", &UIAidePanel::OnInfoBtnClick);
    b.Handler("OnClickAutoEquip", &UIAidePanel::OnClickAutoEquip);
}

void UIAidePanel::OnCreate() {
    for (const AideInfoData& aide : TableManager::AideInfoTable().Values()) {
        sortedAideIdList.push_back(aide.Id);
    }
    // Descending, so the highest id is at the top of the list. ScrollToOpenAide relies on this
    // order: the first open aide it meets is the one with the highest id.
    std::ranges::sort(sortedAideIdList, std::greater{});
    for (const auto& [groupNo, artifacts] : TableManager::CachedArtifactInfoTable()) {
        sortedArtifactGroupNoList.push_back(groupNo);
    }
    // The groups run the other way, lowest number first. Neither list changes after this method,
    // so the indices the scroll views pass back stay valid.
    std::ranges::sort(sortedArtifactGroupNoList);
    AideListView->Init<UIAidePanelAideSlot>(this, &UIAidePanel::OnUpdateAideSlot,
                                            &UIAidePanel::sortedAideIdList);
    ArtifactListView->Init<UIArtifactGroupSlot>(this, &UIAidePanel::OnUpdateGroupSlot,
                                                &UIAidePanel::sortedArtifactGroupNoList);
}

void UIAidePanel::OnOpen() {
    ShowTopBar();
    // Opening the panel counts as having seen the aide tab, so its mark goes here; the marks of
    // the other two tabs go in OnTabBtnClick.
    ContentsOpen::SetContentsRedDotState(static_cast<int>(ContentsOpenType::AIDE), false);
}

// OnMinimize hid the bar, so it has to be shown again, in the variant for the tab that is still
// chosen.
void UIAidePanel::OnMaximize() {
    ShowTopBar();
}

void UIAidePanel::OnMinimize() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Hide();
    }
}

void UIAidePanel::OnClose() {
    OnMinimize();
}

void UIAidePanel::ShowTopBar() {
    // Find can yield null when there is no bar, so both showing and hiding it test the pointer
    // first.
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Show(curTabType == TabType::POTION ? TopBarType::AIDE_PANEL_POTION : TopBarType::AIDE_PANEL);
    }
}

// Puts the panel in its starting state and must follow the push, as ShowAidePanel does. The tab
// buttons are switched on because opening an aide's page hides them. The tab is set before
// RefreshUI, which draws whatever curTabType says.
void UIAidePanel::SetUI() {
    TabObj->SetActive(true);
    curTabType = TabType::AIDE;
    UITabButton::Choose(TabBtnList, static_cast<int>(curTabType));
    RefreshUI(true);
    User().ContentsPopups().ShowAideSubMenuContentsOpenPopup();
}

bool UIAidePanel::IsPotionUpgrading() const {
    // The active test comes first, so a hidden potion page is never asked and shows no notice.
    // When a brew is running the page gives the notice itself, and callers just return.
    return PotionPage->GetNode().ActiveSelf() && PotionPage->IsUpgrading(/*showNotice=*/true);
}

void UIAidePanel::OnTabBtnClick(int index) {
    if (IsPotionUpgrading()) {
        return;
    }
    // The button's index is used directly as the tab, so the buttons in TabBtnList must follow the
    // order of TabType: 0 aides, 1 artifacts, 2 potions.
    const auto tab = static_cast<TabType>(index);
    if (tab == TabType::ARTIFACT) {
        ContentsOpen::SetContentsRedDotState(static_cast<int>(ContentsOpenType::AIDE_ARTIFACT), false);
    } else if (tab == TabType::POTION) {
        ContentsOpen::SetContentsRedDotState(static_cast<int>(ContentsOpenType::AIDE_POTION), false);
    }
    curTabType = tab;
    UITabButton::Choose(TabBtnList, index);
    RefreshUI(true);
}

// Shows one tab's page and hides the rest. The aide's own page is hidden whichever tab is asked
// for, so a call to RefreshUI while it is open would close it. The tab buttons are left alone.
void UIAidePanel::ShowPage(TabType tab) {
    SelectPage->SetActive(tab == TabType::AIDE);
    AidePage->GetNode().SetActive(false);
    ArtifactPage->SetActive(tab == TabType::ARTIFACT);
    PotionPage->GetNode().SetActive(tab == TabType::POTION);
}

// Draws the current tab. With reset the tab starts afresh, and the aide list also scrolls to the
// open aide; without it the content is updated in place.
void UIAidePanel::RefreshUI(bool reset) {
    switch (curTabType) {
        case TabType::AIDE:
            ShowPage(TabType::AIDE);
            AideListView->Refresh(reset);
            if (reset) {
                ScrollToOpenAide();
            }
            break;
        case TabType::ARTIFACT:
            ShowPage(TabType::ARTIFACT);
            ArtifactListView->Refresh(reset);
            ComposeAllBtn->DoClick(CanComposeAny());
            break;
        case TabType::POTION:
            ShowPage(TabType::POTION);
            // A redraw keeps the group and the stat list where the player left them.
            if (reset) {
                PotionPage->SetUI();
            } else {
                PotionPage->RefreshUI(false);
            }
            break;
        default:
            DebugWrapper::LogErrorFormat("{0}은 정의되지 않은 타입", static_cast<int>(curTabType));
            break;
    }
    // The potion tab has its own bar, so the bar is chosen again after each draw.
    ShowTopBar();
}

// Scrolls to the open aide with the highest id. With 10 aides and the first open one at index 7,
// the position is (7 - 0.5) / 10 = 0.65. At index 0 it is slightly below zero, and the extra
// offset is skipped. With none open, or an empty list, it is 1, and the division by count isn't
// reached.
void UIAidePanel::ScrollToOpenAide() {
    const auto open =
        std::ranges::find_if(sortedAideIdList, [](int64_t id) { return Aides().IsOpenedAide(id); });
    const float count = static_cast<float>(sortedAideIdList.size());
    const float position =
        open == sortedAideIdList.end()
            ? 1.0f
            : (static_cast<float>(std::distance(sortedAideIdList.begin(), open)) - HALF_ROW) / count;
    AideListView->MoveTo(position);
    if (position > 0) {
        // The offset is added to the place MoveTo has just set, so it has to come after that call.
        RectTransform& content = RectTransform::Of(*AideListViewContent);
        content.SetAnchoredPosition(content.AnchoredPosition() + Vector2{0, aideMoveRatioOffset});
    }
}

void UIAidePanel::OnUpdateAideSlot(int index, UIAidePanelAideSlot& slot) {
    slot.SetUI(sortedAideIdList[index], Callback(this, &UIAidePanel::OnAideSlotClick));
}

void UIAidePanel::OnUpdateGroupSlot(int index, UIArtifactGroupSlot& slot) {
    slot.SetUI(0, sortedArtifactGroupNoList[index], Callback(this, &UIAidePanel::OnArtifactSlotClick));
}

// An open aide page is refreshed by itself, because RefreshUI would go through ShowPage and close
// it. The brewing test asks for no notice, as a redraw isn't something the player tapped.
void UIAidePanel::Redraw() {
    if (AidePage->GetNode().ActiveSelf()) {
        AidePage->RefreshAideUI();
        return;
    }
    // A brew walks its steps on the page; its end draws the page.
    if (curTabType == TabType::POTION && PotionPage->IsUpgrading(/*showNotice=*/false)) {
        return;
    }
    RefreshUI(false);
}

void UIAidePanel::OnAideSlotClick(UIAidePanelAideSlot& slot, int slotIndex, bool openPopup) {
    const int64_t aideId = slot.AideId;
    if (aideId == 0) {
        DebugWrapper::LogError("조력자 id가 0");
        return;
    }
    // Without a popup, the tap moves from the list to the aide's page: the tab pages and the tab
    // buttons are hidden, and the page is shown and filled. OnBackBtnClick undoes this.
    if (!openPopup) {
        SelectPage->SetActive(false);
        ArtifactPage->SetActive(false);
        PotionPage->GetNode().SetActive(false);
        TabObj->SetActive(false);
        AidePage->GetNode().SetActive(true);
        AidePage->SetUI(aideId, 0, false);
        return;
    }
    // The popup opens over the list, which passes an empty function because it has nothing to run
    // on closing.
    AideViews::OpenArtifactPopup(aideId, slotIndex, Aides().GetEquippedArtifactId(aideId, slotIndex), {});
}

void UIAidePanel::OnArtifactSlotClick(UIArtifactSlotTypeB& slot) {
    const int64_t artifactId = slot.ArtifactId;
    if (const Ref<UIArtifactInfoPopup> popup = PushPanel<UIArtifactInfoPopup>()) {
        popup->SetInfoUI(artifactId);
    }
}

// Shows the notice itself when the content is locked, so callers need only return.
bool UIAidePanel::IsLocked() const {
    return User().Contents().IsLockedContents(ContentsLockType::AIDE_BTN, /*showNotice=*/true);
}

// Stops at the first artifact that can be composed. The reason for each refusal is thrown away.
bool UIAidePanel::CanComposeAny() const {
    const std::vector<UserArtifactData> owned = Artifacts().GetArtifactList();
    return std::ranges::any_of(owned, [](const UserArtifactData& artifact) {
        ComposeArtifactErrorType error{};
        return Artifacts().CanComposeArtifact(artifact.Id, error);
    });
}

void UIAidePanel::OnComposeAllBtnClick() {
    if (IsLocked()) {
        return;
    }
    if (!CanComposeAny()) {
        UINoticeManager::ShowDefaultNotice(NOTHING_TO_COMPOSE_TEXT);
        return;
    }
    // The question is asked only when there is something to compose; the work itself waits in
    // ComposeAllArtifact until the player confirms.
    const Ref<UIConfirmPopup> popup = UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(COMPOSE_ALL_QUESTION_TEXT), BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, &UIAidePanel::ComposeAllArtifact)});
    if (popup) {
        popup->SetBtnLabel(0, COMPOSE_BUTTON_TEXT);
        popup->SetBtnLabel(1, NO_TEXT);
    }
}

// Both tests are repeated because the state may have changed while the question was on screen.
void UIAidePanel::ComposeAllArtifact() {
    if (IsLocked()) {
        return;
    }
    if (!CanComposeAny()) {
        UINoticeManager::ShowDefaultNotice(NOTHING_TO_COMPOSE_TEXT);
        return;
    }
    // Composing comes before the redraw, the save and the battle power, since all three must see
    // the new artifacts. An empty result skips only the result popup.
    const std::vector<SummonData> results = Artifacts().ComposeAllArtifacts();
    if (!results.empty()) {
        if (const Ref<UIBulkUpgradeResultPopup> result = PushPanel<UIBulkUpgradeResultPopup>()) {
            result->SetArtifactUI(results, Localization::Dev(RESULT_TITLE_TEXT),
                                  Localization::Dev(RESULT_TEXT));
        }
    }
    RefreshUI(false);
    SaveLoadManager::SaveChangedDataToServer(SAVE_AT_ONCE,
                                             {LocalSaveDataType::ITEM, LocalSaveDataType::ARTIFACT});
    User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
}

void UIAidePanel::OnInfoBtnClick() {
    if (const Ref<UICommonInfoPopup> popup = PushPanel<UICommonInfoPopup>()) {
        popup->SetAideStatInfoUI();
    }
}

void UIAidePanel::OnClickAutoEquip() {
    // The list is taken before AutoEquip and again after it. If one slot goes from artifact 5 to
    // 9, the lists differ and no notice appears; the same ids in the same slots mean nothing
    // changed.
    const std::vector<int64_t> before = ArtifactsWorn(sortedAideIdList);
    Aides().AutoEquip();
    // Without an aide, or a better artifact, the tap would show nothing at all.
    if (ArtifactsWorn(sortedAideIdList) == before) {
        UINoticeManager::ShowDefaultNotice(NOTHING_TO_EQUIP_TEXT);
    }
    RefreshUI(false);
}

// Goes back one step at a time. From an aide's page it returns to the tabs, and RefreshUI(false)
// brings the rows up to date without scrolling. From the tabs it closes the panel, unless a brew
// is running.
void UIAidePanel::OnBackBtnClick() {
    if (AidePage->GetNode().ActiveSelf()) {
        SelectPage->SetActive(true);
        TabObj->SetActive(true);
        AidePage->GetNode().SetActive(false);
        RefreshUI(false);
        return;
    }
    if (IsPotionUpgrading()) {
        return;
    }
    UIManagedPanel::OnBackBtnClick();
}

namespace AideScreens {

bool HasAidePanel() {
    return true;
}

void ShowAidePanel() {
    // SetUI runs only if the push gave a panel; it chooses the tab and draws the first content.
    if (const Ref<UIAidePanel> panel = PushPanel<UIAidePanel>()) {
        panel->SetUI();
    }
}

}  // namespace AideScreens

}  // namespace ember
