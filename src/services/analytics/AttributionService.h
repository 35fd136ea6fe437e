#pragma once

#include <string>

#include "engine/json/JsonValue.h"

namespace ember {

struct ProductDto;

/// The install-attribution service: named events, revenue and store purchases.
class AttributionService {
public:
    virtual ~AttributionService() = default;

    /// Starts the service; `IsInitialized` tells when it is ready.
    virtual void Initialize() {}
    virtual bool IsInitialized() const = 0;
    virtual void Event(const std::string& name) = 0;
    virtual void Event(const std::string& name, const JsonObject& attributes) = 0;
    virtual void CustomRevenue(const std::string& name, const std::string& currency, double amount) = 0;
    /// A purchase as the store reported it.
    virtual void InAppPurchase(const std::string& name, const ProductDto& product,
                               const JsonObject& attributes, bool isRestored) = 0;
    virtual void AdRevenue(const std::string& platform, const std::string& currency, double revenue,
                           const std::string& adUnit, const std::string& network,
                           const std::string& placement) = 0;
};

/// The attribution service of a game that sends nothing: it writes to the local service log, which keeps no
/// receipt.
class LocalAttribution : public AttributionService {
public:
    static constexpr const char* SERVICE = "attribution";

    bool IsInitialized() const override { return true; }
    void Event(const std::string& name) override;
    void Event(const std::string& name, const JsonObject& attributes) override;
    void CustomRevenue(const std::string& name, const std::string& currency, double amount) override;
    void InAppPurchase(const std::string& name, const ProductDto& product, const JsonObject& attributes,
                       bool isRestored) override;
    void AdRevenue(const std::string& platform, const std::string& currency, double revenue,
                   const std::string& adUnit, const std::string& network,
                   const std::string& placement) override;
};

}  // namespace ember
