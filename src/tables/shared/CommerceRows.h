#pragma once

#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/TextId.h"
#include "tables/shared/ContentGate.h"

namespace ember {
class Fields;
}

namespace ember::vantel {

/// The kinds of thing that players trade.
NAMED_ENUM(ObjectType,
    Undefined = -1,
    Orb = 0,
    Currency = 1,
);

/// The fees and limits of trading between players.
struct CommerceConstData : ContentGate {
    int closeOffSetHour = 0;
    float commission = 0;  // share of the price, 0 to 1
    bool isServiceStore = false;
    int maxPasswordValidationLimit = 0;
    int maxRegisterCount = 0;
    int maxSalesAmount = 0;  // most units in one sale registration
    std::vector<int> passwordInputCoolTimeSeconds;
    int registerFeeCostKey = 0;  // item id in which the registration fee is paid
    float registerFeeRate = 0;   // registration fee as a share of the price
    int releaseMaxMinute = 0;
    int releaseMinMinute = 0;
    int secretCloseOffSetHour = 0;
    int secretReleaseMaxMinute = 0;
    int secretReleaseMinMinute = 0;
    int secretReleaseMinute = 0;

    void Describe(Fields& f);
};

/// A top-level category of the market.
struct CommerceBigCategoryData {
    int bigCategoryId = 0;
    bool enable = false;
    std::string memo;
    std::vector<int> middleCategoryIds;
    TextId nameLmk;

    void Describe(Fields& f);
};

/// A second-level category of the market.
struct CommerceMiddleCategoryData {
    std::vector<int> commerceIds;
    bool enable = false;
    std::string memo;
    int middleCategoryId = 0;
    TextId nameLmk;
    ObjectType objectType{};

    void Describe(Fields& f);
};

/// A thing that can be traded.
struct CommerceData {
    int id = 0;
    bool enable = false;
    std::string memo;
    int objectId = 0;
    ObjectType objectType{};

    void Describe(Fields& f);
};

}  // namespace ember::vantel
