/*
 * Rolls crafted options onto one piece of equipment for a cost, by hand or in a timed loop, and
 * redraws after each successful roll. The piece is held by its key and looked up again at each
 * step, since it can disappear in between. Both ways of crafting pass the same checks and meet in
 * CraftingEquipment, which rolls, charges and redraws in that order. The wishes are kept in a map
 * that is read again when a piece is shown and when the option popup closes. While the loop runs,
 * browsing, the other popups and manual rolls are blocked.
 */
#include "screens/crafting/UICraftingEquipmentPopup.h"

#include <algorithm>

#include "core/log/DebugWrapper.h"
#include "core/sound/SoundManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/boss_dolls/BossDollEquipmentRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/crafting/CraftingRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/exchange/ExchangeRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "player/save/SaveLoadManager.h"
#include "player/wording/Appraisal.h"
#include "screens/common_popups/UICommonInfoPopup.h"
#include "screens/common_popups/UICommonPopupManager.h"
#include "screens/crafting/CraftingScreens.h"
#include "screens/crafting/UIAutoCraftingConfirmPopup.h"
#include "screens/crafting/UICraftingEquipmentOptionPopup.h"
#include "screens/crafting/UICraftingEquipmentPopupSlot.h"
#include "screens/crafting/UICraftingRetryConfirmPopup.h"
#include "screens/equipment/UIEquipmentInfoPopupStatSlot.h"
#include "screens/equipment/UIEquipmentSlot.h"
#include "screens/hud/PopupStatusBar.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/types/ContentsLockType.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/GradeColors.h"
#include "tables/wording/Icons.h"
#include "tables/wording/LackOfResource.h"
#include "tables/wording/NameTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/events/EventData.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopup.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

constexpr TextId NO_SOCKET_TEXT{9836};
constexpr TextId NO_WISHED_STAT_FITS_TEXT{10714};
constexpr TextId CRAFTING_REFUSED_TEXT{10612};
constexpr TextId CRAFTED_TEXT{10550};
constexpr TextId THROW_AWAY_QUESTION_TEXT{10700};
constexpr TextId CRAFT_LABEL_TEXT{10176};
constexpr TextId AUTO_CRAFTING_STOPPED_TEXT{10526};
constexpr TextId FIRST_PIECE_TEXT{10382};
constexpr TextId LAST_PIECE_TEXT{9577};
constexpr TextId AUTO_CRAFTING_LABEL_TEXT{10703};
constexpr TextId STOP_AUTO_CRAFTING_LABEL_TEXT{10735};
constexpr const char* UNKNOWN_TYPE_ERROR = "{0} 은 정의되지 않은 타입";
constexpr const char* CRAFTED_SOUND = "Low_Heal_01";

// At this wait the loop makes at most about 20 rolls a second.
constexpr float AUTO_CRAFTING_STEP_SECONDS = 0.05f;

// The high chance goes with the end of a run, when the popup closes or the cost runs out; the low
// one goes with each single roll, which the loop repeats quickly.
constexpr int ALWAYS = 100;
constexpr int NOW_AND_THEN = 2;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

void UploadItems(int chance) {
    SaveLoadManager::SaveChangedDataToServer(chance, {LocalSaveDataType::ITEM});
}

// Gives null for an item without a row, so callers test the result before they use it.
const ItemInfoData* ItemRowOf(const UserEquipmentInfo& piece) {
    return TableManager::ItemInfoTable().TryGetValue(piece.ItemId);
}

}  // namespace

REGISTER_COMPONENT(UICraftingEquipmentPopup);

void UICraftingEquipmentPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("NameText", NameText);
    b("EquipmentSlot", EquipmentSlot);
    b("StatDescListView", StatDescListView);
    b("CraftingSlotList", CraftingSlotList);
    b("SellPriceIconImage", SellPriceIconImage);
    b("SellPriceText", SellPriceText);
    b("CostIconImage", CostIconImage);
    b("CostText", CostText);
    b("CraftingBtn", CraftingBtn);
    b("AutoCraftingBtn", AutoCraftingBtn);
    b("AutoCraftingBtnText", AutoCraftingBtnText);
    b("OptionBtn", OptionBtn);
    b("_uiButtonLeft", _uiButtonLeft);
    b("_uiButtonRight", _uiButtonRight);
    b.Handler("OnCraftingBtnClick", &UICraftingEquipmentPopup::OnCraftingBtnClick);
    b.Handler("OnAutoCraftingConfirmPopupClick", &UICraftingEquipmentPopup::OnAutoCraftingConfirmPopupClick);
    b.Handler("OnOptionBtnClick", &UICraftingEquipmentPopup::OnOptionBtnClick);
    b.Handler("OnInfoBtnClick", &UICraftingEquipmentPopup::OnInfoBtnClick);
    b.Handler("OnLeftBtnClick", &UICraftingEquipmentPopup::OnLeftBtnClick);
    b.Handler("OnRightBtnClick", &UICraftingEquipmentPopup::OnRightBtnClick);
}

