#include "screens/passes/UISeasonPassDetailPopup.h"

#include <algorithm>

#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/base/Enum.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/ab_test/VantelZovuriManager.h"
#include "player/models/mission_pass/MissionPass.h"
#include "player/models/season_pass/SeasonPass.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/passes/PassRules.h"
#include "player/rules/store/StoreRules.h"
#include "screens/hud/PopupStatusBar.h"
#include "screens/items/UIItemSlot.h"
#include "screens/mail/UIMailInfoPopup.h"
#include "screens/passes/ViewSeasonPassListSlot.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "screens/rewards/RewardSlots.h"
#include "screens/store/CashStoreGrant.h"
#include "screens/vip/UIVipDailyRewardSlot.h"
#include "services/analytics/FirebaseLogger.h"
#include "services/analytics/SingularEventManager.h"
#include "services/store/QXIAPManager.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/mail/MailBundles.h"
#include "tables/rows/ItemRows.h"
#include "tables/values/DropItemData.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/LackOfResource.h"
#include "ui/controls/UIButton.h"
#include "ui/events/UIEventManager.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

using Player::MissionPassCache;
using Player::SeasonPassCache;
using vantel::SeasonPassType;

constexpr TextId CONFIRM_PURCHASE_TEXT{22361};
constexpr TextId OWNED_TEXT{16054};
constexpr TextId PURCHASE_RESULT_TITLE_TEXT{10356};
constexpr TextId PURCHASE_RESULT_DESC_TEXT{9682};
constexpr TextId MISSION_PASS_BOUGHT_TEXT{21425};
constexpr TextId PURCHASE_FAILED_TEXT{9535};
constexpr TextId AD_PASS_HELD_TEXT{932090};
constexpr TextId TORCH_PASS_HELD_TEXT{11361};

/// What a tap on a held pass's button says: the pass by name where a text names it.
TextId HeldPassText(vantel::SeasonPassType type) {
    switch (type) {
        case vantel::SeasonPassType::AdPass:
            return AD_PASS_HELD_TEXT;
        case vantel::SeasonPassType::Torch:
            return TORCH_PASS_HELD_TEXT;
        default:
            return OWNED_TEXT;
    }
}
constexpr const char* WORTH_FORMAT = "{0}%";
constexpr const char* OLD_PASS_TAG_FORMAT = "SEASON_PASS_{0}";
constexpr const char* AD_REMOVE_EVENT = "pu_ad_remove";
constexpr float FULL_HEIGHT = 1550;
constexpr float REWARD_SECTION_HEIGHT = 280;
constexpr float RESULT_DELAY_SECONDS = 0.1F;
constexpr double LEVELS_PER_DAY = 0.5;
constexpr int ONE_PASS = 1;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

Button& ClickOf(const UIButton& button) {
    return *button.GetNode().GetComponent<Button>();
}

bool Holds(int itemId, int amount) {
    return User().Items().CheckItemEnough(itemId, Decimal(amount));
}

void FillRewardRow(const std::optional<std::vector<vantel::MailBundleDto>>& rewards, int index,
                   UIVipDailyRewardSlot& slot) {
    if (!rewards || index >= static_cast<int>(rewards->size())) {
        return;
    }
    const vantel::MailBundleDto reward = (*rewards)[index];
    slot.ItemSlot().SetUI(reward.itemId, Decimal(reward.itemCount),
                          [reward](UIItemSlot&) { GameExtensions::SetOnClickItemSlot(reward); });
    if (const ItemInfoData* item = TableManager::ItemInfoTable().TryGetValue(reward.itemId)) {
        slot.SetActiveNew(false)
            .SetTextItemAmount(CommonUI::GetCountText(Decimal(reward.itemCount)))
            .SetTextItemName(Localization::Dev(item->Name));
    }
}

int CountOf(const std::optional<std::vector<vantel::MailBundleDto>>& rewards) {
    return rewards ? static_cast<int>(rewards->size()) : 0;
}

