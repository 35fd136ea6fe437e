#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/async/MainThread.h"
#include "engine/base/Decimal.h"
#include "session/save/LocalSaveDataType.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/drive/Driver.h"

namespace ember {

/// The whole game, with its local backend, for a new player whom a test can make rich or poor. The fight
/// stands still, so that what the player holds changes only by what the test does.
class RefusalWorld {
public:
    explicit RefusalWorld(PixelSize screenSize = DEFAULT_DISPLAY_SIZE);
    ~RefusalWorld();

    /// Runs one line of a drive script.
    void Run(const std::string& text);
    /// As `Run`, but a tap that finds nothing to tap, as the second of a double tap may, is no failure.
    void TryRun(const std::string& text);
    /// Lets the notices and the fades play out, and the backend answer.
    void Settle();
    /// Runs the set-up, if any, and lets the game take in what it changed, as the main screen's icons do,
    /// before the first tap.
    void Prepare(void (*setUp)());
    /// Back to the main view, with no panel open.
    void CloseAll();

    static void Give(int64_t itemId, Decimal count);
    /// As `Give`, and the backend counts as many, as it does for a box that it opens.
    static void GiveCounted(int64_t itemId, int64_t count);
    /// Adds to what the player holds, and the backend counts as many more, as for a reward.
    static void AddCounted(int64_t itemId, int64_t count);
    static Decimal Held(int64_t itemId);
    /// The first ring of the lowest grade, the rune that a new player draws most.
    static int64_t FirstRing();
    enum class OrbTries {
        ALL_LEFT,
        ONE_SPENT
    };
    /// The first orb, which the backend then holds and the orb screens show.
    static void GiveOrb(OrbTries tries);
    /// The enchants left to every orb held, set on the backend and read again by the game.
    static void SetTheOrbTries(int tries);
    /// Whole beast demons of that kind, held by the backend and loaded into the game.
    static void GiveBeastDemons(int kindId = 0, int count = 1);
    /// The beast demons and their collection as the backend holds them, loaded into the game as a login
    /// loads them, so that a collection that they clear shows as after a start.
    static void LoadTheBeastDemonsWithTheirCollection();
    /// The first soul, held on the backend, resting after an expedition with its stamina full, so that its
    /// expedition's sheet offers the potions that restore it.
    static void GiveATiredSoul();
    /// Pieces of the first kind that crafts into a whole beast demon, enough for so many crafts, held by the
    /// backend and loaded into the game.
    static void GiveBeastDemonPieces(int crafts);
    /// Every chat line that the backend holds, oldest first.
    static std::vector<std::string> ChatLines();
    /// The first carriage with so many copies to spare, held by the backend and loaded into the game.
    static void GiveCarriage(int copies = 0);
    /// The first wing, held by the backend and loaded into the game, and worn by no one.
    static void GiveAWing();
    /// The first ego, held by the backend and loaded into the game.
    static void GiveAnEgo();
    /// The special look that the look popup lists first, with so many copies, held by the backend and loaded
    /// into the game.
    static void GiveSpecialLook(int copies);
    /// A copy of that look held, and another in a mail, whose slot opens the look's popup.
    static void MailASpecialLook();
    /// The first floor of the soul tower is cleared, and today's free and ad tries are spent; the dungeon
    /// window reads that from the backend when it opens.
    static void SpendTheSoulTowerTries();
    /// The first floor of the soul tower and of the final tower are cleared, with today's tries left, so that
    /// each tower offers the sweep of its cleared floor, and a few of the soul tower's keys are held; the
    /// soul tower's record is the backend's.
    static void ClearTheTowersFirstFloors();
    /// The backend publishes the ego dungeon's tables with the monsters of its first level so weak that any
    /// soul wins it within a second, and its result counting down so many seconds; the game takes them over
    /// as its reload of the tables does.
    static void EaseTheEgoDungeonsFirstLevel(float resultSeconds);
    /// No level of the ego dungeon cleared by the player, on the backend, which the towers' panel reads as it
    /// opens.
    static void ForgetTheEgoDungeonsClears();
    /// The player opens the adventure map once and taps away the news of every content that the save has
    /// opened, as a player who comes to it does, and stands on the main view again.
    static void SeeTheNewContents();
    /// The town's mine, on the backend and in the game: a floor of demon ore with a bomb in its first block
    /// and the goal in its last, and the day's charges and automatic runs used so far.
    struct Mine {
        int level = 1;
        int pickaxes = 0;
        int floor = 1;
        int freeCharges = 0;
        int adCharges = 0;
        int freeRuns = 0;
        int adRuns = 0;
    };
    static void BuildTheMine(const Mine& mine);
    /// The lumber mill, the mine, the laboratory and the magic laboratory stand at their first level, and the
    /// mill's timber is full; the town opens on them the next time.
    static void BuildTheTown();
    /// The town built, with the laboratory's first node in research for an hour.
    static void StartAResearch();
    /// The town built, with the lumber mill upgrading to its second level for an hour.
    static void UpgradeTheLumberMill();
    /// As `UpgradeTheLumberMill`, for so many hours.
    static void UpgradeTheLumberMillFor(int hours);
    /// The town built, with the golem at that grade and level, its gauge filled so far.
    static void SetTheGolem(int grade, int level, int usedMaterial);
    /// The town built, with the golem at its grade's last level after as many failed promotions as make the
    /// next one sure, and the price of that promotion held, no more.
    static void MakeTheGolemsPromotionSure(int grade);
    /// The town built, and the detail of a generated town of the player's server open, its timber full;
    /// the game has been told that this many of the day's invasions of the server are used.
    static void OpenATownToInvade(int invadesDone);
    /// The town built, and its first stock raided from now on by a generated character of the player's
    /// server, as a raider that comes while the player is away would be.
    static void RaidTheTown();
    /// A soul held on the backend, read in at a start, and sent on an expedition from the first empty place
    /// of the gate that the route opens, as the player sends one.
    static void SendASoulOnAnExpedition(const std::vector<std::string>& toAGate);
    /// The player founds a guild by taps, paying its red gems, and stands on the main view again; the guild
    /// panel then opens on the guild's own pages.
    static void FoundAGuild();
    /// The player founds a shock troop by taps, paying its price, and stands on the main view again; the
    /// troop's panel then opens on the troop's own pages.
    static void FoundATroop();
    /// The player buys the first VIP level by taps, paying its red gems, and stands on the main view again;
    /// the VIP's button then opens its daily rewards.
    static void BecomeAVip();
    /// The player makes the free first step of the demon deal by taps and is given what the next step costs,
    /// standing on the main view again; the deal's button then opens its payment.
    static void MakeTheFreeDemonDeal();
    /// The same for the demon wing and the demon ego, whose first steps may be paid: a step still free is
    /// made, and the player is given what the step that their button then asks costs, so that it opens its
    /// payment.
    static void MakeTheFreeDemonWingStep();
    static void MakeTheFreeDemonEgoStep();
    /// Ends the player's training missions, as their last one does, which starts the starter packages and
    /// opens the mission pass, and stands on the main view again.
    static void FinishTheTraining();
    /// The player holds the VIP level that opens the Trading Post's private trades, on the backend and in the
    /// game, and enough of each good that it trades for a listing and a purchase; another player's private
    /// sale waits to be found by its code.
    static void BecomeATrader();
    /// A private sale of a speed-up ticket by another player of the server, found by this code.
    static constexpr const char* PRIVATE_SALE_CODE = "EMBERS23";
    static constexpr const char* PRIVATE_SALE_PASSWORD = "246810";
    static void ListAPrivateSale();
    /// As `BecomeATrader`, and the player has made today every private purchase that its level allows.
    static void SpendTheDaysPrivatePurchases();
    /// The player founds a guild as `FoundAGuild` does, which another player of the server has joined and a
    /// third asks to join.
    static void LeadAGuildOfMany();
    /// The player founds a shock troop as `FoundATroop` does, which another player of the server has joined
    /// and a third asks to join; its storage holds two of one reward to divide.
    static void LeadATroopOfMany();
    /// The player checks in every attendance that the day offers, so that no check-in popup comes up over
    /// the main view after a start.
    static void CheckInTheDay();
    /// The clock jumps so many minutes on, for the game and its backend alike, as for a player who comes back
    /// that much later and taps away the news of the events that began meanwhile.
    static void Away(int minutes);
    /// The first troop of the player's server, one of the world's own, holds the flag of the battle field's
    /// region, as the troop first on its boss takes it.
    static void RaiseAFlagOnTheBattleField(int region);
    /// Every region of both battle fields' maps filled now, with monsters that stay a day, longer than the
    /// walks play before the last turns the day: their table lets a monster leave within minutes, and one
    /// whose entry closes by the clock while a walk judges a tap would read as the tap's doing.
    static void KeepTheBattleFieldsMonsters();
    /// The battle field's day begun again for the player, with no fight fought nor monster scored on, at its
    /// last entry with only so many of its seconds left.
    static void BeginTheBattleFieldDayWith(int secondsLeft);
    /// The fishing event's jackpot points of today, as mythic catches earn them, held by the backend.
    static void HoldJackpotPoints(int points);
    /// Today's guild raid allows the player so many more tries than the day's own, for a walk that plays a
    /// raid at each opening of a screen.
    static void WidenTheGuildRaidDay(int tries);
    /// The invasions that the player has started, as the backend counts them.
    static int InvadesStarted();
    /// These records of the save, in the form in which they are uploaded.
    static std::string Records(const std::vector<LocalSaveDataType>& types);
    /// The text of the newest toast; empty when none is shown.
    static std::string LastNotice();
    static bool IsInputLocked();

    Driver& GetDriver() { return driver; }

private:
    /// Opens a demon track's panel by the route, makes its step if free, gives the cost of the next and
    /// closes.
    static void MakeTheFreeStepOf(const std::vector<std::string>& route, const std::string& upgradeButton);

    TemporaryFolder folder;
    /// Answers to outside work wait for the settle before the next frame, never the frame that asked, so a
    /// tap that starts a request is answered a frame later however fast the worker runs: a second tap then
    /// always lands while the first is in flight, as the double taps mean.
    struct HeldAnswers {
        HeldAnswers() { MainThread::HoldOutsideAnswers(true); }
        ~HeldAnswers() { MainThread::HoldOutsideAnswers(false); }
        HeldAnswers(const HeldAnswers&) = delete;
        HeldAnswers& operator=(const HeldAnswers&) = delete;
    };

    HeldAnswers heldAnswers;
    Driver driver;
};

}  // namespace ember
