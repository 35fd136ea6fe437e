#pragma once

#include <string>
#include <vector>

namespace ember {
class Fields;
}

namespace ember::vantel {

/// A node of the playground's board.
struct DemonPlayGroundNodeData {
    int id = 0;
    int grade = 0;
    bool isShowRate = false;
    std::string memo;
    float multipleRate = 0;
    float posX = 0;
    float posY = 0;
    float stepSize = 0;

    void Describe(Fields& f);
};

/// Another name for `DemonPlayGroundNodeData`, held by no table.
struct DemonPlayGoundNodeData : DemonPlayGroundNodeData {};

/// A reward of the playground and its chance.
struct DemonPlayGroundRewardData {
    int id = 0;
    float chance = 0;
    int mailBundleId = 0;
    std::string memo;

    void Describe(Fields& f);
};

/// A box of the playground, with the chance of each bundle.
struct DemonPlayGroundBoxData {
    int id = 0;
    int boxCurrencyKey = 0;
    int coinAmount = 0;
    int coinCurrencyKey = 0;
    std::vector<int> mailBundleIds;
    std::vector<float> rates;
    std::string tag;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
