/*
 * Runs the black market: a panel of offers, the slot that draws each one, and the popup that buys
 * one. Offers, prices, expiry and the chosen currency live in BlackMarketRules, and these classes
 * ask it again at each step instead of keeping copies. A tap on a slot goes through the panel's
 * OnSlotClick to the popup, which is handed only the offer's id. A reset goes from a question to
 * the payment, the save and a redraw. Because the market can expire while a window is open,
 * routines keep the locks and the timer current, and purchases check the expiry again.
 */
#include "screens/black_market/UIBlackMarketPanel.h"

#include <array>

#include "core/input/InputManager.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "core/texts/LocalizationReader.h"
#include "core/web/WebPages.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/contents_open/ContentsOpen.h"
#include "player/records/ShopRecords.h"
#include "player/records/SkillRecords.h"
#include "player/rules/account/AccountRules.h"
#include "player/rules/black_market/BlackMarketRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/rankings/RankingRules.h"
#include "player/rules/skills/SkillRules.h"
#include "player/rules/stat_books/StatBookRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/common_popups/UICommonInfoPopup.h"
#include "screens/common_popups/UICommonPopupManager.h"
#include "screens/skills/UISkillSlot.h"
#include "screens/summon_events/SummonChanceDataController.h"
#include "screens/top_bar/UITopBar.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/StoreRows.h"
#include "tables/shared/ContentsOpenType.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/DescriptionTexts.h"
#include "tables/wording/DurationTexts.h"
#include "tables/wording/Icons.h"
#include "ui/controls/UIButton.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopup.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/popups/UICostConfirmPopup.h"
#include "ui/ports/IconNotices.h"
#include "ui/tweens/TweenBase.h"

