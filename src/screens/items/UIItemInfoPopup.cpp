/*
 * Shows one item and carries out its use or its disassembly. The SetUI variants store what is
 * shown and choose the buttons, and Redraw fills the page from those fields. A press on a use
 * button goes through UseItem, which limits the count to the stock, to UseByKind, which picks the
 * step for the item's link type. Some kinds act at once and lead to a Refresh; others first ask or
 * open another popup and come back through a callback. The callbacks work on ItemId, so it has to
 * keep its value after the popup closes.
 */
#include "screens/items/UIItemInfoPopup.h"

#include <algorithm>
#include <limits>

#include "core/math/Numbers.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/chances/ChanceImages.h"
#include "player/rules/buffs/BuffRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/events/EventLogRules.h"
#include "player/rules/foods/FoodRules.h"
#include "player/rules/items/BoxRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/missions/AchievementRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "player/rules/offline_rewards/OfflineRewardRules.h"
#include "player/rules/ordeal_dungeon/OrdealDungeonRules.h"
#include "player/rules/relics/RelicRules.h"
#include "player/rules/runes/RuneDrawRules.h"
#include "player/rules/skills/SkillRules.h"
#include "player/rules/stat_books/StatBookRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "screens/equipment/UIAddSocketPopup.h"
#include "screens/equipment/UIBlessedEquipmentUpgradePopup.h"
#include "screens/items/UIItemSlot.h"
#include "screens/orbs/OrbActionPopups.h"
#include "screens/rewards/RewardScreens.h"
#include "screens/skills/UISkillSlot.h"
#include "screens/summon/SummonReveal.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/GrowthRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/MissionRows.h"
#include "tables/rows/SkillRows.h"
#include "tables/rows/StageRows.h"
#include "tables/shared/GameStatusRows.h"
#include "tables/shared/MissionPassMissionType.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/DescriptionTexts.h"
#include "tables/wording/LackOfResource.h"
#include "tables/wording/NameTexts.h"
#include "tables/wording/StatTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/events/EventData.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopup.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/ports/IconNotices.h"

