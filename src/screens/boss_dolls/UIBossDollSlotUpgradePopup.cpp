/*
 * Lets the player spend materials on a try to raise a boss doll's equipment slot by one star, with
 * a chance of failure. Draw loads the slot's next upgrade row into upgradeData and its materials
 * into mailBundleDtos; the material list and RunUpgrade both work from these, so a Draw must come
 * before a try. RunUpgrade checks and takes the materials, rolls and records the outcome at once,
 * and only then is anything shown. From there control passes through the save callback to the
 * flash routine and on to ShowResult, which redraws the popup and opens the result. Input is
 * locked during the save and again during the flash.
 */
#include "screens/boss_dolls/UIBossDollSlotUpgradePopup.h"

#include <cmath>
#include <memory>

#include "core/input/InputManager.h"
#include "core/resources/ResourceManager.h"
#include "core/sound/SoundManager.h"
#include "core/texts/Localization.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Random.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/boss_dolls/BossDollEquipmentRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/boss_dolls/BossDollSlotUpgrade.h"
#include "screens/items/UIItemSlot.h"
#include "screens/results/UIBulkBossDollSlotUpgradeResultPopup.h"
#include "screens/rewards/RewardSlots.h"
#include "sdk/ui/VantelButton.h"
#include "tables/mail/MailBundleTotals.h"
#include "tables/mail/MailBundles.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/ItemGrowthRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/Icons.h"
#include "tables/wording/NameTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIHelpPopupManager.h"

