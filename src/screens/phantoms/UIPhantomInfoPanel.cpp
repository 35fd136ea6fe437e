/*
 * Shows one phantom in detail above the cards of the rest and lets the player level, awaken and
 * summon them. SetUI builds the sorted id list and picks its first entry; after that
 * selectedPhantomId drives Draw, which reads the player's records afresh and keeps no copy of
 * them. The upgrade handlers share one order: work out the price, ask PhantomRules to make the
 * change, take the item, recount battle power, redraw and save. Summons pass through a confirm
 * popup, and their recount and redraw wait until the result popup closes.
 */
#include "screens/phantoms/UIPhantomInfoPanel.h"

#include <algorithm>
#include <ranges>
#include <set>

#include "battle/GameManager.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/chances/ChanceImages.h"
#include "player/models/contents_open/ContentsOpen.h"
#include "player/records/CompanionRecords.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/phantoms/PhantomRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "player/rules/summons/GachaDrawRules.h"
#include "player/rules/summons/SummonCostRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/hud/UIResValue.h"
#include "screens/phantoms/PhantomScreens.h"
#include "screens/phantoms/UIPhantomSlot.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "screens/summon/UIGachaSlotSummonButton.h"
#include "screens/summon/UISummonPopup.h"
#include "screens/widgets/CountGauge.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/PhantomRows.h"
#include "tables/rows/StageRows.h"
#include "tables/shared/ContentsOpenType.h"
#include "tables/values/SummonCosts.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/Icons.h"
#include "tables/wording/LackOfResource.h"
#include "tables/wording/StatTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/effects/UIModeling.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/ports/IconNotices.h"

