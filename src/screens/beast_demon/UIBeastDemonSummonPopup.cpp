/*
 * Reveals the results of a beast demon summon and runs further draws from the same popup. SetUI
 * stores the results and starts SummonRoutine, which fills the slots and then either brings back
 * the buttons through FinishSummon or, in automatic repeat, calls AfterSummonBtnClick. A
 * successful draw there leads back into SetUI, which closes the loop. The summonRoutine slot,
 * drawIsOut and the visibility of RootSummonBtn together tell whether a reveal runs, a draw is
 * awaited or the player may choose.
 */
#include "screens/beast_demon/UIBeastDemonSummonPopup.h"

#include <algorithm>

#include "core/input/InputManager.h"
#include "core/resources/ResourceManager.h"
#include "core/save/SecuredPrefs.h"
#include "core/texts/Localization.h"
#include "engine/async/RaisedFlag.h"
#include "engine/async/Wait.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "player/UserInfoManager.h"
#include "player/models/beast_demon/BeastDemon.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/summons/SummonCostRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/beast_demon/UIBeastDemonSummonPopupSlot.h"
#include "screens/hud/UIResValue.h"
#include "screens/summon/UIGachaSlotSummonButton.h"
#include "services/analytics/FirebaseLogger.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/types/LogSourceType.h"
#include "tables/values/SummonCosts.h"
#include "tables/wording/LackOfResource.h"
#include "ui/notices/UINoticeManager.h"

namespace ember {
namespace {

constexpr std::string_view AUTO_GACHA_KEY = "summon_popup_auto_gacha_state_key";
constexpr TextId BAG_SHORT_TEXT{15546};
// Each draw made from this popup is sent with this type, even when a daily basic summon opened it.
constexpr int TICKET_SUMMON_TYPE = 1;
constexpr float AUTO_REPEAT_WAIT_SECONDS = 0.5f;

using Player::BeastDemon;

}  // namespace

REGISTER_COMPONENT(UIBeastDemonSummonPopup);

bool RefusesFullBag(int count) {
    const Player::BeastDemonCharacterStatusCache& status = *BeastDemon::StatusCache;
    // With 3 places left, a draw of 5 is refused and the notice shows 3. True means the notice is
    // already up and the caller only has to stop.
    if (!status.CheckBagCapacityIsFull(count)) {
        return false;
    }
    UINoticeManager::ShowDefaultNotice(Localization::Dev(BAG_SHORT_TEXT, status.LeftBagCapacities()));
    return true;
}

std::vector<SummonData> BeastDemonSummonResults(const std::vector<int>& receivedBeastDemonIds) {
    std::vector<SummonData> results;
    for (const int id : receivedBeastDemonIds) {
        // Each id gets an entry of its own with a count of 1. Duplicates are not merged, so five
        // ids give five entries and five slots even if two are equal.
        results.emplace_back(SummonItemType::BEAST_DEMON, id, Decimal(1), 0);
    }
    return results;
}

void UIBeastDemonSummonPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("slotTemplate", slotTemplate);
    b("PosList", PosList);
    b("RootSummonBtn", RootSummonBtn);
    b("gachaSummonButtons", gachaSummonButtons);
    b("ResValue", ResValue);
    b("CloseBtn", CloseBtn);
    b("AutoGachaObj", AutoGachaObj);
    b("AutoGachaCheckObj", AutoGachaCheckObj);
    b.Handler("OnAutoGachaBtnClick", &UIBeastDemonSummonPopup::OnAutoGachaBtnClick);
}

void UIBeastDemonSummonPopup::OnCreate() {
    UIManagedPanel::OnCreate();
    for (const Ref<RectTransform>& pos : PosList) {
        // One slot is made under each position, so slotList and PosList share their indices;
        // SummonRoutine relies on that when it hides positions and fills slots.
        slotList.emplace_back(slotTemplate.Instantiate<UIBeastDemonSummonPopupSlot>(&pos->GetNode()));
    }
}

void UIBeastDemonSummonPopup::OnOpen() {
    // An automatic repeat never carries over from one opening to the next.
    SetAutoGachaState(false);
}