namespace ember {

namespace {

constexpr TextId NOT_ENOUGH_ITEMS_TEXT{9887};
constexpr TextId SKILL_AT_MAX_TEXT{10633};
constexpr TextId SKILL_LEARNT_TEXT{10766};
constexpr TextId USE_MANY_TEXT{21597};
constexpr TextId DISASSEMBLE_QUESTION_TEXT{9825};
constexpr TextId DISASSEMBLE_TEXT{9656};
constexpr TextId DISASSEMBLE_ALL_TEXT{9522};
constexpr TextId DISASSEMBLE_CANCEL_TEXT{10803};
constexpr TextId POWDER_GAINED_TEXT{10113};
constexpr TextId BOOKS_NEEDED_FOR_MISSION_TEXT{10162};
constexpr TextId BUFF_RUNNING_QUESTION_TEXT{9438};
constexpr TextId USE_TEXT{10260};
constexpr TextId POTION_STARTED_TEXT{10726};
constexpr TextId STAT_RAISED_TEXT{10736};
constexpr TextId OFFLINE_TIME_WAITING_TEXT{11742};
constexpr TextId EXP_GAINED_TEXT{9508};
constexpr TextId EXP_NOT_GAINED_TEXT{10528};

constexpr TextId RESET_RELIC_QUESTION_TEXT{9468};
constexpr TextId RESET_TEXT{10189};
constexpr TextId RELIC_RESET_TITLE_TEXT{10303};
constexpr TextId RELIC_RESET_TEXT{10125};
constexpr TextId OFFLINE_REWARD_NOT_GRANTED_TEXT{9642};
constexpr TextId ORDEAL_TOO_EARLY_TEXT{32059};
constexpr TextId ORDEAL_RESET_QUESTION_TEXT{32058};
constexpr TextId ORDEAL_RESET_TEXT{10032};
constexpr TextId EVENT_COST_GAINED_TEXT{10539};
constexpr int QUARTER_OFFLINE_REWARD_MINUTES = 150;
constexpr int ORDEAL_DIFFICULTY = 1;
constexpr float RESULT_DELAY_SECONDS = 0.1f;
constexpr int EXP_POTION_MINUTES = 60;
// 100 hours of 60 minutes each.
constexpr int BIG_EXP_POTION_MINUTES = 6000;

// The kinds whose use this popup carries out. The others show no use buttons until their screens exist.
constexpr ItemLinkType USABLE_LINKS[] = {
    ItemLinkType::SUMMON_ITEM,
    ItemLinkType::SUMMON_RUNE,
    ItemLinkType::GACHA_ITEM,
    ItemLinkType::GACHA_RUNE,
    ItemLinkType::GACHA_DOLL,
    ItemLinkType::GACHA_ARTIFACT,
    ItemLinkType::GACHA_FOOD,
    ItemLinkType::OFFLINE_REWARD,
    ItemLinkType::OFFLINE_REWARD_QUARTER,
    ItemLinkType::RESET_RELIC,
    ItemLinkType::RESET_ORDEAL_DUNGEON,
    ItemLinkType::SKILL_BOOK,
    ItemLinkType::BUFF_POTION,
    ItemLinkType::STAT_BOOK,
    ItemLinkType::OFFLINE_EXP_POTION_1_HOUR,
    ItemLinkType::OFFLINE_EXP_POTION_100_HOUR,
    ItemLinkType::ADD_SOCKET_TO_EQUIPMENT,
    ItemLinkType::BLESSED_EQUIPMENT_UPGRADE,
    ItemLinkType::NORMAL_EQUIPMENT_UPGRADE,
    ItemLinkType::ORB_SCROLL,
};

// Kinds that open one at a time or ten at once, instead of with a single button.
constexpr ItemLinkType BULK_USE_LINKS[] = {
    ItemLinkType::SUMMON_ITEM,
    ItemLinkType::SUMMON_RUNE,
    ItemLinkType::SKILL_BOOK,
    ItemLinkType::GACHA_ITEM,
    ItemLinkType::GACHA_RUNE,
    ItemLinkType::OFFLINE_REWARD,
    ItemLinkType::OFFLINE_REWARD_QUARTER,
    ItemLinkType::GACHA_DOLL,
    ItemLinkType::STAT_BOOK,
    ItemLinkType::GACHA_ARTIFACT,
    ItemLinkType::OFFLINE_EXP_POTION_1_HOUR,
    ItemLinkType::OFFLINE_EXP_POTION_100_HOUR,
    ItemLinkType::GACHA_FOOD,
};

// Powder for one skill book: a grade-1 book gives 200, each grade above adds 25.
constexpr int POWDER_PER_GRADE = 25;
constexpr int POWDER_BASE = 175;
constexpr int POWDER_OF_GRADE_ONE = 200;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

// Gives null for an id without a row, and the callers test for that before they read the row.
const ItemInfoData* FindItem(int64_t itemId) {
    return TableManager::ItemInfoTable().TryGetValue(itemId);
}

// Decides between the single button and the pair of buttons; the count itself is limited later, in
// UseItem.
bool IsBulkUse(ItemLinkType link) {
    return std::ranges::find(BULK_USE_LINKS, link) != std::end(BULK_USE_LINKS);
}

// A new kind needs an entry in this list and a case in UseByKind. With the entry alone its buttons
// appear, but a press falls to the default case and only refreshes the popup.
bool IsUsableHere(ItemLinkType link) {
    return std::ranges::find(USABLE_LINKS, link) != std::end(USABLE_LINKS);
}

// The training mission that asks for a skill to be learnt needs the books.
bool IsLearningSkills() {
    const TrainingMissionInfoData* mission = User().TrainingMissions().GetTrainingMissionRow();
    // Without a current training mission there is no row, and the books are free to be
    // disassembled.
    return mission && mission->MissionType == TrainingMissionType::LEARN_SKILL;
}

// Brings the answer of the box rules into the form that OpenGachaBoxes collects. An empty optional
// stays empty, so a box that did not open adds nothing.
std::optional<std::vector<SummonData>> ResultsOf(const std::optional<Unboxing>& unboxing) {
    if (!unboxing) {
        return std::nullopt;
    }
    return unboxing->resultList;
}

/// A held count as a number of uses: a count beyond the range of an int takes the most that it holds.
int SaturatedCount(Decimal count) {
    // The clamp works on 64 bits, before the cast to int, because a cast first could already have
    // changed the value. A count of 3,000,000,000 gives 2,147,483,647, and a negative one gives 0.
    return static_cast<int>(
        std::clamp<int64_t>(GameExtensions::ToLong(count), 0, std::numeric_limits<int>::max()));
}

int HeldCount(int64_t itemId) {
    return SaturatedCount(User().Items().GetItemCount(itemId));
}

// The magic powder that one skill book of this grade gives.
int SkillBookPowder(int grade) {
    // Grade 2 gives 2 * 25 + 175 = 225 and grade 5 gives 300. The formula also yields 200 for
    // grade 1, so the two branches agree as long as base and step add up to the grade-1 amount;
    // change the three constants together.
    return grade == 1 ? POWDER_OF_GRADE_ONE : grade * POWDER_PER_GRADE + POWDER_BASE;
}

}  // namespace

REGISTER_COMPONENT(UIItemInfoPopup);

void UIItemInfoPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("useBtnGroup", useBtnGroup);
    b("UseBtn", UseBtn);
    b("oneUseBtn", oneUseBtn);
    b("allUseBtn", allUseBtn);
    b("disassembleBtn", disassembleBtn);
    b("allUseText", allUseText);
    b("ItemSlot", ItemSlot);
    b("itemIcon", itemIcon);
    b("InfoPage", InfoPage);
    b("SkillBookPage", SkillBookPage);
    b("SkillItemSlot", SkillItemSlot);
    b("SkillInfoSlot", SkillInfoSlot);
    b("NameText", NameText);
    b("DescText", DescText);
    b("ContentsRt", ContentsRt);
    b("ChanceButton", ChanceButton);
    b.Handler("OnUseBtnClick", &UIItemInfoPopup::OnUseBtnClick);
    b.Handler("OnAllUseBtnClick", &UIItemInfoPopup::OnAllUseBtnClick);
    b.Handler("OnAllUseNotLimitBtnClick", &UIItemInfoPopup::OnAllUseNotLimitBtnClick);
    b.Handler("OnDisassembleBtnClick", &UIItemInfoPopup::OnDisassembleBtnClick);
    b.Handler("OnChanceBtnClick", &UIItemInfoPopup::OnChanceBtnClick);
}

