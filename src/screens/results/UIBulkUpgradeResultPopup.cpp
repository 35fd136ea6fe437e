/*
 * Fills one popup with the results of many kinds of upgrade, draw and reward. A fill starts with
 * Prepare, which hides the last result's slots and drops its callback; then GetRootItemSlot or
 * GetRootSlot picks a fixed row or a scrolling list, pooled slots are taken by index from 0, and
 * Finish sets the texts and starts the reveal that switches the slots on in turn. The item fill
 * does that last part itself, since its caller chooses delay and flash. Pools live across fills,
 * and fillCount tells late orb answers which fill they belong to.
 */
#include "screens/results/UIBulkUpgradeResultPopup.h"

#include <algorithm>
#include <utility>

#include "core/sound/SoundNames.h"
#include "core/texts/Localization.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/ports/CompanionModels.h"
#include "player/records/PlayerRecords.h"
#include "player/rewards/RewardGrants.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/phantoms/PhantomRules.h"
#include "player/rules/skills/SkillRules.h"
#include "screens/aides/UIArtifactSlots.h"
#include "screens/dolls/UIDollSlot.h"
#include "screens/equipment/UIEquipmentSlot.h"
#include "screens/foods/UIFoodSlot.h"
#include "screens/items/UIItemSlot.h"
#include "screens/monster_relationships/UIMonsterRelationshipSlot.h"
#include "screens/phantoms/UIPhantomSlot.h"
#include "screens/results/RewardSlot.h"
#include "screens/rewards/RewardScreens.h"
#include "screens/runes/UIRuneSlot.h"
#include "screens/skill_stones/UISkillStoneSlot.h"
#include "screens/skills/UISkillSlot.h"
#include "screens/soldiers/UISoulStoneSlot.h"
#include "screens/special_equipment/UISpecialEquipmentSlot.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/mail/RewardKinds.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/StoreRows.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/NameTexts.h"
#include "ui/UISound.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr const char* OPEN_SOUND = "ZR_UI_open";
const Color FLASH_COLOR{1, 1, 1, 1};
// The pace of the fills that end in Finish; the item fill takes its delay from the caller.
constexpr float REVEAL_DELAY_SECONDS = 0.1f;

constexpr TextId SKILLS_TITLE_TEXT{9530};
constexpr TextId SKILLS_DESC_TEXT{9579};
constexpr TextId DOLLS_TITLE_TEXT{9832};
constexpr TextId DOLLS_DESC_TEXT{9748};
constexpr TextId SOUL_STONES_TITLE_TEXT{9481};
constexpr TextId SOUL_STONES_DESC_TEXT{9837};
constexpr TextId UPGRADED_TITLE_TEXT{10586};
constexpr TextId UPGRADED_TEXT{9529};
constexpr TextId BROKEN_TITLE_TEXT{9593};
constexpr TextId BROKEN_TEXT{9723};
constexpr TextId ORB_ENCHANTED_TEXT{15010};
constexpr TextId ORB_ENCHANT_FAILED_TEXT{15009};

/// What a package item shows: the product of the player's step of the package, as the grant counts it.
DropItemData ShownPackage(const DropItemData& reward) {
    const StoreInfoData* product =
        GameExtensions::FindPackageProduct(UserInfoManager::Instance(), reward.ItemId);
    // Without a product for the player's step, the package itself is shown unchanged.
    if (!product) {
        return reward;
    }
    // Working on a copy leaves the caller's list as it was, and the kind becomes normal because
    // the id now names the sold item and no longer the package.
    DropItemData shown = reward;
    shown.ItemId = static_cast<int32_t>(product->SellItemId);
    shown.ItemCount = GameExtensions::PackageCountOf(*product, reward.ItemCount);
    shown.MailType = MailType::Normal;
    return shown;
}

