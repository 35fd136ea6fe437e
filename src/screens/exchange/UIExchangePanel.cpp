/*
 * Puts the player's equipment up for sale, shows the running and ended sales, and collects what
 * the ended ones earned. The panel fills its two lists from the exchange and equipment rules, and
 * RefreshUI redraws whichever tab is current. Sales are held by key and looked up again at each
 * use, since a sale can end or vanish while a row, a timer or a question is still open. Rows and
 * popups report back through callbacks that lead to RefreshUI. The confirm popup registers a
 * single piece and repeats the checks for itself at the press.
 */
#include "screens/exchange/UIExchangePanel.h"

#include <utility>

#include "core/log/DebugWrapper.h"
#include "core/math/Numbers.h"
#include "core/save/SecuredPrefs.h"
#include "core/sound/SoundManager.h"
#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/records/ItemRecords.h"
#include "player/rules/boss_dolls/BossDollEquipmentRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/crafting/CraftingRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/exchange/ExchangeRules.h"
#include "player/rules/red_dots/ReddotRules.h"
#include "player/rules/store/StoreRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/crafting/CraftingScreens.h"
#include "screens/equipment/UIEquipmentInfoPopupStatSlot.h"
#include "screens/equipment/UIEquipmentSlot.h"
#include "screens/rewards/RewardScreens.h"
#include "screens/store/UIStoreConfirmPopup.h"
#include "screens/top_bar/UITopBar.h"
#include "screens/widgets/CountGauge.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/DurationTexts.h"
#include "tables/wording/GradeColors.h"
#include "tables/wording/Icons.h"
#include "tables/wording/NameTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UITabButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/ports/IconNotices.h"