namespace ember {
namespace {

constexpr TextId NO_RANKING_NAME_TEXT{9582};
constexpr TextId PLAYER_AS_KEEPER_TEXT{10366};
constexpr TextId REMAIN_TIME_TEXT{10414};
constexpr TextId EXPIRED_TEXT{9993};
constexpr TextId RESET_QUESTION_TEXT{9865};
constexpr TextId RESET_LABEL_TEXT{10189};
constexpr TextId DECLINE_TEXT{10803};
constexpr TextId RESET_DONE_TEXT{10849};
constexpr TextId LOCKED_SLOT_TEXT{9912};
constexpr TextId OFFER_DESC_TEXT{9835};
constexpr TextId ITEM_DESC_TITLE_TEXT{10242};
constexpr TextId STAT_BOOK_AT_MAX_TEXT{10277};
constexpr TextId BUY_ANYWAY_TEXT{10611};
constexpr TextId BOUGHT_TEXT{9496};

/// What each keeper says, by keeper from 1.
constexpr std::array<TextId, 20> KEEPER_LINES{
    TextId{10008}, TextId{10800}, TextId{10321}, TextId{10566}, TextId{10415}, TextId{10779}, TextId{10129},
    TextId{9860},  TextId{10269}, TextId{9542},  TextId{9928},  TextId{10496}, TextId{10147}, TextId{10666},
    TextId{10545}, TextId{10699}, TextId{10581}, TextId{10688}, TextId{9975},  TextId{10159}};
// The placeholder takes the keeper's number as KeeperOf gives it, from 1 to 20.
constexpr const char* KEEPER_SPRITE = "icon_blackmarket_character_{0}";
constexpr const char* SALE_TEXT = "{0}%";
constexpr const char* WHOLE_NUMBER = "{0:n0}";
constexpr const char* SLOT_EFFECT = "UI_Fx_Universal";
/// A title shorter than this is one line, and the picture moves up into the room it leaves.
constexpr float TWO_LINE_TITLE_HEIGHT = 50;
constexpr float ONE_LINE_RAISE = 15;
constexpr float STRIKE_MARGIN = 20;
constexpr int ALWAYS = 100;

UserInfoManager& Player() {
    return UserInfoManager::Instance();
}

BlackMarketRules& Market() {
    return Player().BlackMarket();
}

// When the market is locked this also asks for the notice, so the callers just return.
bool IsMarketLocked() {
    return Player().Contents().IsLockedContents(ContentsLockType::BLACK_MARKET_PANEL, /*showNotice=*/true);
}

/// Offers of a day that has ended are gone, also to a purchase opened before midnight; says so.
bool RefusesExpiredMarket() {
    if (!Market().IsExpiredBlackMarketTime()) {
        return false;
    }
    Market().ShowBuyBlackMarketItemErrorNotice(BuyBlackMarketItemErrorType::EXPIRED);
    return true;
}

std::string WholeNumber(Decimal value) {
    return Format(WHOLE_NUMBER, value);
}

// An id that the item table doesn't know leaves the picture as it was.
void SetItemIcon(Ref<Image> image, int64_t itemId) {
    if (const ItemInfoData* item = TableManager::ItemInfoTable().GetValue(itemId)) {
        ResourceManager::SetSprite(image, ResourceType::ATLAS_PUBLIC, item->ResName);
    }
}

}  // namespace

REGISTER_COMPONENT(UIBlackMarketPanelSlot);
REGISTER_COMPONENT(UIBlackMarketPanel);
REGISTER_COMPONENT(UIBlackMarketConfirmPopup);

// One offer

void UIBlackMarketPanelSlot::Bind(Bindings& b) {
    b("TitleText", TitleText);
    b("TempTitleText", TempTitleText);
    b("IconImage", IconImage);
    b("SaleIconRt", SaleIconRt);
    b("SaleItemIconImage", SaleItemIconImage);
    b("SalePercentText", SalePercentText);
    b("CenterGlowObj", CenterGlowObj);
    b("LeftGlowObj", LeftGlowObj);
    b("SoldOutObj", SoldOutObj);
    b("LockObj", LockObj);
    b("ConfirmBtn", ConfirmBtn);
    b("CostImage", CostImage);
    b("CostText", CostText);
    b("OriginalCostText", OriginalCostText);
    b("OriginalCostTextLineRt", OriginalCostTextLineRt);
    b.Handler("OnBuyBtnClick", &UIBlackMarketPanelSlot::OnBuyBtnClick);
}

// Keeps the positions as they were laid out. UpdateUIRoutine starts from these each time, so the
// raise isn't added again with every new offer.
void UIBlackMarketPanelSlot::OnCreate() {
    originalImagePos = IconImage->GetNode().GetComponent<RectTransform>()->AnchoredPosition();
    originalSaleIconObjPos = SaleIconRt->AnchoredPosition();
}

void UIBlackMarketPanelSlot::SetUI(int newSlotIndex, int64_t newItemId, SlotHandler newOnSlotClick) {
    // The title's layout waits a frame; the same offer drawn again keeps it.
    const bool isNewOffer = newItemId != blackMarketItemId || !updateUIRoutine.IsRunning();
    // The members change only after isNewOffer has compared the old id, and before the routine
    // starts, because the routine reads the id from them.
    slotIndex = newSlotIndex;
    blackMarketItemId = newItemId;
    onSlotClick = std::move(newOnSlotClick);
    const int64_t costId = BlackMarketRules::GetBlackMarketCostId();
    const BlackMarketInfoData* row = TableManager::BlackMarketInfoTable().GetValue(blackMarketItemId);
    // The offer, its row, its item and the currency must all exist before anything is drawn.
    // ShowPrice relies on this and uses the offer without testing it.
    if (!Market().GetBlackMarketItem(blackMarketItemId) || !row ||
        !TableManager::ItemInfoTable().GetValue(row->ItemId) ||
        !TableManager::ItemInfoTable().GetValue(costId)) {
        return;
    }
    // The routine also starts again for an unchanged offer if it is no longer running, since the
    // lock and sold-out signs depend on it from frame to frame.
    if (isNewOffer) {
        RestartRoutine(updateUIRoutine, UpdateUIRoutine());
    }
    UpdateLockImage();
    CommonUI::SetBlackMarketItemIcon(IconImage, blackMarketItemId);
    CommonUI::SetBlackMarketItemIcon(SaleItemIconImage, blackMarketItemId);
    SetItemIcon(CostImage, costId);
    CostText->SetText(WholeNumber(Market().GetBlackMarketCostValue(blackMarketItemId, costId)));
    ShowPrice(costId, *row);
}

// Switches between two layouts: the plain icon, or the sale icon with the percentage and the old
// price struck out. Call it only after SetUI has found the offer.
void UIBlackMarketPanelSlot::ShowPrice(int64_t costId, const BlackMarketInfoData& row) {
    const UserBlackMarketItemData* offer = Market().GetBlackMarketItem(blackMarketItemId);
    // The discount is worked out for the chosen currency, so the same offer can change layout when
    // the player changes currency.
    const Decimal discount = offer->GetDiscountPercentIncludeRedGemDiscountEvent(costId);
    const bool onSale = discount > 0;
    IconImage->SetActive(!onSale);
    SaleIconRt->GetNode().SetActive(onSale);
    OriginalCostText->SetActive(onSale);
    OriginalCostTextLineRt->GetNode().SetActive(onSale);
    // At most one glow is lit: a glowing row on sale lights the left one, and at full price the
    // centre one.
    CenterGlowObj->SetActive(!onSale && row.IsGlow);
    LeftGlowObj->SetActive(onSale && row.IsGlow);
    if (!onSale) {
        return;
    }
    // The fraction is cut off, not rounded: 12.7 is shown as 12%.
    SalePercentText->SetText(Format(SALE_TEXT, Truncate(discount)));
    OriginalCostText->SetText(
        WholeNumber(BlackMarketRules::GetBlackMarketOriginalCostValue(blackMarketItemId, costId)));
    // Measured after the old price has been set, since the line's length follows the text: a price
    // 118 wide gets a line of 138. The line keeps its height.
    const Vector2 size = OriginalCostTextLineRt->SizeDelta();
    OriginalCostTextLineRt->SetSizeDelta({OriginalCostText->PreferredWidth() + STRIKE_MARGIN, size.y});
}

// Places the pictures once the title's height is known, then stays alive to keep the lock signs
// current. It has no end of its own after that: SetUI replaces it when the slot gets another
// offer.
Routine UIBlackMarketPanelSlot::UpdateUIRoutine() {
    const BlackMarketInfoData* row = TableManager::BlackMarketInfoTable().GetValue(blackMarketItemId);
    if (!row) {
        co_return;
    }
    TitleText->SetText(Localization::Dev(row->TitleText));
    // The same title goes into TempTitleText because the height is measured there and not on
    // TitleText.
    TempTitleText->SetText(Localization::Dev(row->TitleText));
    // Only the slot's first title waits a frame before it is measured; later offers are placed at
    // once.
    if (!isInit) {
        isInit = true;
        co_await NextFrame();
    }
    RectTransform& icon = *IconImage->GetNode().GetComponent<RectTransform>();
    // A height of 30 counts as one line and raises both pictures by 15; a height of 50 or more
    // counts as two lines and leaves them in place.
    const bool isTwoLines = TempTitleText->PreferredHeight() >= TWO_LINE_TITLE_HEIGHT;
    const Vector2 raise{0, isTwoLines ? 0 : ONE_LINE_RAISE};
    SaleIconRt->SetAnchoredPosition(originalSaleIconObjPos + raise);
    icon.SetAnchoredPosition(originalImagePos + raise);
    // Expiry, stock and the number of opened slots can change with no call to SetUI, so the signs
    // are read again every frame.
    while (true) {
        UpdateLockImage();
        co_await NextFrame();
    }
}

void UIBlackMarketPanelSlot::UpdateLockImage() {
    // The index counts from 0: with 3 slots opened, 0 to 2 are open and 3 is locked.
    const bool isOpened = slotIndex < Market().GetOpenedBlackMarketItemCount();
    const bool isExpired = Market().IsExpiredBlackMarketTime();
    LockObj->SetActive(!isOpened);
    // An expired market shows its open slots as sold out. A locked slot shows only the lock, so
    // the two signs never appear together.
    SoldOutObj->SetActive(isOpened && (isExpired || Market().IsSoldOutBlackMarketItem(blackMarketItemId)));
    // The call needs somewhere to put its reason, but only the yes or no matters here, for the
    // button's look.
    BuyBlackMarketItemErrorType error{};
    ConfirmBtn->DoClick(
        Market().CanBuyBlackMarketItem(blackMarketItemId, BlackMarketRules::GetBlackMarketCostId(), error));
}

// The flash marks the new offer for a moment, and a redraw that comes sooner hands the last one back.
void UIBlackMarketPanelSlot::ShowFx() {
    CommonUI::FlashRectangeFx(SLOT_EFFECT, CommonUI::GetCustomColor(CustomColorType::WHITE), GetNode(),
                              flash);
}

void UIBlackMarketPanelSlot::OnBuyBtnClick() {
    // There is no handler until SetUI has handed one over.
    if (onSlotClick) {
        onSlotClick(*this);
    }
}

// The market

void UIBlackMarketPanel::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("ShowAnimationList", ShowAnimationList);
    b("ResetAnimationList", ResetAnimationList);
    b("CharacterImage", CharacterImage);
    b("CharacterNameText", CharacterNameText);
    b("CharacterDescText", CharacterDescText);
    b("SlotList", SlotList);
    b("RemainTimeText", RemainTimeText);
    b("CostImage", CostImage);
    b("CostText", CostText);
    b("ResetBtn", ResetBtn);
    b.Handler("OnResetBtnClick", &UIBlackMarketPanel::OnResetBtnClick);
    b.Handler("OnChangeCostIdBtnClick", &UIBlackMarketPanel::OnChangeCostIdBtnClick);
    b.Handler("OnInfoBtnClick", &UIBlackMarketPanel::OnInfoBtnClick);
    b.Handler("OnItemListBtnClick", &UIBlackMarketPanel::OnItemListBtnClick);
}