// Stores the state first and draws afterwards, because Redraw and ShowPage read these fields
// instead of taking parameters. For an id without a row only the fields are set and the chance
// button is hidden.
void UIItemInfoPopup::SetUI(int64_t itemId, Decimal count, bool canUse, bool isCustom) {
    ChanceButton->SetActive(false);
    _isCustom = isCustom;
    ItemId = itemId;
    canUseItem = canUse;
    thisItemCnt = count;
    // Decides whose count is shown. For an item offered for use, Redraw replaces the passed count
    // with the stock: a passed 3 with 7 held shows 7. For a mere look at an item, or with a custom
    // action, the passed 3 stays.
    showsHeldCount = canUse && !isCustom;

    const ItemInfoData* item = FindItem(itemId);
    if (!item) {
        return;
    }

    // A negative group id marks an item without chances to show.
    ChanceButton->SetActive(item->ChanceGroupId >= 0);
    // All three conditions are needed: a consumable, offered for use by the caller, and of a kind
    // that UseByKind handles.
    ShowUseGroup(item->Type == ItemType::CONSUMABLE && canUse && IsUsableHere(item->LinkType));
    Redraw();
    ScrollToTheTop();
    ShowSingleUseButton(!IsBulkUse(item->LinkType));
}

// Replaces the normal use with the caller's own action. The two calls at the end must follow the
// general SetUI, since they override its choice of buttons: the group is shown even for an item
// that is no consumable, and always with a single button. UseItem runs the callback only when
// isCustom is true.
void UIItemInfoPopup::SetUI(int64_t itemId, Decimal count, bool canUse, bool isCustom,
                            std::function<void()> callback) {
    _callback = std::move(callback);
    SetUI(itemId, count, canUse, isCustom);
    ShowUseGroup(true);
    ShowSingleUseButton(true);
}

// Shows just what the caller passes, without a table row or a stock behind it. ItemId becomes 0 so
// that no earlier item lingers, and the use group and the disassemble button are hidden.
void UIItemInfoPopup::SetUI(const Sprite& icon, std::string_view itemName, std::string_view itemInfo) {
    ItemId = 0;
    showsHeldCount = false;
    SkillBookPage->SetActive(false);
    InfoPage->SetActive(true);
    ItemSlot->SetEmpty();
    ChanceButton->SetActive(false);
    itemIcon->GetNode().SetActive(true);
    itemIcon->SetSprite(icon);
    ShowUseGroup(false);
    disassembleBtn->SetActive(false);
    ShowText(itemName, itemInfo);
    ScrollToTheTop();
    ShowButtonLooks(false);
    ShowSingleUseButton(true);
}

// Brings the count, the texts and the button looks up to date without touching the scroll position
// or the choice of buttons. Refresh, in contrast, runs the whole SetUI and scrolls back to the
// top.
void UIItemInfoPopup::Redraw() {
    const ItemInfoData* item = FindItem(ItemId);
    if (!item) {
        return;
    }
    if (showsHeldCount) {
        thisItemCnt = User().Items().GetItemCount(ItemId);
    }
    ShowPage(*item, thisItemCnt);
    ShowText(CommonUI::GetItemName(ItemId), CommonUI::GetItemDesc(ItemId));
    ShowButtonLooks(thisItemCnt > 0);
    allUseText->SetText(Localization::Dev(USE_MANY_TEXT, GameVariables::AllUseItemCnt));
}

void UIItemInfoPopup::ShowUseGroup(bool isShown) {
    useBtnGroup->SetActive(isShown);
}

// Either the single button or the pair is active, never both, since all three follow from one
// flag.
void UIItemInfoPopup::ShowSingleUseButton(bool isSingle) {
    UseBtn->SetActive(isSingle);
    oneUseBtn->SetActive(!isSingle);
    allUseBtn->SetActive(!isSingle);
}

void UIItemInfoPopup::ShowPage(const ItemInfoData& item, Decimal count) {
    // A skill book gets its own page, with the skill beside the book, only when it is offered for
    // use. Looked at for information, it appears on the common page like any other item.
    const bool isSkillBook = canUseItem && item.LinkType == ItemLinkType::SKILL_BOOK;
    SkillBookPage->SetActive(isSkillBook);
    InfoPage->SetActive(!isSkillBook);
    if (isSkillBook) {
        SkillItemSlot->SetUI(item.Id, count, {});
        // The link id of a skill book is the id of the skill that it teaches.
        SkillInfoSlot->SetUI(item.LinkId, User().Skills().GetSkillLevel(item.LinkId), 0, true, {}, 0);
    } else {
        ItemSlot->SetUI(item.Id, count, {});
    }
    // Only a skill book that is offered for use can be turned into powder.
    disassembleBtn->SetActive(canUseItem && !_isCustom && item.LinkType == ItemLinkType::SKILL_BOOK);
}

void UIItemInfoPopup::ShowText(std::string_view name, std::string_view desc) {
    NameText->SetText(name);
    DescText->SetText(desc);
}

void UIItemInfoPopup::ScrollToTheTop() {
    ContentsRt->SetVerticalNormalizedPosition(1);
}