namespace ember {

namespace {

constexpr TextId HELP_TITLE_TEXT{12168};
constexpr TextId HELP_TEXT{32168};
constexpr TextId CHANCE_TEXT{32186};
constexpr TextId TRIES_TEXT{32187};
constexpr TextId NOTHING_TO_UPGRADE_TEXT{32158};
constexpr TextId NOT_ENOUGH_MATERIAL_TEXT{32161};
constexpr TextId SUCCESS_TEXT{32162};
constexpr TextId FAILURE_TEXT{32163};

/// A roll is a whole number below this; the rate, a percentage, is worth a hundredth of it per point.
constexpr int ROLL_RANGE = 1'000'000;
// Turns a rate in percent into a bound for the roll: 12.5 becomes 125,000 out of 1,000,000.
constexpr double ROLL_PER_PERCENT = 10'000;
// Delay and flash together keep the input locked for about 1.2 seconds.
constexpr double FLASH_DELAY_SECONDS = 0.3;
constexpr double FLASH_SECONDS = 0.9;
constexpr const char* FLASH_SOUND = "SFX_Summon_Lightning1";
constexpr const char* FLASH_FX = "UI_Fx_Lightning12_noloop";
// Opaque black, which ShowLook gives to each slot icon it draws.
constexpr Color UNLIT{0, 0, 0, 1};

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

BossDollEquipmentRules& Slots() {
    return User().BossDollEquipment();
}

}  // namespace

// A material row

REGISTER_COMPONENT(ViewBossDollUpgradeMaterialItemSlot);

void ViewBossDollUpgradeMaterialItemSlot::Bind(Bindings& b) {
    b("_textItemName", _textItemName);
    b("_textItemAmount", _textItemAmount);
    b("_goBlock", _goBlock);
    b("_goUnSelected", _goUnSelected);
    b("_goChangeIcon", _goChangeIcon);
    b("UIItemSlot", UIItemSlot);
    b("ButtonUnSelected", ButtonUnSelected);
    b("ButtonSelected", ButtonSelected);
    b.Handler("OnSelectedClick", &ViewBossDollUpgradeMaterialItemSlot::OnSelectedClick);
    b.Handler("OnUnSelectedClick", &ViewBossDollUpgradeMaterialItemSlot::OnUnSelectedClick);
}

// The setters return the row itself so that OnUpdateItem can fill it in one chain.
ViewBossDollUpgradeMaterialItemSlot& ViewBossDollUpgradeMaterialItemSlot::SetTextItemName(
    std::string_view text) {
    _textItemName->SetText(text);
    return *this;
}

ViewBossDollUpgradeMaterialItemSlot& ViewBossDollUpgradeMaterialItemSlot::SetTextItemAmount(
    std::string_view text) {
    _textItemAmount->SetText(text);
    return *this;
}

ViewBossDollUpgradeMaterialItemSlot& ViewBossDollUpgradeMaterialItemSlot::SetActiveBlock(bool isActive) {
    _goBlock->SetActive(isActive);
    return *this;
}

ViewBossDollUpgradeMaterialItemSlot& ViewBossDollUpgradeMaterialItemSlot::SetActiveUnSelected(bool isActive) {
    _goUnSelected->SetActive(isActive);
    return *this;
}

// Switches the node of the whole row, unlike the setters above, which switch one part of it.
ViewBossDollUpgradeMaterialItemSlot& ViewBossDollUpgradeMaterialItemSlot::SetActive(bool isActive) {
    GetNode().SetActive(isActive);
    return *this;
}

ViewBossDollUpgradeMaterialItemSlot& ViewBossDollUpgradeMaterialItemSlot::SetEnableSelectedButton(
    bool isEnabled) {
    ButtonSelected->SetActive(isEnabled);
    return *this;
}

ViewBossDollUpgradeMaterialItemSlot& ViewBossDollUpgradeMaterialItemSlot::SetActiveChangeIcon(bool isActive) {
    _goChangeIcon->SetActive(isActive);
    return *this;
}

// Replaces the action stored before, so a row that is used again for another material does not run
// the old one as well.
ViewBossDollUpgradeMaterialItemSlot& ViewBossDollUpgradeMaterialItemSlot::OnClickSelected(
    std::function<void()> action) {
    onSelected = std::move(action);
    return *this;
}

ViewBossDollUpgradeMaterialItemSlot& ViewBossDollUpgradeMaterialItemSlot::OnClickUnSelected(
    std::function<void()> action) {
    onUnSelected = std::move(action);
    return *this;
}

// Covers both buttons, whichever of them is showing.
ViewBossDollUpgradeMaterialItemSlot& ViewBossDollUpgradeMaterialItemSlot::SetInteractable(
    bool isInteractable) {
    ButtonSelected->SetInteractable(isInteractable);
    ButtonUnSelected->SetInteractable(isInteractable);
    return *this;
}

// Returns the font size of the amount label, not a ratio.
float ViewBossDollUpgradeMaterialItemSlot::AmounTextScale() const {
    return _textItemAmount->FontSize();
}

void ViewBossDollUpgradeMaterialItemSlot::OnSelectedClick() {
    // Works on a copy, so an action that sets a new one on this row does not destroy the function
    // while it is running. An empty function is skipped, because calling it would throw.
    if (const std::function<void()> action = onSelected) {
        action();
    }
}

void ViewBossDollUpgradeMaterialItemSlot::OnUnSelectedClick() {
    if (const std::function<void()> action = onUnSelected) {
        action();
    }
}

// The popup

REGISTER_COMPONENT(UIBossDollSlotUpgradePopup);

void UIBossDollSlotUpgradePopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("bossDollCanvas", bossDollCanvas);
    // The four looks share one set of parts. prev and next are the pair before and after an
    // upgrade, single stands alone at the highest level, and upgrade is the one that flashes.
    b("prevSlot", prev.slot);
    b("prevIcon", prev.icon);
    b("prevStar", prev.star);
    b("prevStarNum", prev.starNum);
    b("arrow", arrow);
    b("nextSlot", next.slot);
    b("nextIcon", next.icon);
    b("nextStar", next.star);
    b("nextStarNum", next.starNum);
    b("singleSlot", single.slot);
    b("singleIcon", single.icon);
    b("singleStar", single.star);
    b("singleStarNum", single.starNum);
    b("upgradeSlot", upgrade.slot);
    b("upgradeIcon", upgrade.icon);
    b("upgradeStar", upgrade.star);
    b("upgradeStarNum", upgrade.starNum);
    b("desc", desc);
    b("descIsMaxLevel", descIsMaxLevel);
    b("showUpgradePerList", showUpgradePerList);
    b("upgradeSuccessPer", upgradeSuccessPer);
    b("upgradeTryCnt", upgradeTryCnt);
    b("materialList", materialList);
    b("materialListView", materialListView);
    b("upgradeBtn", upgradeBtn);
    b("helpBtn", helpBtn);
    b.Handler("RunUpgrade", &UIBossDollSlotUpgradePopup::RunUpgrade);
}

