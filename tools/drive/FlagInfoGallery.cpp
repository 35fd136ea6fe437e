/*
 * Fills two popups from JSON written into the code, so that what they show does not depend on any
 * battle having been fought. Each gallery does its work in OnEnable: it parses or builds the data,
 * hands it to the popup and then pushes the popup as a panel. The two flag galleries share
 * ShowFlag, which also replaces the player's own flag status in a cache that the game shares. Only
 * the player's troop and character ids come from the session.
 */
#include <memory>
#include <string>

#include "engine/json/Json.h"
#include "player/models/battle_field/BattleField.h"
#include "player/models/world_battle_field/WorldBattleField.h"
#include "screens/battle_field/UIBattleFieldFlagInfoPopup.h"
#include "screens/battle_field/UIFlagBattleRecordListPopup.h"
#include "session/QXVantelManager.h"
#include "ui/panels/UIManagedPanel.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

namespace {

using Player::BattleField;
using Player::WorldBattleField;

constexpr int WATER = 1;
// Far enough ahead that the debuff, rest and revival times built from it have not run out whenever
// a gallery is shown.
constexpr const char* LATER = "2999-01-01T00:00:00Z";

/// A held flag with five defenders: two face attackers, one rests, one waits to stand again.
std::string Detail(int troopId, int ownId) {
    const std::string later = LATER;
    // The ids are spliced in as bare numbers, but the times are JSON strings: the piece before
    // each one ends with the opening quote and the piece after it starts with the closing one.
    // Keep both when editing, or Json::Parse gets malformed text.
    return R"({"shockTroopInfo": {"shockTroopId": )" + std::to_string(troopId) +
           R"(, "shockTroopName": "Red Fangs", "languageDivisionId": 12,
        "shockTroopMarks": [{"markId": 0, "colorId": 1}, {"markId": 1, "colorId": 2}, {"markId": 2, "colorId": 3}]},
      "defenderStatus": [
        {"defenderCharacterId": )" +
           std::to_string(ownId) + R"(, "nickName": "Ashen Lord", "bestStage": 1240, "currentHpRatio": 88.5,
         "appearanceType": 3, "defenderDebuffCount": 2, "debuffDecreaseTime": ")" +
           later + R"(",
         "opponent": {"attackerCharacterId": 501, "nickName": "Raider", "bestStage": 980, "appearanceType": 2,
                      "attackerDebuffCount": 1, "debuffDecreaseTime": ")" +
           later + R"("}},
        {"defenderCharacterId": 402, "nickName": "Stone Wall", "bestStage": 1102, "currentHpRatio": 64,
         "appearanceType": 1, "opponent": {"attackerCharacterId": 502, "nickName": "Nightfang", "bestStage": 1055,
                                           "appearanceType": 4}},
        {"defenderCharacterId": 403, "nickName": "Quiet Oak", "bestStage": 870, "currentHpRatio": 100,
         "appearanceType": 2, "isInRest": true, "restEndTime": ")" +
           later + R"("},
        {"defenderCharacterId": 404, "nickName": "Fallen Star", "bestStage": 760, "currentHpRatio": 0,
         "appearanceType": 5, "isWaitRevival": true, "birthTime": ")" +
           later + R"("},
        {"defenderCharacterId": 405, "nickName": "Last Guard", "bestStage": 640, "currentHpRatio": 12.5,
         "appearanceType": 1}]})";
}

void ShowFlag(bool isWorldBattleField, bool isOwnFlag) {
    const int ownTroop = QXVantelManager::Instance().ShockTroopId();
    // Picks an id that differs from the player's own unless the flag is to be theirs. With troop
    // 7, another's flag is held by 8 and an own flag by 7; with troop id 0 the holder is 1 either
    // way, so the flag still has one.
    const int holder = isOwnFlag && ownTroop > 0 ? ownTroop : ownTroop + 1;
    // The birth time lies in the past, unlike those of the defenders. The record stays in the
    // chosen cache after this returns, and the other battle field's cache is left as it was.
    const auto own = std::make_shared<BattleField::FlagUserStatusCache>(
        Json::Parse<vantel::BattleFieldFlagUserStatusDto>(R"({"attackerStatus": {"attackerDebuffCount": 2,
            "canAttack": true}, "defenderStatus": {"region": 1, "birthTime": "2000-01-01T00:00:00Z"}})"));
    *(isWorldBattleField ? WorldBattleField::FlagMyStatusCache : BattleField::FlagMyStatusCache) = own;
    const Ref<UIBattleFieldFlagInfoPopup> popup = UIManagedPanel::Get<UIBattleFieldFlagInfoPopup>();
    // Called after the cache is written, so that a status read from there during the call is the
    // one made above.
    popup->ShowDetail(WATER, isWorldBattleField,
                      Json::Parse<vantel::ResponseGetBattleFieldFlagDetail>(
                          Detail(holder, QXVantelManager::Instance().CharacterId())));
    PushPanel(*popup);
}

}  // namespace

/// Another troop's flag on the battle field, from records: `show FlagInfoGallery` on the main scene.
class FlagInfoGallery : public Component {
private:
    void OnEnable() override { ShowFlag(false, false); }
};

/// Another server's troop holding a world battle field flag: `show WorldFlagInfoGallery`.
class WorldFlagInfoGallery : public Component {
private:
    void OnEnable() override { ShowFlag(true, false); }
};

/// Flag battle records, won and lost, one with more hit points than the whole: `show FlagRecordGallery`.
class FlagRecordGallery : public Component {
private:
    void OnEnable() override {
        // The first record has the attacker win with 130 percent left and gives no ratio for the
        // defender; the second has the attacker lose at 0 against a defender at 42.5. Debuff
        // counts are also left out on one side of each, so missing fields are covered too.
        const auto records = Json::Parse<vantel::ResponseGetFlagBattleRecord>(R"({"records": [
          {"startTime": "2025-12-30T09:00:00Z", "isAttackerWin": true,
           "attackerProfile": {"characterId": 501, "nickName": "Raider", "appearanceType": 2, "debuffCount": 2,
                               "hpRatioAtFinish": 130},
           "defenderProfile": {"characterId": 402, "nickName": "Stone Wall", "appearanceType": 1}},
          {"startTime": "2025-12-28T09:00:00Z", "isAttackerWin": false,
           "attackerProfile": {"characterId": 502, "nickName": "Nightfang", "appearanceType": 4,
                               "hpRatioAtFinish": 0},
           "defenderProfile": {"characterId": 403, "nickName": "Quiet Oak", "appearanceType": 3, "debuffCount": 1,
                               "hpRatioAtFinish": 42.5}}]})");
        const Ref<UIFlagBattleRecordListPopup> popup = UIManagedPanel::Get<UIFlagBattleRecordListPopup>();
        popup->ShowRecords(records.records);
        PushPanel(*popup);
    }
};

/// The records before any flag battle: `show FlagRecordEmptyGallery`.
class FlagRecordEmptyGallery : public Component {
private:
    void OnEnable() override {
        const Ref<UIFlagBattleRecordListPopup> popup = UIManagedPanel::Get<UIFlagBattleRecordListPopup>();
        popup->ShowRecords({});
        PushPanel(*popup);
    }
};

// Nothing here creates the galleries directly, so a new one needs its own line.
REGISTER_COMPONENT(FlagInfoGallery);
REGISTER_COMPONENT(FlagRecordEmptyGallery);
REGISTER_COMPONENT(FlagRecordGallery);
REGISTER_COMPONENT(WorldFlagInfoGallery);

}  // namespace ember
