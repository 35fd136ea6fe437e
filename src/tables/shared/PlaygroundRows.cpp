/*
 * Hands the playground's nodes, rewards and boxes to Fields, one keyed call per member.
 * DemonPlayGoundNodeData has no Describe of its own and uses the node's.
 */
#include "tables/shared/PlaygroundRows.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void DemonPlayGroundNodeData::Describe(Fields& f) {
    f("id", id);
    f("grade", grade);
    f("isShowRate", isShowRate);
    f("memo", memo);
    f("multipleRate", multipleRate);
    f("posX", posX);
    f("posY", posY);
    f("stepSize", stepSize);
}

void DemonPlayGroundRewardData::Describe(Fields& f) {
    f("id", id);
    f("chance", chance);
    f("mailBundleId", mailBundleId);
    f("memo", memo);
}

// mailBundleIds and rates go over as two separate lists, and their lengths are not compared here.
void DemonPlayGroundBoxData::Describe(Fields& f) {
    f("id", id);
    f("boxCurrencyKey", boxCurrencyKey);
    f("coinAmount", coinAmount);
    f("coinCurrencyKey", coinCurrencyKey);
    f("mailBundleIds", mailBundleIds);
    f("rates", rates);
    f("tag", tag);
}

}  // namespace ember::vantel
