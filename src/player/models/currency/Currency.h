#pragma once

#include <string>
#include <vector>

#include "tables/shared/CurrencyRows.h"

namespace ember::Player {

/// One currency that the server defines, as a row of `currencyData`.
class CurrencyCache {
public:
    explicit CurrencyCache(const vantel::CurrencyData& data) : _data(&data) {}

    /// The currency's item id.
    int Key() const { return _data->key; }
    std::string Name() const;
    vantel::CurrencyType CurrencyType() const { return _data->currencyType; }
    bool IsSync() const { return _data->isSync; }
    vantel::ObtainType ObtainType() const { return _data->obtainType; }
    const std::vector<int>& ObtainParams() const { return _data->obtainParams; }
    float Weight() const { return _data->weight; }
    /// Whether it may be sold on the trading market.
    bool TradeAble() const { return _data->tradeAble; }

private:
    const vantel::CurrencyData* _data;
};

/// The server's currencies by item id, and by type, so that the currencies of one type can count as one.
/// Until `Init` has run at login, no item is a currency here.
class Currency {
public:
    using Caches = std::vector<const CurrencyCache*>;

    /// From the shared tables, in their order. A second call starts afresh.
    static void Init();

    /// Null when the item is no currency.
    static const CurrencyCache* GetCurrencyCache(int id);

    /// False when the item is no currency.
    static bool IsTradeAbleItem(int id);

    /// Every currency of the item's type, its own among them; only its own for a type that files unrelated
    /// goods (`Currencies::IsOneCurrency`). Null when the item is no currency.
    static const Caches* GetCurrencyDataByCurrencyType(int id);
};

}  // namespace ember::Player