namespace ember {

namespace {

// RefreshEquipmentList reads this key and OnSortRegiItemBtn writes it. A changed key would make
// players lose the order they had chosen.
constexpr const char* ExchangePanel_Sort_Save_Key = "Exchange_Panel_Sort_Save_Key";
constexpr const char* SALE_SOUND = "Low_Heal_01";
constexpr const char* COUNT_FORMAT = "({0})";
constexpr const char* UNKNOWN_TAB_ERROR = "{0} 은 알 수 없는 타입";
constexpr const char* NOT_OWNED_ERROR = "없는 아이템을 판매소에 등록할 수 없음 ";
constexpr TextId NO_SALES_TEXT{9669};
constexpr TextId NOTHING_TO_COLLECT_TEXT{9675};
constexpr TextId NOTHING_TO_REGISTER_TEXT{9801};
constexpr TextId EMPTY_REGISTER_LIST_TEXT{10412};
constexpr TextId LIMIT_REACHED_TEXT{10492};
constexpr TextId REGISTER_ALL_QUESTION_TEXT{10061};
constexpr TextId REGISTERED_ALL_TEXT{9728};
constexpr TextId REGISTERED_NONE_TEXT{11741};
constexpr TextId COLLECTED_TITLE_TEXT{10609};
constexpr TextId COLLECTED_TEXT{9441};
constexpr TextId COLLECTED_WITH_BONUS_TEXT{9706};
constexpr TextId ENDED_TEXT{9922};
constexpr TextId COLLECT_TEXT{10710};
constexpr TextId TAKE_BACK_TEXT{10160};
constexpr TextId TAKE_BACK_QUESTION_TEXT{10219};
constexpr TextId ENDED_MEANWHILE_TEXT{9571};
constexpr TextId LOCKED_PIECE_TEXT{10546};
constexpr TextId SINGLE_LIMIT_TEXT{10446};
constexpr TextId REGISTERED_TEXT{10227};
constexpr TextId TORCH_PASS_HELD_TEXT{11361};
constexpr double TIMER_SECONDS = 1;
constexpr float RESULT_DELAY_SECONDS = 0.1f;
constexpr int SERVER_SAVE_CHANCE = 100;
constexpr int PERCENT = 100;
// The number of cases in SortOrderOf. Both the clamp of the saved value and the wrap of the sort
// button rest on it, so a new order has to raise it too.
constexpr int SORT_ORDERS = 6;

// What one choice of the sort button stands for: the keys handed to SortEquipmentList and the text
// the button then shows.
struct SortOrder {
    std::vector<EquipmentSortOrderType> keys;
    TextId buttonText;
};

// ID_DES closes each list of keys, so that pieces alike in grade, upgrade and sockets still have
// something to be told apart by.
SortOrder SortOrderOf(UIExchangePanel::SortRegiItemType type) {
    using Key = EquipmentSortOrderType;
    using Sort = UIExchangePanel::SortRegiItemType;
    switch (type) {
        case Sort::GRADE_ASC:
            return {{Key::RARITY_ASC, Key::UPGRADE_DES, Key::ID_DES}, TextId{10625}};
        case Sort::GRADE_DES:
            return {{Key::RARITY_DES, Key::UPGRADE_DES, Key::ID_DES}, TextId{10083}};
        case Sort::UPGRADE_ASC:
            return {{Key::UPGRADE_ASC, Key::RARITY_DES, Key::ID_DES}, TextId{10213}};
        case Sort::UPGRADE_DES:
            return {{Key::UPGRADE_DES, Key::RARITY_DES, Key::ID_DES}, TextId{10784}};
        case Sort::SOCKET_ASC:
            return {{Key::SOCKET_ASC, Key::UPGRADE_DES, Key::RARITY_DES, Key::ID_DES}, TextId{10576}};
        case Sort::SOCKET_DES:
            return {{Key::SOCKET_DES, Key::UPGRADE_DES, Key::RARITY_DES, Key::ID_DES}, TextId{9537}};
    }
    // Reached only by a value outside the cases above. It gets the same order as GRADE_DES, so the
    // list and the button have something to show.
    return {{Key::RARITY_DES, Key::UPGRADE_DES, Key::ID_DES}, TextId{10083}};
}

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

ExchangeRules& Exchange() {
    return User().Exchange();
}

// Gives null for a key that is no longer in the list. The result points at an element of that
// list, so callers use it at once and store the key instead.
const UserExchangeItemInfo* FindSale(int64_t exchangeDBKey) {
    const auto& sales = Exchange().GetExchangeItemInfoList();
    const auto sale = std::ranges::find(sales, exchangeDBKey, &UserExchangeItemInfo::ExchangeDBKey);
    return sale == sales.end() ? nullptr : &*sale;
}

void AskForUpload() {
    SaveLoadManager::SaveChangedDataToServer(SERVER_SAVE_CHANCE, {LocalSaveDataType::ITEM});
}

/// Takes a running sale back; one that has ended since the question was asked is sold and stays so.
void TakeBack(int64_t exchangeDBKey, const std::function<void()>& onUpdateList) {
    // Looked up again because time has passed between the question and the answer: the sale may
    // have been collected, or its time may have run out, and then it must not be cancelled.
    const UserExchangeItemInfo* sale = FindSale(exchangeDBKey);
    if (!sale || Exchange().IsExchangeItemEnd(*sale)) {
        UINoticeManager::ShowDefaultNotice(ENDED_MEANWHILE_TEXT);
    } else {
        Exchange().CancelExchangeItem(exchangeDBKey);
    }
    // Runs on both paths, since a sale that ended meanwhile also has to leave the list of running
    // ones. The callback may be empty.
    if (onUpdateList) {
        onUpdateList();
    }
}

// Reaching the maximum already counts as full: with a maximum of 10, the tenth registration makes
// this true. A count above the maximum, as after the maximum has dropped, is full as well.
bool IsAtLimit() {
    return Exchange().GetRegisteredExchangeItemCount() >= Exchange().GetMaxExchangeRegisterCount();
}

}  // namespace

REGISTER_COMPONENT(UIExchangePanelSlot);
REGISTER_COMPONENT(UIExchangePanel);
REGISTER_COMPONENT(UIExchangeConfirmPopup);

void UIExchangePanelSlot::Bind(Bindings& b) {
    Component::Bind(b);
    b("NameText", NameText);
    b("EquipmentSlot", EquipmentSlot);
    b("PriceText", PriceText);
    b("RemainTimeText", RemainTimeText);
    b("ConfirmBtn", ConfirmBtn);
    b.Handler("OnConfirmBtnClick", &UIExchangePanelSlot::OnConfirmBtnClick);
}

const UserExchangeItemInfo* UIExchangePanelSlot::ExchangeInfo() const {
    return FindSale(exchangeDBKey);
}

// False for a sale that is gone as well as for one still running. Callers that must tell the two
// apart check ExchangeInfo too, as Timer does.
bool UIExchangePanelSlot::HasEnded() const {
    const UserExchangeItemInfo* listing = ExchangeInfo();
    return listing && Exchange().IsExchangeItemEnd(*listing);
}

// Fills a row that the list may have used for another sale. Only the key and the callback are
// kept, and the texts and the timer read the sale through the key. A null sale leaves key 0 and
// draws nothing.
void UIExchangePanelSlot::SetUI(const UserExchangeItemInfo* exchangeInfo, std::function<void()> onUpdate) {
    onUpdateList = std::move(onUpdate);
    exchangeDBKey = exchangeInfo ? exchangeInfo->ExchangeDBKey : 0;
    if (!exchangeInfo) {
        return;
    }
    const UserEquipmentInfo& piece = exchangeInfo->EquipmentInfo;
    EquipmentSlot->SetUI(piece.DBKey, piece.ItemId, piece.Upgrade, false, UIEquipmentSlot::SlotAction{},
                         UIEquipmentSlot::SlotAction{}, 0);
    CommonUI::SetItemName(NameText, piece.ItemId, piece.Upgrade);
    if (const ItemInfoData* row = TableManager::ItemInfoTable().TryGetValue(piece.ItemId)) {
        CommonUI::SetGradeColor(NameText, row->Grade);
    }
    CommonUI::SetCostText(PriceText, exchangeInfo->SellPrice);
    ShowTimeTexts();
    // An ended sale has nothing left to count down, so a timer left from the row's former sale is
    // stopped. A running one starts the timer anew in the same slot, which keeps a row to one
    // countdown.
    if (HasEnded()) {
        timerRoutine.StopAndClear();
    } else {
        RestartRoutine(timerRoutine, Timer());
    }
}

// The time text and the button's text come from one test, so they agree: an ended sale offers
// collecting, a running one shows its remaining time and offers to be taken back.
// OnConfirmBtnClick makes the same test again at the press.
void UIExchangePanelSlot::ShowTimeTexts() {
    const UserExchangeItemInfo* listing = ExchangeInfo();
    if (!listing) {
        return;
    }
    if (Exchange().IsExchangeItemEnd(*listing)) {
        RemainTimeText->SetText(Localization::Dev(ENDED_TEXT));
        ConfirmBtn->SetBtnText(COLLECT_TEXT);
    } else {
        CommonUI::SetRemainTimeText(RemainTimeText, listing->EndTime - TimeManager::ServerTimeTick());
        ConfirmBtn->SetBtnText(TAKE_BACK_TEXT);
    }
}

// Redraws the remaining time once a second of real time. When the sale has ended or is gone, it
// asks the panel for a refresh, which moves the sale to the other tab, and then finishes.
Routine UIExchangePanelSlot::Timer() {
    ShowTimeTexts();
    while (true) {
        co_await WaitSecondsRealtime(TIMER_SECONDS);
        if (!ExchangeInfo() || HasEnded()) {
            // Called through a copy: the refresh can fill this very row again, and SetUI then
            // assigns onUpdateList while the old function is still running.
            if (const std::function<void()> update = onUpdateList) {
                update();
            }
            co_return;
        }
        ShowTimeTexts();
    }
}

// One button with two meanings. A running sale leads to a question and, on consent, to TakeBack;
// an ended one is collected straight away.
void UIExchangePanelSlot::OnConfirmBtnClick() {
    const UserExchangeItemInfo* listing = ExchangeInfo();
    if (!listing) {
        return;
    }
    if (!Exchange().IsExchangeItemEnd(*listing)) {
        // The row may show another sale by the time the player answers: the answer holds the key asked for.
        UIConfirmPopupManager::CreateConfirmPopup(
            Localization::Dev(TAKE_BACK_QUESTION_TEXT), BtnType::TWO_BTN,
            {.onLeftClick = [key = exchangeDBKey, update = onUpdateList] { TakeBack(key, update); }});
        return;
    }
    Decimal reward;
    if (Exchange().ReceiveExchangeReward(exchangeDBKey, reward)) {
        // With the monthly pass the message names the bonus as a whole percentage: a ratio of 0.2
        // would be multiplied by 100 and shown as 20.
        const std::string message =
            User().Store().IsMonthlyPassActivate()
                ? Localization::Dev(
                      COLLECTED_WITH_BONUS_TEXT,
                      Common::GetTruncateValue((GameVariables::ExchangeBonusRatio * PERCENT).ToDouble(), 0))
                : Localization::Dev(COLLECTED_TEXT);
        IconNotices::ShowItemNotice(GameVariables::BlueGemItemId, reward, message);
    }
    // A copy again, as the refresh may hand this row a new callback during the call.
    if (const std::function<void()> update = onUpdateList) {
        update();
    }
    AskForUpload();
}

void UIExchangePanel::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("TabBtnList", TabBtnList);
    b("SellPage", SellPage);
    b("ExchangeItemListView", ExchangeItemListView);
    b("SellEmptyText", SellEmptyText);
    b("ReinforcebtnObj", ReinforcebtnObj);
    b("ClosebtnObj", ClosebtnObj);
    b("RootReceiveAllBtnObj", RootReceiveAllBtnObj);
    b("ReceiveAllBtn", ReceiveAllBtn);
    b("RegisterPage", RegisterPage);
    b("RegiItemSortBtn", RegiItemSortBtn);
    b("EquipmentListView", EquipmentListView);
    b("EquipmentEmptyText", EquipmentEmptyText);
    b("RootRegiAllBtnObj", RootRegiAllBtnObj);
    b("RegiAllBtn", RegiAllBtn);
    b("HighRegiAllBtn", HighRegiAllBtn);
    b("HighAutoRegiAllBtn", HighAutoRegiAllBtn);
    b("craftingSaleAllBtn", craftingSaleAllBtn);
    b("CurRegiText", CurRegiText);
    b.Handler("OnTabBtnClick", &UIExchangePanel::OnTabBtnClick);
    b.Handler("OnReceiveAllBtnClick", &UIExchangePanel::OnReceiveAllBtnClick);
    b.Handler("OnRegiAllBtnClick", &UIExchangePanel::OnRegiAllBtnClick);
    b.Handler("OnHighValueSaleAllBtnClick", &UIExchangePanel::OnHighValueSaleAllBtnClick);
    b.Handler("OnSortRegiItemBtn", &UIExchangePanel::OnSortRegiItemBtn);
    b.Handler("OnClickReinforce", &UIExchangePanel::OnClickReinforce);
}