void UIBlackMarketPanel::OnOpen() {
    RefreshTopBar();
    RefreshUI();
    RestartRoutine(showRoutine, ShowRoutine());
    // Opening the market counts as having seen it, so its red dot goes out.
    ContentsOpen::SetContentsRedDotState(static_cast<int>(ContentsOpenType::BLACK_MARKET), false);
}

void UIBlackMarketPanel::OnMaximize() {
    RefreshTopBar();
}

void UIBlackMarketPanel::OnMinimize() {
    // The bar may not be there, so it is looked up each time and not kept.
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Hide();
    }
}

void UIBlackMarketPanel::OnClose() {
    OnMinimize();
}

// The timer follows enabling and disabling, not opening and closing, so it starts again whenever
// the panel becomes active.
void UIBlackMarketPanel::OnEnable() {
    UIManagedPanel::OnEnable();
    RestartRoutine(timerRoutine, TimerRoutine());
}

void UIBlackMarketPanel::OnDisable() {
    timerRoutine.StopAndClear();
    UIManagedPanel::OnDisable();
}

void UIBlackMarketPanel::RefreshTopBar() {
    UITopBar* bar = UITopBar::Find();
    if (!bar) {
        return;
    }
    // The bar's type follows the chosen currency. For an id other than these three the bar is left
    // as it is.
    switch (BlackMarketRules::GetBlackMarketCostId()) {
        case GameVariables::BlueGemItemId:
            bar->Show(TopBarType::BLACK_MARKET_PANEL_BLUE_GEM);
            return;
        case GameVariables::GemItemId:
            bar->Show(TopBarType::BLACK_MARKET_PANEL_RED_GEM);
            return;
        case GameVariables::AmethystId:
            bar->Show(TopBarType::BLACK_MARKET_PANEL_BLACK_MARKET_GEM);
            return;
        default:
            return;
    }
}