/// The item whose use starts a pass that the game keeps itself; none for a pass the server holds.
std::optional<int64_t> PassItemOf(SeasonPassType type) {
    switch (type) {
        case SeasonPassType::Torch:
            return GameVariables::TorchPassId;
        case SeasonPassType::AdPass:
            return GameVariables::AdPassId;
        default:
            return std::nullopt;
    }
}

}  // namespace

REGISTER_COMPONENT(UISeasonPassDetailPopup);

void UISeasonPassDetailPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_viewSeasonPassListSlot", _viewSeasonPassListSlot);
    b("_textTitle", _textTitle);
    b("_textBuffDesc", _textBuffDesc);
    b("_scrollViewDailyReward", _scrollViewDailyReward);
    b("_scrollViewFirstReward", _scrollViewFirstReward);
    b("_goDailyReward", _goDailyReward);
    b("_goFirstReward", _goFirstReward);
    b("_rectTransform", _rectTransform);
    b("_buttonPurchaseByRedgem", _buttonPurchaseByRedgem);
    b("_buttonPurchaseByIap", _buttonPurchaseByIap);
    b("_imagePriceCurrency", _imagePriceCurrency);
    b("_textPriceCurrency", _textPriceCurrency);
    b("_textPriceIap", _textPriceIap);
    b("_goPurchaseText", _goPurchaseText);
    b("_buttonClose", _buttonClose);
    b("_buttonMail", _buttonMail);
}

void UISeasonPassDetailPopup::Open(std::shared_ptr<SeasonPassCache> cache, std::function<void()> callback) {
    _curPassType = PassType::SEASON_PASS;
    _productId = cache->ProductId();
    _priceCurrencyAmount = cache->PriceCurrencyAmount();
    _seasonPassCache = std::move(cache);
    _callback = std::move(callback);
    PushPanel(*this);
    Init();
    SeasonPassRefreshUI();
}

void UISeasonPassDetailPopup::Open(std::shared_ptr<MissionPassCache> cache, std::function<void()> callback) {
    _curPassType = PassType::MISSION_PASS;
    _missionPassCache = std::move(cache);
    _callback = std::move(callback);
    PushPanel(*this);
    Init();
    MissionPassRefreshUI();
}

void UISeasonPassDetailPopup::Close() {
    CloseWithAbove();
}

void UISeasonPassDetailPopup::OnOpen() {
    OnMaximize();
}

void UISeasonPassDetailPopup::OnMaximize() {
    PopupStatusBar::Show(*this, {GameVariables::GemItemId});
}

void UISeasonPassDetailPopup::OnMinimize() {
    PopupStatusBar::Hide(*this);
}

void UISeasonPassDetailPopup::OnClose() {
    PopupStatusBar::Hide(*this);
    CachedDailyRewardDtos.reset();
    if (_curPassType == PassType::SEASON_PASS) {
        _scrollViewDailyReward->ResetPosition();
    }
}

void UISeasonPassDetailPopup::Init() {
    if (_hasInitOnce) {
        return;
    }
    _hasInitOnce = true;
    _buttonClose->SetOnClick(this, &UISeasonPassDetailPopup::Close);
    _buttonMail->SetOnClick(this, [] { PushPanel<UIMailInfoPopup>(); });
}