void UICraftingEquipmentPopup::OnCreate() {
    UIManagedPanel::OnCreate();
    // The list view reads sortedStatList through this member pointer, so the vector must be filled
    // before Refresh is called.
    StatDescListView->Init<UIEquipmentInfoPopupStatSlot>(this, &UICraftingEquipmentPopup::OnUpdateStat,
                                                         &UICraftingEquipmentPopup::sortedStatList);
}

void UICraftingEquipmentPopup::SetAvailableEquipmentDBKeyList(const std::vector<UserEquipmentInfo*>& list) {
    availableEquipmentDBKeyList.clear();
    // Keys are stored instead of pointers, because a piece may be destroyed while the list is
    // kept. Null entries and pieces no longer owned are left out, and the order is kept.
    for (const UserEquipmentInfo* piece : list) {
        if (piece && User().Equipment().HasEquipment(piece->DBKey)) {
            availableEquipmentDBKeyList.push_back(piece->DBKey);
        }
    }
}

void UICraftingEquipmentPopup::SetUI(int64_t dbKey) {
    equipmentDBKey = dbKey;
    doCrafting = false;
    // The wishes must be read before the redraw, which shows the option button according to them.
    UpdateCraftingOptionMap();
    RefreshUI();
}

bool UICraftingEquipmentPopup::IsAutoCrafting() const {
    return autoCraftingRoutine.IsRunning();
}

void UICraftingEquipmentPopup::UpdateCraftingOptionMap() {
    craftingOptionMap.Clear();
    for (const CraftingOptionData& option : CommonGame::GetSavedCraftingOptionList()) {
        if (option.Type == StatType::NONE) {
            continue;
        }
        // When a stat is wished for twice, the lower grade counts: wishes of grade 5 and grade 3
        // become grade 3, as anything that meets the first meets the second too.
        if (int* grade = craftingOptionMap.Find(option.Type)) {
            *grade = std::min(*grade, option.Grade);
        } else {
            craftingOptionMap.Add(option.Type, option.Grade);
        }
    }
}

// Drawing

void UICraftingEquipmentPopup::RefreshUI() {
    // Hidden first, so that the arrows stay away when the piece is gone or there is nothing to
    // browse; ShowArrows turns them on again.
    _uiButtonLeft->GetNode().SetActive(false);
    _uiButtonRight->GetNode().SetActive(false);
    const UserEquipmentInfo* piece = User().Equipment().GetUserEquipmentInfo(equipmentDBKey);
    if (!piece) {
        return;
    }
    EquipmentSlot->SetUI(piece->DBKey, piece->ItemId, piece->Upgrade,
                         User().BossDollEquipment().IsEquippedAnyContents(piece->DBKey), nullptr, nullptr, 0);
    CommonUI::SetItemName(NameText, piece->ItemId, piece->Upgrade);

    sortedStatList.clear();
    for (const auto& [type, value] :
         User().Equipment().GetEquipmentStatValueById(piece->ItemId, piece->Upgrade)) {
        // Stats without a value get no row.
        if (value != 0) {
            sortedStatList.push_back({type, value});
        }
    }
    StatDescListView->Refresh(true);

    // PlaceCraftedEffects reads this copy after a roll, so it has to be taken anew at each redraw.
    sortedCraftingIdList = piece->CraftingStatIdList;
    UICraftingEquipmentPopupSlot::ShowSockets(CraftingSlotList, *piece);

    CommonUI::SetCostImage(SellPriceIconImage, GameVariables::BlueGemItemId);
    // This is the same price that auto crafting compares with its threshold in the SELL_PRICE
    // case.
    CommonUI::SetCostText(SellPriceText, User().Exchange().GetUserEquipmentExchangePrice(piece->DBKey));
    CommonUI::SetCostImage(CostIconImage, GameVariables::MonsterEyeId);
    CommonUI::SetCostText(CostText, CraftingRules::GetCraftingCost(piece->ItemId));

    OptionBtn->DoClick(!craftingOptionMap.empty());
    ShowCraftingLook();
    // The label follows the state of the routine, so starting and stopping must change the routine
    // before they redraw.
    AutoCraftingBtnText->SetText(
        Localization::Dev(IsAutoCrafting() ? STOP_AUTO_CRAFTING_LABEL_TEXT : AUTO_CRAFTING_LABEL_TEXT));
    ShowArrows();
}