void UIBlackMarketPanel::RefreshUI() {
    // Zero means that no currency is chosen. Amethyst is set before the top bar and the slots are
    // drawn, because both read the choice.
    if (BlackMarketRules::GetBlackMarketCostId() == 0) {
        BlackMarketRules::SetBlackMarketCostId(GameVariables::AmethystId);
    }
    RefreshTopBar();
    Redraw();
}

void UIBlackMarketPanel::Redraw() {
    SetCharacterUI();
    const std::vector<UserBlackMarketItemData>& offers = Market().GetBlackMarketItemList();
    // The panel has a fixed row of slots, and those beyond the offers are hidden: with 6 slots and
    // 4 offers, slots 4 and 5 go. The index handed to a slot is the offer's place in the list,
    // which later decides whether the slot is locked.
    for (size_t i = 0; i < SlotList.size(); ++i) {
        const bool isShown = i < offers.size();
        SlotList[i]->GetNode().SetActive(isShown);
        if (isShown) {
            SlotList[i]->SetUI(static_cast<int>(i), offers[i].Id,
                               Callback(this, &UIBlackMarketPanel::OnSlotClick));
        }
    }
    UpdateResetBtnUI();
}

int UIBlackMarketPanel::KeeperOf(int resetCount) {
    // The count comes from a save, which may hold a negative one: the keeper still picks a line.
    const int keepers = static_cast<int>(KEEPER_LINES.size());
    // The remainder of a negative number is negative in C++, hence the added count and second
    // remainder. With 20 keepers, 0 gives 1, 19 gives 20, 20 gives 1 again and -1 gives 20.
    return (resetCount % keepers + keepers) % keepers + 1;
}

