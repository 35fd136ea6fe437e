#pragma once

#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/TextId.h"
#include "tables/shared/ChatType.h"

namespace ember {
class Fields;
}

namespace ember::vantel {

/// The kinds of summon that the chat announces.
NAMED_ENUM(VantelSummonItemType,
    Undefined = -1,
    ITEM = 0,
    DOLL = 1,
    RUNE = 2,
    SKILL = 3,
    SKILL_STONE = 4,
    ARTIFACT = 5,
    PHANTOM = 6,
    MONSTER_RELATIONSHIP = 7,
    SOUL_STONE = 8,
    FOOD = 9,
    SOUL = 10,
    WING = 11,
    EGO = 12,
    ORB = 13,
    CARRIAGE = 14,
    BEASTDEMON = 15,
);

/// The chat's switches and limits.
struct ChatConstData {
    int chatFullChargeDuration = 0;
    float chatUpdateInterval = 0;       // seconds between refreshes of the small panel, at least 10
    int isChattingSystemService = 0;    // on when above 0
    int isItemSummonNoticeService = 0;  // on when above 0
    int maxChatBlockSlotAmount = 0;
    int maxChatSlotAmount = 0;
    float maxDetailChatViewHeight = 0;
    int maxDetailChatViewLength = 0;
    int maxMiniChatViewLength = 0;
    int maxSendAmountForAMinute = 0;
    float maxWanringStackTimeMultiplier = 0;
    int maxWarningStackCount = 0;
    float minDetailChatViewHeight = 0;
    int minEnterDelay = 0;
    int minLvelForChatting = 0;
    int tempIndex = 0;
    bool tempService = false;

    void Describe(Fields& f);
};

/// The name and colour of a chat channel.
struct ChatTypeData {
    ChatType chatType{};
    std::string detailMsgMineForm;
    std::string detailMsgOtherForm;
    std::string detailNameForm;
    std::string hexColorKey;
    int index = 0;
    bool isService = false;
    TextId lmk;
    std::string miniMsgMineForm;
    std::string miniMsgOtherForm;
    std::string miniNameForm;
    int sortingOrder_dep = 0;

    void Describe(Fields& f);
};

/// A group of channels that the player can choose to read or to write in.
struct ChatFilterData {
    std::vector<ChatType> filteredChatType;  // the first gives the group its colour
    int index = 0;
    bool isService = false;
    TextId lmk;
    int sortingOrder = 0;

    void Describe(Fields& f);
};

/// A word that the chat masks.
struct ChatFilterString {
    std::string filterStr;

    void Describe(Fields& f);
};

/// How the chat announces a rare summon of one kind.
struct ChatItemNoticeData {
    std::vector<std::string> colorKeys;  // colours of the notice; the first is the colour of the item's name
    std::vector<int> grades;
    int index = 0;
    bool isService = false;
    TextId msgFormLmk;
    VantelSummonItemType noticeType{};
    std::vector<int> upgrades;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