// Each view is tied to a member vector and to the method that fills a row. Refilling the vector
// changes nothing on screen until the view's Refresh is called.
void UIExchangePanel::OnCreate() {
    ExchangeItemListView->Init<UIExchangePanelSlot>(this, &UIExchangePanel::OnUpdateExchangeSlot,
                                                    &UIExchangePanel::sortedExchangeInfoList);
    EquipmentListView->Init<UIEquipmentSlot>(this, &UIExchangePanel::OnUpdateEquipmentSlot,
                                             &UIExchangePanel::sortedEquipmentList);
}

void UIExchangePanel::OnOpen() {
    OnMaximize();
}

// Also runs on opening, through OnOpen, so the top bar is set up in one place. The bar may not
// exist, hence the check here and in OnMinimize.
void UIExchangePanel::OnMaximize() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Show(TopBarType::EXCHANGE_PANEL);
    }
}

void UIExchangePanel::OnMinimize() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Hide();
    }
}

void UIExchangePanel::OnClose() {
    OnMinimize();
}

// The panel starts on the running sales, by the same path as a press on that tab.
void UIExchangePanel::SetUI() {
    OnTabBtnClick(static_cast<int>(TabType::SELL));
}

// The index serves both as the position in TabBtnList and as the value of TabType, so the buttons
// have to stand in the order of the enum.
void UIExchangePanel::OnTabBtnClick(int index) {
    curTabType = static_cast<TabType>(index);
    for (int i = 0; i < static_cast<int>(TabBtnList.size()); ++i) {
        TabBtnList[i]->DoClick(i == index);
    }
    RefreshUI();
}