void UIItemInfoPopup::ShowButtonLooks(bool isOn) {
    UseBtn->DoClick(isOn);
    oneUseBtn->DoClick(isOn);
    allUseBtn->DoClick(isOn);
}

// Takes the current stock as the new count and keeps canUseItem. It ends the custom mode, which
// the normal paths leading here do not use: UseItem returns early for a custom action.
void UIItemInfoPopup::Refresh() {
    SetUI(ItemId, User().Items().GetItemCount(ItemId), canUseItem, false);
}

void UIItemInfoPopup::OnChanceBtnClick() {
    if (const ItemInfoData* item = FindItem(ItemId)) {
        Player::ShowChanceByGroupIdAndIndex(item->ChanceGroupId, 0);
    }
}

// The three use handlers differ only in the count that they ask for; UseItem cuts each down to
// what is held.
void UIItemInfoPopup::OnUseBtnClick() {
    UseItem(1);
}

void UIItemInfoPopup::OnAllUseBtnClick() {
    UseItem(GameVariables::AllUseItemCnt);
}

void UIItemInfoPopup::OnAllUseNotLimitBtnClick() {
    // Starts from the count on display, which can be older than the stock. UseItem compares it
    // with the stock once more.
    UseItem(SaturatedCount(thisItemCnt));
}

void UIItemInfoPopup::UseItem(int count) {
    if (_isCustom) {
        // Calls a copy, because the callback may set up this popup anew and replace _callback
        // while it is still running. A custom action skips the content lock and the stock check
        // below; those are left to the caller. The popup closes afterwards in any case.
        if (const std::function<void()> callback = _callback) {
            callback();
        }
        OnBackBtnClick();
        return;
    }
    if (User().Contents().IsLockedContents(ContentsLockType::ITEM_VIEW, /*showNotice=*/true)) {
        return;
    }
    const ItemInfoData* item = FindItem(ItemId);
    if (!item) {
        return;
    }

    // A request for 10 with 7 held becomes 7 uses, so the button for many also works with a small
    // stock. With nothing held the result is 0 and the notice follows. The kinds below can rely on
    // at least one use.
    const int uses = std::min(count, HeldCount(ItemId));
    if (uses <= 0) {
        UINoticeManager::ShowDefaultNotice(NOT_ENOUGH_ITEMS_TEXT);
        return;
    }

    // A false answer means that the popup must not be set up again now, for instance because a
    // question is open or because this popup has just closed in favour of another.
    if (UseByKind(*item, uses)) {
        Refresh();
    }
}

// Tells UseItem whether to refresh. Kinds that act at once answer true, even when they refused and
// showed a notice. Kinds that hand over to a question or another popup answer false, since the
// item is not yet spent or a callback will look after the display.
bool UIItemInfoPopup::UseByKind(const ItemInfoData& item, int uses) {
    switch (item.LinkType) {
        case ItemLinkType::NONE:
            return false;
        case ItemLinkType::SKILL_BOOK:
            UseSkillBook(item, uses);
            break;
        case ItemLinkType::BUFF_POTION:
            AskBeforeBuffPotion(item);
            return false;
        case ItemLinkType::STAT_BOOK:
            // False comes back only when books were read but the row that describes their stat is
            // missing.
            if (!ReadStatBooks(item, uses)) {
                return false;
            }
            break;
        case ItemLinkType::OFFLINE_EXP_POTION_1_HOUR:
            DrinkExpPotions(uses, EXP_POTION_MINUTES);
            break;
        case ItemLinkType::OFFLINE_EXP_POTION_100_HOUR:
            DrinkExpPotions(uses, BIG_EXP_POTION_MINUTES);
            break;
        case ItemLinkType::SUMMON_ITEM:
        case ItemLinkType::SUMMON_RUNE:
            OpenSummonBoxes(item, uses);
            break;
        case ItemLinkType::GACHA_ITEM:
        case ItemLinkType::GACHA_RUNE:
        case ItemLinkType::GACHA_DOLL:
        case ItemLinkType::GACHA_ARTIFACT:
        case ItemLinkType::GACHA_FOOD:
            OpenGachaBoxes(item.LinkType, uses);
            break;
        case ItemLinkType::OFFLINE_REWARD:
            TakeOfflineReward(uses, GameVariables::MaxOfflineRewardTimeMin,
                              vantel::MissionPassMissionType::UseSleepingPill);
            break;
        case ItemLinkType::OFFLINE_REWARD_QUARTER:
            TakeOfflineReward(uses, QUARTER_OFFLINE_REWARD_MINUTES,
                              vantel::MissionPassMissionType::UseFancyWine);
            break;
        case ItemLinkType::RESET_RELIC:
            // Nothing is spent at this point. The relics are reset and the item is used only when
            // the left button calls ResetRelics.
            UIConfirmPopupManager::CreateConfirmPopup(
                Localization::Dev(RESET_RELIC_QUESTION_TEXT), BtnType::TWO_BTN,
                {.onLeftClick = Callback(this, &UIItemInfoPopup::ResetRelics),
                 .buttonName = Localization::Dev(RESET_TEXT)});
            return false;
        case ItemLinkType::RESET_ORDEAL_DUNGEON:
            AskBeforeOrdealReset();
            return false;
        case ItemLinkType::ADD_SOCKET_TO_EQUIPMENT:
            // No item is spent here either. When the socket popup closes, AfterEquipmentGrowth
            // looks at the stock to decide whether this popup stays.
            PushPanel<UIAddSocketPopup>({},
                                        {.onClose = Callback(this, &UIItemInfoPopup::AfterEquipmentGrowth)})
                ->SetUI();
            return false;
        case ItemLinkType::BLESSED_EQUIPMENT_UPGRADE:
            OpenScrollUpgrade(EquipmentUpgradePopupType::BLESSED);
            return false;
        case ItemLinkType::NORMAL_EQUIPMENT_UPGRADE:
            OpenScrollUpgrade(EquipmentUpgradePopupType::NORMAL);
            return false;
        case ItemLinkType::ORB_SCROLL:
            OpenOrbScroll(item.Id);
            return false;
        default:
            break;
    }
    return true;
}