void UISeasonPassDetailPopup::SeasonPassRefreshUI() {
    const SeasonPassCache& pass = *_seasonPassCache;
    CachedDailyRewardDtos = GameExtensions::GetMailBundleDtoArrayById(pass.DailyRewardMailBundleIds());
    CachedFirstRewardDtos = GameExtensions::GetMailBundleDtoArrayById(pass.PurchaseRewardMailBundleIds());
    _textTitle->SetText(pass.Name());
    _textBuffDesc->SetText(pass.Desc());

    _scrollViewDailyReward->Init<UIVipDailyRewardSlot>(this, &UISeasonPassDetailPopup::OnUpdateDailyReward,
                                                       &UISeasonPassDetailPopup::OnGetDailyRewardCount);
    _scrollViewDailyReward->Refresh(true);
    _scrollViewFirstReward->Init<UIVipDailyRewardSlot>(this, &UISeasonPassDetailPopup::OnUpdateFirstReward,
                                                       &UISeasonPassDetailPopup::OnGetFirstRewardCount);
    _scrollViewFirstReward->Refresh(true);
    SetFrameHeight(!pass.PurchaseRewardMailBundleIds().empty(), !pass.DailyRewardMailBundleIds().empty());

    RefreshPriceAndHeader(pass, pass.PriceCurrencyAmount(), pass.ProductId());
    ShowHeldSeasonPass(pass);
}

void UISeasonPassDetailPopup::ShowHeldSeasonPass(const SeasonPassCache& pass) {
    if (pass.IsSeasonPass() && pass.GetHasPass()) {
        ShowBoughtPass();
    } else if (pass.GetHasPass()) {
        ShowHeldOldPass(pass.SeasonPassType());
    }
}

void UISeasonPassDetailPopup::MissionPassRefreshUI() {
    const MissionPassCache& pass = *_missionPassCache;
    _textTitle->SetText(pass.Name());
    _textBuffDesc->SetText(pass.Desc());
    SetFrameHeight(false, false);
    RefreshPriceAndHeader(pass, pass.PriceCurrencyAmount(), pass.ProductId());
    ShowHeldMissionPass(pass);
}

void UISeasonPassDetailPopup::ShowHeldMissionPass(const MissionPassCache& pass) {
    if (pass.IsPassActive()) {
        ShowBoughtPass();
    }
}

void UISeasonPassDetailPopup::SetFrameHeight(bool hasFirstReward, bool hasDailyReward) {
    _goFirstReward->SetActive(hasFirstReward);
    _goDailyReward->SetActive(hasDailyReward);
    const int hiddenSections = (hasFirstReward ? 0 : 1) + (hasDailyReward ? 0 : 1);
    _rectTransform->SetHeight(FULL_HEIGHT - REWARD_SECTION_HEIGHT * static_cast<float>(hiddenSections));
}

template <class Cache>
void UISeasonPassDetailPopup::RefreshPriceAndHeader(const Cache& pass, int priceCurrencyAmount,
                                                    const std::string& productId) {
    ShowOffer(pass, priceCurrencyAmount, productId);
    _viewSeasonPassListSlot->LoadTitlePicture(pass.RenewalTitleResName());
}

template <class Cache>
void UISeasonPassDetailPopup::ShowOffer(const Cache& pass, int priceCurrencyAmount,
                                        const std::string& productId) {
    if (const ItemInfoData* currency = TableManager::ItemInfoTable().TryGetValue(pass.PriceCurrencyId())) {
        ResourceManager::SetSprite(_imagePriceCurrency, ResourceType::ATLAS_PUBLIC, currency->ResName);
    }
    _textPriceCurrency->SetText(Format("{0}", priceCurrencyAmount));
    if (pass.CanIap()) {
        _textPriceIap->SetText(QXIAPManager::Instance().GetLocalPriceString(productId));
    }

    const std::string name = pass.Name();
    ClickOf(*_buttonPurchaseByRedgem).SetOnClick(this, [this, name] {
        UIConfirmPopupManager::CreateConfirmPopup(
            Localization::Dev(CONFIRM_PURCHASE_TEXT, name), BtnType::TWO_BTN,
            {.onLeftClick = Callback(this, &UISeasonPassDetailPopup::OnClickPurchaseByRedGem)});
    });
    ClickOf(*_buttonPurchaseByIap).SetOnClick(this, &UISeasonPassDetailPopup::OnClickPurchaseByIap);

    ShowPurchase(pass, priceCurrencyAmount);

    _viewSeasonPassListSlot->SetTitleText(name)
        .SetSubTitleText(CommonUI::AddColorToString(pass.HaxColorkey(), pass.SubName()))
        .SetDurationText(pass.GetStateText())
        .SetActivePassWrap(true)
        .SetActiveRewarWrap(false)
        .SetActive(true)
        .SetActivePercentSticker(pass.WorthValue() > 0)
        .SetTextPercent(Format(WORTH_FORMAT, pass.WorthValue()))
        .SetActiveDiscountSticker(false)
        .SetOnClickEnter({});
}