namespace ember {

namespace {

constexpr TextId LEVEL_NAME_TEXT{10141};
constexpr TextId AWAKE_LEVEL_TEXT{9874};
constexpr TextId LEVEL_TEXT{10734};
constexpr TextId AWAKEN_TEXT{10979};
constexpr TextId SUMMON_LEVEL_TEXT{10244};
constexpr TextId MAX_TEXT{9903};
constexpr TextId LEVELLED_UP_TEXT{10741};
constexpr TextId AWAKENED_TEXT{9757};
constexpr TextId SUMMON_QUESTION_TEXT{11768};
constexpr TextId SUMMON_BUTTON_TEXT{10808};
constexpr TextId DECLINE_TEXT{10803};
constexpr TextId LEVEL_UP_ALL_QUESTION_TEXT{10515};
constexpr TextId LEVEL_UP_ALL_BUTTON_TEXT{10809};
constexpr TextId AWAKEN_ALL_QUESTION_TEXT{10172};
constexpr TextId AWAKEN_ALL_BUTTON_TEXT{9931};
constexpr TextId NOTHING_LEVELLED_UP_TEXT{11743};
constexpr TextId NOTHING_AWAKENED_TEXT{11744};
constexpr TextId LEVEL_UP_ALL_TITLE_TEXT{9454};
constexpr TextId LEVEL_UP_ALL_DESC_TEXT{10001};
constexpr TextId AWAKEN_ALL_TITLE_TEXT{10630};
constexpr TextId AWAKEN_ALL_DESC_TEXT{10749};

// The price label beside this summon is GameVariables::SummonPhantomCost11, so the count and that
// constant have to change together.
constexpr int FIXED_SUMMON_COUNT = 11;
constexpr int CHANCE_GROUP = 3;
/// An upload after one level-up or awakening in this many of a hundred; after all of them, always.
constexpr int SINGLE_UPLOAD_CHANCE = 5;
constexpr int ALL_UPLOAD_CHANCE = 100;
constexpr Vector3 MODEL_OFFSET{0, -0.35f, 0};
constexpr Vector3 BACKGROUND_OFFSET{0, -1, 0};
constexpr float MODEL_ANIMATION_SPEED = 0.5f;
// Black at three quarters opacity, which turns a phantom not owned into a dark shape.
constexpr Color NOT_OWNED_MODEL_COLOR{0, 0, 0, 0.75f};
// The order matters: OnCreate gives the first id to the first widget of ResValueList, the second
// to the second, and so on.
constexpr int64_t RES_VALUE_IDS[] = {GameVariables::GoldItemId, GameVariables::BlueGemItemId,
                                     GameVariables::AwakePhantomCostId};

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

// Returns text rather than a number, so the colour travels with the value when Localization::Dev
// puts it into a sentence.
std::string Highlight(int value) {
    return CommonUI::AddColorToString(GameVariables::HexColorString_BrightGreen, std::to_string(value));
}

}  // namespace

// A passive

REGISTER_COMPONENT(UIPhantomPanelPassiveSlot);

void UIPhantomPanelPassiveSlot::Bind(Bindings& b) {
    b("IconImage", IconImage);
    b("DescText", DescText);
    b("LockObj", LockObj);
    b("LockText", LockText);
}

// The unlock level counts from 1, as the player reads it. An id without a table row leaves the
// slot showing what it showed before.
void UIPhantomPanelPassiveSlot::SetUI(int64_t passiveId, bool isLocked, int unlockAwakeLevel) {
    const PhantomPassiveInfoData* row = TableManager::PhantomPassiveInfoTable().TryGetValue(passiveId);
    if (!row) {
        return;
    }
    ResourceManager::SetSprite(IconImage, ResourceType::ATLAS_PUBLIC, row->ResName);
    DescText->SetText(CommonUI::GetStatValueTextDescriptive(row->StatType, row->StatValue));
    LockObj->SetActive(isLocked);
    // The text sits under a lock that is hidden for an open passive, so it is written just when it
    // can be seen.
    if (isLocked) {
        LockText->SetText(Localization::Dev(AWAKE_LEVEL_TEXT, unlockAwakeLevel));
    }
}

// The panel

REGISTER_COMPONENT(UIPhantomInfoPanel);

void UIPhantomInfoPanel::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("AwakeLevelText", AwakeLevelText);
    b("NameText", NameText);
    b("CharacterRawImage", CharacterRawImage);
    b("CountImage", CountImage);
    b("CountText", CountText);
    b("StatTextList", StatTextList);
    b("PassiveSlot", PassiveSlot);
    b("LevelUpBtn", LevelUpBtn);
    b("LevelUpCostImage", LevelUpCostImage);
    b("LevelUpCostText", LevelUpCostText);
    b("AwakeBtn", AwakeBtn);
    b("AwakeCostImage", AwakeCostImage);
    b("AwakeCostText", AwakeCostText);
    b("AwakeBtnText", AwakeBtnText);
    b("SlotListView", SlotListView);
    b("GachaLevelText", GachaLevelText);
    b("GachaExpGauge", GachaExpGauge);
    b("GachaExpText", GachaExpText);
    b("GachaCostImage", GachaCostImage);
    b("GachaCostText", GachaCostText);
    b("GachaBtn", GachaBtn);
    // This button has no named handler below; RefreshSummonArea hands it OnSummon together with
    // its price.
    b("GachaSummonBtn", GachaSummonBtn);
    b("ResValueList", ResValueList);
    b.Handler("OnLevelUpBtnClick", &UIPhantomInfoPanel::OnLevelUpBtnClick);
    b.Handler("OnAwakeBtnClick", &UIPhantomInfoPanel::OnAwakeBtnClick);
    b.Handler("OnGachaBtnClick", &UIPhantomInfoPanel::OnGachaBtnClick);
    b.Handler("OnLevelUpAllBtnClick", &UIPhantomInfoPanel::OnLevelUpAllBtnClick);
    b.Handler("OnAwakeAllBtnClick", &UIPhantomInfoPanel::OnAwakeAllBtnClick);
    b.Handler("OnGachaChanceBtnClick", &UIPhantomInfoPanel::OnGachaChanceBtnClick);
}

void UIPhantomInfoPanel::OnCreate() {
    UIManagedPanel::OnCreate();
    // The list asks for its count and fills its cards through these two callbacks, both of which
    // read sortedPhantomList. Until SetUI has filled that vector the count is 0.
    SlotListView->Init<UIPhantomSlot>(this, &UIPhantomInfoPanel::OnUpdateItem,
                                      &UIPhantomInfoPanel::OnGetItemCount);
    // Both bounds are needed, since the number of widgets comes from the scene and the number of
    // ids from the array above. Whichever is shorter ends the loop.
    for (size_t i = 0; i < ResValueList.size() && i < std::size(RES_VALUE_IDS); ++i) {
        ResValueList[i]->SetUI(RES_VALUE_IDS[i]);
    }
}