// Draws the current tab from the rules' present state. Both pages share one panel, so each case
// sets the pages and button groups of the others too; an object left out would stay as the last
// tab had it. Each known case returns, which leaves the error line to unknown values.
void UIExchangePanel::RefreshUI() {
    HighRegiAllBtn->GetNode().SetActive(false);
    HighAutoRegiAllBtn->GetNode().SetActive(false);
    switch (curTabType) {
        case TabType::SELL: {
            SellPage->SetActive(true);
            RegisterPage->SetActive(false);
            RootReceiveAllBtnObj->SetActive(false);
            RootRegiAllBtnObj->SetActive(false);
            // The two objects take turns in one role: the offer while the pass is not held, the
            // mark of it once it is. The other tabs hide both.
            const bool held = Exchange().HasTorchPass();
            ReinforcebtnObj->SetActive(!held);
            ClosebtnObj->SetActive(held);
            RefreshSellItemSlots();
            return;
        }
        case TabType::REGISTER: {
            // Has to come before CanRegisterEquipmentAll below, which judges by
            // sortedEquipmentList. In the other order the buttons would take their look from the
            // former list.
            RefreshEquipmentList(false);
            SellPage->SetActive(false);
            RegisterPage->SetActive(true);
            ShowTorchPassObjects(false);
            RootReceiveAllBtnObj->SetActive(false);
            RootRegiAllBtnObj->SetActive(true);
            // Asked without a notice, since this is a redraw and not a press. The answer sets the
            // look of both buttons.
            const bool canRegister = CanRegisterEquipmentAll(false);
            RegiAllBtn->GetNode().SetActive(true);
            RegiAllBtn->DoClick(canRegister);
            craftingSaleAllBtn->GetNode().SetActive(CraftingScreens::HasCraftingPopup());
            craftingSaleAllBtn->DoClick(canRegister);
            return;
        }
        case TabType::SETTLEMENT:
            SellPage->SetActive(true);
            RootReceiveAllBtnObj->SetActive(true);
            RegisterPage->SetActive(false);
            RootRegiAllBtnObj->SetActive(false);
            ShowTorchPassObjects(false);
            ReceiveAllBtn->DoClick(User().Reddots().Evaluate(ReddotType::SELLED_ITEM));
            RefreshSellItemSlots();
            return;
    }
    DebugWrapper::LogErrorFormat(UNKNOWN_TAB_ERROR, static_cast<int>(curTabType));
}