void UIBlackMarketPanel::SetCharacterUI() {
    const int keeper = KeeperOf(Market().GetBlackMarketResetCount());
    ResourceManager::SetSprite(CharacterImage, ResourceType::ATLAS_PUBLIC, Format(KEEPER_SPRITE, keeper));
    const std::vector<UserRankingData> rankings = Player().Rule<RankingRules>().GetRankingDataList();
    if (rankings.empty()) {
        CharacterNameText->SetText(Localization::Dev(NO_RANKING_NAME_TEXT));
    } else {
        // The keeper borrows a name from the rankings, starting over when the list is shorter than
        // the keeper's number: keeper 12 with 10 names takes index 11 % 10 = 1, the second name.
        const std::string& name = rankings[(keeper - 1) % rankings.size()].UserName;
        // When the borrowed name is the player's own, a fixed text is shown in its place.
        CharacterNameText->SetText(
            name == Player().Account().GetUserName() ? Localization::Dev(PLAYER_AS_KEEPER_TEXT) : name);
    }
    // Keepers count from 1 and the lines from 0.
    CharacterDescText->SetText(Localization::Dev(KEEPER_LINES[keeper - 1]));
}

void UIBlackMarketPanel::UpdateResetBtnUI() {
    const ItemInfoData* darkStone =
        TableManager::ItemInfoTable().GetValue(GameVariables::ResetBlackMarketItemId);
    if (!darkStone) {
        return;
    }
    const bool isExpired = Market().IsExpiredBlackMarketTime();
    // An expired market is reset without payment, so the price is hidden.
    // ResetBlackMarketItemsRoutine keeps the same rule when it charges.
    CostImage->SetActive(!isExpired);
    CostText->SetActive(!isExpired);
    if (!isExpired) {
        ResourceManager::SetSprite(CostImage, ResourceType::ATLAS_PUBLIC, darkStone->ResName);
        CostText->SetText(WholeNumber(GameVariables::ResetBlackMarketCostValue));
    }
    ResetBlackMarketErrorType error{};
    // Only the button's look follows the answer; the reason for a refusal is shown when a reset is
    // tried.
    ResetBtn->DoClick(Market().CanResetBlackMarket(error));
}

Routine UIBlackMarketPanel::TimerRoutine() {
    while (true) {
        // Zero time left means that the market has expired.
        const int64_t remain = Market().GetRemainResetBlackMarketTime();
        RemainTimeText->SetText(
            remain == 0 ? Localization::Dev(EXPIRED_TEXT)
                        : Localization::Dev(REMAIN_TIME_TEXT, CommonUI::GetRemainTimeText(remain)));
        // Updated along with the time, so the price leaves the button on the same tick that shows
        // the market as expired.
        UpdateResetBtnUI();
        co_await WaitSecondsRealtime(1);
    }
}