void UIPhantomInfoPanel::OnOpen() {
    ContentsOpen::SetContentsRedDotState(static_cast<int>(ContentsOpenType::PHANTOM), false);
}

void UIPhantomInfoPanel::SetUI() {
    // The list has to be built before the selection, which takes its first entry. With nothing to
    // show the selection becomes 0, and Draw stops early when the table has no row for it.
    MakeSortedDataList();
    selectedPhantomId = sortedPhantomList.empty() ? 0 : sortedPhantomList.front();
    RefreshUI(true);
}

// Runs from SetUI alone, so the order is fixed when the panel is set up. A summon that makes more
// phantoms drawable changes their cards at the next redraw, but not their places.
void UIPhantomInfoPanel::MakeSortedDataList() {
    const PhantomRules& phantoms = User().Phantoms();
    sortedPhantomList.clear();
    for (const PhantomInfoData& row : TableManager::PhantomInfoTable().Values()) {
        if (PhantomRules::IsShowPhantom(row.Id)) {
            sortedPhantomList.push_back(row.Id);
        }
    }
    // Drawable phantoms come first, and within each half the ids ascend. With ids 1 to 4 of which
    // 2 is not yet drawable, the list reads 1, 3, 4, 2. The bulk upgrades walk it backwards, so a
    // change here also changes who is upgraded first.
    std::ranges::stable_sort(sortedPhantomList, [&](int64_t a, int64_t b) {
        const bool drawableA = phantoms.IsActivatedPhantom(a);
        const bool drawableB = phantoms.IsActivatedPhantom(b);
        return drawableA != drawableB ? drawableA : a < b;
    });
}

void UIPhantomInfoPanel::OnUpdateItem(int index, UIPhantomSlot& card) {
    const int64_t id = sortedPhantomList[index];
    const UserPhantomInfoData* owned = User().Phantoms().GetPhantomData(id);
    // A phantom without a record gets a temporary one that carries just its id. It may die at the
    // end of this call because UIPhantomSlot::SetUI copies the fields it keeps.
    UserPhantomInfoData shown = owned ? *owned : UserPhantomInfoData{.Id = id};
    card.SetUI(shown, Callback(this, &UIPhantomInfoPanel::OnPhantomSlotClick));
    // Set on every fill, as a card may have shown another phantom before and would otherwise keep
    // that one's mark.
    card.SetSelected(id == selectedPhantomId);
}

void UIPhantomInfoPanel::OnPhantomSlotClick(UIPhantomSlot& card) {
    selectedPhantomId = card.Id;
    // Passing false keeps the list where the player scrolled it, while the model is replaced by
    // the chosen phantom's.
    RefreshUI(false);
}

// Shows the model anew on each call, even if the phantom is the same. Redraw is the way to update
// the numbers without touching it.
void UIPhantomInfoPanel::RefreshUI(bool reset) {
    Draw(reset, /*showModel=*/true);
}

void UIPhantomInfoPanel::Redraw() {
    Draw(/*reset=*/false, /*showModel=*/false);
}