void UIBossDollSlotUpgradePopup::SetUI(BossDollType pBossDollType) {
    // The list and the help button are set up once, however often the popup is given a doll.
    // Clearing the click first leaves a single subscription, so one click opens one help popup.
    if (!initFlag) {
        initFlag = true;
        materialListView->Init<ViewBossDollUpgradeMaterialItemSlot>(
            this, &UIBossDollSlotUpgradePopup::OnUpdateItem, &UIBossDollSlotUpgradePopup::OnGetItemCount);
        helpBtn->clicked.Clear();
        helpBtn->clicked.Subscribe([] { UIHelpPopupManager::CreateHelpPopup(HELP_TITLE_TEXT, HELP_TEXT); });
    }
    // Must be set before Draw, which looks up the upgrade row by this type.
    bossDollType = pBossDollType;
    Draw(/*resetList=*/true);
}

// Fills one look and switches it on; hiding the others is left to the caller. A star count of 0
// hides the star and its number unless alwaysShowStar is set, as ShowTopSlot does.
void UIBossDollSlotUpgradePopup::ShowLook(const Look& look, int itemType, int64_t stars,
                                          bool alwaysShowStar) {
    look.slot->SetActive(true);
    const bool showsStar = alwaysShowStar || stars > 0;
    look.star->SetActive(showsStar);
    look.starNum->SetActive(showsStar);
    look.starNum->SetText(std::to_string(stars));
    look.icon->SetColor(UNLIT);
    CommonUI::SetDefaultEquipmentIcon(look.icon, static_cast<ItemType>(itemType));
}

void UIBossDollSlotUpgradePopup::ShowTopSlot() {
    // The doll's own rows only, and its slot's level: a row holds the star it raises the slot from.
    const vantel::BossDollEquipmentSlotUpgradeData* last = nullptr;
    for (const auto& row : SharedData().bossDollEquipmentSlotUpgradeData) {
        // The last fitting row in table order wins, and rows with a rate of 0 do not count. Only
        // its item type is used; the number of stars comes from the slot's real level.
        if (row.successRates != 0 && static_cast<BossDollType>(row.bossDollType) == bossDollType) {
            last = &row;
        }
    }
    if (!last) {
        return;
    }
    const auto itemType = static_cast<ItemType>(last->itemType);
    ShowLook(single, last->itemType, Slots().GetBossDollSlotLevel(bossDollType, itemType), true);
}

void UIBossDollSlotUpgradePopup::Redraw() {
    // The upgrade's flash hides the slots until its result draws them.
    if (!upgradeRoutine.IsRunning()) {
        Draw(/*resetList=*/false);
    }
}

