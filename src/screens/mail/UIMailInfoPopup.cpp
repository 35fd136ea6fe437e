#include "screens/mail/UIMailInfoPopup.h"

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/ports/MailModels.h"
#include "player/ports/RewardModels.h"
#include "player/rewards/MailLists.h"
#include "player/rewards/RewardGrants.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/events/EventLogRules.h"
#include "player/rules/mail/MailRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/mail/MailBags.h"
#include "screens/mail/UIMailInfoPopupSlot.h"
#include "screens/rewards/RewardScreens.h"
#include "session/QXVantelManager.h"
#include "session/mail/MailCalls.h"
#include "session/mail/MailRedDot.h"
#include "tables/mail/RewardKinds.h"
#include "tables/ports/Companions.h"
#include "tables/rows/StoreRows.h"
#include "tables/shared/VipRows.h"
#include "tables/types/ContentsLockType.h"
#include "ui/controls/UIButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"

namespace ember {
namespace {

constexpr TextId EXPIRED_MAIL_TEXT{9624};
constexpr TextId NO_MAIL_TEXT{10548};
constexpr TextId BAG_FULL_TEXT{15546};
constexpr TextId RESULT_TITLE_TEXT{10812};
constexpr TextId RESULT_DESC_TEXT{9460};

/// How many mails the mailbox asks for.
constexpr int MAIL_AMOUNT = 10;
constexpr float RESULT_DELAY_SECONDS = 0.1F;
constexpr int SAVE_CHANCE = 100;

UserInfoManager& Player() {
    return UserInfoManager::Instance();
}

MailCalls& Calls() {
    return QXVantelManager::Instance().Of<MailCalls>();
}

void ShowBagFullNotice(int freePlaces) {
    UINoticeManager::ShowDefaultNotice(Localization::Dev(BAG_FULL_TEXT, freePlaces));
}

/// What one received bundle grants here, and the line it adds to the result. Kinds that the backend keeps
/// are only listed, and only when their model knows them.
class ReceivedBundles {
public:
    void Handle(const vantel::MailBundleDto& bundle);

    std::vector<DropItemData> results;
    bool hasPassItem = false;

private:
    void GrantItem(int64_t itemId, Decimal count, int upgrade) {
        if (Player().Mail().ReceiveMailItem(itemId, count, upgrade)) {
            results.emplace_back(itemId, count, MailType::Normal);
        }
        if (!hasPassItem) {
            hasPassItem = MailModels::CheckedPassItem(itemId);
        }
    }
};

void ReceivedBundles::Handle(const vantel::MailBundleDto& bundle) {
    const auto type = static_cast<MailType>(bundle.mailType);
    const Decimal count(bundle.itemCount);
    if (type == MailType::Normal) {
        GrantItem(bundle.itemId, count, bundle.itemUpgrade);
    } else if (IsCompanionReward(type)) {
        if (FindCompanion(type, bundle.itemId)) {
            results.emplace_back(bundle.itemId, count, type);
        }
    } else if (type == MailType::Vip) {
        if (const vantel::VipData* vip = GameExtensions::FindVipReward(bundle.itemId)) {
            results.emplace_back(bundle.itemId, count, type);
            RewardModels::SetVipLevel(vip->level);
        }
    } else if (type == MailType::SeasonPass) {
        results.emplace_back(bundle.itemId, count, type);
        RewardModels::RefreshSeasonPass();
    } else if (type == MailType::MissionPass) {
        results.emplace_back(bundle.itemId, count, type);
        RewardModels::RefreshMissionPass();
    } else if (type == MailType::PackageItem) {
        const StoreInfoData* product = GameExtensions::FindPackageProduct(Player(), bundle.itemId);
        const int64_t itemId = product ? product->SellItemId : 0;
        const Decimal total = product ? Decimal(product->SellItemCount) * count : Decimal(0);
        GrantItem(itemId, total, 0);
    } else if (type == MailType::NewUserGuideEvent) {
        Player().EventLogs().SetNewUserEventGuideData(bundle);
        results.emplace_back(bundle.itemId, count, type);
    }
}

}  // namespace

REGISTER_COMPONENT(UIMailInfoPopup);

void UIMailInfoPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("MailListView", MailListView);
    b("EmptyMailText", EmptyMailText);
    b("ReceiveAllBtn", ReceiveAllBtn);
    b.Handler("OnReceiveAllBtnClick", &UIMailInfoPopup::OnReceiveAllBtnClick);
}

void UIMailInfoPopup::OnCreate() {
    UIManagedPanel::OnCreate();
    MailListView->Init<UIMailInfoPopupSlot>(this, &UIMailInfoPopup::OnUpdateItem,
                                            &UIMailInfoPopup::sortedMailList);
}