// Fills the panel from top to bottom for selectedPhantomId. The reset flag goes on to the card
// list; showModel decides whether the model is set up again or merely recoloured.
void UIPhantomInfoPanel::Draw(bool reset, bool showModel) {
    const PhantomInfoData* row = TableManager::PhantomInfoTable().TryGetValue(selectedPhantomId);
    const GameManager* game = GameManager::Find();
    // The background is reached in three steps, from the current stage to its row to its theme. If
    // a step finds nothing, theme stays null and the model is skipped, but the texts are still
    // filled.
    const StageInfoData* stage =
        game ? TableManager::StageInfoTable().TryGetValue(game->CurStageId()) : nullptr;
    const ThemeInfoData* theme = stage ? TableManager::ThemeInfoTable().TryGetValue(stage->ThemeId) : nullptr;
    if (!row) {
        return;
    }

    const PhantomRules& phantoms = User().Phantoms();
    const int64_t id = selectedPhantomId;
    const int awake = phantoms.GetPhantomAwakeLevel(id);
    const bool isOwned = phantoms.HasPhantom(id);
    // A phantom not owned is shown at its start level, so the stats, price and copies needed below
    // are those it would begin with.
    const int level = isOwned ? phantoms.GetPhantomLevel(id) : PhantomRules::GetPhantomStartLevel(id);
    const std::string name = Localization::Dev(row->Name);
    // Level 0 shows the bare name, without a level in front.
    NameText->SetText(level == 0 ? name : Localization::Dev(LEVEL_NAME_TEXT, level, name));
    AwakeLevelText->SetText(Localization::Dev(AWAKE_LEVEL_TEXT, awake));
    // The model stands on the stage's background, so it waits for a stage.
    if (theme && showModel) {
        ShowModel(row->ResName, theme->BackgroundResName, isOwned);
    } else if (theme) {
        ColorModel(isOwned);
    }

    const int copies = phantoms.GetPhantomCount(id);
    const int material = PhantomRules::GetLevelUpPhantomMaterialValue(id, level);
    // The casts keep the fraction: 3 copies of 4 give 0.75, where whole numbers would give 0. With
    // 6 of 4 the bar stops at 1, and when no copies are needed it is full, which also avoids
    // dividing by zero.
    CountImage->SetFillAmount(
        material > 0 ? std::min(static_cast<float>(copies) / static_cast<float>(material), 1.0f) : 1.0f);
    CountText->SetText(CountGauge::Pair(copies, material));

    const std::vector<StatData> stats = PhantomRules::GetPhantomStatDataList(id, level);
    // Walks the text fields rather than the stats, so that a field without a stat is overwritten
    // with a dash and does not keep the last phantom's value.
    for (size_t i = 0; i < StatTextList.size(); ++i) {
        StatTextList[i]->SetText(i < stats.size() ? CommonUI::GetStatValueText(stats[i].Type, stats[i].Value)
                                                  : std::string("-"));
    }
    const std::vector<int64_t> passives = phantoms.GetPhantomPassiveIdList(id);
    for (size_t i = 0; i < PassiveSlot.size() && i < passives.size(); ++i) {
        const int step = static_cast<int>(i);
        // The passive at index i opens with awakening i + 1. At awakening 2, indexes 0 and 1 are
        // open, and index 2 is locked with 3 as its unlock level.
        PassiveSlot[i]->SetUI(passives[i], step >= awake, step + 1);
    }

    // Both price items need a table row before the rest is drawn, the cards and the summon area
    // included.
    if (!TableManager::ItemInfoTable().TryGetValue(GameVariables::LevelUpPhantomCostId) ||
        !TableManager::ItemInfoTable().TryGetValue(GameVariables::AwakePhantomCostId)) {
        return;
    }
    CommonUI::SetCostImage(LevelUpCostImage, GameVariables::LevelUpPhantomCostId);
    CommonUI::SetCostText(LevelUpCostText, PhantomRules::GetLevelUpPhantomCost(id, level));
    CommonUI::SetCostImage(AwakeCostImage, GameVariables::AwakePhantomCostId);
    // Past the last awakening there is no next one to price or to wait a level for.
    const bool fullyAwakened = awake >= GameVariables::MaxPhantomAwakeLevel;
    if (fullyAwakened) {
        AwakeCostText->SetText(Localization::Dev(MAX_TEXT));
    } else {
        CommonUI::SetCostText(AwakeCostText, PhantomRules::GetAwakePhantomCostValue(id, awake));
    }
    // The reason for a refusal is dropped here, as the button needs just the yes or no. The click
    // handler asks again and shows the reason then.
    CanLevelUpPhantomErrorType levelError{};
    LevelUpBtn->DoClick(phantoms.CanLevelUpPhantom(id, levelError));
    CanAwakePhantomErrorType awakeError{};
    AwakeBtn->DoClick(phantoms.CanAwakePhantom(id, awakeError));
    const int needLevel = PhantomRules::GetNeedAwakePhantomLevel(awake);
    // Names the level still missing, if there is one. If the next awakening needs level 20 and the
    // phantom is at 15, the button shows 20 as the level to reach; from 20 on it shows the awaken
    // text.
    AwakeBtnText->SetText(!fullyAwakened && level < needLevel ? Localization::Dev(LEVEL_TEXT, needLevel)
                                                              : Localization::Dev(AWAKEN_TEXT));
    SlotListView->Refresh(reset);
    RefreshSummonArea();
}

