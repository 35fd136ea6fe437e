/*
 * Keeps two JSON lists in the preferences: the pending purchase records and the ids of granted
 * transactions, both oldest first. Neither is cached in memory: a change reads the whole list,
 * alters it, writes it back and flushes. `QXIAPManager` adds a record when the store reports a
 * purchase, marks the transaction once it counts as granted, and only then removes the record.
 * That order lets a run cut short between the last two steps be cleared up later without a second
 * grant.
 */
#include "services/store/PurchasePendingManager.h"

#include <algorithm>

#include "core/log/DebugWrapper.h"
#include "engine/base/Resettable.h"
#include "engine/json/Json.h"
#include "engine/platform/Preferences.h"
#include "services/store/QXIAPManager.h"
#include "services/store/StoreService.h"

namespace ember {
namespace {

Resettable<PurchasePendingManager> instance;

// An absent key and an unreadable text both give an empty list. Nothing is written here, so an
// unreadable text stays until the next `MarkGranted` overwrites it.
std::vector<std::string> ReadGranted() {
    if (!Preferences::HasKey(PurchasePendingManager::GrantedKey)) {
        return {};
    }
    try {
        return Json::Parse<std::vector<std::string>>(
            Preferences::GetString(PurchasePendingManager::GrantedKey));
    } catch (const std::exception&) {
        // A lost list of grants only matters for a purchase that is also pending, and those are kept apart.
        DebugWrapper::LogWarning("The list of granted purchases could not be read, and starts anew");
        return {};
    }
}

}  // namespace

PurchasePendingManager& PurchasePendingManager::Instance() {
    return *instance;
}

void PurchasePendingManager::AddPendingPurchase(const StoreProduct& product) {
    std::vector<ProductDto> list = ReadList();
    list.push_back(ToDto(product));
    WriteList(list);
}

// Matches by `transactionID` alone, so a record freshly made by `ToDto` finds its stored twin
// whatever the other fields hold. Without a match the list is written back as it was.
void PurchasePendingManager::RemovePendingPurchase(const ProductDto& record) {
    std::vector<ProductDto> list = ReadList();
    const auto found = std::find_if(list.begin(), list.end(), [&](const ProductDto& pending) {
        return pending.transactionID == record.transactionID;
    });
    if (found != list.end()) {
        list.erase(found);
    }
    WriteList(list);
}

void PurchasePendingManager::ProcessPendingPurchases() {
    // The loop runs over one copy of the list, since completing a record removes it from the
    // stored list meanwhile. The `ProductDto` overload is the one called: it adds no new record
    // and confirms nothing at the store.
    for (const ProductDto& record : ReadList()) {
        QXIAPManager::Instance().OnCheckDoneReceipt(record, QXIAPManager::CanCompletePurchases());
    }
}

std::vector<ProductDto> PurchasePendingManager::PendingPurchases() const {
    return ReadList();
}

bool PurchasePendingManager::IsGranted(const std::string& transactionID) const {
    const std::vector<std::string> granted = ReadGranted();
    return std::find(granted.begin(), granted.end(), transactionID) != granted.end();
}

void PurchasePendingManager::MarkGranted(const std::string& transactionID) {
    std::vector<std::string> granted = ReadGranted();
    if (std::find(granted.begin(), granted.end(), transactionID) != granted.end()) {
        return;
    }
    granted.push_back(transactionID);
    // New ids go to the back, so the oldest are dropped first: with 501 ids, `end() - 500` points
    // at index 1 and just the first id goes.
    if (granted.size() > MOST_GRANTED_REMEMBERED) {
        granted.erase(granted.begin(), granted.end() - MOST_GRANTED_REMEMBERED);
    }
    Preferences::SetString(GrantedKey, Json::Write(granted));
    Preferences::Flush();
}

// The product type is stored as its enumerator name, which `ToProduct` parses back, so stored
// records depend on those names staying as they are.
ProductDto PurchasePendingManager::ToDto(const StoreProduct& product) {
    return {
        .id = product.definition.id,
        .storeSpecificId = product.definition.storeSpecificId,
        .type = EnumName(product.definition.type),
        .localizedPrice = product.metadata.localizedPrice,
        .localizedPriceString = product.metadata.localizedPriceString,
        .localizedTitle = product.metadata.localizedTitle,
        .localizedDescription = product.metadata.localizedDescription,
        .availableToPurchase = product.availableToPurchase,
        .transactionID = product.transactionID,
        .appleOriginalTransactionID = product.appleOriginalTransactionID,
        .appleProductIsRestored = product.appleProductIsRestored,
        .hasReceipt = product.HasReceipt(),
        .receipt = product.receipt,
        .isoCurrencyCode = product.metadata.isoCurrencyCode,
    };
}

// Rebuilds a store product from a record. `enabled` is not part of the record and is set to true;
// `hasReceipt` is not carried back, as `StoreProduct` answers that through `HasReceipt()`.
StoreProduct PurchasePendingManager::ToProduct(const ProductDto& record) {
    return {
        .definition = {.id = record.id,
                       .storeSpecificId = record.storeSpecificId,
                       .type = ParseEnum<ProductType>(record.type),
                       .enabled = true},
        .metadata = {.localizedPriceString = record.localizedPriceString,
                     .localizedTitle = record.localizedTitle,
                     .localizedDescription = record.localizedDescription,
                     .isoCurrencyCode = record.isoCurrencyCode,
                     .localizedPrice = record.localizedPrice},
        .availableToPurchase = record.availableToPurchase,
        .transactionID = record.transactionID,
        .receipt = record.receipt,
        .appleOriginalTransactionID = record.appleOriginalTransactionID,
        .appleProductIsRestored = record.appleProductIsRestored,
    };
}

// Though const, a read can change the preferences: a text that does not parse is moved away by
// `SetAside`, or the next `WriteList` would overwrite it.
std::vector<ProductDto> PurchasePendingManager::ReadList() const {
    if (!Preferences::HasKey(PurchasePendingKey)) {
        return {};
    }
    const std::string text = Preferences::GetString(PurchasePendingKey);
    try {
        return Json::Parse<std::vector<ProductDto>>(text);
    } catch (const std::exception&) {
        // Paid purchases may be in it: keep it for a later look, and go on with an empty list.
        SetAside(text);
        return {};
    }
}

void PurchasePendingManager::WriteList(const std::vector<ProductDto>& list) const {
    Preferences::SetString(PurchasePendingKey, Json::Write(list));
    Preferences::Flush();
}

void PurchasePendingManager::SetAside(const std::string& text) {
    int number = 1;
    // Takes the first free number, so an earlier unreadable list is not overwritten: with 1 and 2
    // in use, the text goes under `PurchasePendingUnreadable3`.
    while (Preferences::HasKey(std::string(UnreadableKey) + std::to_string(number))) {
        ++number;
    }
    const std::string key = std::string(UnreadableKey) + std::to_string(number);
    Preferences::SetString(key, text);
    // Deleted only after the copy is stored under its new key. With the key gone, the next
    // `ReadList` starts empty instead of setting the same text aside again.
    Preferences::DeleteKey(PurchasePendingKey);
    Preferences::Flush();
    DebugWrapper::LogWarningFormat("The pending purchases could not be read and were set aside as {0}", key);
}

}  // namespace ember