void UICraftingEquipmentPopup::ForgetPiecesGone() {
    // The list was handed over before the popup opened; a piece may have been destroyed or sold since.
    std::erase_if(availableEquipmentDBKeyList,
                  [](int64_t dbKey) { return !User().Equipment().HasEquipment(dbKey); });
}

void UICraftingEquipmentPopup::ShowArrows() {
    ForgetPiecesGone();
    // With fewer than two pieces there is nowhere to move, and the arrows stay hidden as RefreshUI
    // left them.
    if (availableEquipmentDBKeyList.size() < 2) {
        return;
    }
    _uiButtonLeft->GetNode().SetActive(true);
    _uiButtonRight->GetNode().SetActive(true);
    // An arrow gets its disabled look at its own end of the list. With keys 11, 12 and 13 and
    // piece 11 shown, the left one gets false and the right one true.
    _uiButtonLeft->DoClick(availableEquipmentDBKeyList.front() != equipmentDBKey);
    _uiButtonRight->DoClick(availableEquipmentDBKeyList.back() != equipmentDBKey);
}

void UICraftingEquipmentPopup::OnUpdateStat(int index, UIEquipmentInfoPopupStatSlot& row) {
    const StatData& stat = sortedStatList[index];
    row.SetUI(stat.Type, stat.Value);
}

// Checks

bool UICraftingEquipmentPopup::CanCraftingEquipment(CraftingErrorType& error) const {
    // The checks stop at the first failure and report it through error. Callers act on
    // NOT_ENOUGH_COST by offering the store; a missing piece is refused without a notice.
    if (User().Contents().IsLockedContents(ContentsLockType::ITEM_VIEW, /*showNotice=*/true)) {
        error = CraftingErrorType::LOCKED_CONTENTS;
        return false;
    }
    if (User().Crafting().GetEquipmentSocketCount(equipmentDBKey) == 0) {
        error = CraftingErrorType::NO_SOCKET;
        UINoticeManager::ShowDefaultNotice(NO_SOCKET_TEXT);
        return false;
    }
    const UserEquipmentInfo* piece = User().Equipment().GetUserEquipmentInfo(equipmentDBKey);
    if (!piece) {
        error = CraftingErrorType::NO_EQUIPMENT;
        return false;
    }
    if (!User().Items().CheckItemEnough(GameVariables::MonsterEyeId,
                                        CraftingRules::GetCraftingCost(piece->ItemId))) {
        error = CraftingErrorType::NOT_ENOUGH_COST;
        CommonUI::ShowLackOfResourceNotice(GameVariables::MonsterEyeId);
        return false;
    }
    // Written on success too, so that a value left from an earlier call cannot be read as a
    // failure.
    error = CraftingErrorType::NONE;
    return true;
}

bool UICraftingEquipmentPopup::CanSelectCraftingOption() const {
    // Without wishes there is nothing that could fail to fit, so any piece passes.
    if (craftingOptionMap.empty()) {
        return true;
    }
    const UserEquipmentInfo* piece = User().Equipment().GetUserEquipmentInfo(equipmentDBKey);
    const ItemInfoData* item = piece ? ItemRowOf(*piece) : nullptr;
    if (!item) {
        return false;
    }
    const OrderedSet<StatType> available =
        User().Crafting().GetAvailableCraftingStatTypeByItemType(item->Type);
    // One wish that fits is enough. With wishes for A and B on a piece that can get only B,
    // crafting goes ahead, since B can still be reached.
    for (const auto& [type, grade] : craftingOptionMap) {
        if (available.Contains(type)) {
            return true;
        }
    }
    UINoticeManager::ShowDefaultNotice(NO_WISHED_STAT_FITS_TEXT);
    return false;
}