void UIBossDollSlotUpgradePopup::Draw(bool resetList) {
    // Undoes the alpha of 0 that UpgradeRoutine sets. Without this the canvas would stay invisible
    // after a try.
    if (CanvasGroup* group = bossDollCanvas->GetComponent<CanvasGroup>()) {
        group->SetAlpha(1);
    }
    // Tells apart the two reasons for getting no row: the highest level has been reached, or there
    // is simply nothing to show.
    bool isMaxLevel = false;
    upgradeData = Slots().GetBossDollEquipmentSlotNowUpgradeData(bossDollType, isMaxLevel);
    if (upgradeData) {
        const vantel::BossDollEquipmentSlotUpgradeData& row = *upgradeData;
        // The looks left over from the flash or from the highest level are hidden here, since
        // ShowLook only switches looks on.
        upgrade.slot->SetActive(false);
        single.slot->SetActive(false);
        arrow->SetActive(true);
        // The row carries the star it starts from. For star 3 this shows 3 and 4; for star 0 the
        // left look has no star and the right one shows 1.
        ShowLook(prev, row.itemType, row.star, false);
        ShowLook(next, row.itemType, row.star + 1, false);
        desc->SetActive(true);
        descIsMaxLevel->SetActive(false);
        showUpgradePerList->SetActive(true);
        upgradeSuccessPer->SetText(
            Localization::Dev(CHANCE_TEXT, Localization::Dev("{0} %", row.successRates)));
        const auto itemType = static_cast<ItemType>(row.itemType);
        // Tries are kept per level, so a slot that has just gained a star shows the count of its
        // new level and not the old one.
        const int64_t tries = Slots().GetBossDollSlotUpgradeTryCnt(
            bossDollType, itemType, Slots().GetBossDollSlotLevel(bossDollType, itemType));
        upgradeTryCnt->SetText(Localization::Dev(TRIES_TEXT, tries, row.maxUpgradeCnt));
        materialList->SetActive(true);
        upgradeBtn->DoClick(true);
        mailBundleDtos = GameExtensions::GetMailBundleDtoArrayById(row.requireMailBundleId);
        // Empty entries are dropped before the refresh, because the list rows find their material
        // by index in this same vector.
        std::erase_if(mailBundleDtos, [](const vantel::MailBundleDto& dto) { return dto.itemCount == 0; });
        materialListView->Refresh(resetList);
        return;
    }
    if (!isMaxLevel) {
        // No row and not at the highest level: the widgets stay as they are, but upgradeData is
        // already empty, so RunUpgrade answers with a notice.
        return;
    }
    upgrade.slot->SetActive(false);
    prev.slot->SetActive(false);
    arrow->SetActive(false);
    next.slot->SetActive(false);
    ShowTopSlot();
    desc->SetActive(false);
    descIsMaxLevel->SetActive(true);
    showUpgradePerList->SetActive(false);
    materialList->SetActive(false);
    upgradeBtn->DoClick(false);
}

void UIBossDollSlotUpgradePopup::OnUpdateItem(int index, ViewBossDollUpgradeMaterialItemSlot& row) {
    const vantel::MailBundleDto& material = mailBundleDtos[index];
    const Decimal held = User().Items().GetItemCount(material.itemId);
    const std::string need = CommonUI::GetCostText(Decimal(material.itemCount));
    std::string have = CommonUI::GetCostText(held);
    // Compares the real amounts, not the texts made from them. Holding 3 of 5 gives a red 3
    // followed by "/5"; holding 5 keeps the normal colour.
    if (held < Decimal(material.itemCount)) {
        have = "<color=red>" + have + "</color>";
    }
    if (material.itemId < 0) {
        return;
    }
    const auto mailType = static_cast<MailType>(material.mailType);
    row.UIItemSlot->SetUI(
        material.itemId, 0, material.itemUpgrade,
        [material](UIItemSlot&) { GameExtensions::SetOnClickItemSlot(material); }, mailType);
    row.UIItemSlot->SetActive(true);
    row.SetTextItemName(CommonUI::GetItemName(material.itemId, mailType))
        .SetTextItemAmount(have + "/" + need)
        .SetActiveBlock(false)
        .SetActiveUnSelected(false)
        .SetEnableSelectedButton(false)
        .SetActiveChangeIcon(false)
        .SetActive(true);
}