void UIExchangePanel::ShowTorchPassObjects(bool shown) {
    ReinforcebtnObj->SetActive(shown);
    ClosebtnObj->SetActive(shown);
}

void UIExchangePanel::Redraw() {
    RefreshUI();
}

// Serves two tabs with one list: SETTLEMENT takes the ended sales, SELL the running ones. Of five
// sales with two ended, SETTLEMENT shows two and SELL three.
void UIExchangePanel::RefreshSellItemSlots() {
    const bool wantsEnded = curTabType == TabType::SETTLEMENT;
    sortedExchangeInfoList.clear();
    for (const UserExchangeItemInfo& listing : Exchange().GetExchangeItemInfoList()) {
        if (Exchange().IsExchangeItemEnd(listing) == wantsEnded) {
            // The key is stored rather than a pointer, so that a row whose sale has since been
            // removed finds null and not a stale entry.
            sortedExchangeInfoList.push_back(listing.ExchangeDBKey);
        }
    }
    ExchangeItemListView->Refresh(false);
    // The count of registrations belongs to the running sales, so it is hidden while the ended
    // ones are shown.
    CurRegiText->GetNode().SetActive(!wantsEnded);
    if (!wantsEnded) {
        ShowRegisterCount();
    }
    SellEmptyText->SetText(Localization::Dev(wantsEnded ? NOTHING_TO_COLLECT_TEXT : NO_SALES_TEXT));
    SellEmptyText->GetNode().SetActive(sortedExchangeInfoList.empty());
}

void UIExchangePanel::ShowRegisterCount() {
    CurRegiText->GetNode().SetActive(true);
    CurRegiText->SetText(Format(COUNT_FORMAT, CountGauge::Pair(Exchange().GetRegisteredExchangeItemCount(),
                                                               Exchange().GetMaxExchangeRegisterCount())));
}

// Rebuilds the list of pieces that may be sold, in the saved order. `reset` is handed on to the
// view: a plain redraw passes false, a change of order true.
void UIExchangePanel::RefreshEquipmentList(bool reset) {
    const int stored = SecuredPrefs::HasKey(ExchangePanel_Sort_Save_Key)
                           ? SecuredPrefs::GetInt(ExchangePanel_Sort_Save_Key)
                           : 0;
    // The saved number is forced into the range of the enum: 8 becomes 5 and -1 becomes 0. With
    // nothing saved it is 0.
    curRegiItemSortType = static_cast<SortRegiItemType>(std::clamp(stored, 0, SORT_ORDERS - 1));
    const SortOrder order = SortOrderOf(curRegiItemSortType);
    RegiItemSortBtn->SetBtnText(order.buttonText);

    const OrderedSet<int64_t> worn = User().Equipment().GetEquippedEquipmentAnyoneDBKeySet();
    sortedEquipmentList = User().Equipment().GetUserEquipmentList();
    // Removes pieces worn by anyone, below the least upgrade, locked, without a table row, or of a
    // grade above the limit. The grade limit itself is still allowed. The null check on the row
    // must stand before its grade is read.
    std::erase_if(sortedEquipmentList, [&](const UserEquipmentInfo* piece) {
        const ItemInfoData* row = TableManager::ItemInfoTable().TryGetValue(piece->ItemId);
        return worn.Contains(piece->DBKey) || piece->Upgrade < GameVariables::MinExchangeUpgrade ||
               piece->IsLocked || !row || row->Grade > GameVariables::ExchangeItemGrade;
    });
    User().Equipment().SortEquipmentList(sortedEquipmentList, 0, order.keys);
    EquipmentListView->Refresh(reset);
    EquipmentEmptyText->SetText(
        Localization::Dev(NOTHING_TO_REGISTER_TEXT, GameVariables::MinExchangeUpgrade));
    EquipmentEmptyText->GetNode().SetActive(sortedEquipmentList.empty());
    ShowRegisterCount();
}