/// The new-obtain marks and the announcements of companions that a reward brings.
void NoteCompanion(const DropItemData& reward, bool announce) {
    const MailType kind = reward.MailType;
    // The announce flag reaches only AddNewCompanion, so passing false does not hold back the
    // AnnounceCompanion calls. A carriage is announced in any case and then shares the ownership
    // check of the kinds below it; an orb is marked as new without that check, and a beast demon
    // is only announced.
    switch (kind) {
        case MailType::Carriage:
            CompanionModels::AnnounceCompanion(kind, reward.ItemId);
            [[fallthrough]];
        case MailType::Soul:
        case MailType::Wing:
        case MailType::Ego:
        case MailType::SpecialAppearance:
            if (CompanionModels::IsUnownedCompanion(kind, reward.ItemId)) {
                CompanionModels::AddNewCompanion(kind, reward.ItemId, announce);
            }
            break;
        case MailType::Orb:
            CompanionModels::AddNewCompanion(kind, reward.ItemId, announce);
            CompanionModels::AnnounceCompanion(kind, reward.ItemId);
            break;
        case MailType::BeastDemon:
            CompanionModels::AnnounceCompanion(kind, reward.ItemId);
            break;
        default:
            break;
    }
}

}  // namespace

REGISTER_COMPONENT(UIBulkUpgradeResultPopup);

void UIBulkUpgradeResultPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("RootBg", RootBg);
    b("TitleText", TitleText);
    b("DescText", DescText);
    b("RootSlot", RootSlot);
    b("SlotScrollViewObj", SlotScrollViewObj);
    b("RootSlotScrollViewContents", RootSlotScrollViewContents);
    b("RootItemSlot", RootItemSlot);
    b("ItemSlotScrollViewObj", ItemSlotScrollViewObj);
    b("RootItemSlotScrollViewContents", RootItemSlotScrollViewContents);
    b("ItemSlotPrefab", ItemSlotPrefab);
    // Only the grid of the growth screens fills these kinds of slot.
    b.Optional("SkillSlotPrefab", SkillSlotPrefab);
    b.Optional("DollSlotPrefab", DollSlotPrefab);
    b.Optional("RuneSlotPrefab", RuneSlotPrefab);
    b.Optional("EquipmentSlotPrefab", EquipmentSlotPrefab);
    b.Optional("SkillStoneSlotPrefab", SkillStoneSlotPrefab);
    b.Optional("PhantomSlotPrefab", PhantomSlotPrefab);
    b.Optional("MonsterRelationshipSlotPrefab", MonsterRelationshipSlotPrefab);
    b.Optional("ArtifactSlotPrefab", ArtifactSlotPrefab);
    b.Optional("FoodSlotPrefab", FoodSlotPrefab);
    b.Optional("SoulStoneSlotPrefab", SoulStoneSlotPrefab);
    b.Optional("SpecialEquipmentSlotPrefab", SpecialEquipmentSlotPrefab);
    // These widgets may be missing from a layout, so the code that uses them tests them for null.
    // The slot prefabs above get no such test in GetAvailableSlot: a fill method may be called
    // only on a popup whose layout has its prefab.
    b.Optional("ConfirmBtnText", confirmBtnText);
    b.Optional("_textRemainTime", _textRemainTime);
    b.Optional("stopAutoBtn", stopAutoButton);
    b.Handler("OnClickStopAutoGacha", &UIBulkUpgradeResultPopup::OnClickStopAutoGacha);
}