Routine UIBlackMarketPanel::ShowRoutine() {
    for (const Ref<TweenBase>& tween : ShowAnimationList) {
        tween->Ready();
        tween->StartTween();
    }
    co_await NextFrame();
}

// Redrawing the offers

void UIBlackMarketPanel::OnResetBtnClick() {
    if (IsMarketLocked()) {
        return;
    }
    // Both questions below lead to the same reset and differ only in whether they show a price.
    const auto onReset = Callback(this, &UIBlackMarketPanel::ResetBlackMarketItems);
    const std::string message = Localization::Dev(RESET_QUESTION_TEXT);
    // After expiry the reset is free, so the plain question is used.
    if (Market().IsExpiredBlackMarketTime()) {
        const Ref<UIConfirmPopup> popup =
            UIConfirmPopupManager::CreateConfirmPopup(message, BtnType::TWO_BTN, {.onLeftClick = onReset});
        // The labels are set only if a popup was really made.
        if (popup) {
            popup->SetBtnLabel(0, RESET_LABEL_TEXT);
            popup->SetBtnLabel(1, DECLINE_TEXT);
        }
        return;
    }
    const ItemInfoData* darkStone =
        TableManager::ItemInfoTable().GetValue(GameVariables::ResetBlackMarketItemId);
    if (!darkStone) {
        return;
    }
    // While the market is still running, the question shows the item and the amount that the reset
    // takes.
    const Ref<UICostConfirmPopup> popup = UIConfirmPopupManager::CreateCostConfirmPopup(
        message, darkStone->ResName, GameVariables::ResetBlackMarketCostValue, onReset);
    if (popup) {
        popup->SetBtnLabel(0, RESET_LABEL_TEXT);
        popup->SetBtnLabel(1, DECLINE_TEXT);
    }
}

void UIBlackMarketPanel::ResetBlackMarketItems() {
    RestartRoutine(resetBlackMarketItemsRoutine, ResetBlackMarketItemsRoutine());
}

Routine UIBlackMarketPanel::ResetBlackMarketItemsRoutine() {
    // Read before the reset, because afterwards the market may no longer count as expired and the
    // player would be charged for a free reset.
    const bool wasExpired = Market().IsExpiredBlackMarketTime();
    ResetBlackMarketErrorType error{};
    // A refused reset ends here, before any item is taken or anything is saved.
    if (!Market().ResetBlackMarket(error)) {
        Market().ShowResetBlackMarketErrorNotice(error);
        co_return;
    }
    if (!wasExpired) {
        Player().Items().UseItem(GameVariables::ResetBlackMarketItemId,
                                 GameVariables::ResetBlackMarketCostValue, LogSourceType::black_market);
    }
    {
        // The lock lasts to the end of this block, so input stays blocked during the save and the
        // wait after it and is free again before the notice.
        const InputLock lock;
        // The new offers and the item count are saved in one call, so that the reset and its
        // payment go to the server together.
        SaveLoadManager::SaveChangedDataToServer(ALWAYS,
                                                 {LocalSaveDataType::BLACK_MARKET, LocalSaveDataType::ITEM});
        co_await WaitSecondsRealtime(GameVariables::SaveDataToServerDelay);
    }
    UINoticeManager::ShowDefaultNotice(RESET_DONE_TEXT);
    // The slots must hold the new offers before the tweens and flashes below draw attention to
    // them.
    RefreshUI();
    for (const Ref<TweenBase>& tween : ResetAnimationList) {
        tween->StartTween();
    }
    for (const Ref<UIBlackMarketPanelSlot>& slot : SlotList) {
        slot->ShowFx();
    }
}

// The other buttons

void UIBlackMarketPanel::OnChangeCostIdBtnClick() {
    // Amethyst leads to red gems, and red or blue gems lead back to amethyst. Any other id leaves
    // next at 0, which RefreshUI then turns into amethyst.
    const int64_t costId = BlackMarketRules::GetBlackMarketCostId();
    int64_t next = 0;
    if (costId == GameVariables::AmethystId) {
        next = GameVariables::GemItemId;
    } else if (costId == GameVariables::GemItemId || costId == GameVariables::BlueGemItemId) {
        next = GameVariables::AmethystId;
    }
    BlackMarketRules::SetBlackMarketCostId(next);
    // The currency affects the top bar, the prices and the discounts, so the whole panel is drawn
    // again.
    RefreshUI();
}

