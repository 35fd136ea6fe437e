/*
 * Runs the mailbox: it fetches the mails, lists them and takes one or all of them. An opening
 * empties the list and asks the server; the answer fills sortedMailList, settles a receipt left
 * open and is then drawn. A receive follows a fixed order: remember the mails, send the call,
 * grant the answer's bundles, replace the list, settle the receipt, show the result and upload. A
 * failed receive keeps the list and leaves the receipt open, while a failed fetch closes the panel
 * if it is still showing.
 */
#include "screens/mail/UIMailInfoPopup.h"

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/ports/MailModels.h"
#include "player/rewards/MailLists.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/mail/MailRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/mail/MailBags.h"
#include "screens/mail/MailGrants.h"
#include "screens/mail/MailReceipts.h"
#include "screens/mail/UIMailInfoPopupSlot.h"
#include "screens/rewards/RewardScreens.h"
#include "session/QXVantelManager.h"
#include "session/mail/MailCalls.h"
#include "session/mail/MailRedDot.h"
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
constexpr TextId REFUSED_TEXT{11375};

constexpr float RESULT_DELAY_SECONDS = 0.1F;

UserInfoManager& Player() {
    return UserInfoManager::Instance();
}

MailCalls& Calls() {
    return QXVantelManager::Instance().Of<MailCalls>();
}

void ShowBagFullNotice(int freePlaces) {
    UINoticeManager::ShowDefaultNotice(Localization::Dev(BAG_FULL_TEXT, freePlaces));
}

/// The mails of the list that have these ids.
std::vector<UserMailInfo> MailsOf(const std::vector<UserMailInfo>& list, const std::vector<int>& ids) {
    // Ids that the list lacks are passed over without notice.
    std::vector<UserMailInfo> mails;
    std::ranges::copy_if(list, std::back_inserter(mails), [&](const UserMailInfo& mail) {
        return std::ranges::find(ids, static_cast<int>(mail.PublicMailId)) != ids.end();
    });
    return mails;
}

void ShowResultGrid(const MailGrants& grants) {
    RewardScreens::ShowResultGrid({.rewards = grants.results,
                                   .title = Localization::Dev(RESULT_TITLE_TEXT),
                                   .desc = Localization::Dev(RESULT_DESC_TEXT),
                                   .delaySeconds = RESULT_DELAY_SECONDS});
}

// Called after the last grant, so that one upload covers the answer and an earlier receipt
// together. The battlefield is refreshed only when a pass item was among the grants.
void AfterGrants(const MailGrants& grants) {
    SaveLoadManager::SaveChangedDataToServer(MailReceipts::CERTAIN_UPLOAD, {LocalSaveDataType::ITEM});
    if (grants.hasPassItem) {
        MailModels::RefreshBattleFieldUI();
    }
    MailModels::UpdateLuckyPigIcon();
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
    // The view is given the member itself rather than a copy of the list, so each change of
    // sortedMailList has to be followed by a Refresh.
    MailListView->Init<UIMailInfoPopupSlot>(this, &UIMailInfoPopup::OnUpdateItem,
                                            &UIMailInfoPopup::sortedMailList);
}

void UIMailInfoPopup::OnOpen() {
    RefreshUI(true);
}

void UIMailInfoPopup::RefreshUI(bool reset) {
    AsyncRefreshUI(reset);
}

Task<> UIMailInfoPopup::AsyncRefreshUI(bool reset) {
    // A local of the coroutine, so it lasts through the wait for the server and ends with
    // whichever exit is taken.
    const InputLock lock(true);
    // Emptied and redrawn before the wait, so that mails of an earlier answer cannot be clicked or
    // seen as current.
    sortedMailList.clear();
    isListKnown = false;
    MailListView->Refresh(reset);
    EmptyMailText->SetActive(false);

    std::optional<vantel::ResponseMailUnitListDto> reply =
        co_await Calls().AsyncGetMailList(MailReceipts::MAILBOX_AMOUNT);
    if (!reply || reply->successCode != 0) {
        GoBackRefused();
        co_return;
    }
    GameExtensions::ConvertMailGroupDtoToUserMailInfoList(*reply, sortedMailList);
    // Has to follow the conversion: compared with the list emptied above, the remembered mails
    // would all seem to be gone from the box.
    SettleOpenReceipt();
    ShowList(reset);
}

void UIMailInfoPopup::GoBackRefused() {
    // Without the server's list the mailbox can show nothing of what waits, nor take it: the player goes
    // back to where they were, and the dots keep what they said.
    if (ActiveInHierarchy()) {
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
        CloseWithAbove();
    }
}