void UIBulkUpgradeResultPopup::SetItemUI(const std::vector<DropItemData>& rewards, const std::string& title,
                                         const std::string& desc, float delaySeconds, bool showFx,
                                         bool isNewEvent) {
    Prepare();
    Node& root = GetRootItemSlot(static_cast<int>(rewards.size()));
    ScrollListsToTop();

    std::vector<Ref<Node>> shown;
    // The kinds of companion in the reward, each with the first of its kind.
    OrderedMap<MailType, int64_t> companions;
    for (size_t i = 0; i < rewards.size(); ++i) {
        // Reward i takes slot i, and rewards of every kind go through this one pool; MarkNewOrbs
        // relies on this when it finds a slot by the reward's index.
        UIItemSlot& slot = GetAvailableItemSlot(root, static_cast<int>(i));
        const MailType kind = rewards[i].MailType;
        NoteCompanion(rewards[i], isNewEvent);
        if (IsCompanionReward(kind) && !companions.Contains(kind)) {
            companions[kind] = rewards[i].ItemId;
        }
        ShowReward(slot, kind == MailType::PackageItem ? ShownPackage(rewards[i]) : rewards[i]);
        const Decimal bonus = rewards[i].ItemBonusCount;
        if (bonus > 0) {
            // The bonus is added to the text the slot already holds, so this has to follow
            // ShowReward. A count text of 100 and a bonus text of 20 become 100(+20), with only
            // the +20 coloured.
            Ref<Text> count = slot.GetNode().FindDescendant("CountText")->GetComponent<Text>();
            count->GetNode().SetActive(true);
            count->SetText(count->GetText() + "(<color=#61D78A>+" + CommonUI::GetCostText(bonus) +
                           "</color>)");
        }
        shown.emplace_back(&slot.GetNode());
    }

    // Refreshing after the loop gives one call for each kind: three rewards of one companion kind
    // refresh once, with the id of the first. Orbs go another way, because each has to be matched
    // to the slot that shows it.
    for (const auto& [kind, firstId] : companions) {
        if (kind == MailType::Orb) {
            FetchNewOrbs(rewards);
        } else {
            CompanionModels::RefreshAfterReward(kind, firstId, isNewEvent);
        }
    }

    TitleText->SetColor(CommonUI::GetCustomColor(CustomColorType::GOLDEN));
    CommonUI::SetText(TitleText, title);
    CommonUI::SetText(DescText, desc);
    // Reused slots were hidden by Prepare and the reveal is what switches them on, so the popup
    // has to be active before it is filled.
    if (ActiveInHierarchy()) {
        StartRoutine(showSlotRoutine, ShowSlotRoutine(std::move(shown), showFx, delaySeconds));
    }
    PlayUISound(OPEN_SOUND);
}

// The rewards are taken by value and moved into the answer's handler, which may run long after the
// caller's list is gone.
void UIBulkUpgradeResultPopup::FetchNewOrbs(std::vector<DropItemData> rewards) {
    // The list may arrive after the reveal, or after the popup has gone: the handle reads as null then. It
    // may also arrive after the next fill, whose slots are other rewards.
    CompanionModels::FetchNewOrbs([self = Ref<UIBulkUpgradeResultPopup>(this), rewards = std::move(rewards),
                                   fill = fillCount](std::vector<CompanionModels::NewOrb> orbs) {
        if (self && self->fillCount == fill) {
            self->MarkNewOrbs(rewards, std::move(orbs));
        }
    });
}

// Pairs rewards and fetched orbs by id, giving each orb to one slot at most. With two orbs of the
// same id fetched as A then B, the first matching reward gets B and the next gets A. Rewards
// without an orb left to match keep the look the fill gave them.
void UIBulkUpgradeResultPopup::MarkNewOrbs(const std::vector<DropItemData>& rewards,
                                           std::vector<CompanionModels::NewOrb> orbs) {
    for (size_t i = 0; i < rewards.size() && !orbs.empty(); ++i) {
        if (rewards[i].MailType != MailType::Orb) {
            continue;
        }
        // The newest orb of that kind first.
        const auto found = std::find_if(orbs.rbegin(), orbs.rend(), [&](const CompanionModels::NewOrb& orb) {
            return orb.id == rewards[i].ItemId;
        });
        if (found == orbs.rend()) {
            continue;
        }
        // The fill has placed this slot already; taking it through the pool again would move it to the end.
        UIItemSlot& slot = *itemSlotPool.at(i);
        slot.SetSetIcon(found->setResName);
        // The handler keeps its own copy of openInfo, since the orb it comes from is erased right
        // after.
        slot.SetOnSlotClick([openInfo = found->openInfo](UIItemSlot&) { openInfo(); });
        // The base of a reverse iterator lies one past its element, so it is stepped once more
        // before the conversion: for index 1 of three orbs, found.base() is index 2 and
        // std::next(found).base() is index 1.
        orbs.erase(std::next(found).base());
    }
}