// Puts the model and its background on the shared modelling stage, and does nothing while there is
// no such stage. Speed and colour are set after Show, because they apply to the models standing
// there by then.
void UIPhantomInfoPanel::ShowModel(const std::string& modelName, const std::string& backgroundName,
                                   bool isOwned) {
    UIModeling* modeling = UIModeling::FindStage();
    if (!modeling) {
        return;
    }
    modeling->Show(CharacterRawImage, ResourceType::PREFAB_PHANTOM, modelName, MODEL_OFFSET, false, false)
        .AddBackground(backgroundName, BACKGROUND_OFFSET);
    for (const Ref<Node>& model : modeling->GetCharacterList()) {
        // A model may hold several animators below its root, and each is slowed so that its parts
        // stay in step.
        for (Animator* animator : model->GetComponentsInChildren<Animator>()) {
            animator->SetSpeed(MODEL_ANIMATION_SPEED);
        }
    }
    ColorModel(isOwned);
}

// Kept apart from ShowModel so that Draw can recolour the standing model when a phantom becomes
// owned, without setting it up again.
void UIPhantomInfoPanel::ColorModel(bool isOwned) {
    if (UIModeling* modeling = UIModeling::FindStage()) {
        modeling->SetColor(isOwned ? Color::White() : NOT_OWNED_MODEL_COLOR);
    }
}

// Called at the end of Draw. It does not depend on the selected phantom, just on the summon's
// level, its experience and the items held.
void UIPhantomInfoPanel::RefreshSummonArea() {
    const PhantomRules& phantoms = User().Phantoms();
    const int summonLevel = phantoms.GetPhantomGachaLevel();
    GachaLevelText->SetText(Localization::Dev(SUMMON_LEVEL_TEXT, Highlight(summonLevel)));
    const int exp = phantoms.GetPhatomGachaExp();
    const int needed = PhantomRules::GetMaxPhantomGachaExp(summonLevel);
    // At the highest summon level there is no next one to count towards, so the text says so
    // instead of showing the pair.
    GachaExpText->SetText(summonLevel < GameVariables::MaxPhantomGachaLevel
                              ? "(" + CountGauge::Pair(exp, needed) + ")"
                              : Localization::Dev(MAX_TEXT));
    // With 30 of 120 the bar is a quarter full, and experience above the requirement is capped at
    // 1. A requirement of 0 gives an empty bar and skips the division.
    GachaExpGauge->SetFillAmount(
        needed > 0 ? std::min(static_cast<float>(exp) / static_cast<float>(needed), 1.0f) : 0.0f);
    if (!TableManager::ItemInfoTable().TryGetValue(GameVariables::GachaPhantomCostId)) {
        return;
    }
    CommonUI::SetCostImage(GachaCostImage, GameVariables::GachaPhantomCostId);
    CommonUI::SetCostText(GachaCostText, GameVariables::SummonPhantomCost11);
    int cost = 0;
    // CanGachaPhantom also writes the price into cost, which is not used here; GachaPhantom asks
    // for it again when it pays.
    GachaBtn->DoClick(User().SummonCosts().CanGachaPhantom(FIXED_SUMMON_COUNT, cost));

    const StoreSummonGachaData& summon = CommonGame::SummonGachaDataDic().At(SummonType::PHANTOM);
    // The cost index is picked anew at each refresh, so the button follows the tickets held. It
    // calls OnSummon with the item, amount and count it offers.
    CommonUI::SetUIGachaSummonButton(*GachaSummonBtn, summon, CommonUI::GetHeldTicketCostIndex(summon),
                                     Callback(this, &UIPhantomInfoPanel::OnSummon));
}

// Levels and awakenings