// Steps to the next order and wraps from 5 to 0. Only the saved value is changed here;
// RefreshEquipmentList reads it back and sets curRegiItemSortType from it.
void UIExchangePanel::OnSortRegiItemBtn() {
    const int next = (static_cast<int>(curRegiItemSortType) + 1) % SORT_ORDERS;
    SecuredPrefs::SetInt(ExchangePanel_Sort_Save_Key, next);
    RefreshEquipmentList(true);
}

// Decides for the buttons that act on the whole list. The lock of the contents comes first and
// gives its own notice; then an empty list is reported before a full exchange, so one press gives
// one reason.
bool UIExchangePanel::CanRegisterEquipmentAll(bool showNotice) {
    // The buttons' looks ask too, at every redraw: only a press may say why it is refused.
    if (User().Contents().IsLockedContents(ContentsLockType::EXCHANGE_PANEL, showNotice)) {
        return false;
    }
    std::optional<TextId> refusal;
    if (sortedEquipmentList.empty()) {
        refusal = EMPTY_REGISTER_LIST_TEXT;
    } else if (IsAtLimit()) {
        refusal = LIMIT_REACHED_TEXT;
    }
    if (refusal && showNotice) {
        UINoticeManager::ShowDefaultNotice(*refusal);
    }
    return !refusal;
}

void UIExchangePanel::OnRegiAllBtnClick() {
    if (!CanRegisterEquipmentAll(true)) {
        return;
    }
    UIConfirmPopupManager::CreateConfirmPopup(Localization::Dev(REGISTER_ALL_QUESTION_TEXT), BtnType::TWO_BTN,
                                              {.onLeftClick = Callback(this, &UIExchangePanel::RegisterAll)});
}

void UIExchangePanel::RegisterAll() {
    // Checked a second time, because the list, the lock or the number of sales may have changed
    // while the question was open.
    if (!CanRegisterEquipmentAll(true)) {
        return;
    }
    int attempts = 0;
    // Walks a copy, so that a refresh of the list during the loop would not disturb the iteration.
    for (const UserEquipmentInfo* piece : std::vector<UserEquipmentInfo*>(sortedEquipmentList)) {
        if (!piece || piece->IsLocked) {
            continue;
        }
        // Tested before each piece, since every successful registration takes up a place. The
        // pieces first in the chosen order thus go first, and the rest stay with the player.
        if (IsAtLimit()) {
            break;
        }
        // The key is taken beforehand, and the piece is not read again after it has been handed to
        // AddExchangeItem.
        const int64_t key = piece->DBKey;
        AddExchangeErrorType error{};
        Exchange().AddExchangeItem(key, Exchange().GetUserEquipmentExchangePrice(key), false, error);
        ++attempts;
    }
    if (attempts > 0) {
        RefreshUI();
        SoundManager::Instance().PlaySoundEffect(SALE_SOUND);
        UINoticeManager::ShowDefaultNotice(REGISTERED_ALL_TEXT);
    } else {
        UINoticeManager::ShowDefaultNotice(REGISTERED_NONE_TEXT);
    }
}

void UIExchangePanel::OnHighValueSaleAllBtnClick() {
    if (!CanRegisterEquipmentAll(true)) {
        return;
    }
    // The number of places left caps the keys gathered below: with a maximum of 10 and 7
    // registered, the popup gets 3 at most. They follow the sort order on screen, so that order
    // decides which pieces are offered.
    const int freeRegistrations =
        Exchange().GetMaxExchangeRegisterCount() - Exchange().GetRegisteredExchangeItemCount();
    std::vector<int64_t> dbKeys;
    for (const UserEquipmentInfo* piece : sortedEquipmentList) {
        if (static_cast<int>(dbKeys.size()) >= freeRegistrations) {
            break;
        }
        AddExchangeErrorType error{};
        // CanAddExchangeItem is asked here without registering anything. Pieces it refuses do not
        // use up one of the free places.
        if (piece && !piece->IsLocked && Exchange().CanAddExchangeItem(piece->DBKey, error)) {
            dbKeys.push_back(piece->DBKey);
        }
    }
    // The popup gets keys and the panel's own refresh as its callback, so that sales made there
    // show up here.
    CraftingScreens::OpenCraftingItemExchangePopup(dbKeys, Callback(this, &UIExchangePanel::RefreshUI));
}

// A pass already held gives a notice in place of the purchase popup. The purchase reports to
// OnTorchPassPurchase.
void UIExchangePanel::OnClickReinforce() {
    if (Exchange().HasTorchPass()) {
        UINoticeManager::ShowDefaultNotice(TORCH_PASS_HELD_TEXT);
        return;
    }
    if (const Ref<UIStoreConfirmPopup> popup = PushPanel<UIStoreConfirmPopup>()) {
        popup->SetUI(GameVariables::TorchBuffId);
        popup->SetCallback(Callback(this, &UIExchangePanel::OnTorchPassPurchase));
    }
}

