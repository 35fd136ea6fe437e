#pragma once

#include <string>
#include <vector>

#include "engine/base/TextId.h"

namespace ember {
class Fields;
}

namespace ember::vantel {

/// One switch per content, true while the operator keeps it closed.
struct ContentsLock {
    bool accountLinked = false;
    bool adBird = false;
    bool adRemovePackage = false;
    bool adventurePanel = false;
    bool aidePanel = false;
    bool alchemy = false;
    bool amountEvent = false;
    bool arena = false;
    bool attendancePanel = false;
    bool awakeCharacterPanel = false;
    bool battleField = false;
    bool beastDemon = false;
    bool beastDemonEvent = false;
    bool bossDollExpandSlot = false;
    bool bossDollPanel = false;
    bool carriage = false;
    bool castlePanel = false;
    bool changeInGameView = false;
    bool characterView = false;
    bool checkIapInitBeforeMainScene = false;  // start-up does not wait for the store
    bool collectionPanel = false;
    bool commerce = false;
    bool contentsOpenPopup = false;
    bool covenantofBlood = false;
    bool darkPowerPanel = false;
    bool demonTown = false;
    bool demonTownInvade = false;
    bool dollView = false;
    bool ego = false;
    bool eventPanel = false;
    bool exchangePanel = false;
    bool finalTower = false;
    bool firebaseLog = false;  // all analytics events
    bool fishingEvent = false;
    bool foodPanel = false;
    bool friendInvite = false;
    bool googleLogin = false;
    bool guildPanel = false;
    bool zovuri = false;  // A/B tests
    bool hiddenTemple = false;
    bool hotTime = false;
    bool itemView = false;
    bool luckyPig = false;
    bool mailPanel = false;
    bool missionPanel = false;
    bool monsterRelationship = false;
    bool mystericPowerPanel = false;
    bool newUserGuideEvent = false;
    bool oldDungeonPanel = false;
    bool optionPanel = false;
    bool orb = false;
    bool ordealDungeon = false;
    bool phantomPanel = false;
    bool preset = false;
    bool qrCode = false;
    bool rankingPanel = false;
    bool report = false;
    bool runePanel = false;
    bool seasonPass = false;
    bool serverArena = false;
    bool sevenDayConsume = false;
    bool shockTroop = false;
    bool showcasePanel = false;
    bool siegeInfoPanel = false;
    bool skillStonePanel = false;
    bool skillView = false;
    bool soldierPanel = false;
    bool soul = false;
    bool specialEquipment = false;
    bool specialMission = false;
    bool speedMode = false;
    bool spiritBlessing = false;
    bool starterPackage = false;
    bool storeView = false;
    bool summonEvent = false;
    bool summonFirebaseLog = false;  // the analytics events of summons
    bool thanksGivingEvent = false;  // the routine event
    bool timeAttack = false;
    bool timedeal = false;
    bool trainingMissionPanel = false;
    bool vip = false;
    bool wing = false;
    bool worldBattleField = false;
    bool worldDemonTownInvade = false;

    void Describe(Fields& f);
};

/// The stage that opens a content, and the texts of the popup that says so. A content without a row is
/// closed.
struct ContentsOpenInfo {
    int id = 0;                 // a `ContentsOpenType`
    std::vector<int> eventIds;  // the ranking events that this row announces
    TextId infoLmk;
    bool isService = false;  // the popup is shown
    std::string memo;
    TextId nameLmk;
    int openStageId = 0;  // open once the player has reached this adventure stage

    void Describe(Fields& f);
};

/// The order in which the training missions are given.
struct TutorialOrder {
    std::vector<int> tutorialOrders;  // mission numbers

    void Describe(Fields& f);
};

/// A tutorial that dims the screen.
struct DeemTutorial {
    int tutorialID = 0;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
