#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/json/JsonValue.h"

namespace ember {

struct ProductDto;

/// The install-attribution service: named events, revenue and store purchases, and the link that the game
/// was opened or installed through.
class AttributionService {
public:
    /// Takes the link's "_p" value, unescaped.
    using LinkHandler = std::function<void(const std::string&)>;

    virtual ~AttributionService() = default;

    /// The handler hears of the link at once when the game was opened through one before.
    virtual void SetLinkResolved(LinkHandler handler) = 0;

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
/// receipt. The link that opened the game is the one that it was started with, if any.
class LocalAttribution : public AttributionService {
public:
    static constexpr const char* SERVICE = "attribution";
    static constexpr const char* LINK_PARAMETER = "_p";

    explicit LocalAttribution(std::string openingLink = "") : openingLink(std::move(openingLink)) {}

    void SetLinkResolved(LinkHandler handler) override;

    bool IsInitialized() const override { return true; }
    void Event(const std::string& name) override;
    void Event(const std::string& name, const JsonObject& attributes) override;
    void CustomRevenue(const std::string& name, const std::string& currency, double amount) override;
    void InAppPurchase(const std::string& name, const ProductDto& product, const JsonObject& attributes,
                       bool isRestored) override;
    void AdRevenue(const std::string& platform, const std::string& currency, double revenue,
                   const std::string& adUnit, const std::string& network,
                   const std::string& placement) override;

private:
    std::string openingLink;
};

}  // namespace ember