void UIBlackMarketPanel::OnSlotClick(UIBlackMarketPanelSlot& slot) {
    // The same test that UpdateLockImage uses for the lock sign. It comes before the expiry check,
    // so a locked slot in an expired market gives only the notice about the lock.
    if (slot.SlotIndex() >= Market().GetOpenedBlackMarketItemCount()) {
        UINoticeManager::ShowDefaultNotice(LOCKED_SLOT_TEXT);
        return;
    }
    if (RefusesExpiredMarket()) {
        return;
    }
    const int64_t id = slot.BlackMarketItemId();
    // The popup gets the id and not the slot or the offer, and looks the rest up for itself.
    if (Ref<UIBlackMarketConfirmPopup> popup = PushPanel<UIBlackMarketConfirmPopup>()) {
        popup->SetUI(id);
    }
}

void UIBlackMarketPanel::OnInfoBtnClick() {
    const std::string url =
        SummonChanceDataController::GetSummonChanceTextureUrlByLanguage(LocalizationReader::GetLanguage());
    // With no page address for the language, the tap does nothing.
    if (!url.empty()) {
        Common::ShowWebView(url);
    }
}

void UIBlackMarketPanel::OnItemListBtnClick() {
    if (Ref<UICommonInfoPopup> popup = PushPanel<UICommonInfoPopup>()) {
        popup->SetBlackMarketItemUI();
    }
}

// Buying one offer

void UIBlackMarketConfirmPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("IconImage", IconImage);
    b("ItemText", ItemText);
    b("DescText", DescText);
    b("CostImage", CostImage);
    b("CostText", CostText);
    b("SkillSlot", SkillSlot);
    b("ConfirmBtn", ConfirmBtn);
    b.Handler("OnConfirmBtnClick", &UIBlackMarketConfirmPopup::OnConfirmBtnClick);
}

void UIBlackMarketConfirmPopup::SetUI(int64_t id) {
    // The id must be stored first, since Redraw and the purchase both look the offer up by it.
    Id = id;
    Redraw();
}

void UIBlackMarketConfirmPopup::Redraw() {
    const BlackMarketInfoData* row = TableManager::BlackMarketInfoTable().GetValue(Id);
    const UserBlackMarketItemData* offer = Market().GetBlackMarketItem(Id);
    if (!row || !offer) {
        return;
    }
    // The currency is kept from the drawing, and BuyBlackMarketItem pays in it, so the player is
    // charged in the currency that the popup shows.
    CostId = BlackMarketRules::GetBlackMarketCostId();
    const Decimal price = Market().GetBlackMarketCostValue(Id, CostId);
    const ItemInfoData* cost = TableManager::ItemInfoTable().GetValue(CostId);
    const ItemInfoData* item = TableManager::ItemInfoTable().GetValue(row->ItemId);
    if (!cost || !item) {
        return;
    }
    CommonUI::SetBlackMarketItemIcon(IconImage, Id);
    const bool isSkillBook = item->LinkType == ItemLinkType::SKILL_BOOK;
    SkillSlot->GetNode().SetActive(isSkillBook);
    if (isSkillBook) {
        // A skill that the player has no record of is drawn with level and arousal 0.
        const UserSkillInfo* skill = Player().Skills().GetSkillInfo(item->LinkId);
        SkillSlot->SetUI(item->LinkId, skill ? skill->Level : 0, skill ? skill->Arousal : 0, false, nullptr,
                         0);
    }
    ItemText->SetText(Localization::Dev(row->TitleText));
    ResourceManager::SetSprite(CostImage, ResourceType::ATLAS_PUBLIC, cost->ResName);
    const std::string count = CommonUI::AddColorToString(GameVariables::HexColorString_BrightGreen,
                                                         WholeNumber(Decimal(row->Count)));
    const std::string name =
        CommonUI::AddColorToString(GameVariables::HexColorString_BrightGreen, Localization::Dev(item->Name));
    DescText->SetText(Localization::Dev(OFFER_DESC_TEXT, count, name) + "\n\n" +
                      Localization::Dev(ITEM_DESC_TITLE_TEXT) + "\n" + CommonUI::GetItemDesc(row->ItemId));
    CostText->SetText(WholeNumber(price));
    BuyBlackMarketItemErrorType error{};
    ConfirmBtn->DoClick(Market().CanBuyBlackMarketItem(Id, CostId, error));
}

