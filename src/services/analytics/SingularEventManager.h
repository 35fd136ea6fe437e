#pragma once

#include <memory>
#include <string>

#include "engine/json/JsonValue.h"

namespace ember {

class AttributionService;
struct ProductDto;
struct StoreProduct;

/// Reports the moments that marketing follows to the install-attribution service: store purchases with
/// their revenue, package purchases, an account's first purchase, stage clears and chosen user levels. The
/// attribution event table of the shared static data switches the named events on. No call lets an error
/// out to its caller.
class SingularEventManager {
public:
    static constexpr const char* PURCHASE_EVENT = "__iap__";
    static constexpr const char* FIRST_PURCHASE_EVENT = "First Purchase";
    static constexpr const char* SMALL_GEM_PACKAGE_EVENT = "pu_redgem_100";
    static constexpr const char* STAGE_CLEAR_EVENT = "stage_clear";
    static constexpr const char* LEVEL_EVENT = "level";

    /// The service that serves; the local one unless another is installed.
    static void Install(std::unique_ptr<AttributionService> service);
    static AttributionService& Sdk();
    static bool IsInitialized();

    static bool CanEventLog(const std::string& eventName);
    /// Not switched by the table.
    static void LogEvent(const std::string& eventName);
    static void PurchasePackage(const std::string& eventName);

    /// Once per completed store purchase.
    static void LogPurchase(const StoreProduct& product);
    static void LogPurchase(const ProductDto& product);

    static void InAppPurchase(const ProductDto& product, const JsonObject& attributes, bool isRestored);
    static void InAppPurchase(const std::string& eventName, const ProductDto& product,
                              const JsonObject& attributes, bool isRestored);
    static JsonObject BuildAndroidPurchaseAttributes(const ProductDto& product, const JsonObject& attributes,
                                                     bool isRestored);

    static void StageClear(int stageId);
    /// Sent only for the levels that the "level" row lists.
    static void UserLevelUp(int level);

private:
    static void LogNamedPurchase(const std::string& productId);
    static void LogFirstPurchase();
};

}  // namespace ember
