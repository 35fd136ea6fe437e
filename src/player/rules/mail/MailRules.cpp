/*
 * Keeps the mailbox in the save and turns a mail into what it grants. The overloads of
 * ReceiveMailItem end in one that goes by the item's type and hands the grant to the rules for
 * items, skill stones or equipment. ReceiveMailAll runs it over the mailbox and then takes the
 * received mails out. A mail is known by its address in the stored list, not by its contents, so a
 * reference must come from that list and does not outlive a change to it.
 */
#include "player/rules/mail/MailRules.h"

#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/mail/MailServices.h"
#include "player/rules/skill_stones/SkillStoneRules.h"
#include "tables/GameVariables.h"
#include "tables/ItemKinds.h"
#include "tables/TableManager.h"
#include "tables/mail/MailBundleDto.h"
#include "tables/rows/ItemRows.h"
#include "tables/values/DropItemData.h"

namespace ember {
namespace {

constexpr int64_t NO_PUBLIC_MAIL = 0;

/// Passes are activated by using their item, at once.
bool IsPassItem(int64_t itemId) {
    return itemId == GameVariables::AdPassId || itemId == GameVariables::TorchPassId;
}

bool IsServerBox(ItemType type) {
    return type == ItemType::SERVER_RANDOM_BOX || type == ItemType::SERVER_FIXED_BOX;
}

/// One for each whole unit of a mail's count, but never more than a full bag: a count from a save or from
/// the server must not keep the game granting for ever.
int64_t WholeUnitsOf(Decimal count, int64_t largestBag) {
    // A count of 3.7 gives 3 and one of 0.5 gives 0. The cap comes before the conversion, so a
    // huge count is cut down while it is still a Decimal.
    return count >= 1 ? std::min(Floor(count), Decimal(largestBag)).ToInt64() : 0;
}

}  // namespace

MailRules& PlayerState::Mail() {
    return Rule<MailRules>();
}

bool MailRules::IsHeldByServer(int64_t itemId) const {
    using vantel::ObtainType;
    const std::optional<ObtainType> type = services.Of<MailServices>().ObtainTypeOf(itemId);
    // An item without an entry counts as held, so nothing is granted here for a server box of
    // unknown kind.
    return !type || *type == ObtainType::RandomBox || *type == ObtainType::FixedBox;
}

bool MailRules::ReceiveMailItem(int64_t itemId, Decimal itemCount, int upgrade) {
    const ItemInfoData* row = TableManager::ItemInfoTable().GetValue(itemId);
    if (!row) {
        return false;
    }
    // True tells that the item is known, not that something was granted. A server box that the
    // server does not hold goes on and is added as a normal item below.
    if (IsServerBox(row->Type) && IsHeldByServer(itemId)) {
        return true;
    }

    if (row->Type == ItemType::COST) {
        state.Items().AddItemCount(itemId, itemCount, LogSourceType::mail);
    } else if (row->Type == ItemType::SKILL_STONE) {
        for (int64_t added = WholeUnitsOf(itemCount, GameVariables::MaxSkillStoneCount); added > 0; --added) {
            // The stone goes by the row's LinkId, not by the id of the mailed item.
            state.SkillStones().AddSkillStone(row->LinkId);
        }
    } else if (IsEquipmentItemType(row->Type)) {
        // Each piece of the count, all at the mail's upgrade level.
        for (int64_t added = WholeUnitsOf(itemCount, GameVariables::ExpanedMaxEquipmentCount); added > 0;
             --added) {
            state.Equipment().AddEquipment(itemId, upgrade, LogSourceType::mail);
        }
    } else {
        // Unlike a cost, such an item is marked as new.
        state.Items().SetItemNew(state.Items().AddItemCount(itemId, itemCount, LogSourceType::mail), true);
        if (IsPassItem(itemId)) {
            // The pass is used only after it has been added, since using it takes the same count
            // out of the bag.
            state.Items().UseItem(itemId, itemCount, LogSourceType::mail);
        }
    }
    return true;
}

bool MailRules::ReceiveMailItem(const vantel::MailBundleDto& dto) {
    return ReceiveMailItem(dto.itemId, dto.itemCount, dto.itemUpgrade);
}

bool MailRules::ReceiveMailItem(const UserMailInfo& info) {
    return ReceiveMailItem(info.ItemId, info.ItemCount, info.ItemUpgrade);
}

void MailRules::AddMail(int64_t itemId, Decimal count, int upgrade, std::string message, int64_t limitTime) {
    AddMail({.PublicMailId = NO_PUBLIC_MAIL,
             .MailType = MailType::Normal,
             .ItemId = itemId,
             .ItemCount = count,
             .ItemUpgrade = upgrade,
             .EndTime = limitTime,
             .Message = std::move(message)});
}

void MailRules::AddMail(UserMailInfo info) {
    if (IsMailExpire(info)) {
        return;
    }
    records.userSubDataInfo.MailInfoList.push_back(std::move(info));
    services.Save(LocalSaveDataType::SUB_DATA);
}

bool MailRules::IsMailExpire(const UserMailInfo& info) const {
    // A mail is still good at its very EndTime: one that ends at 100 is live at 100 and expired at
    // 101. An EndTime of 0 therefore does not mean that there is no limit.
    return info.EndTime < services.ServerTimeTick();
}

bool MailRules::HasMail(const UserMailInfo& info) const {
    // Two mails with equal contents stay apart, since the addresses are compared.
    return std::ranges::any_of(records.userSubDataInfo.MailInfoList,
                               [&](const UserMailInfo& mail) { return &mail == &info; });
}

bool MailRules::CanReceiveMail(const UserMailInfo& info) const {
    return HasMail(info) && !IsMailExpire(info);
}

void MailRules::RemoveMail(const UserMailInfo& info) {
    auto& mails = records.userSubDataInfo.MailInfoList;
    const auto found = std::ranges::find_if(mails, [&](const UserMailInfo& mail) { return &mail == &info; });
    if (found == mails.end()) {
        return;
    }
    // The reference points into this list, so after the erase it must not be read any more.
    mails.erase(found);
    services.Save(LocalSaveDataType::SUB_DATA);
}

void MailRules::RemoveExpireMailList() {
    auto& mails = records.userSubDataInfo.MailInfoList;
    const auto removed =
        std::ranges::remove_if(mails, [&](const UserMailInfo& mail) { return IsMailExpire(mail); });
    // With nothing expired, the save is left unmarked.
    if (removed.empty()) {
        return;
    }
    mails.erase(removed.begin(), removed.end());
    services.Save(LocalSaveDataType::SUB_DATA);
}

std::vector<UserMailInfo> MailRules::GetUserMailList() const {
    // This is a copy, so the caller can walk it while the mailbox changes, but HasMail does not
    // recognise its entries.
    return records.userSubDataInfo.MailInfoList;
}

bool MailRules::ReceiveMailAll(std::vector<DropItemData>& resultList) {
    resultList.clear();
    auto& mails = records.userSubDataInfo.MailInfoList;
    std::vector<UserMailInfo> kept;
    // The last mail added is granted first. With A, an expired B and C in the box, the results are
    // C, A and only B is kept. No grant may add a mail meanwhile, as a growing vector would break
    // these iterators.
    for (auto mail = mails.rbegin(); mail != mails.rend(); ++mail) {
        if (CanReceiveMail(*mail)) {
            ReceiveMailItem(*mail);
            resultList.emplace_back(mail->ItemId, mail->ItemCount);
        } else {
            kept.push_back(*mail);
        }
    }
    // When no mail could be received, the mailbox stays as it was, with its expired mails.
    if (resultList.empty()) {
        return false;
    }
    // A received mail leaves the box, or the next call would grant it again.
    std::ranges::reverse(kept);
    mails = std::move(kept);
    services.Save(LocalSaveDataType::SUB_DATA);
    return true;
}

bool MailRules::IsReceivedPublicMail(int64_t publicMailId) const {
    // Mails that the game makes itself carry 0, which must never count as received.
    return publicMailId != NO_PUBLIC_MAIL &&
           records.userSubDataInfo.ReceivedPublicMailIdSet.Contains(publicMailId);
}

void MailRules::AddReceivedPublicMailId(int64_t publicMailId) {
    records.userSubDataInfo.ReceivedPublicMailIdSet.Add(publicMailId);
    services.Save(LocalSaveDataType::SUB_DATA);
}

}  // namespace ember
