/*
 * Supplies the members of the trading settings and the market's catalogue to a Fields object. The
 * catalogue is a tree held together by ids: a big category lists middle categories, and a middle
 * category lists commerce entries. Ids are passed on without being looked up.
 */
#include "tables/shared/CommerceRows.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void CommerceConstData::Describe(Fields& f) {
    ContentGate::Describe(f);
    f("closeOffSetHour", closeOffSetHour);
    // As a share of the price, 0.05 takes 50 from a sale at 1000; a value of 5 would not mean five
    // percent.
    f("commission", commission);
    f("isServiceStore", isServiceStore);
    f("maxPasswordValidationLimit", maxPasswordValidationLimit);
    f("maxRegisterCount", maxRegisterCount);
    f("maxSalesAmount", maxSalesAmount);
    f("passwordInputCoolTimeSeconds", passwordInputCoolTimeSeconds);
    f("registerFeeCostKey", registerFeeCostKey);
    f("registerFeeRate", registerFeeRate);
    f("releaseMaxMinute", releaseMaxMinute);
    f("releaseMinMinute", releaseMinMinute);
    f("secretCloseOffSetHour", secretCloseOffSetHour);
    f("secretReleaseMaxMinute", secretReleaseMaxMinute);
    f("secretReleaseMinMinute", secretReleaseMinMinute);
    f("secretReleaseMinute", secretReleaseMinute);
}

void CommerceBigCategoryData::Describe(Fields& f) {
    f("bigCategoryId", bigCategoryId);
    f("enable", enable);
    f("memo", memo);
    f("middleCategoryIds", middleCategoryIds);
    f("nameLmk", nameLmk);
}

void CommerceMiddleCategoryData::Describe(Fields& f) {
    f("commerceIds", commerceIds);
    f("enable", enable);
    f("memo", memo);
    f("middleCategoryId", middleCategoryId);
    f("nameLmk", nameLmk);
    f("objectType", objectType);
}

void CommerceData::Describe(Fields& f) {
    f("id", id);
    f("enable", enable);
    f("memo", memo);
    f("objectId", objectId);
    // A middle category has an objectType of its own too, and nothing here makes the two agree.
    f("objectType", objectType);
}

}  // namespace ember::vantel