void UIBeastDemonSummonPopup::OnClose() {
    _lastSummonCount = -1;
    _lastCostId = -1;
    // The callback is not cleared, so it runs at every closing until SetCloseEvent replaces it.
    if (_callback) {
        _callback();
    }
}

void UIBeastDemonSummonPopup::OnBackBtnClick() {
    // Back is ignored during the reveal and works again once SummonRoutine clears its slot.
    if (!IsRevealing()) {
        UIManagedPanel::OnBackBtnClick();
    }
}

void UIBeastDemonSummonPopup::SetUI(SummonType type, int64_t newItemId,
                                    std::vector<SummonData> newResultList) {
    _lastCostId = static_cast<int>(newItemId);
    summonType = type;
    itemId = newItemId;
    resultList = std::move(newResultList);
    // Counted from the member, since newResultList has been moved from. The automatic repeat draws
    // this number again: five results lead to another draw of five.
    _lastSummonCount = static_cast<int>(resultList.size());

    // Besides hiding the buttons, this marks the results as not yet revealed: OnMaximize starts a
    // reveal and Redraw leaves the prices alone while the node is inactive.
    RootSummonBtn->SetActive(false);
    CloseBtn->SetInteractable(false);
    StartReveal();

    ResValue->SetUI(itemId);
    if (const ItemInfoData* item = TableManager::ItemInfoTable().TryGetValue(itemId)) {
        for (const Ref<UIGachaSlotSummonButton>& button : gachaSummonButtons) {
            ResourceManager::SetSprite(button->ImageCost(), ResourceType::ATLAS_PUBLIC, item->ResName);
        }
    }
    // The panel's SummonRoutine and AfterSummonBtnClick both take the price from the bag before
    // they call SetUI, so the save comes after the deduction.
    SaveLoadManager::Save(LocalSaveDataType::ITEM);
    UpateAutoGachaBtnUI();
}

void UIBeastDemonSummonPopup::OnMaximize() {
    // An awaited draw brings its own reveal through SetUI, a running reveal needs no second one,
    // and visible buttons mean that the results were already shown.
    if (!drawIsOut && !IsRevealing() && !RootSummonBtn->ActiveSelf()) {
        StartReveal();
    }
}

void UIBeastDemonSummonPopup::StartReveal() {
    // The slot is emptied even if the popup is hidden. IsRevealing is then false, which lets
    // OnMaximize start the reveal later.
    summonRoutine.StopAndClear();
    if (ActiveInHierarchy()) {
        StartRoutine(summonRoutine, SummonRoutine());
    }
}

Routine UIBeastDemonSummonPopup::SummonRoutine() {
    const int resultCount = static_cast<int>(resultList.size());
    std::vector<SummonAnimationData> animationDataList;
    for (const SummonData& result : resultList) {
        // A slot takes a list of results, so each result is wrapped in a list of one.
        animationDataList.push_back({{result}});
    }
    for (size_t i = 0; i < PosList.size(); ++i) {
        // With one result only the position at index 0 stays active.
        PosList[i]->GetNode().SetActive(static_cast<int>(i) < resultCount);
    }
    for (const Ref<UIBeastDemonSummonPopupSlot>& slot : slotList) {
        slot->SetActive(false);
    }
    co_await NextFrame();

    // Results beyond the number of slots are not shown, though _lastSummonCount still includes
    // them.
    const int shown = std::min(resultCount, static_cast<int>(slotList.size()));
    for (int i = 0; i < shown; ++i) {
        UIBeastDemonSummonPopupSlot& slot = *slotList[static_cast<size_t>(i)];
        // The order matters: the node must be active for Show to start its routine, and InitUI
        // must store the data that Show draws.
        slot.SetActive(true);
        slot.InitUI(summonType, animationDataList[static_cast<size_t>(i)].DataList);
        slot.Show();
    }

    // Cleared first, so that the next draw can start a reveal of its own from here.
    summonRoutine.Clear();
    CloseBtn->SetInteractable(true);
    // Show hides the names while it draws a slot, so they can be turned on only after it.
    for (int i = 0; i < shown; ++i) {
        slotList[static_cast<size_t>(i)]->ShowNameText();
    }
    // In the repeat branch the buttons stay hidden; they return when AfterSummonBtnClick ends
    // without a new reveal and calls FinishSummon.
    if (IsAutoGachaState()) {
        co_await WaitSecondsRealtime(AUTO_REPEAT_WAIT_SECONDS);
        Task<> again = AfterSummonBtnClick(_lastSummonCount, true);
    } else {
        FinishSummon();
    }
}