bool UICraftingEquipmentPopup::CheckCraftingOption() const {
    // Without wishes, a legend value on the piece takes their place as the result worth stopping
    // for.
    if (craftingOptionMap.empty()) {
        return User().Crafting().HasLegendCraftingStatValue(equipmentDBKey);
    }
    const UserEquipmentInfo* piece = User().Equipment().GetUserEquipmentInfo(equipmentDBKey);
    const ItemInfoData* item = piece ? ItemRowOf(*piece) : nullptr;
    if (!item) {
        return false;
    }
    for (const int64_t id : piece->CraftingStatIdList) {
        // An id of 0 counts as a socket without an option and is skipped without asking the table.
        const CraftingStatInfoData* row =
            id == 0 ? nullptr : TableManager::CraftingStatInfoTable().TryGetValue(id);
        const int* wished = row ? craftingOptionMap.Find(row->StatType) : nullptr;
        if (!wished) {
            continue;
        }
        // Crafting never rolls above the piece's grade, so that grade fulfils any higher wish.
        if (row->Grade >= *wished || (item->Grade < *wished && row->Grade == item->Grade)) {
            // For a wish of grade 5, an option of grade 5 or 6 counts on any piece. On a piece of
            // grade 4, an option of grade 4 counts as well, but one of grade 3 does not.
            return true;
        }
    }
    return false;
}

// Crafting

void UICraftingEquipmentPopup::OnCraftingBtnClick() {
    // A manual roll during the loop would come between its check of the goal and its next roll.
    if (IsAutoCrafting()) {
        return;
    }
    CraftingErrorType error = CraftingErrorType::NONE;
    if (!CanCraftingEquipment(error)) {
        // The store is offered only for a shortage, the one failure that buying can cure.
        if (error == CraftingErrorType::NOT_ENOUGH_COST) {
            OpenMonsterEyeStore();
        }
        return;
    }
    if (!CanSelectCraftingOption()) {
        return;
    }
    // Set before the roll, because CraftingEquipment shows the shortage notice only with this
    // flag, and OnClose uploads because of it.
    doCrafting = true;
    // This looks at the options the piece has now, before the roll. If they already meet a wish,
    // the player is asked first, since rolling would give them up.
    if (!CheckCraftingOption()) {
        CraftingEquipment();
        return;
    }
    // A button still held would press again and put a second question over the first.
    CraftingBtn->StopHolding();
    const Ref<UIConfirmPopup> popup = UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(THROW_AWAY_QUESTION_TEXT), BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, &UICraftingEquipmentPopup::ConfirmAndCraft)});
    if (popup) {
        popup->SetBtnLabel(0, CRAFT_LABEL_TEXT);
    }
}

void UICraftingEquipmentPopup::ConfirmAndCraft() {
    // The piece and the cost are tested again inside, as time has passed between the question and
    // the answer. The result is dropped because a callback has no use for it.
    CraftingEquipment();
}

void UICraftingEquipmentPopup::OpenMonsterEyeStore() {
    // A hold would offer the store again at each repeat, one offer over the other.
    CraftingBtn->StopHolding();
    UICommonPopupManager::ShowNormalStoreConfirmPopup(GameVariables::MonsterEyeId,
                                                      Callback(this, &UICraftingEquipmentPopup::RefreshUI));
}

