#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/TextId.h"

namespace ember {
class Fields;
}

namespace ember::vantel {

/// The occasions for a notification.
NAMED_ENUM(LocalPushType,
    Undefined = -1,
    AbsoluteTime = 0,
    RelativeTime = 1,
    BuildingBuildComplete = 2,
    BuildingUpgradeComplete = 3,
    ResearchComplete = 4,
    PickaxMax = 5,
    OffLineRewardMax = 6,
    CovenantOfBloodMax = 7,
    ArenaCanChallenge = 8,
    InvadeStart = 9,
    InvadeDefenseSuccess = 10,
    GuildSupport = 11,
    ShockTroopSupport = 12,
);

/// A notification that the device schedules by itself.
struct LocalPush {
    TextId descLmk;      // body; below 1 for `detail`
    std::string detail;  // body text used when `descLmk` is below 1
    uint32_t hour = 0;   // hour of the day, or hours of the delay
    bool isActivated = false;
    std::string largeIcon;
    uint32_t minute = 0;  // minute of the hour, or minutes of the delay
    std::string smallIcon;
    std::vector<uint32_t> timeStep;  // minutes from now of each notification of the kind
    std::string title;               // title text used when `titleLmk` is below 1
    TextId titleLmk;                 // title; below 1 for `title`
    LocalPushType type{};

    void Describe(Fields& f);
};

/// A notification that the server pushes.
struct FcmMessageData {
    int id = 0;
    std::string androidOption;
    std::string apnsOption;
    std::string dataOption;
    bool isService = false;
    std::string memo;
    std::vector<std::string> notificationBodies;
    std::vector<std::string> notificationTitles;
    LocalPushType pushType{};
    std::string webpushOption;

    void Describe(Fields& f);
};

/// An alert for the operators.
struct SlackNotificationData {
    int id = 0;
    bool isOff = false;
    std::string memo;
    std::vector<std::string> notiMentionMemberIds;
    std::vector<int> notiParams;
    std::vector<std::string> notiStrParams;

    void Describe(Fields& f);
};

/// An item that the operators are alerted about.
struct SlackNotificationEventItemData {
    int itemId = 0;
    std::string memo;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