void UIBossDollSlotUpgradePopup::RunUpgrade() {
    // The try is uploaded before its result shows; without a network that upload would hold the popup locked.
    if (User().Contents().IsLockedContents(ContentsLockType::BOSS_DOLL, /*showNotice=*/true)) {
        return;
    }
    if (!upgradeData) {
        UINoticeManager::ShowDefaultNotice(NOTHING_TO_UPGRADE_TEXT);
        return;
    }
    // Adds up entries that name the same item. Two entries of 30 would each pass against 50 held,
    // but together they need 60, and only the sum shows that.
    const OrderedMap<int64_t, Decimal> price = GameExtensions::SumCountsByItem(mailBundleDtos);
    ItemRules& items = User().Items();
    // Every item is checked before the first one is taken, so a shortage further down leaves the
    // player's items untouched.
    for (const auto& [itemId, count] : price) {
        if (!items.CheckItemEnough(itemId, count)) {
            UINoticeManager::ShowDefaultNotice(NOT_ENOUGH_MATERIAL_TEXT);
            return;
        }
    }
    for (const auto& [itemId, count] : price) {
        items.SetItem(itemId, items.GetItemCount(itemId) - count);
    }

    // Taken by value because the row is still needed in the save callback, long after this method
    // has returned.
    const vantel::BossDollEquipmentSlotUpgradeData row = *upgradeData;
    const BossDollType type = static_cast<BossDollType>(row.bossDollType);
    const auto itemType = static_cast<ItemType>(row.itemType);
    BossDollEquipmentRules& slots = Slots();
    // Level and tries are read before the roll changes either; the tries belong to the level being
    // tried.
    const int64_t level = slots.GetBossDollSlotLevel(type, itemType);
    const int64_t tries = slots.GetBossDollSlotUpgradeTryCnt(type, itemType, level);
    const int roll = Random::Range(0, ROLL_RANGE);
    // At a rate of 12.5 the rolls 0 to 124,999 succeed and 125,000 fails. Independently of the
    // roll, a slot whose failed tries have reached maxUpgradeCnt succeeds: with a maximum of 10,
    // the try after ten failures is certain.
    const bool isSuccess = roll < static_cast<int>(std::trunc(row.successRates * ROLL_PER_PERCENT)) ||
                           tries >= row.maxUpgradeCnt;
    // A success leaves the failed tries of the old level in place. The totals below depend on
    // that.
    if (isSuccess) {
        slots.SetBossDollSlotLevel(type, itemType, level + 1);
    } else {
        slots.SetBossDollSlotUpgradeTryCnt(type, itemType, level, tries + 1);
    }
    slots.OpenBossDollSlot(/*showNotice=*/false);

    const int64_t levelAfter = slots.GetBossDollSlotLevel(type, itemType);
    int64_t successes = 0;
    int64_t failures = 0;
    // Rebuilds the totals for the log from the stored state. Each level gained is one success and
    // the stored tries are the failures: level 3 with tries of 2, 0, 4 and 1 on levels 0 to 3
    // gives 3 successes, 7 failures and 10 in all.
    for (int64_t step = 0; step < BossDollEquipmentRules::MAX_SLOT_LEVEL; ++step) {
        successes += step < levelAfter ? 1 : 0;
        failures += slots.GetBossDollSlotUpgradeTryCnt(type, itemType, step);
    }
    slots.AddBossDollSlotUpgradeLog(type, itemType, failures + successes, successes, failures);
    SaveAndShow(isSuccess, levelAfter, row);
}