template <class Cache>
void UISeasonPassDetailPopup::ShowPurchase(const Cache& pass, int priceCurrencyAmount) {
    const bool sellsForGems = Holds(pass.PriceCurrencyId(), priceCurrencyAmount) || !pass.CanIap();
    _buttonPurchaseByRedgem->GetNode().SetActive(sellsForGems);
    _buttonPurchaseByIap->GetNode().SetActive(!sellsForGems);
    _buttonPurchaseByRedgem->DoClick(true);
    _buttonPurchaseByIap->DoClick(true);
    _goPurchaseText->SetActive(false);
}

void UISeasonPassDetailPopup::Redraw() {
    // A held pass that runs out is offered again, with its buttons' actions back.
    if (_curPassType == PassType::SEASON_PASS && _seasonPassCache) {
        const SeasonPassCache& pass = *_seasonPassCache;
        ShowOffer(pass, pass.PriceCurrencyAmount(), pass.ProductId());
        ShowHeldSeasonPass(pass);
    } else if (_curPassType == PassType::MISSION_PASS && _missionPassCache) {
        const MissionPassCache& pass = *_missionPassCache;
        ShowOffer(pass, pass.PriceCurrencyAmount(), pass.ProductId());
        ShowHeldMissionPass(pass);
    }
}

void UISeasonPassDetailPopup::ShowHeldOldPass(vantel::SeasonPassType type) {
    _buttonPurchaseByIap->GetNode().SetActive(true);
    _buttonPurchaseByRedgem->GetNode().SetActive(false);
    _buttonPurchaseByIap->DoClick(false);
    _buttonPurchaseByRedgem->DoClick(false);
    ClickOf(*_buttonPurchaseByIap).clicked.Clear();
    ClickOf(*_buttonPurchaseByRedgem).clicked.Clear();
    // The button that reads held still answers a tap, with why it sells nothing.
    const TextId held = HeldPassText(type);
    ClickOf(*_buttonPurchaseByIap).SetOnClick(this, [held] { UINoticeManager::ShowDefaultNotice(held); });
    _textPriceIap->SetText(Localization::Dev(OWNED_TEXT));
}

void UISeasonPassDetailPopup::ShowBoughtPass() {
    _buttonPurchaseByRedgem->GetNode().SetActive(false);
    _buttonPurchaseByIap->GetNode().SetActive(false);
    _goPurchaseText->SetActive(true);
}

void UISeasonPassDetailPopup::OnUpdateDailyReward(int index, UIVipDailyRewardSlot& slot) {
    FillRewardRow(CachedDailyRewardDtos, index, slot);
}

void UISeasonPassDetailPopup::OnUpdateFirstReward(int index, UIVipDailyRewardSlot& slot) {
    FillRewardRow(CachedFirstRewardDtos, index, slot);
}

int UISeasonPassDetailPopup::OnGetDailyRewardCount() const {
    return CountOf(CachedDailyRewardDtos);
}

int UISeasonPassDetailPopup::OnGetFirstRewardCount() const {
    return CountOf(CachedFirstRewardDtos);
}