// The two lists run in parallel, and a gain missing for a skill ends in the exception of at().
// Level and arousal are read from the player's data, which must already hold the new level when
// this is called.
void UIBulkUpgradeResultPopup::SetSkillUI(const std::vector<int64_t>& skillIds,
                                          const std::vector<int>& levelGains) {
    Prepare();
    Node& root = GetRootSlot(static_cast<int>(skillIds.size()));
    ScrollListsToTop();

    std::vector<Ref<Node>> shown;
    const SkillRules& skills = UserInfoManager::Instance().Skills();
    for (size_t i = 0; i < skillIds.size(); ++i) {
        UISkillSlot& slot = GetAvailableSlot(skillSlotPool, SkillSlotPrefab, root, static_cast<int>(i));
        // Only skills that were just levelled come here, so the player owns each.
        const UserSkillInfo* skill = skills.GetSkillInfo(skillIds[i]);
        if (!skill) {
            throw KeyNotFoundError(Format("The player has no skill {0}.", skillIds[i]));
        }
        slot.SetUI(skillIds[i], skill->Level, skill->Arousal, /*showEquipObj=*/true, nullptr, 0);
        slot.SetLevelDiffText(true, levelGains.at(i));
        // SetUI was called with the equip object switched on, so hiding it has to come after.
        slot.EquipObj->SetActive(false);
        shown.emplace_back(&slot.GetNode());
    }
    Finish(std::move(shown), CustomColorType::GOLDEN, Localization::Dev(SKILLS_TITLE_TEXT),
           Localization::Dev(SKILLS_DESC_TEXT), true, OPEN_SOUND);
}

void UIBulkUpgradeResultPopup::SetDollUI(const std::vector<int64_t>& dollIds) {
    Prepare();
    Node& root = GetRootSlot(static_cast<int>(dollIds.size()));
    ScrollListsToTop();

    std::vector<Ref<Node>> shown;
    for (size_t i = 0; i < dollIds.size(); ++i) {
        UIDollSlot& slot = GetAvailableSlot(dollSlotPool, DollSlotPrefab, root, static_cast<int>(i));
        slot.SetUI(dollIds[i], nullptr, 0);
        slot.SetActiveEquipObj(false);
        shown.emplace_back(&slot.GetNode());
    }
    Finish(std::move(shown), CustomColorType::GOLDEN, Localization::Dev(DOLLS_TITLE_TEXT),
           Localization::Dev(DOLLS_DESC_TEXT), true, OPEN_SOUND);
}

void UIBulkUpgradeResultPopup::SetRuneUI(const std::vector<SummonData>& runes, const std::string& title,
                                         const std::string& desc) {
    Prepare();
    Node& root = GetRootItemSlot(static_cast<int>(runes.size()));
    ScrollListsToTop();

    std::vector<Ref<Node>> shown;
    for (size_t i = 0; i < runes.size(); ++i) {
        UIRuneSlot& slot = GetAvailableSlot(runeSlotPool, RuneSlotPrefab, root, static_cast<int>(i));
        slot.SetUI(0, runes[i].Id, 0, nullptr, nullptr, 0);
        // One entry fills one slot with its count written on it, so an entry of three equal runes
        // takes one slot.
        slot.SetCountText(runes[i].Count);
        shown.emplace_back(&slot.GetNode());
    }
    Finish(std::move(shown), CustomColorType::GOLDEN, title, desc, true, OPEN_SOUND);
}

void UIBulkUpgradeResultPopup::SetSkillStoneUI(const std::vector<SummonData>& stones,
                                               const std::string& title, const std::string& desc) {
    Prepare();
    Node& root = GetRootItemSlot(static_cast<int>(stones.size()));
    ScrollListsToTop();

    std::vector<Ref<Node>> shown;
    for (size_t i = 0; i < stones.size(); ++i) {
        UISkillStoneSlot& slot =
            GetAvailableSlot(skillStoneSlotPool, SkillStoneSlotPrefab, root, static_cast<int>(i));
        slot.SetUI(stones[i].Id, 0, nullptr, nullptr);
        slot.SetCountText(stones[i].Count);
        shown.emplace_back(&slot.GetNode());
    }
    Finish(std::move(shown), CustomColorType::GOLDEN, title, desc, true, OPEN_SOUND);
}

void UIBulkUpgradeResultPopup::SetSpecialEquipmentUI(int64_t specialEquipmentId, const std::string& title,
                                                     const std::string& desc) {
    Prepare();
    Node& root = GetRootItemSlot(1);
    ScrollListsToTop();

    UISpecialEquipmentSlot& slot =
        GetAvailableSlot(specialEquipmentSlotPool, SpecialEquipmentSlotPrefab, root, 0);
    slot.SetUI(specialEquipmentId, nullptr);
    Finish({&slot.GetNode()}, CustomColorType::GOLDEN, title, desc, true, OPEN_SOUND);
}