void UIMailInfoPopup::SettleOpenReceipt() const {
    const std::optional<MailGrants> grants = MailReceipts::Settle(sortedMailList);
    // A receipt that brought no lines is settled silently, with no result grid and no upload.
    if (grants && !grants->results.empty()) {
        ShowResultGrid(*grants);
        AfterGrants(*grants);
    }
}

void UIMailInfoPopup::ShowList(bool reset) {
    isListKnown = true;
    // The dots of the screens under the open mailbox and of the main view follow what the server said waits;
    // a list that comes after the mailbox closed changes nothing else.
    if (ActiveInHierarchy()) {
        // This makes an emptied box clear the dot, and a box with even one mail left keep it.
        MailRedDot::NeedRedDot = !sortedMailList.empty();
    }
    MailListView->Refresh(reset);
    EmptyMailText->SetActive(sortedMailList.empty());
    ReceiveAllBtn->DoClick(!sortedMailList.empty());
}

void UIMailInfoPopup::OnUpdateItem(int index, UIMailInfoPopupSlot& slot) {
    // The slot hands itself back on a click, and the mail is then read from the slot, not looked
    // up by index.
    slot.SetUI(sortedMailList[index], Callback(this, &UIMailInfoPopup::OnReceiveMailBtnClick));
}

bool UIMailInfoPopup::IsOrbBagFull(const UserMailInfo& mail) const {
    // The bags are read anew at each click, since an earlier receive may have filled them. A mail
    // that is not orb-like passes this test however full the orb bag is.
    const MailBags bags = MailBags::Live();
    return bags.isOrbLike(mail) && bags.isOrbBagFull(MailBags::PlacesOf(mail));
}

bool UIMailInfoPopup::IsBeastDemonBagFull(const UserMailInfo& mail) const {
    const MailBags bags = MailBags::Live();
    return bags.isCompleteBeastDemon(mail) && bags.isBeastDemonBagFull(MailBags::PlacesOf(mail));
}

// The checks run from the lock to the expiry to the bag space, and the first that fails ends the
// click before anything is remembered or sent.
void UIMailInfoPopup::OnReceiveMailBtnClick(UIMailInfoPopupSlot& slot) {
    if (Player().Contents().IsLockedContents(ContentsLockType::MAIL_PANEL, true)) {
        return;
    }
    const UserMailInfo& mail = slot.Info();
    if (Player().Mail().IsMailExpire(mail)) {
        UINoticeManager::ShowDefaultNotice(EXPIRED_MAIL_TEXT);
        // The list is out of date once a mail in it has expired, so it is fetched again.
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
    // Only the id goes on, in a vector of its own: the slot that `mail` refers to may be filled
    // with another mail when the list is redrawn.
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

    // A full bag does not stop the rest: both notices may show, and the picked ids are still sent.
    // With no ids picked there is no call, and so no receipt.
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

// The ids are taken by value because the coroutine uses them across its wait, after the caller's
// own list may be gone.
Task<> UIMailInfoPopup::AsyncReceiveMailList(std::vector<int> ids, bool reset) {
    const InputLock lock(true);
    // Comes before the call, so that a lost answer can be made good, and before sortedMailList is
    // replaced, since the mails are copied from it.
    MailReceipts::Remember(MailsOf(sortedMailList, ids));
    std::optional<vantel::ResponseReceiveMailUnitListDto> reply =
        co_await Calls().AsyncReceiveMailList(ids, MailReceipts::MAILBOX_AMOUNT);
    // The receipt is not forgotten here: without an answer the mails may still have been handed
    // over, and the next list that arrives will tell.
    if (!reply || reply->successCode != 0) {
        // The mails stay listed, to be taken again.
        if (ActiveInHierarchy()) {
            UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
        }
        co_return;
    }

    MailGrants received;
    for (const vantel::MailBundleDto& bundle : reply->receivedBundles) {
        received.Handle(bundle);
    }
    // The answer also carries the new box. Say mail 5 is still remembered from a lost receive and
    // this call took 7 and 8: the box lacks all three, but 7 and 8 are named as received, so only
    // 5 is granted from the receipt, provided it was valid at the first ask.
    sortedMailList.clear();
    GameExtensions::ConvertMailGroupDtoToUserMailInfoList(*reply, sortedMailList);
    // An earlier receive whose answer was lost may have taken mails that this answer no longer names.
    if (const std::optional<MailGrants> earlier =
            MailReceipts::Settle(sortedMailList, reply->receivedMailIds)) {
        received.Add(*earlier);
    }

    ShowResultGrid(received);
    ShowList(reset);
    AfterGrants(received);
}

}  // namespace ember