void UISeasonPassDetailPopup::OnClickPurchaseByRedGem() {
    if (_curPassType == PassType::MISSION_PASS) {
        const MissionPassCache& pass = *_missionPassCache;
        if (!Holds(pass.PriceCurrencyId(), pass.PriceCurrencyAmount())) {
            CommonUI::ShowLackOfResourceNotice(pass.PriceCurrencyId());
            return;
        }
        const int daysLeft = static_cast<int>(pass.LeftTimeEnd().TotalDays());
        const std::shared_ptr<Player::MissionPassRewardCache> last = pass.LastMissionPassRewardCache();
        const double levelsToGo = std::max(0, (last ? last->Id() : 0) - pass.Level()) * LEVELS_PER_DAY;
        Task<> purchase = PurchaseMissionPassWithRedGem(pass.Id(), pass.PriceCurrencyId(),
                                                        pass.PriceCurrencyAmount(), daysLeft < levelsToGo);
        return;
    }

    const SeasonPassCache& pass = *_seasonPassCache;
    if (User().Items().GetItemCount(pass.PriceCurrencyId()) < Decimal(_priceCurrencyAmount)) {
        CommonUI::ShowLackOfResourceNotice(pass.PriceCurrencyId());
        return;
    }
    if (pass.IsSeasonPass()) {
        Task<> purchase =
            PurchaseSeasonPassWithRedGem(pass.Id(), pass.PriceCurrencyId(), _priceCurrencyAmount);
    } else {
        PayOldSeasonPass(pass.PriceCurrencyId(), _priceCurrencyAmount);
    }
}

Task<> UISeasonPassDetailPopup::PurchaseMissionPassWithRedGem(int missionPassId, int priceCurrencyId,
                                                              int price, bool logs) {
    const TextId titleLmk = _missionPassCache->TitleLmk();
    if (!co_await Player::MissionPass::AsyncPurchaseMissionPass(missionPassId)) {
        UINoticeManager::ShowDefaultNotice(PURCHASE_FAILED_TEXT);
        co_return;
    }
    User().Items().UseItem(priceCurrencyId, Decimal(price), LogSourceType::season_pass);
    if (logs) {
        LogRedGemPurchase(missionPassId, price, titleLmk);
    }
    PurchaseMissionPass();
}

Task<> UISeasonPassDetailPopup::PurchaseSeasonPassWithRedGem(int seasonPassId, int priceCurrencyId,
                                                             int price) {
    const TextId titleLmk = _seasonPassCache->TitleLmk();
    if (!co_await Player::SeasonPass::AsyncPurchaseSeasonPass(seasonPassId)) {
        UINoticeManager::ShowDefaultNotice(PURCHASE_FAILED_TEXT);
        co_return;
    }
    User().Items().UseItem(priceCurrencyId, Decimal(price), LogSourceType::season_pass);
    LogRedGemPurchase(seasonPassId, price, titleLmk);
    PurchaseSeasonPass();
}

void UISeasonPassDetailPopup::PayOldSeasonPass(int priceCurrencyId, int price) {
    // The game keeps these passes itself: the pass is granted once the gems are paid, and only then.
    const int passId = _seasonPassCache->Id();
    const TextId titleLmk = _seasonPassCache->TitleLmk();
    const SpendOptions options{
        .tag = Format(OLD_PASS_TAG_FORMAT, EnumName(_seasonPassCache->SeasonPassType())),
        .callback = Callback(this, [this, passId, price, titleLmk] {
            LogRedGemPurchase(passId, price, titleLmk);
            PurchaseOldSeasonPass();
        })};
    User().Items().UseItem(priceCurrencyId, Decimal(price), LogSourceType::season_pass, options);
}

void UISeasonPassDetailPopup::LogRedGemPurchase(int passId, int price, TextId titleLmk) const {
    FirebaseLogger::Instance().LogInAppPurchaseByRedGem(
        passId, price, ONE_PASS, Localization::GetForceLanguageValue(LocalizationLanguage::Korean, titleLmk));
}

void UISeasonPassDetailPopup::OnClickPurchaseByIap() {
    const std::string productId =
        _curPassType == PassType::SEASON_PASS ? _productId : _missionPassCache->ProductId();
    QXIAPManager::Instance().TryBuyProduct(
        productId, false,
        Callback(this, [this, productId](bool isSuccess) { OnIapFinished(isSuccess, productId); }),
        ContinuationToken());
}