void UIBulkUpgradeResultPopup::SetArtifactUI(const std::vector<SummonData>& artifacts,
                                             const std::string& title, const std::string& desc) {
    Prepare();
    Node& root = GetRootItemSlot(static_cast<int>(artifacts.size()));
    ScrollListsToTop();

    std::vector<Ref<Node>> shown;
    for (size_t i = 0; i < artifacts.size(); ++i) {
        UIArtifactSlotTypeB& slot =
            GetAvailableSlot(artifactSlotPool, ArtifactSlotPrefab, root, static_cast<int>(i));
        slot.SetUI(artifacts[i].Id, artifacts[i].Count.ToInt(), /*isEquipped=*/false, nullptr);
        shown.emplace_back(&slot.GetNode());
    }
    Finish(std::move(shown), CustomColorType::GOLDEN, title, desc, true, OPEN_SOUND);
}

void UIBulkUpgradeResultPopup::ComposeSoulstoneSuccessUI(const std::vector<SummonData>& soulStones) {
    Prepare();
    Node& root = GetRootItemSlot(static_cast<int>(soulStones.size()));
    ScrollListsToTop();

    std::vector<Ref<Node>> shown;
    for (size_t i = 0; i < soulStones.size(); ++i) {
        UISoulStoneSlot& slot =
            GetAvailableSlot(soulStoneSlotPool, SoulStoneSlotPrefab, root, static_cast<int>(i));
        slot.SetUI(soulStones[i].Id, 0, nullptr, 0);
        slot.SetNormalCountText(soulStones[i].Count.ToInt());
        shown.emplace_back(&slot.GetNode());
    }
    Finish(std::move(shown), CustomColorType::GOLDEN, Localization::Dev(SOUL_STONES_TITLE_TEXT),
           Localization::Dev(SOUL_STONES_DESC_TEXT), true, OPEN_SOUND);
}

void UIBulkUpgradeResultPopup::SetEquipmentUI(int64_t dbKey, const std::string& title,
                                              const std::string& desc) {
    Prepare();
    Node& root = GetRootItemSlot(1);
    ScrollListsToTop();

    // Only a piece that was just changed comes here, so the player owns it.
    const UserEquipmentInfo* piece = UserInfoManager::Instance().Equipment().GetEquipment(dbKey);
    // The key picks out one owned piece, whose present upgrade level is what the slot shows; a
    // failed lookup throws after Prepare has already emptied the popup.
    if (!piece) {
        throw KeyNotFoundError(Format("The player has no equipment {0}.", dbKey));
    }
    UIEquipmentSlot& slot = GetAvailableSlot(equipmentSlotPool, EquipmentSlotPrefab, root, 0);
    slot.SetUI(piece->DBKey, piece->ItemId, piece->Upgrade, /*isEquipped=*/false, nullptr, nullptr, 0);
    Finish({&slot.GetNode()}, CustomColorType::GOLDEN, title, desc, true, OPEN_SOUND);
}

void UIBulkUpgradeResultPopup::UpgradeSuccessUI(int64_t itemId, int upgrade) {
    Prepare();
    UIItemSlot& slot = GetAvailableItemSlot(GetRootItemSlot(1), 0);
    slot.SetUI(itemId, 0, upgrade, nullptr);
    // The texts need the item's name, so an id that the item table lacks ends the fill here: the
    // reveal, the sound and the new texts all come from Finish, which is then not reached.
    if (!TableManager::ItemInfoTable().TryGetValue(itemId)) {
        return;
    }
    const std::string name = CommonUI::GetItemName(itemId);
    Finish({&slot.GetNode()}, CustomColorType::GOLDEN, Localization::Dev(UPGRADED_TITLE_TEXT, name),
           Localization::Dev(UPGRADED_TEXT, name, upgrade), true, OPEN_SOUND);
}

void UIBulkUpgradeResultPopup::UpgrdaeFailUI(Decimal powder) {
    Prepare();
    // The failure shows powder in the slot and names it in the text, so the caller passes only its
    // amount. A red title, no flash and the failure sound set it apart from a success.
    const int64_t powderId = GameVariables::MystericPowderId;
    UIItemSlot& slot = GetAvailableItemSlot(GetRootItemSlot(1), 0);
    slot.SetUI(powderId, powder, nullptr);
    if (!TableManager::ItemInfoTable().TryGetValue(powderId)) {
        return;
    }
    Finish({&slot.GetNode()}, CustomColorType::RED, Localization::Dev(BROKEN_TITLE_TEXT),
           Localization::Dev(BROKEN_TEXT, CommonUI::GetItemName(powderId)), false,
           SoundNames::SoundName_EquipmentUpgradeFail);
}