void UIBeastDemonSummonPopup::FinishSummon() {
    RootSummonBtn->SetActive(true);
    ShowSummonButtons();
}

void UIBeastDemonSummonPopup::Redraw() {
    // The item id is 0 until the first SetUI, so there is no price to draw before that.
    if (itemId != 0 && RootSummonBtn->ActiveSelf()) {
        ShowSummonButtons();
    }
}

void UIBeastDemonSummonPopup::ShowSummonButtons() {
    const StoreSummonGachaData* summon = CommonGame::SummonGachaDataDic().Find(summonType);
    if (!summon || gachaSummonButtons.size() < 2) {
        return;
    }
    const auto onSummon = Callback(
        this, [this](int, int, int summonAmount) { Task<> again = AfterSummonBtnClick(summonAmount, true); });
    CommonUI::SetUIGachaSummonButton(*gachaSummonButtons[0], *summon, 0, onSummon);
    CommonUI::SetUIGachaSummonButton(*gachaSummonButtons[1], *summon, 1, onSummon);
}

Task<> UIBeastDemonSummonPopup::AfterSummonBtnClick(int count, bool showNotice) {
    if (RefusesFullBag(count)) {
        FinishSummon();
        co_return;
    }
    UserInfoManager& user = UserInfoManager::Instance();
    int costId = 0;
    int costAmount = 0;
    // CanGacha fills in the cost's id and amount; the id is also needed for the notice when the
    // player cannot pay.
    if (!user.SummonCosts().CanGacha(SummonType::BEAST_DEMON, count, costAmount, costId)) {
        if (showNotice) {
            CommonUI::ShowLackOfResourceNotice(costId, IsAutoGachaState());
        }
        FinishSummon();
        co_return;
    }

    const InputLock lock(true);
    vantel::ResponseSummonBeastDemon res;
    {
        // The flag covers only the wait. It must be down before SetUI runs, or a popup hidden at
        // that moment could not reveal the new results in OnMaximize.
        const RaisedFlag drawing(drawIsOut);
        res = co_await BeastDemon::AsyncSummonBeastDemon(TICKET_SUMMON_TYPE, count);
    }
    if (!res.IsSuccess()) {
        FinishSummon();
        co_return;
    }
    std::vector<SummonData> results = BeastDemonSummonResults(res.receivedBeastDemonIds);
    const LogSummonCostKey costKey =
        costId == GameVariables::BlueGemItemId ? LogSummonCostKey::bluejam : LogSummonCostKey::ticket;
    FirebaseLogger::Instance().LogSummon(FirebaseLogKey::beast_demon_summon, costKey, count, results);
    _lastCostId = costId;
    // The server has taken the same price already; this keeps the bag's count in step with it.
    user.Items().UseItem(costId, costAmount, LogSourceType::beast_demon_summon);
    if (results.empty()) {
        // Nothing to reveal, so the buttons come back at once.
        CloseBtn->SetInteractable(true);
        FinishSummon();
        co_return;
    }
    SetUI(summonType, _lastCostId, std::move(results));
}

void UIBeastDemonSummonPopup::OnAutoGachaBtnClick() {
    SetAutoGachaState(!IsAutoGachaState());
    UpateAutoGachaBtnUI();
}

bool UIBeastDemonSummonPopup::IsAutoGachaState() {
    // The state is kept only in the preferences, with no copy in a field; a missing key counts as
    // off.
    return SecuredPrefs::HasKey(AUTO_GACHA_KEY) && SecuredPrefs::GetBool(AUTO_GACHA_KEY);
}

void UIBeastDemonSummonPopup::SetAutoGachaState(bool state) {
    SecuredPrefs::SetBool(AUTO_GACHA_KEY, state);
}

void UIBeastDemonSummonPopup::UpateAutoGachaBtnUI() {
    AutoGachaObj->SetActive(true);
    AutoGachaCheckObj->SetActive(IsAutoGachaState());
}

}  // namespace ember