void UIExchangePanel::OnTorchPassPurchase(bool success) {
    // Drawn afresh rather than both hidden, so that the mark of the pass now held takes the offer's place.
    if (success) {
        RefreshUI();
    }
}

// Collects each ended sale on the tab and shows the sum as one reward: sales of 120 and 80 appear
// as a single entry of 200. A sale that is gone, still running or refused adds nothing to it.
void UIExchangePanel::OnReceiveAllBtnClick() {
    if (curTabType != TabType::SETTLEMENT) {
        return;
    }
    Decimal total;
    bool received = false;
    // The keys are copied, as RefreshSellItemSlots empties the member list and a redraw in the
    // middle would break the loop.
    for (const int64_t key : std::vector<int64_t>(sortedExchangeInfoList)) {
        const UserExchangeItemInfo* listing = FindSale(key);
        Decimal reward;
        if (listing && Exchange().IsExchangeItemEnd(*listing) &&
            Exchange().ReceiveExchangeReward(key, reward)) {
            total += reward;
            received = true;
        }
    }
    if (!received) {
        UINoticeManager::ShowDefaultNotice(NOTHING_TO_COLLECT_TEXT);
    } else {
        RewardScreens::ShowItemResults({.rewards = {DropItemData(GameVariables::BlueGemItemId, total)},
                                        .title = Localization::Dev(COLLECTED_TITLE_TEXT),
                                        .desc = Localization::Dev(COLLECTED_TEXT),
                                        .delaySeconds = RESULT_DELAY_SECONDS});
        RefreshUI();
    }
    AskForUpload();
}

void UIExchangePanel::OnUpdateExchangeSlot(int index, UIExchangePanelSlot& slot) {
    // FindSale may give null if the sale went after the list was built; the row's SetUI accepts
    // that.
    slot.SetUI(FindSale(sortedExchangeInfoList[index]), Callback(this, &UIExchangePanel::RefreshUI));
}

void UIExchangePanel::OnUpdateEquipmentSlot(int index, UIEquipmentSlot& slot) {
    const UserEquipmentInfo& piece = *sortedEquipmentList[index];
    slot.SetUI(piece.DBKey, piece.ItemId, piece.Upgrade, false, Callback(this, &UIExchangePanel::OnSlotClick),
               {}, index);
}

// The browse list is set to the pieces on screen before the popup opens, because crafting can be
// reached from there. What the call returns is kept until AfterConfirm hands it back.
void UIExchangePanel::OnSlotClick(UIEquipmentSlot& slot) {
    craftingListBefore = CraftingScreens::SetCraftingBrowseList(sortedEquipmentList);
    PushPanel<UIExchangeConfirmPopup>({}, {.onClose = Callback(this, &UIExchangePanel::AfterConfirm)})
        ->SetUI(slot.DBKey(), {});
}

void UIExchangePanel::AfterConfirm() {
    // The exchange leaves the member empty, so the same list is not handed back twice.
    CraftingScreens::HandBackCraftingBrowseList(std::exchange(craftingListBefore, {}));
}

void UIExchangeConfirmPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("EquipmentSlot", EquipmentSlot);
    b("NameText", NameText);
    b("StatDescListView", StatDescListView);
    b("highValueSaleGroup", highValueSaleGroup);
    b("confirmBtn", confirmBtn);
    b("PriceImage", PriceImage);
    b("PriceText", PriceText);
    b("HighValueSalePriceImage", HighValueSalePriceImage);
    b("HighValueSalePriceText", HighValueSalePriceText);
    b.Handler("OnConfirmBtnClick", &UIExchangeConfirmPopup::OnConfirmBtnClick);
    b.Handler("OnCraftingAutoBtnClick", &UIExchangeConfirmPopup::OnCraftingAutoBtnClick);
    b.Handler("OnCraftingBtnClick", &UIExchangeConfirmPopup::OnCraftingBtnClick);
}

void UIExchangeConfirmPopup::OnCraftingBtnClick() {
    CraftingScreens::OpenCraftingPopup(equipmentDBKey, nullptr);
}

void UIExchangeConfirmPopup::OnCraftingAutoBtnClick() {
    CraftingScreens::OpenCraftingItemExchangePopup(
        {equipmentDBKey}, Callback(this, [this] {
            // The popup closes itself only while it is the last panel on the stack. With another
            // panel above it, going back from here is left out.
            if (UIPanelStackManager::Instance().GetLastPanel() == this) {
                OnBackBtnClick();
            }
        }));
}