// The caller supplies the orb's name, so unlike an item upgrade no table lookup here can end the
// fill early.
void UIBulkUpgradeResultPopup::UpgradeOrbSuccessUI(int orbId, const std::string& orbName, int enchantLevel) {
    Prepare();
    UIItemSlot& slot = GetAvailableItemSlot(GetRootItemSlot(1), 0);
    slot.SetUI(orbId, 0, enchantLevel, nullptr, MailType::Orb);
    Finish({&slot.GetNode()}, CustomColorType::GOLDEN, Localization::Dev(UPGRADED_TITLE_TEXT, orbName),
           Localization::Dev(ORB_ENCHANTED_TEXT, orbName, enchantLevel), true, OPEN_SOUND);
}

void UIBulkUpgradeResultPopup::UpgrdaeOrbFailUI(const std::string& orbName) {
    Prepare();
    // No slot is shown: the list is empty, Prepare has hidden the earlier slots and the reveal has
    // nothing to go through.
    Finish({}, CustomColorType::RED, Localization::Dev(BROKEN_TITLE_TEXT),
           Localization::Dev(ORB_ENCHANT_FAILED_TEXT, orbName), false,
           SoundNames::SoundName_EquipmentUpgradeFail);
}

void UIBulkUpgradeResultPopup::SetItemUI(const std::vector<DropItemData>& rewards, const std::string& title,
                                         const std::string& desc, std::function<void()> onClose,
                                         float delaySeconds, bool showFx) {
    SetItemUI(rewards, title, desc, delaySeconds, showFx, /*isNewEvent=*/true);
    // The callback is stored after the fill, because Prepare clears _callback and would drop one
    // set earlier.
    _callback = std::move(onClose);
}

void UIBulkUpgradeResultPopup::SetTextConfirmBtn(const std::string& text) {
    if (confirmBtnText) {
        confirmBtnText->SetText(text);
    }
}

void UIBulkUpgradeResultPopup::OnClickStopAutoGacha() {
    RunOfferedStop();
    OnBackBtnClick();
}

void UIBulkUpgradeResultPopup::OfferStop(std::function<void()> stop) {
    // An offer outlasts fills, as Prepare does not touch onStop; it ends when it runs, when a new
    // one replaces it or when ForgetStop clears it on close.
    onStop = std::move(stop);
    SetActiveStopAutoButton(true);
}

void UIBulkUpgradeResultPopup::SetActiveStopAutoButton(bool active) {
    if (stopAutoButton) {
        stopAutoButton->SetActive(active);
    }
}

void UIBulkUpgradeResultPopup::RunOfferedStop() {
    // The member is emptied before the call, so the stop runs at most once even if it leads back
    // here, and a new offer made from inside it is not wiped by this method.
    if (const std::function<void()> stop = std::exchange(onStop, nullptr)) {
        stop();
    }
}

void UIBulkUpgradeResultPopup::ForgetStop() {
    onStop = nullptr;
    SetActiveStopAutoButton(false);
}

void UIBulkUpgradeResultPopup::OnItemSlotClick(UIItemSlot& slot) {
    RewardScreens::OpenItemInfo(slot.ItemId(), slot.ItemCount());
}

void UIBulkUpgradeResultPopup::OnClose() {
    // The offer is dropped before the callback runs, so a callback that offers a new stop keeps
    // it.
    ForgetStop();
    if (_callback) {
        _callback();
    }
}

void UIBulkUpgradeResultPopup::OnCreate() {
    UIManagedPanel::OnCreate();
    if (confirmBtnText) {
        // Taken from the layout before SetTextConfirmBtn has changed the button's text, so
        // InitConfirmText can put the layout's own wording back.
        templateConfirmText = confirmBtnText->GetText();
    }
}

// Undoes what a countdown or SetTextConfirmBtn changed, so each fill starts with the plain confirm
// button; Prepare and the grid's StopTimer both rely on it.
void UIBulkUpgradeResultPopup::InitConfirmText() {
    if (_textRemainTime) {
        _textRemainTime->SetActive(false);
    }
    if (confirmBtnText) {
        confirmBtnText->SetText(templateConfirmText);
        confirmBtnText->SetActive(true);
    }
}