bool UICraftingEquipmentPopup::CraftingEquipment() {
    const UserEquipmentInfo* piece = User().Equipment().GetUserEquipmentInfo(equipmentDBKey);
    if (!piece) {
        return false;
    }
    // The cost is read before the roll, so the charge below does not need the piece again.
    const int cost = CraftingRules::GetCraftingCost(piece->ItemId);
    if (!User().Items().CheckItemEnough(GameVariables::MonsterEyeId, cost)) {
        if (doCrafting) {
            CommonUI::ShowLackOfResourceNotice(GameVariables::MonsterEyeId);
        }
        // Earlier rolls went out with the low chance only, so running out of the cost uploads with
        // the high one.
        UploadItems(ALWAYS);
        return false;
    }
    // The roll comes before the charge, so a refused roll costs nothing.
    if (!User().Crafting().CraftEquipmentOption(equipmentDBKey)) {
        UINoticeManager::ShowDefaultNotice(CRAFTING_REFUSED_TEXT);
        return false;
    }
    User().Items().UseItem(GameVariables::MonsterEyeId, cost, LogSourceType::equipment);
    // The new options change the stats, so the battle power is worked out again before the redraw.
    User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    RefreshUI();
    SoundManager::Instance().PlaySoundEffect(CRAFTED_SOUND);
    UINoticeManager::ShowDefaultNotice(CRAFTED_TEXT);
    // This needs the redraw above, which fills sortedCraftingIdList with the new options; before
    // it, the slots would flash in the colours of the previous roll.
    PlaceCraftedEffects();
    UploadItems(NOW_AND_THEN);
    return true;
}

void UICraftingEquipmentPopup::PlaceCraftedEffects() {
    // The shorter of the two lists sets the end, so neither is read past its size.
    for (size_t i = 0; i < sortedCraftingIdList.size() && i < CraftingSlotList.size(); ++i) {
        const CraftingStatInfoData* row =
            TableManager::CraftingStatInfoTable().TryGetValue(sortedCraftingIdList[i]);
        // The first id without a row ends the effects, for the slots behind it too.
        if (!row) {
            break;
        }
        CraftingSlotList[i]->FlashCrafted(CommonUI::GetGradeColor(row->Grade));
    }
}

// Browsing and the other buttons

void UICraftingEquipmentPopup::OnLeftBtnClick() {
    if (!IsAutoCrafting()) {
        MoveOtherEquipment(false);
    }
}

void UICraftingEquipmentPopup::OnRightBtnClick() {
    if (!IsAutoCrafting()) {
        MoveOtherEquipment(true);
    }
}

void UICraftingEquipmentPopup::MoveOtherEquipment(bool moveRight) {
    // Pieces that are gone must leave the list before positions are worked out, or the move could
    // land on one of them.
    ForgetPiecesGone();
    // A piece that is not in the list counts as standing at position 0.
    const auto found = std::ranges::find(availableEquipmentDBKeyList, equipmentDBKey);
    const int current = found == availableEquipmentDBKeyList.end()
                            ? 0
                            : static_cast<int>(found - availableEquipmentDBKeyList.begin());
    // With three pieces and the last one shown, position 2, a move right gives 3, which is not
    // below the count and brings the notice; a move left gives 1 and shows that piece.
    const int index = current + (moveRight ? 1 : -1);
    const int count = static_cast<int>(availableEquipmentDBKeyList.size());
    if (index < 0) {
        UINoticeManager::ShowDefaultNotice(FIRST_PIECE_TEXT);
    } else if (index >= count) {
        UINoticeManager::ShowDefaultNotice(LAST_PIECE_TEXT);
    } else {
        // The redraw gives both arrows the looks of the piece moved to, as an opening on it would.
        SetUI(availableEquipmentDBKeyList[index]);
        return;
    }
    // Reached only when there was no piece to move to. An index of -1 disables the left arrow's
    // look, and an index equal to the count disables the right one's.
    _uiButtonLeft->DoClick(index >= 0);
    _uiButtonRight->DoClick(index < count);
}

void UICraftingEquipmentPopup::OnOptionBtnClick() {
    if (IsAutoCrafting()) {
        return;
    }
    const UserEquipmentInfo* piece = User().Equipment().GetUserEquipmentInfo(equipmentDBKey);
    if (!piece) {
        return;
    }
    // The id is copied so that the pointer to the piece is not used after another panel has
    // opened.
    const int64_t itemId = piece->ItemId;
    const Ref<UICraftingEquipmentOptionPopup> popup =
        PushPanel<UICraftingEquipmentOptionPopup>({}, {.onClose = Callback(this, [this] {
                                                           // The wishes may have changed in the popup, and the
                                                           // redraw shows the button by the map, so the map is
                                                           // read first.
                                                           UpdateCraftingOptionMap();
                                                           RefreshUI();
                                                       })});
    if (popup) {
        popup->EquipmentId = itemId;
        popup->RefreshUI();
    }
}