void UIExchangeConfirmPopup::OnCreate() {
    StatDescListView->Init<UIEquipmentInfoPopupStatSlot>(this, &UIExchangeConfirmPopup::OnUpdateStatSlot,
                                                         &UIExchangeConfirmPopup::sortedStatList);
}

// The callback may be empty, as it is when the panel opens the popup. A key that leads to no piece
// is logged, and the popup draws nothing for it.
void UIExchangeConfirmPopup::SetUI(int64_t dbKey, std::function<void()> onRegistered) {
    equipmentDBKey = dbKey;
    onRegister = std::move(onRegistered);
    if (!ShowPiece(/*reset=*/true)) {
        DebugWrapper::LogError(NOT_OWNED_ERROR + std::to_string(dbKey));
    }
}

void UIExchangeConfirmPopup::Redraw() {
    // Keeps the piece and passes no reset to the list of stats, unlike the first showing.
    ShowPiece(/*reset=*/false);
}

// Draws the piece from its key, for both SetUI and Redraw. It returns false before touching any
// widget if the piece is no longer owned or has no table row, so the former picture then stays.
bool UIExchangeConfirmPopup::ShowPiece(bool reset) {
    const UserEquipmentInfo* piece = User().Equipment().GetUserEquipmentInfo(equipmentDBKey);
    if (!piece || !TableManager::ItemInfoTable().TryGetValue(piece->ItemId)) {
        return false;
    }
    const int64_t dbKey = equipmentDBKey;
    EquipmentSlot->SetUI(dbKey, piece->ItemId, piece->Upgrade, false, UIEquipmentSlot::SlotAction{},
                         UIEquipmentSlot::SlotAction{}, 0);
    CommonUI::SetItemName(NameText, piece->ItemId, piece->Upgrade);
    sortedStatList.clear();
    for (const auto& [type, value] :
         User().BossDollEquipment().GetEquipmentTotalStatMap(dbKey, piece->Upgrade)) {
        // Stats that come to zero get no row.
        if (value != 0) {
            sortedStatList.push_back({.Type = type, .Value = value});
        }
    }
    const Decimal price = Exchange().GetUserEquipmentExchangePrice(dbKey);
    // Both price displays get the same icon and the same price, including the one in the group
    // that is hidden below.
    for (const auto& [image, text] :
         {std::pair{PriceImage, PriceText}, std::pair{HighValueSalePriceImage, HighValueSalePriceText}}) {
        CommonUI::SetCostImage(image, GameVariables::BlueGemItemId);
        CommonUI::SetCostText(text, price);
    }
    StatDescListView->Refresh(reset);
    highValueSaleGroup->SetActive(false);
    confirmBtn->SetActive(true);
    return true;
}

void UIExchangeConfirmPopup::OnUpdateStatSlot(int index, UIEquipmentInfoPopupStatSlot& slot) {
    slot.SetUI(sortedStatList[index].Type, sortedStatList[index].Value);
}

// Registers the one piece after checking again what may have changed since it was shown. The
// refusals before AddExchangeItem leave the popup open; once that has been called, the popup
// closes whether it succeeded or not.
void UIExchangeConfirmPopup::OnConfirmBtnClick() {
    const UserEquipmentInfo* piece = User().Equipment().GetUserEquipmentInfo(equipmentDBKey);
    // The lock is tested first, so its notice appears even if the piece is gone. A missing piece
    // alone ends the press without a word.
    if (User().Contents().IsLockedContents(ContentsLockType::EXCHANGE_PANEL, true) || !piece) {
        return;
    }
    if (piece->IsLocked) {
        UINoticeManager::ShowDefaultNotice(LOCKED_PIECE_TEXT);
        return;
    }
    if (IsAtLimit()) {
        UINoticeManager::ShowDefaultNotice(
            Localization::Dev(SINGLE_LIMIT_TEXT, Exchange().GetMaxExchangeRegisterCount()));
        return;
    }
    AddExchangeErrorType error{};
    if (Exchange().AddExchangeItem(equipmentDBKey, Exchange().GetUserEquipmentExchangePrice(equipmentDBKey),
                                   false, error)) {
        SoundManager::Instance().PlaySoundEffect(SALE_SOUND);
        UINoticeManager::ShowDefaultNotice(REGISTERED_TEXT);
    } else {
        // `error` was filled by the failed call, and the rules turn it into the notice for the
        // player.
        Exchange().ShowAddExchangeErrorNotice(error);
    }
    // Copied before the call, so the function stays whole even if it gives this popup a new piece
    // and callback.
    if (const std::function<void()> registered = onRegister) {
        registered();
    }
    OnBackBtnClick();
}

}  // namespace ember