Node& UIBulkUpgradeResultPopup::GetRootItemSlot(int count) {
    // Exactly FIXED_ROW_SLOTS slots already scroll: were the constant 6, five would stand in the
    // row and six in the list. All four containers are set, so just one of them is active,
    // whichever the last fill used.
    const bool scrolls = count >= FIXED_ROW_SLOTS;
    RootItemSlot->SetActive(!scrolls);
    ItemSlotScrollViewObj->SetActive(scrolls);
    RootSlot->SetActive(false);
    SlotScrollViewObj->SetActive(false);
    return scrolls ? *RootItemSlotScrollViewContents : *RootItemSlot;
}

// The mirror of GetRootItemSlot for skill, doll, phantom and monster relationship slots; a
// container added to one method must be switched off in the other as well.
Node& UIBulkUpgradeResultPopup::GetRootSlot(int count) {
    const bool scrolls = count >= FIXED_ROW_SLOTS;
    RootSlot->SetActive(!scrolls);
    SlotScrollViewObj->SetActive(scrolls);
    RootItemSlot->SetActive(false);
    ItemSlotScrollViewObj->SetActive(false);
    return scrolls ? RootSlotScrollViewContents->GetNode() : *RootSlot;
}

UIItemSlot& UIBulkUpgradeResultPopup::GetAvailableItemSlot(Node& root, int index) {
    return GetAvailableSlot(itemSlotPool, ItemSlotPrefab, root, index);
}

template <class Slot>
Slot& UIBulkUpgradeResultPopup::GetAvailableSlot(std::vector<Ref<Slot>>& pool, const TemplateRef& prefab,
                                                 Node& root, int index) {
    // At most one slot is made per call, so indexes have to rise from 0 without gaps: with three
    // in the pool, index 3 makes a fourth, while index 5 would add one and then read past the end.
    if (index >= static_cast<int>(pool.size())) {
        pool.emplace_back(prefab.Instantiate<Slot>(&root));
    }
    Slot& slot = *pool[static_cast<size_t>(index)];
    // A reused slot may still hang under the other container, row or list, so it is moved to the
    // root of this fill. Putting each slot last makes the order on screen follow the order of the
    // calls.
    slot.GetNode().SetParent(&root);
    slot.GetNode().SetAsLastSibling();
    return slot;
}

void UIBulkUpgradeResultPopup::DisableSlotAll() {
    // A pool added to the class needs its line below, or its slots from one result would stay
    // among those of the next.
    const auto hide = [](const auto& pool) {
        for (const auto& slot : pool) {
            slot->GetNode().SetActive(false);
        }
    };
    hide(itemSlotPool);
    hide(skillSlotPool);
    hide(dollSlotPool);
    hide(runeSlotPool);
    hide(equipmentSlotPool);
    hide(skillStoneSlotPool);
    hide(specialEquipmentSlotPool);
    hide(phantomSlotPool);
    hide(monsterRelationshipSlotPool);
    hide(foodSlotPool);
    hide(soulStoneSlotPool);
    hide(artifactSlotPool);
}

// A new result starts at its first slots, wherever the last one was scrolled to.
void UIBulkUpgradeResultPopup::ScrollListsToTop() {
    RootSlotScrollViewContents->SetAnchoredPosition({0, 0});
    RectTransform::Of(*RootItemSlotScrollViewContents).SetAnchoredPosition({0, 0});
}

void UIBulkUpgradeResultPopup::Prepare() {
    // A new number makes an orb answer still on its way for the earlier fill fail its check in
    // FetchNewOrbs.
    ++fillCount;
    _callback = nullptr;
    DisableSlotAll();
    InitConfirmText();
}

void UIBulkUpgradeResultPopup::Finish(std::vector<Ref<Node>> shown, CustomColorType titleColor,
                                      const std::string& title, const std::string& desc, bool showFx,
                                      std::string_view sound) {
    TitleText->SetColor(CommonUI::GetCustomColor(titleColor));
    CommonUI::SetText(TitleText, title);
    CommonUI::SetText(DescText, desc);
    if (ActiveInHierarchy()) {
        StartRoutine(showSlotRoutine, ShowSlotRoutine(std::move(shown), showFx, REVEAL_DELAY_SECONDS));
    }
    PlayUISound(sound);
}