void UIMailInfoPopup::OnOpen() {
    RefreshUI(true);
}

void UIMailInfoPopup::OnClose() {
    MailRedDot::NeedRedDot = !sortedMailList.empty();
}

void UIMailInfoPopup::RefreshUI(bool reset) {
    AsyncRefreshUI(reset);
}

Task<> UIMailInfoPopup::AsyncRefreshUI(bool reset) {
    const InputLock lock(true);
    sortedMailList.clear();
    MailListView->Refresh(reset);

    std::optional<vantel::ResponseMailUnitListDto> reply = co_await Calls().AsyncGetMailList(MAIL_AMOUNT);
    if (reply) {
        GameExtensions::ConvertMailGroupDtoToUserMailInfoList(*reply, sortedMailList);
    }
    ShowList(reset);
}

void UIMailInfoPopup::ShowList(bool reset) {
    MailListView->Refresh(reset);
    EmptyMailText->SetActive(sortedMailList.empty());
    ReceiveAllBtn->DoClick(!sortedMailList.empty());
}

void UIMailInfoPopup::OnUpdateItem(int index, UIMailInfoPopupSlot& slot) {
    slot.SetUI(sortedMailList[index], Callback(this, &UIMailInfoPopup::OnReceiveMailBtnClick));
}

bool UIMailInfoPopup::IsOrbBagFull(const UserMailInfo& mail) const {
    const MailBags bags = MailBags::Live();
    return bags.isOrbLike(mail) && bags.isOrbBagFull(MailBags::PlacesOf(mail));
}

bool UIMailInfoPopup::IsBeastDemonBagFull(const UserMailInfo& mail) const {
    const MailBags bags = MailBags::Live();
    return bags.isCompleteBeastDemon(mail) && bags.isBeastDemonBagFull(MailBags::PlacesOf(mail));
}

void UIMailInfoPopup::OnReceiveMailBtnClick(UIMailInfoPopupSlot& slot) {
    if (Player().Contents().IsLockedContents(ContentsLockType::MAIL_PANEL, true)) {
        return;
    }
    const UserMailInfo& mail = slot.Info();
    if (Player().Mail().IsMailExpire(mail)) {
        UINoticeManager::ShowDefaultNotice(EXPIRED_MAIL_TEXT);
        RefreshUI(false);
        return;
    }
    if (IsOrbBagFull(mail)) {
        ShowBagFullNotice(MailModels::LeftBagCapacities());
        return;
    }
    if (IsBeastDemonBagFull(mail)) {
        ShowBagFullNotice(MailModels::BeastDemonBagLeftCapacities());
        return;
    }
    AsyncReceiveMailList({static_cast<int>(mail.PublicMailId)}, true);
}

void UIMailInfoPopup::OnReceiveAllBtnClick() {
    if (Player().Contents().IsLockedContents(ContentsLockType::MAIL_PANEL, true)) {
        return;
    }
    if (sortedMailList.empty()) {
        UINoticeManager::ShowDefaultNotice(NO_MAIL_TEXT);
        return;
    }

    const ReceiveAllPick pick = PickReceiveAll(sortedMailList, MailBags::Live());
    if (pick.isOrbBagOverflowing) {
        ShowBagFullNotice(MailModels::LeftBagCapacities());
    }
    if (pick.isBeastDemonBagOverflowing) {
        ShowBagFullNotice(MailModels::BeastDemonBagLeftCapacities());
    }
    if (!pick.ids.empty()) {
        AsyncReceiveMailList(pick.ids, true);
    }
}

Task<> UIMailInfoPopup::AsyncReceiveMailList(std::vector<int> ids, bool reset) {
    const InputLock lock(true);
    std::optional<vantel::ResponseReceiveMailUnitListDto> reply =
        co_await Calls().AsyncReceiveMailList(ids, MAIL_AMOUNT);
    if (!reply) {
        co_return;
    }

    ReceivedBundles received;
    for (const vantel::MailBundleDto& bundle : reply->receivedBundles) {
        received.Handle(bundle);
    }

    RewardScreens::ShowResultGrid({.rewards = received.results,
                                   .title = Localization::Dev(RESULT_TITLE_TEXT),
                                   .desc = Localization::Dev(RESULT_DESC_TEXT),
                                   .delaySeconds = RESULT_DELAY_SECONDS});
    SaveLoadManager::SaveChangedDataToServer(SAVE_CHANCE, {LocalSaveDataType::ITEM});

    sortedMailList.clear();
    GameExtensions::ConvertMailGroupDtoToUserMailInfoList(*reply, sortedMailList);
    ShowList(reset);

    if (received.hasPassItem) {
        MailModels::RefreshBattleFieldUI();
    }
    MailModels::UpdateLuckyPigIcon();
}

}  // namespace ember