void UICraftingEquipmentPopup::OnInfoBtnClick() {
    if (IsAutoCrafting()) {
        return;
    }
    const UserEquipmentInfo* piece = User().Equipment().GetUserEquipmentInfo(equipmentDBKey);
    const ItemInfoData* item = piece ? ItemRowOf(*piece) : nullptr;
    if (!item) {
        return;
    }
    if (const Ref<UICommonInfoPopup> popup = PushPanel<UICommonInfoPopup>()) {
        popup->SetCraftingStatUI(piece->ItemId, item->Type, item->Grade);
    }
}

// Auto crafting

void UICraftingEquipmentPopup::OnAutoCraftingConfirmPopupClick() {
    // One button both starts and stops the loop, so a press during a run means stop.
    if (IsAutoCrafting()) {
        StopAutoCrafting();
        return;
    }
    CraftingErrorType error = CraftingErrorType::NONE;
    // The order matters: if no wish fits, the second check does not run, error stays NONE and the
    // store is not offered below.
    if (CanSelectCraftingOption() && CanCraftingEquipment(error)) {
        if (const Ref<UIAutoCraftingConfirmPopup> popup = PushPanel<UIAutoCraftingConfirmPopup>()) {
            // The loop does not start here but in the callback, once the confirm popup reports
            // back.
            popup->SetUI(equipmentDBKey,
                         Callback(this, [this](UIAutoCraftingConfirmPopup&) { StartAutoCrafting(); }));
        }
        return;
    }
    if (error == CraftingErrorType::NOT_ENOUGH_COST) {
        OpenMonsterEyeStore();
    }
}

void UICraftingEquipmentPopup::StartAutoCrafting() {
    // An earlier loop is ended before a new one takes its slot, so that two never roll the same
    // piece side by side.
    autoCraftingRoutine.StopAndClear();
    StartRoutine(autoCraftingRoutine, AutoCraftingRoutine());
    // The redraw comes after the start, so that the button already reads as the one that stops.
    RefreshUI();
}

void UICraftingEquipmentPopup::StopAutoCrafting() {
    UINoticeManager::ShowDefaultNotice(AUTO_CRAFTING_STOPPED_TEXT);
    // The routine may be the caller: clearing the slot ends it at its next wait.
    autoCraftingRoutine.StopAndClear();
    RefreshUI();
}

Routine UICraftingEquipmentPopup::AutoCraftingRoutine() {
    const UserEquipmentInfo* piece = User().Equipment().GetUserEquipmentInfo(equipmentDBKey);
    if (!piece) {
        StopAutoCrafting();
        co_return;
    }
    // The goal is read once, so a run keeps the option type and the threshold with which it began.
    const AutoCraftingOptionData option = CommonGame::GetAutoCraftingOptionData();
    const int socketCount = User().Crafting().GetEquipmentSocketCount(equipmentDBKey);
    // The threshold is a share of the highest price this piece can reach: a maximum of 2000 and a
    // ratio of 0.5 give 1000.
    const Decimal threshold =
        CommonGame::GetMaxItemSellPrice(User(), piece->ItemId, piece->Upgrade, socketCount) *
        Decimal(option.PriceRatio);
    // The first step runs without a wait. A step that returns false has already called
    // StopAutoCrafting, so nothing is left to tidy up after the loop.
    while (AutoCraftingStep(option.OptionType, threshold)) {
        co_await WaitSecondsRealtime(AUTO_CRAFTING_STEP_SECONDS);
    }
}

bool UICraftingEquipmentPopup::AutoCraftingStep(AutoCraftingOptionType type, Decimal priceThreshold) {
    CraftingErrorType error = CraftingErrorType::NONE;
    // All checks are made again at each step, because every roll lowers what is left for the cost
    // and the piece may be gone.
    if (!CanCraftingEquipment(error)) {
        StopAutoCrafting();
        return false;
    }
    doCrafting = true;
    bool reached = false;
    // The goal is tested before the roll, so a piece that already meets it is kept, and the
    // outcome of one roll is judged at the start of the next step.
    switch (type) {
        case AutoCraftingOptionType::DEFAULT:
            reached = CheckCraftingOption();
            break;
        case AutoCraftingOptionType::SELL_PRICE:
            // A price equal to the threshold is enough: at a threshold of 1000, a price of 1000
            // ends the run and 999 rolls on.
            reached = User().Exchange().GetUserEquipmentExchangePrice(equipmentDBKey) >= priceThreshold;
            break;
        // An unknown type has no goal that could be reached, so the run ends instead of spending
        // without end.
        default:
            DebugWrapper::LogErrorFormat(UNKNOWN_TYPE_ERROR, static_cast<int>(type));
            StopAutoCrafting();
            return false;
    }
    if (reached) {
        ShowRetryCraftingPopup();
        return false;
    }
    if (!CraftingEquipment()) {
        StopAutoCrafting();
        return false;
    }
    return true;
}