void UIBossDollSlotUpgradePopup::SaveAndShow(bool isSuccess, int64_t levelAfter,
                                             const vantel::BossDollEquipmentSlotUpgradeData& tried) {
    // The lock lives with the callback, so that it is released even if the popup goes first.
    auto lock = std::make_shared<InputLock>(/*showLoading=*/true);
    // The lambda is mutable because it resets its own captured lock. The flag passed in is not
    // read, so flash and result follow whichever value it has.
    SaveLoadManager::SaveAll(Callback(this, [this, lock, isSuccess, levelAfter, tried](bool) mutable {
        lock.reset();
        // A routine still in the slot is ended first, so that two flashes never share the looks.
        upgradeRoutine.StopAndClear();
        const int itemType = tried.itemType;
        // The coroutine takes its arguments by value and keeps them in its own frame, so they
        // outlast this callback.
        StartRoutine(upgradeRoutine,
                     UpgradeRoutine(tried, Callback(this, [this, isSuccess, levelAfter, itemType] {
                                        ShowResult(isSuccess, levelAfter, itemType);
                                    })));
    }));
}

// The flash shows the row that was tried: a redraw while the upload was on its way already took the next one.
Routine UIBossDollSlotUpgradePopup::UpgradeRoutine(vantel::BossDollEquipmentSlotUpgradeData tried,
                                                   std::function<void()> callBack) {
    // As a local of the coroutine, the lock is held across both waits and the result callback, and
    // is released when the routine ends or is destroyed.
    const InputLock lock(/*showLoading=*/false);
    if (CanvasGroup* group = bossDollCanvas->GetComponent<CanvasGroup>()) {
        group->SetAlpha(0);
    }
    single.slot->SetActive(false);
    prev.slot->SetActive(false);
    next.slot->SetActive(false);
    ShowLook(upgrade, tried.itemType, tried.star, false);
    co_await WaitSecondsRealtime(FLASH_DELAY_SECONDS);
    // Sound and effect are optional: if a manager or the effect is not there, the routine still
    // goes on to the result.
    if (SoundManager* sound = SoundManager::Find()) {
        sound->PlaySoundEffect(FLASH_SOUND);
    }
    if (ResourceManager* resources = ResourceManager::Find()) {
        if (Node* fx = resources->AddFx(ResourceType::FX_UI, FLASH_FX, &upgrade.icon->GetNode())) {
            if (RectTransform* rect = fx->GetComponent<RectTransform>()) {
                // The effect hangs under the icon's node, so a zero position puts it on its anchor
                // there.
                rect->SetAnchoredPosition({0, 0});
            }
        }
    }
    co_await WaitSecondsRealtime(FLASH_SECONDS);
    callBack();
}

void UIBossDollSlotUpgradePopup::ShowResult(bool isSuccess, int64_t levelAfter, int itemType) {
    UINoticeManager::ShowDefaultNotice(isSuccess ? SUCCESS_TEXT : FAILURE_TEXT);
    User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    // Calls Draw and not Redraw: the flash routine is still in the middle of this callback, and
    // Redraw holds back while it runs.
    Draw(/*resetList=*/false);
    if (Ref<UIBulkBossDollSlotUpgradeResultPopup> result =
            PushPanel<UIBulkBossDollSlotUpgradeResultPopup>()) {
        const int after = static_cast<int>(levelAfter);
        const auto slot = static_cast<ItemType>(itemType);
        if (isSuccess) {
            // levelAfter already includes the gain, so a success to level 5 is shown as 4 to 5. A
            // failure at level 4 passes 4 twice.
            result->UpgradeSuccessUI(after - 1, after, slot, {});
        } else {
            result->UpgradeFailUI(after, after, slot, {});
        }
    }
}

namespace BossDollScreens {

bool HasBossDollSlotUpgradePopup() {
    return true;
}

void OpenBossDollSlotUpgradePopup(BossDollType type, PanelCallbacks callbacks) {
    if (Ref<UIBossDollSlotUpgradePopup> popup =
            PushPanel<UIBossDollSlotUpgradePopup>({}, std::move(callbacks))) {
        // Pushing the panel does not tell it which doll to show; SetUI does that and makes the
        // first draw, so it has to follow every opening.
        popup->SetUI(type);
    }
}

}  // namespace BossDollScreens

}  // namespace ember