void UIBlackMarketConfirmPopup::OnConfirmBtnClick() {
    // Asked again at the click, because the popup may have been open for some time and the offer
    // may be gone.
    if (IsMarketLocked() || !Market().GetBlackMarketItem(Id)) {
        return;
    }
    const BlackMarketInfoData* row = TableManager::BlackMarketInfoTable().GetValue(Id);
    // A missing row gives a null item, so the one test below covers both lookups.
    const ItemInfoData* item = row ? TableManager::ItemInfoTable().GetValue(row->ItemId) : nullptr;
    if (!item || RefusesExpiredMarket()) {
        return;
    }
    // A stat book already at its highest level can still be bought, but only after a second
    // question. The left button runs the purchase, and this call ends without buying.
    if (item->LinkType == ItemLinkType::STAT_BOOK && Player().StatBooks().IsMaxStatBookLevel(item->LinkId)) {
        const Ref<UIConfirmPopup> popup = UIConfirmPopupManager::CreateConfirmPopup(
            Localization::Dev(STAT_BOOK_AT_MAX_TEXT), BtnType::TWO_BTN,
            {.onLeftClick = Callback(this, &UIBlackMarketConfirmPopup::BuyBlackMarketItem)});
        if (popup) {
            popup->SetBtnLabel(0, BUY_ANYWAY_TEXT);
            popup->SetBtnLabel(1, DECLINE_TEXT);
        }
        return;
    }
    BuyBlackMarketItem();
}

void UIBlackMarketConfirmPopup::BuyBlackMarketItem() {
    // Looked up again, as this can run from the answer to a question and so well after
    // OnConfirmBtnClick made its checks.
    const UserBlackMarketItemData* offer = Market().GetBlackMarketItem(Id);
    const BlackMarketInfoData* row = TableManager::BlackMarketInfoTable().GetValue(Id);
    if (!offer || !row) {
        return;
    }
    // Asked again: the stat book's question may be answered after midnight, and a market that has turned
    // over offers no red gems to buy for it.
    if (RefusesExpiredMarket()) {
        return;
    }
    // The price is worked out anew at the moment of buying, in the currency kept by Redraw, and
    // not read back from the text on the button.
    const Decimal price = Market().GetBlackMarketCostValue(Id, CostId);
    // Too few red gems lead to the offer to get more. With another currency the purchase goes
    // ahead to BuyBlackMarketItem, whose refusal is shown as a notice.
    if (CostId == GameVariables::GemItemId && !Player().Items().CheckItemEnough(CostId, price)) {
        UICommonPopupManager::ShowCurrencyStoreConfirmPopup(CostId);
        return;
    }
    // What the purchase gives is the row's count; the slot's saved one may say otherwise.
    const Decimal count(row->Count);
    BuyBlackMarketItemErrorType error{};
    // Copied out of the row so that tellBought holds plain values and nothing of the popup, which
    // may already be closed when it runs.
    const int64_t itemId = row->ItemId;
    // Said only once the item is the player's, which for red gems waits for the backend.
    const auto tellBought = [itemId, count] {
        IconNotices::ShowItemNotice(itemId, count, Localization::Dev(BOUGHT_TEXT));
    };
    // A refusal leaves the popup open beneath the notice; otherwise it closes at once, without
    // waiting for tellBought.
    if (!Market().BuyBlackMarketItem(Id, CostId, price, error, tellBought)) {
        Market().ShowBuyBlackMarketItemErrorNotice(error);
        return;
    }
    OnBackBtnClick();
}

}  // namespace ember