// The slots come by value because the routine goes on after the fill that started it has returned;
// a reference to the fill's local list would dangle after the first wait.
Routine UIBulkUpgradeResultPopup::ShowSlotRoutine(std::vector<Ref<Node>> slots, bool showFx,
                                                  float delaySeconds) {
    // Slots made just now are shown already, so all are hidden before the first appears.
    for (const Ref<Node>& slot : slots) {
        slot->SetActive(false);
    }
    if (showFx) {
        // The popup stays open across fills, so each fill hands the last one's flash back first.
        CommonUI::FlashRectangeFx(FLASH_COLOR, *RootBg, rootFlash);
    }
    for (const Ref<Node>& slot : slots) {
        slot->SetActive(true);
        if (showFx) {
            CommonUI::FlashOnce(FLASH_COLOR, *slot);
        }
        // A delay of zero or less shows all slots in one go. Five slots at 0.1 seconds appear at
        // about 0, 0.1, 0.2, 0.3 and 0.4 seconds.
        if (delaySeconds > 0) {
            co_await WaitSecondsRealtime(delaySeconds);
        }
    }
}

void UIBulkUpgradeResultPopup::SetPhantomUI(const std::vector<int64_t>& phantomIds, const std::string& title,
                                            const std::string& desc) {
    Prepare();
    Node& root = GetRootSlot(static_cast<int>(phantomIds.size()));
    ScrollListsToTop();

    const PhantomRules& phantoms = UserInfoManager::Instance().Phantoms();
    std::vector<Ref<Node>> shown;
    for (size_t i = 0; i < phantomIds.size(); ++i) {
        // The slot is taken by the id's index even when the phantom turns out to be missing, which
        // keeps the indexes without gaps; only found phantoms join the reveal, so ids 1, 2, 3
        // without a 2 show two cards.
        UIPhantomSlot& slot = GetAvailableSlot(phantomSlotPool, PhantomSlotPrefab, root, static_cast<int>(i));
        if (const UserPhantomInfoData* phantom = phantoms.GetPhantomData(phantomIds[i])) {
            slot.SetUI(*phantom, nullptr);
            shown.emplace_back(&slot.GetNode());
        } else {
            // A slot made just now is shown, and would stand empty among the cards.
            slot.GetNode().SetActive(false);
        }
    }
    Finish(std::move(shown), CustomColorType::GOLDEN, title, desc, true, OPEN_SOUND);
}

void UIBulkUpgradeResultPopup::SetMosnterRelationshipUI(const std::vector<int64_t>& ids,
                                                        const std::string& title, const std::string& desc) {
    Prepare();
    Node& root = GetRootSlot(static_cast<int>(ids.size()));
    ScrollListsToTop();

    std::vector<Ref<Node>> shown;
    for (size_t i = 0; i < ids.size(); ++i) {
        UIMonsterRelationshipSlot& slot = GetAvailableSlot(
            monsterRelationshipSlotPool, MonsterRelationshipSlotPrefab, root, static_cast<int>(i));
        // No lookup comes before this, unlike with phantoms: each id gets a slot and a place in
        // the reveal.
        slot.SetUI(ids[i], nullptr);
        shown.emplace_back(&slot.GetNode());
    }
    Finish(std::move(shown), CustomColorType::GOLDEN, title, desc, true, OPEN_SOUND);
}

void UIBulkUpgradeResultPopup::SetFoodUI(const std::vector<SummonData>& foods, const std::string& title,
                                         const std::string& desc) {
    Prepare();
    Node& root = GetRootItemSlot(static_cast<int>(foods.size()));
    ScrollListsToTop();

    std::vector<Ref<Node>> shown;
    for (size_t i = 0; i < foods.size(); ++i) {
        UIFoodSlot& slot = GetAvailableSlot(foodSlotPool, FoodSlotPrefab, root, static_cast<int>(i));
        slot.SetUI(foods[i].Id, foods[i].Count.ToInt(), /*showGauge=*/false, nullptr);
        shown.emplace_back(&slot.GetNode());
    }
    Finish(std::move(shown), CustomColorType::GOLDEN, title, desc, true, OPEN_SOUND);
}

}  // namespace ember