// Joins the draws of all uses into one list, so that the player sees one result screen instead of
// one per box. The draws go by the link id, while the item itself is spent by its own id, in one
// call after the loop.
void UIItemInfoPopup::OpenSummonBoxes(const ItemInfoData& item, int uses) {
    std::vector<SummonData> results;
    for (int i = 0; i < uses; ++i) {
        const auto drawn = item.LinkType == ItemLinkType::SUMMON_ITEM
                               ? User().Items().SummonItem(item.LinkId)
                               : User().RuneDraws().SummonRune(item.LinkId);
        if (drawn) {
            results.insert(results.end(), drawn->begin(), drawn->end());
        }
    }
    User().Items().UseItem(ItemId, uses, LogSourceType::item_use);
    if (!results.empty()) {
        const SummonType type =
            item.LinkType == ItemLinkType::SUMMON_ITEM ? SummonType::UNBOX_ITEM : SummonType::UNBOX_RUNE;
        // The rest waits for the result screen: AfterSummonItems closes or refreshes this popup
        // once that screen calls back.
        RewardScreens::ShowSummonResults(type, ItemId, std::move(results),
                                         Callback(this, &UIItemInfoPopup::AfterSummonItems));
    }
}

// Opens the boxes one by one and collects what they give. Unlike OpenSummonBoxes it makes no
// UseItem call; it hands the box id and a count of 1 to the rules in each round. A round without a
// result is skipped and the loop goes on, so the notice appears only when no round gave anything.
void UIItemInfoPopup::OpenGachaBoxes(ItemLinkType link, int uses) {
    std::vector<SummonData> results;
    BoxRules& boxes = User().Boxes();
    for (int i = 0; i < uses; ++i) {
        std::optional<std::vector<SummonData>> opened;
        switch (link) {
            case ItemLinkType::GACHA_ITEM:
                opened = ResultsOf(boxes.UnboxingGachaItem(ItemId, 1));
                break;
            case ItemLinkType::GACHA_RUNE:
                opened = ResultsOf(boxes.UnboxingGachaRune(ItemId, 1));
                break;
            case ItemLinkType::GACHA_DOLL:
                opened = ResultsOf(boxes.UnboxingGachaDoll(ItemId, 1));
                break;
            case ItemLinkType::GACHA_ARTIFACT:
                opened = ResultsOf(boxes.UnboxingGachaArtifact(ItemId, 1));
                break;
            // Of the kinds that UseByKind sends here, only GACHA_FOOD is left for this branch. The
            // fallback summon type below relies on the same fact.
            default:
                opened = User().Foods().GachaFood(ItemId, 1);
                break;
        }
        if (opened) {
            results.insert(results.end(), opened->begin(), opened->end());
        }
    }
    if (results.empty()) {
        UINoticeManager::ShowDefaultNotice(NOT_ENOUGH_ITEMS_TEXT);
        return;
    }
    RewardScreens::ShowSummonResults(SummonReveal::BoxSummonType(link).value_or(SummonType::UNBOX_GACHA_FOOD),
                                     ItemId, std::move(results),
                                     Callback(this, &UIItemInfoPopup::AfterSummonItems));
}

// Closing the popup does not end this method. The event notice and the battle power update must
// also follow when the last box was opened, so there is no return after the close.
void UIItemInfoPopup::AfterSummonItems() {
    if (User().Items().GetItemCount(ItemId) == 0) {
        OnBackBtnClick();
    }
    const int64_t boxId = GameVariables::ThanksgivingEventBoxId();
    const int64_t costId = GameVariables::ThanksgivingEventCostId();
    // This only announces the event item and adds nothing to the stock. The row is checked because
    // the notice needs the item's name.
    if (ItemId == boxId && FindItem(costId)) {
        IconNotices::ShowItemNotice(costId, 1,
                                    Localization::Dev(EVENT_COST_GAINED_TEXT, CommonUI::GetItemName(costId)));
    }
    Refresh();
    User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
}