void UICraftingEquipmentPopup::ShowRetryCraftingPopup() {
    // The loop is stopped before the question opens, so that no roll can replace the result while
    // the player decides.
    StopAutoCrafting();
    CraftingBtn->StopHolding();
    if (const Ref<UICraftingRetryConfirmPopup> popup = PushPanel<UICraftingRetryConfirmPopup>()) {
        popup->SetUI(equipmentDBKey, Callback(this, &UICraftingEquipmentPopup::ConfirmAndCraft),
                     Callback(this, [this] {
                         // One roll has to come before the restart. The options on the piece still
                         // meet the goal, so a new loop would open this question again at its
                         // first step.
                         CraftingEquipment();
                         StartAutoCrafting();
                     }));
    }
}

// Opening and closing

void UICraftingEquipmentPopup::Redraw() {
    // Only the state of the craft button is brought up to date here; the full drawing is left to
    // RefreshUI.
    ShowCraftingLook();
}

void UICraftingEquipmentPopup::ShowCraftingLook() {
    CraftingBtn->DoClick(User().Crafting().CanCraftEquipment(equipmentDBKey));
}

void UICraftingEquipmentPopup::OnOpen() {
    PopupStatusBar::Show(*this, {GameVariables::MonsterEyeId});
}

void UICraftingEquipmentPopup::OnMaximize() {
    PopupStatusBar::Show(*this, {GameVariables::MonsterEyeId});
}

void UICraftingEquipmentPopup::OnMinimize() {
    // Minimizing takes the status bar away, and OnMaximize has to put it back.
    PopupStatusBar::Hide(*this);
}

void UICraftingEquipmentPopup::OnClose() {
    PopupStatusBar::Hide(*this);
    // Single rolls upload with the low chance, so closing after crafting sends the items with the
    // high one.
    if (doCrafting) {
        UploadItems(ALWAYS);
    }
}

void UICraftingEquipmentPopup::OnBackBtnClick() {
    // The first press only stops the loop and leaves the popup open on the result; the next one
    // closes it.
    if (IsAutoCrafting()) {
        StopAutoCrafting();
        return;
    }
    UIManagedPanel::OnBackBtnClick();
}

namespace CraftingScreens {

void OpenCraftingPopup(int64_t dbKey, std::function<void()> onClose) {
    if (const Ref<UICraftingEquipmentPopup> popup =
            PushPanel<UICraftingEquipmentPopup>({}, {.onClose = std::move(onClose)})) {
        // The browse list is left as it is, so a list handed over through SetCraftingBrowseList
        // before the opening stays in use.
        popup->SetUI(dbKey);
    }
}

bool HasCraftingPopup() {
    return true;
}

std::vector<int64_t> SetCraftingBrowseList(const std::vector<UserEquipmentInfo*>& list) {
    const Ref<UICraftingEquipmentPopup> popup = UIManagedPanel::Get<UICraftingEquipmentPopup>();
    // The popup itself holds the list, so without one there is nothing to set and nothing earlier
    // to return.
    if (!popup) {
        return {};
    }
    // Copied before the replacement, so that the caller can give it to HandBackCraftingBrowseList
    // later.
    std::vector<int64_t> earlier = popup->AvailableEquipmentDBKeyList();
    popup->SetAvailableEquipmentDBKeyList(list);
    return earlier;
}

void HandBackCraftingBrowseList(const std::vector<int64_t>& earlier) {
    std::vector<UserEquipmentInfo*> pieces;
    for (const int64_t key : earlier) {
        // No check is needed here, because SetAvailableEquipmentDBKeyList skips null pointers and
        // pieces no longer owned.
        pieces.push_back(User().Equipment().GetEquipment(key));
    }
    SetCraftingBrowseList(pieces);
}

}  // namespace CraftingScreens

}  // namespace ember