void UIPhantomInfoPanel::OnLevelUpBtnClick() {
    PhantomRules& phantoms = User().Phantoms();
    const int64_t id = selectedPhantomId;
    // Answered here, before a price is worked out from the level of a phantom that has none.
    if (!phantoms.HasPhantom(id)) {
        phantoms.ShowLevelUpPhantomErrorNotice(CanLevelUpPhantomErrorType::DONT_HAVE_PHANTOM);
        return;
    }
    // The row is needed for the notice's icon, but it is looked up before the level changes, so
    // that a missing one stops the handler with nothing altered.
    const PhantomInfoData* row = TableManager::PhantomInfoTable().TryGetValue(id);
    if (!row) {
        return;
    }
    // Must come before LevelUpPhantom, because the price depends on the level. Going from 5 to 6
    // costs the price at 5; read afterwards, it would be the price of going from 6 to 7.
    const Decimal cost = PhantomRules::GetLevelUpPhantomCost(id, phantoms.GetPhantomLevel(id));
    CanLevelUpPhantomErrorType error{};
    if (!phantoms.LevelUpPhantom(id, error)) {
        phantoms.ShowLevelUpPhantomErrorNotice(error);
        return;
    }
    // The level is read again after the change, so the notice names the new one.
    IconNotices::ShowImageNotice(
        ResourceType::ATLAS_PHANTOM, row->IconResName,
        Localization::Dev(LEVELLED_UP_TEXT, Highlight(phantoms.GetPhantomLevel(id))));
    // A successful LevelUpPhantom has to be followed by this payment, here as in LevelAllPhantom.
    User().Items().UseItem(GameVariables::LevelUpPhantomCostId, cost, LogSourceType::phantom);
    User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    RefreshUI(false);
    SaveLoadManager::SaveChangedDataToServer(SINGLE_UPLOAD_CHANCE, {LocalSaveDataType::ITEM});
}

void UIPhantomInfoPanel::OnAwakeBtnClick() {
    PhantomRules& phantoms = User().Phantoms();
    const int64_t id = selectedPhantomId;
    if (!phantoms.HasPhantom(id)) {
        phantoms.ShowAwakePhantomErrorNotice(CanAwakePhantomErrorType::DONT_HAVE_PHANTOM);
        return;
    }
    const std::vector<int64_t> passives = phantoms.GetPhantomPassiveIdList(id);
    const int awake = phantoms.GetPhantomAwakeLevel(id);
    // The awakening level doubles as the index of the passive to open next: at level 2 that is
    // passives[2], the third. At the size of the list there is none left, and the index below
    // would run past its end.
    if (awake >= static_cast<int>(passives.size())) {
        phantoms.ShowAwakePhantomErrorNotice(CanAwakePhantomErrorType::MAX_AWAKE_LEVEL);
        return;
    }
    const PhantomPassiveInfoData* passive =
        TableManager::PhantomPassiveInfoTable().TryGetValue(passives[awake]);
    // Checked before AwakePhantom, so a passive without a row costs nothing and changes nothing.
    if (!passive) {
        return;
    }
    // Taken at the old awakening level for the same reason as the level-up price: AwakePhantom
    // moves it on.
    const Decimal cost = PhantomRules::GetAwakePhantomCostValue(id, awake);
    CanAwakePhantomErrorType error{};
    if (!phantoms.AwakePhantom(id, error)) {
        phantoms.ShowAwakePhantomErrorNotice(error);
        return;
    }
    // The picture is that of the passive just opened, hence the public atlas and not the phantoms'
    // own.
    IconNotices::ShowImageNotice(
        ResourceType::ATLAS_PUBLIC, passive->ResName,
        Localization::Dev(AWAKENED_TEXT, Highlight(phantoms.GetPhantomAwakeLevel(id))));
    User().Items().UseItem(GameVariables::AwakePhantomCostId, cost, LogSourceType::phantom);
    User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    RefreshUI(false);
    SaveLoadManager::SaveChangedDataToServer(SINGLE_UPLOAD_CHANCE, {LocalSaveDataType::ITEM});
}

// Changes nothing itself. LevelAllPhantom runs from the left button, which carries label 0;
// declining has no callback.
void UIPhantomInfoPanel::OnLevelUpAllBtnClick() {
    const Ref<UIConfirmPopup> popup = UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(LEVEL_UP_ALL_QUESTION_TEXT), BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, &UIPhantomInfoPanel::LevelAllPhantom)});
    if (popup) {
        popup->SetBtnLabel(0, LEVEL_UP_ALL_BUTTON_TEXT);
        popup->SetBtnLabel(1, DECLINE_TEXT);
    }
}