// Turns items into one offline reward of paid * minutesEach minutes. The checks come before the
// spending, so a refusal by one of them costs nothing. minutesEach divides the limit below and
// therefore must not be zero.
void UIItemInfoPopup::TakeOfflineReward(int uses, int minutesEach, vantel::MissionPassMissionType quest) {
    OfflineRewardRules& offline = User().OfflineRewards();
    if (offline.GetTotalOfflineTimeMin() > 0) {
        UINoticeManager::ShowDefaultNotice(OFFLINE_TIME_WAITING_TEXT);
        return;
    }
    // Without a stage the reward pays nothing, so nothing is spent for it.
    if (!offline.HasStageToFarm()) {
        UINoticeManager::ShowDefaultNotice(OFFLINE_REWARD_NOT_GRANTED_TEXT);
        return;
    }
    // One reward counts no more than the longest time, and only the items that it pays for are spent.
    const int paid = std::min(uses, OfflineRewardRules::MOST_MINUTES_AT_ONCE / minutesEach);
    // Spending comes before granting, and a failed spend ends the method, so no reward is paid for
    // items that could not be taken.
    if (!User().Items().UseItem(ItemId, paid, LogSourceType::item_use)) {
        UINoticeManager::ShowDefaultNotice(OFFLINE_REWARD_NOT_GRANTED_TEXT);
        return;
    }
    User().EventLogs().AddNewUserEventQuestData(quest, paid);
    const int minutes = paid * minutesEach;
    int64_t exp = 0;
    OfflineRewardRules::DropItemMap drops;
    const bool granted = offline.ReceiveOfflineRewardbyTime(minutes, exp, drops);
    // Runs before the reward screen opens, so that the screen does not get closed in place of this
    // popup.
    CloseWhenUsedUp();
    if (!granted) {
        UINoticeManager::ShowDefaultNotice(OFFLINE_REWARD_NOT_GRANTED_TEXT);
        return;
    }
    std::vector<DropItemData> dropList;
    for (const auto& [dropId, count] : drops) {
        dropList.emplace_back(dropId, count);
    }
    RewardScreens::OpenOfflineReward(minutes, exp, std::move(dropList));
}

// Runs after the player has confirmed. The relics are reset first and the item is spent only if
// that worked; a refusal shows its reason and leaves the item. The popup is closed at the start,
// but ItemId still names the item to spend.
void UIItemInfoPopup::ResetRelics() {
    OnBackBtnClick();
    RelicRules::Refunds refunds;
    ResetRelicErrorType error{};
    RelicRules& relics = User().Relics();
    if (!relics.ResetRelicUpgradeValue(refunds, error)) {
        relics.ShowResetRelicUpgradeValueNotice(error);
        return;
    }
    User().Items().UseItem(ItemId, 1, LogSourceType::relic);
    User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    RewardScreens::ResultGrid grid{.title = Localization::Dev(RELIC_RESET_TITLE_TEXT),
                                   .desc = Localization::Dev(RELIC_RESET_TEXT),
                                   .delaySeconds = RESULT_DELAY_SECONDS};
    // The refunds were filled in by the reset above; here they are only listed for the result
    // screen.
    for (const auto& [refundId, count] : refunds) {
        grid.rewards.emplace_back(refundId, count);
    }
    RewardScreens::ShowItemResults(grid);
}

// Decides between a notice, an immediate reset and a question. With a minimum of 30 and a next
// stage of 12 the notice appears and the item is kept. If there is no next stage, the minimum is
// not checked at all.
void UIItemInfoPopup::AskBeforeOrdealReset() {
    OrdealDungeonRules& ordeal = User().OrdealDungeon();
    const StageInfoData* last =
        TableManager::StageInfoTable().TryGetValue(ordeal.GetLastOrdealStageId(ORDEAL_DIFFICULTY));
    const StageInfoData* next =
        TableManager::StageInfoTable().TryGetValue(ordeal.GetNextOrdealStageId(ORDEAL_DIFFICULTY));
    const int minimum = SharedData().gameVariableData->initOrdealStageNo;
    if (next && next->StageNo < minimum) {
        UINoticeManager::ShowDefaultNotice(Localization::Dev(ORDEAL_TOO_EARLY_TEXT, minimum));
        return;
    }
    // Without a last stage the question has no stage number to name, so the reset goes ahead
    // unasked.
    if (!last) {
        ResetOrdealDungeon();
        return;
    }
    UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(ORDEAL_RESET_QUESTION_TEXT, last->StageNo), BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, &UIItemInfoPopup::ResetOrdealDungeon),
         .buttonName = Localization::Dev(USE_TEXT)});
}

// Reached directly or through the question's left button. It relies on the stage check in
// AskBeforeOrdealReset and makes none of its own.
void UIItemInfoPopup::ResetOrdealDungeon() {
    User().OrdealDungeon().InitOrdealStageAll(OrdealDungeonResetType::Item);
    User().Items().UseItem(ItemId, 1, LogSourceType::item_use);
    OnBackBtnClick();
    UINoticeManager::ShowDefaultNotice(ORDEAL_RESET_TEXT);
}

