/*
 * Keeps a single receipt in the preferences, as JSON under one key, and turns it into rewards when
 * the box shows that a remembered mail is gone. Remember writes it before a receive call; Settle
 * compares it with a box, grants the difference and deletes it; AsyncSettle fetches the box itself
 * first. No copy stays in memory between calls, so each check reads the stored text again.
 */
#include "screens/mail/MailReceipts.h"

#include <algorithm>

#include "core/log/DebugWrapper.h"
#include "engine/json/Json.h"
#include "engine/platform/Preferences.h"
#include "player/UserInfoManager.h"
#include "player/rewards/MailLists.h"
#include "player/save/SaveLoadManager.h"
#include "session/QXVantelManager.h"
#include "session/mail/MailCalls.h"

namespace ember {
namespace {

constexpr std::string_view RECEIPT_KEY = "OpenMailReceipt";

/// The mails of one receive call, and when it was sent.
struct MailReceipt {
    int characterId = 0;
    int64_t askedAt = 0;  // Server ticks.
    std::vector<UserMailInfo> mails;

    // These names are the stored form, so receipts already on disk depend on them.
    void Describe(Fields& f) {
        f.Required("characterId", characterId);
        f.Required("askedAt", askedAt);
        f.Required("mails", mails);
    }
};

int CharacterId() {
    return QXVantelManager::Instance().CharacterId();
}

std::optional<MailReceipt> Read() {
    if (!Preferences::HasKey(RECEIPT_KEY)) {
        return std::nullopt;
    }
    try {
        MailReceipt receipt = Json::Parse<MailReceipt>(Preferences::GetString(RECEIPT_KEY));
        // Another character's receipt counts as none, so its mails are not granted to the one now
        // playing.
        if (receipt.characterId == CharacterId()) {
            return receipt;
        }
    } catch (const std::exception&) {
        DebugWrapper::LogWarning("An open mail receipt could not be read, and is dropped");
    }
    return std::nullopt;
}

// Gives a remembered mail the shape of a delivered bundle, so that MailGrants::Handle treats both
// alike.
vantel::MailBundleDto BundleOf(const UserMailInfo& mail) {
    return {
        .itemId = static_cast<int>(mail.ItemId),
        .mailType = static_cast<int>(mail.MailType),
        .itemCount = mail.ItemCount.ToInt64(),
        .itemUpgrade = mail.ItemUpgrade,
    };
}

bool Holds(const std::vector<UserMailInfo>& box, const UserMailInfo& mail) {
    return std::ranges::any_of(
        box, [&](const UserMailInfo& held) { return held.PublicMailId == mail.PublicMailId; });
}

}  // namespace

void MailReceipts::Remember(const std::vector<UserMailInfo>& mails) {
    const int64_t now = UserInfoManager::Instance().Services().ServerTimeTick();
    // An open receipt is extended and keeps its askedAt. With a first ask at 100 and a second at
    // 200, a mail that ends at 150 must be left out below: Settle would compare 150 with 100 and
    // count it as still valid.
    MailReceipt receipt = Read().value_or(MailReceipt{.characterId = CharacterId(), .askedAt = now});
    for (const UserMailInfo& mail : mails) {
        // The receipt keeps the time of its first ask, and no mail is handed over once it has run out.
        if (!Holds(receipt.mails, mail) && mail.EndTime > now) {
            receipt.mails.push_back(mail);
        }
    }
    Preferences::SetString(RECEIPT_KEY, Json::Write(receipt));
    Preferences::Flush();
}

void MailReceipts::Forget() {
    Preferences::DeleteKey(RECEIPT_KEY);
    Preferences::Flush();
}

bool MailReceipts::IsOpen() {
    return Read().has_value();
}

std::optional<MailGrants> MailReceipts::Settle(const std::vector<UserMailInfo>& receivable,
                                               const std::vector<int>& handedNow) {
    const std::optional<MailReceipt> receipt = Read();
    // No value means that no receipt was open; a value with no lines means that one was settled
    // and brought nothing to show.
    if (!receipt) {
        return std::nullopt;
    }

    MailGrants grants;
    for (const UserMailInfo& mail : receipt->mails) {
        // The caller has already granted these from the answer's bundles; without this test they
        // would be granted twice.
        const bool isHandedNow = std::ranges::count(handedNow, mail.PublicMailId) > 0;
        // Gone from the box while it was still valid when asked for: the backend handed it over.
        if (!isHandedNow && !Holds(receivable, mail) && mail.EndTime > receipt->askedAt) {
            grants.Handle(BundleOf(mail));
        }
    }
    Forget();
    return grants;
}

Task<> MailReceipts::AsyncSettle() {
    if (!IsOpen()) {
        co_return;
    }
    std::optional<vantel::ResponseMailUnitListDto> reply =
        co_await QXVantelManager::Instance().Of<MailCalls>().AsyncGetMailList(MAILBOX_AMOUNT);
    // The receipt stays open for a later try. Settling against a box that never came would make
    // the remembered mails look handed over.
    if (!reply || reply->successCode != 0) {
        co_return;
    }
    std::vector<UserMailInfo> box;
    GameExtensions::ConvertMailGroupDtoToUserMailInfoList(*reply, box);
    if (Settle(box)) {
        SaveLoadManager::SaveChangedDataToServer(CERTAIN_UPLOAD, {LocalSaveDataType::ITEM});
    }
}

}  // namespace ember