void UIPhantomInfoPanel::LevelAllPhantom() {
    PhantomRules& phantoms = User().Phantoms();
    // A set, since one phantom may gain several levels in the loop below and should count once in
    // the result.
    std::set<int64_t> levelled;
    // From the end of the list: when gold runs short, the phantoms not yet drawable and the higher ids go
    // first.
    for (const int64_t id : sortedPhantomList | std::views::reverse) {
        // Raises one phantom until the rules refuse, then moves to the next. The list also holds
        // phantoms not owned, and LevelUpPhantom's refusal is what passes over them.
        while (true) {
            const Decimal cost = PhantomRules::GetLevelUpPhantomCost(id, phantoms.GetPhantomLevel(id));
            CanLevelUpPhantomErrorType error{};
            if (!phantoms.LevelUpPhantom(id, error)) {
                break;
            }
            levelled.insert(id);
            // Paid inside the loop, so that the next attempt is judged by what is left after this
            // one.
            User().Items().UseItem(GameVariables::LevelUpPhantomCostId, cost, LogSourceType::phantom);
        }
    }
    // Nothing changed, so the recount, the redraw and the upload are skipped as well.
    if (levelled.empty()) {
        UINoticeManager::ShowDefaultNotice(NOTHING_LEVELLED_UP_TEXT);
        return;
    }
    ShowAllResult({levelled.begin(), levelled.end()}, LEVEL_UP_ALL_TITLE_TEXT, LEVEL_UP_ALL_DESC_TEXT);
}

void UIPhantomInfoPanel::OnAwakeAllBtnClick() {
    const Ref<UIConfirmPopup> popup = UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(AWAKEN_ALL_QUESTION_TEXT), BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, &UIPhantomInfoPanel::AwakeAllPhantom)});
    if (popup) {
        popup->SetBtnLabel(0, AWAKEN_ALL_BUTTON_TEXT);
        popup->SetBtnLabel(1, DECLINE_TEXT);
    }
}

// Works like LevelAllPhantom with the awakening's item and price: the phantoms at the end of the
// list are served first, each as far as the rules allow.
void UIPhantomInfoPanel::AwakeAllPhantom() {
    PhantomRules& phantoms = User().Phantoms();
    std::set<int64_t> awakened;
    for (const int64_t id : sortedPhantomList | std::views::reverse) {
        while (true) {
            // Read again on each pass, because the price follows the awakening level that the
            // previous pass raised.
            const Decimal cost =
                PhantomRules::GetAwakePhantomCostValue(id, phantoms.GetPhantomAwakeLevel(id));
            CanAwakePhantomErrorType error{};
            if (!phantoms.AwakePhantom(id, error)) {
                break;
            }
            awakened.insert(id);
            User().Items().UseItem(GameVariables::AwakePhantomCostId, cost, LogSourceType::phantom);
        }
    }
    if (awakened.empty()) {
        UINoticeManager::ShowDefaultNotice(NOTHING_AWAKENED_TEXT);
        return;
    }
    ShowAllResult({awakened.begin(), awakened.end()}, AWAKEN_ALL_TITLE_TEXT, AWAKEN_ALL_DESC_TEXT);
}

// The shared ending of both bulk upgrades. By now the changes are made and paid for, so the
// recount, the redraw and the upload run even if the result popup could not be pushed.
void UIPhantomInfoPanel::ShowAllResult(std::vector<int64_t> ids, TextId title, TextId desc) {
    if (Ref<UIBulkUpgradeResultPopup> result = PushPanel<UIBulkUpgradeResultPopup>()) {
        // Counts phantoms, not steps: two phantoms raised five levels each give 2.
        const int count = static_cast<int>(ids.size());
        result->SetPhantomUI(ids, Localization::Dev(title), Localization::Dev(desc, Highlight(count)));
    }
    User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    RefreshUI(false);
    SaveLoadManager::SaveChangedDataToServer(ALL_UPLOAD_CHANCE,
                                             {LocalSaveDataType::ITEM, LocalSaveDataType::PHANTOM});
}

// The summons

void UIPhantomInfoPanel::OnGachaBtnClick() {
    int cost = 0;
    // Asked before the popup opens, so a player who cannot pay gets the notice instead of a
    // question.
    if (!User().SummonCosts().CanGachaPhantom(FIXED_SUMMON_COUNT, cost)) {
        CommonUI::ShowLackOfResourceNotice(GameVariables::GachaPhantomCostId);
        return;
    }
    const Ref<UIConfirmPopup> popup = UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(SUMMON_QUESTION_TEXT, FIXED_SUMMON_COUNT), BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, &UIPhantomInfoPanel::GachaPhantom)});
    if (popup) {
        popup->SetBtnLabel(0, SUMMON_BUTTON_TEXT);
        popup->SetBtnLabel(1, DECLINE_TEXT);
    }
}