void UIItemInfoPopup::UseSkillBook(const ItemInfoData& item, int uses) {
    SkillRules& skills = User().Skills();
    const int64_t skillId = item.LinkId;
    if (skills.GetRemainSkillCountForMaxLevel(skillId) < 1) {
        UINoticeManager::ShowDefaultNotice(SKILL_AT_MAX_TEXT);
        return;
    }

    // Must be read before the loop, because after the first AddSkill the skill no longer counts as
    // new. The flag later decides whether the battle power is updated.
    const bool isNew = !skills.HasSkill(skillId);
    int added = 0;
    // Asks for the remaining room before each book, so that no book is wasted beyond the highest
    // level. With 10 uses and room for 3, the loop adds 3, and the stock, the achievement and the
    // mission all count 3.
    while (added < uses && skills.GetRemainSkillCountForMaxLevel(skillId) >= 1) {
        skills.AddSkill(skillId);
        ++added;
    }
    User().Items().UseItem(ItemId, added, LogSourceType::item_use);
    User().Achievements().AddAchievementValue(AchievementType::ACC_USE_SKILLBOOK_COUNT, added);
    User().TrainingMissions().AddTrainingMissionValue(TrainingMissionType::LEARN_SKILL, skillId, added);
    CloseWhenUsedUp();
    if (isNew) {
        User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    }
    const SkillInfoData* skill = TableManager::SkillInfoTable().TryGetValue(skillId);
    // A skill without a row still gets its notice, with an empty name.
    const std::string skillName = skill ? Localization::Dev(skill->Name) : std::string();
    UINoticeManager::ShowSkillNotice(skillId, Localization::Dev(SKILL_LEARNT_TEXT, skillName));
}

void UIItemInfoPopup::AskBeforeBuffPotion(const ItemInfoData& item) {
    // The link id of a buff potion is the number of the buff effect that it starts.
    if (!User().Buffs().HasBuffEffect(static_cast<BuffEffectType>(item.LinkId))) {
        UseBuffPotion();
        return;
    }
    // Drinking again restarts the buff from now, which throws away what is left of it.
    UIConfirmPopupManager::CreateConfirmPopup(Localization::Dev(BUFF_RUNNING_QUESTION_TEXT), BtnType::TWO_BTN,
                                              {.onLeftClick = Callback(this, &UIItemInfoPopup::UseBuffPotion),
                                               .buttonName = Localization::Dev(USE_TEXT)});
}

// Looks up the item and its stock again, since it may run from the question, some time after
// UseItem made its checks. One potion is used per call, and the popup closes even if more are
// held.
void UIItemInfoPopup::UseBuffPotion() {
    const ItemInfoData* item = FindItem(ItemId);
    if (!item) {
        return;
    }
    ItemRules& items = User().Items();
    if (!items.CheckItemEnough(ItemId, 1)) {
        CommonUI::ShowLackOfResourceNotice(ItemId);
        return;
    }

    User().Buffs().AddBuffEffect(static_cast<BuffEffectType>(item->LinkId));
    items.UseItem(ItemId, 1, LogSourceType::item_use);
    UINoticeManager::ShowItemNotice(ItemId, 1,
                                    Localization::Dev(POTION_STARTED_TEXT, CommonUI::GetItemName(ItemId)));
    // Only the experience potion counts for the event quest; the other buffs pass without an
    // entry.
    if (static_cast<BuffEffectType>(item->LinkId) == BuffEffectType::POTION_EXP_UP) {
        User().EventLogs().AddNewUserEventQuestData(vantel::MissionPassMissionType::ExpPotion, 1);
    }
    OnBackBtnClick();
}

// Reads the books one at a time and spends each right after it was accepted. If the third of five
// is refused, two are spent, the reason is shown and the loop ends. The notice then tells the gain
// of those two together.
bool UIItemInfoPopup::ReadStatBooks(const ItemInfoData& item, int uses) {
    StatBookRules& books = User().StatBooks();
    int read = 0;
    for (int i = 0; i < uses; ++i) {
        UseStatBookErrorType error = UseStatBookErrorType::NONE;
        if (books.UseStatBook(ItemId, error)) {
            User().Items().UseItem(ItemId, 1, LogSourceType::item_use);
            ++read;
        } else {
            // A refusal changes nothing, so every later copy would be refused the same way.
            books.ShowUseStatBookErrorNotice(error);
            break;
        }
    }
    if (read > 0) {
        User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
        const StatBookInfoData* book = TableManager::StatBookInfoTable().TryGetValue(item.LinkId);
        if (!book) {
            return false;
        }
        const std::string stat = CommonUI::Highlighted(CommonUI::GetStatTitleText(book->StatType));
        // The gain is the sum over the books read: a value of 5 with 4 books shows 20.
        const std::string gain = CommonUI::Highlighted(CommonUI::GetFigureText(book->StatValue * read));
        UINoticeManager::ShowItemNotice(ItemId, read, Localization::Dev(STAT_RAISED_TEXT, stat, gain));
    }
    CloseWhenUsedUp();
    return true;
}

void UIItemInfoPopup::DrinkExpPotions(int uses, int minutesEach) {
    OfflineRewardRules& offline = User().OfflineRewards();
    // Offline time that still waits to be collected blocks the potions, just as it blocks the
    // offline reward, and none is spent.
    if (offline.GetTotalOfflineTimeMin() > 0) {
        UINoticeManager::ShowDefaultNotice(OFFLINE_TIME_WAITING_TEXT);
        return;
    }

    // Only the potions whose experience was granted are spent.
    int granted = 0;
    for (int i = 0; i < uses; ++i) {
        int64_t exp = 0;
        if (offline.ReceiveOfflineExp(minutesEach, exp)) {
            ++granted;
        }
    }
    // One notice covers the whole round. If 3 of 5 potions were granted, 3 are spent and the
    // success text appears; the failure text needs a round in which none was granted.
    if (granted > 0) {
        User().Items().UseItem(ItemId, granted, LogSourceType::item_use);
        UINoticeManager::ShowDefaultNotice(EXP_GAINED_TEXT);
    } else {
        UINoticeManager::ShowDefaultNotice(EXP_NOT_GAINED_TEXT);
    }
    CloseWhenUsedUp();
}