void UISeasonPassDetailPopup::OnIapFinished(bool isSuccess, std::string productId) {
    if (!isSuccess) {
        UINoticeManager::ShowDefaultNotice(PURCHASE_FAILED_TEXT);
        return;
    }
    if (VantelZovuriManager* abTest = VantelZovuriManager::Find()) {
        abTest->PurchaseIAPEvent(productId);
    }
    if (_curPassType == PassType::MISSION_PASS) {
        Task<> refetch = RefetchMissionPassAfterIap();
    } else if (_seasonPassCache->IsSeasonPass()) {
        Task<> refetch = RefetchSeasonPassAfterIap();
    } else {
        PurchaseOldSeasonPassInStore(productId);
    }
    UIEventManager::Call(UIEventType::EVENT_PURCHASE_CASH_SUCCESS);
}

Task<> UISeasonPassDetailPopup::RefetchSeasonPassAfterIap() {
    const std::optional<vantel::ResponseGetMySeasonPass> answer =
        co_await Player::SeasonPass::AsyncGetMySeasonPass();
    if (answer && answer->IsSuccess()) {
        PurchaseSeasonPass();
    }
}

Task<> UISeasonPassDetailPopup::RefetchMissionPassAfterIap() {
    const std::optional<vantel::ResponseGetMyMissionPass> answer =
        co_await Player::MissionPass::AsyncGetMyMissionPass();
    if (answer && answer->IsSuccess()) {
        PurchaseMissionPass();
    }
}

void UISeasonPassDetailPopup::PurchaseSeasonPass() {
    Close();
    std::vector<DropItemData> rewards;
    for (const vantel::MailBundleDto& reward :
         GameExtensions::GetMailBundleDtoArrayById(_seasonPassCache->PurchaseRewardMailBundleIds())) {
        rewards.emplace_back(reward.itemId, reward.itemUpgrade, Decimal(reward.itemCount), MailType::Normal,
                             0);
    }
    // A pass that brings only buffs would end on a grid of no goods under "Your goods have arrived".
    if (rewards.empty()) {
        UINoticeManager::ShowDefaultNotice(PURCHASE_RESULT_TITLE_TEXT);
    } else if (const Ref<UIBulkUpgradeResultPopup> grid = PushPanel<UIBulkUpgradeResultPopup>()) {
        grid->SetItemUI(rewards, Localization::Dev(PURCHASE_RESULT_TITLE_TEXT),
                        Localization::Dev(PURCHASE_RESULT_DESC_TEXT), RESULT_DELAY_SECONDS, true, true);
    }
    RunCallback();
}

void UISeasonPassDetailPopup::PurchaseMissionPass() {
    Close();
    UINoticeManager::ShowDefaultNotice(MISSION_PASS_BOUGHT_TEXT);
    RunCallback();
}

void UISeasonPassDetailPopup::PurchaseOldSeasonPass() {
    Close();
    ReportAdRemoval();
    if (const std::optional<int64_t> passItem = PassItemOf(_seasonPassCache->SeasonPassType())) {
        User().Items().GrantPass(*passItem);
    }
    RunCallback();
}

void UISeasonPassDetailPopup::PurchaseOldSeasonPassInStore(const std::string& productId) {
    if (!CashStoreGrant::Delivers(productId)) {
        PurchaseOldSeasonPass();
        return;
    }
    // The store's grant has given the pass already, once for the receipt.
    Close();
    ReportAdRemoval();
    RunCallback();
}

void UISeasonPassDetailPopup::ReportAdRemoval() const {
    if (_seasonPassCache->SeasonPassType() == SeasonPassType::AdPass) {
        SingularEventManager::PurchasePackage(AD_REMOVE_EVENT);
    }
}

void UISeasonPassDetailPopup::RunCallback() const {
    if (_callback) {
        _callback();
    }
}

}  // namespace ember