// Runs when the question is confirmed. It checks the price again, since what is held may have
// changed while the popup was open, and this time the cost written is the one handed to the draw.
void UIPhantomInfoPanel::GachaPhantom() {
    UserInfoManager& player = User();
    if (player.Contents().IsLockedContents(ContentsLockType::PHANTOM_BTN, /*showNotice=*/true)) {
        return;
    }
    int cost = 0;
    if (!player.SummonCosts().CanGachaPhantom(FIXED_SUMMON_COUNT, cost)) {
        CommonUI::ShowLackOfResourceNotice(GameVariables::GachaPhantomCostId);
        return;
    }
    // Only the draws that come up are paid for.
    const std::optional<GachaBatch> batch =
        player.GachaDraws().GachaAtPrice(SummonType::PHANTOM, FIXED_SUMMON_COUNT, LogSourceType::phantom,
                                         GameVariables::GachaPhantomCostId, cost);
    // Without a batch there are no results to show, and the panel stays as it is.
    if (batch) {
        ShowSummonResults(0, batch->results);
    }
}

void UIPhantomInfoPanel::OnSummon(int costItemId, int costAmount, int summonCount) {
    // The popup shows the item's picture, so the row must exist before the question can be asked.
    const ItemInfoData* costItem = TableManager::ItemInfoTable().TryGetValue(costItemId);
    if (!costItem) {
        return;
    }
    const Ref<UICostConfirmPopup> popup = UIConfirmPopupManager::CreateCostConfirmPopup(
        Localization::Dev(SUMMON_QUESTION_TEXT, summonCount), costItem->ResName, costAmount,
        Callback(this, [this, costItemId, costAmount, summonCount] {
            // Checked on confirming, not on opening. The lambda holds the item, amount and count
            // by value, as OnSummon has long returned when the player answers.
            if (!User().Items().CheckItemEnough(costItemId, costAmount)) {
                CommonUI::ShowLackOfResourceNotice(costItemId);
                return;
            }
            OnSummonProcess(costItemId, costAmount, summonCount);
        }));
    if (popup) {
        popup->SetBtnLabel(0, SUMMON_BUTTON_TEXT);
        popup->SetBtnLabel(1, DECLINE_TEXT);
    }
}

void UIPhantomInfoPanel::OnSummonProcess(int costItemId, int costAmount, int summonCount) {
    UserInfoManager& player = User();
    if (player.Contents().IsLockedContents(ContentsLockType::PHANTOM_BTN, /*showNotice=*/true)) {
        return;
    }
    // The price is the one the player confirmed, not one picked again from what is held now.
    const std::optional<GachaBatch> batch = player.GachaDraws().GachaAtPrice(
        SummonType::PHANTOM, summonCount, LogSourceType::phantom, costItemId, costAmount);
    // Whatever kept the batch from being made, the player is told that the item is lacking.
    if (!batch) {
        CommonUI::ShowLackOfResourceNotice(costItemId);
        return;
    }
    ShowSummonResults(batch->costId, batch->results);
}

// Both kinds of summon end here. AfterSummon hangs on the popup's closing, so the battle power
// notice and the redraw do not run while the results are on show.
void UIPhantomInfoPanel::ShowSummonResults(int64_t costItemId, const std::vector<SummonData>& draws) {
    if (Ref<UISummonPopup> popup =
            PushPanel<UISummonPopup>({}, {.onClose = Callback(this, &UIPhantomInfoPanel::AfterSummon)})) {
        popup->SetUI(SummonType::PHANTOM, costItemId, draws);
    }
}

void UIPhantomInfoPanel::AfterSummon() {
    User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    RefreshUI(false);
}

void UIPhantomInfoPanel::OnGachaChanceBtnClick() {
    Player::ShowChanceByGroupIdAndIndex(CHANCE_GROUP, 0);
}

namespace PhantomScreens {

// A plain true, because the panel it speaks of is defined in this same file.
bool HasPhantomInfoPanel() {
    return true;
}

void ShowPhantomInfoPanel() {
    // Pushing alone selects no phantom; SetUI has to follow to build the list and draw. If the
    // push gives no panel, nothing more is done.
    if (Ref<UIPhantomInfoPanel> panel = PushPanel<UIPhantomInfoPanel>()) {
        panel->SetUI();
    }
}

}  // namespace PhantomScreens

}  // namespace ember