// Both scroll kinds share one popup and differ only in the type passed to it. This popup stays
// underneath until AfterEquipmentGrowth decides about it.
void UIItemInfoPopup::OpenScrollUpgrade(EquipmentUpgradePopupType type) {
    PushPanel<UIBlessedEquipmentUpgradePopup>(
        {}, {.onClose = Callback(this, &UIItemInfoPopup::AfterEquipmentGrowth)})
        ->SetUI(type);
}

// The scroll's own popup takes the player on from here.
void UIItemInfoPopup::OpenOrbScroll(int64_t scrollItemId) {
    // This popup closes before the other opens; in the reverse order the step back could meet the
    // new popup on top.
    OnBackBtnClick();
    OrbActionPopups::OpenUseOrbScrollPopupWithScroll(scrollItemId);
}

// The popup above may have used up the scrolls. With at least one left the count is drawn anew;
// with none there is nothing more to use and this popup closes too.
void UIItemInfoPopup::AfterEquipmentGrowth() {
    if (User().Items().CheckItemEnough(ItemId, 1)) {
        Refresh();
    } else {
        OnBackBtnClick();
    }
}

// Call it after the spending, since it looks at the stock as it is now. It does not stop the
// caller, which goes on to show its notices or results after the close.
void UIItemInfoPopup::CloseWhenUsedUp() {
    if (!User().Items().CheckItemEnough(ItemId, 1)) {
        OnBackBtnClick();
    }
}

void UIItemInfoPopup::OnDisassembleBtnClick() {
    if (User().Contents().IsLockedContents(ContentsLockType::ITEM_VIEW, /*showNotice=*/true)) {
        return;
    }
    const ItemInfoData* item = FindItem(ItemId);
    // The button is shown only for skill books, but the kind is checked again because the powder
    // amount has a meaning for them alone.
    if (!item || item->LinkType != ItemLinkType::SKILL_BOOK) {
        return;
    }
    if (IsLearningSkills()) {
        UINoticeManager::ShowDefaultNotice(BOOKS_NEEDED_FOR_MISSION_TEXT);
        return;
    }

    // The question names the powder for one book, also for the choice to disassemble all. The
    // labels below must match the callbacks: the left button takes one book and the OK button
    // takes all. The third has no callback here, so choosing it changes nothing.
    Ref<UIConfirmPopup> popup = UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(DISASSEMBLE_QUESTION_TEXT, SkillBookPowder(item->Grade)), BtnType::THREE_BTN,
        {.onOkClick = Callback(this, &UIItemInfoPopup::DisassembleSkillBookAll),
         .onLeftClick = Callback(this, &UIItemInfoPopup::DisassembleSkillBook)});
    if (popup) {
        popup->SetBtnLabel(0, DISASSEMBLE_TEXT);
        popup->SetBtnLabel(1, DISASSEMBLE_ALL_TEXT);
        popup->SetBtnLabel(2, DISASSEMBLE_CANCEL_TEXT);
    }
}

void UIItemInfoPopup::DisassembleSkillBook() {
    DisassembleSkillBooks(1);
}

void UIItemInfoPopup::DisassembleSkillBookAll() {
    // Disassembling is certain, so every book held goes in one step, told in one notice.
    if (const int books = HeldCount(ItemId); books > 0) {
        DisassembleSkillBooks(books);
    }
}

void UIItemInfoPopup::DisassembleSkillBooks(int books) {
    const ItemInfoData* item = FindItem(ItemId);
    ItemRules& items = User().Items();
    // The stock is checked again because the question may have stood open for a while. The books
    // are taken all or none: if fewer are held than asked for, nothing happens beyond the notice.
    if (!item || !items.CheckItemEnough(ItemId, books)) {
        UINoticeManager::ShowDefaultNotice(NOT_ENOUGH_ITEMS_TEXT);
        return;
    }

    // One factor is widened before the multiplication, because the product can exceed an int. Ten
    // million books of grade 5 give 300 * 10,000,000 = 3,000,000,000 powder.
    const int64_t powder = int64_t{SkillBookPowder(item->Grade)} * books;
    items.UseItem(ItemId, books, LogSourceType::disassemble);
    items.AddItemCount(GameVariables::MagicPowderId, powder, LogSourceType::disassemble);
    CloseWhenUsedUp();
    // The notice needs the name of the powder, so it is skipped when the powder has no row. The
    // books and the powder have been booked by then either way.
    if (FindItem(GameVariables::MagicPowderId)) {
        Refresh();
        UINoticeManager::ShowItemNotice(
            GameVariables::MagicPowderId, powder,
            Localization::Dev(POWDER_GAINED_TEXT, CommonUI::GetItemName(GameVariables::MagicPowderId),
                              powder));
    }
}

// Opens the popup for a look only: the passed count is shown as it is, and neither the use buttons
// nor the disassemble button appear.
void RewardScreens::OpenItemInfo(int64_t itemId, Decimal count) {
    PushPanel<UIItemInfoPopup>()->SetUI(itemId, count, /*canUseItem=*/false);
}

}  // namespace ember
