/*
 * Opens game screens over a fake backend, taps the button that spends something twice while its
 * call is held unanswered, and counts the calls that went out. Openers seed the player's
 * singletons, the session and the canned answers, then show a screen up to the point of the spend.
 * A table pairs them with the taps that lead on from there, the button and the call to hold. One
 * parameterised test walks a row in a fixed order: open, type, lead-in taps, stall, two taps,
 * count. An answer has to be in place before the screen that asks for it opens, and the stall has
 * to come after the lead-in taps.
 */
#include "battle/GameManager.h"
#include "battle/actors/GamePlayer.h"
#include "core/input/InputManager.h"
#include "core/resources/ResourceManager.h"
#include "engine/base/Format.h"
#include "engine/json/Json.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/TextInput.h"
#include "player/UserInfoManager.h"
#include "player/models/beast_demon/BeastDemon.h"
#include "player/models/carriage/Carriage.h"
#include "player/models/carriage/CarriageCache.h"
#include "player/models/demon_town/DemonTown.h"
#include "player/models/hidden_temple/HiddenTemple.h"
#include "player/models/invade/Invade.h"
#include "player/models/labyrinth/Labyrinth.h"
#include "player/models/orbs/BagExpansion.h"
#include "player/models/orbs/Orb.h"
#include "player/models/preset/Preset.h"
#include "player/models/season_pass/SeasonPass.h"
#include "player/models/soul/Soul.h"
#include "player/models/special_appearance/SpecialAppearance.h"
#include "player/models/starter_package/StarterPackage.h"
#include "player/ports/DemonTownScreens.h"
#include "player/ports/PassScreens.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/flags/FlagRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "screens/appearance/UIChangeAppearancePopup.h"
#include "screens/arena/UIServerArenaSelectPopup.h"
#include "screens/bags/BagExpansionScreens.h"
#include "screens/beast_demon/UIAwakeningReplacePopup.h"
#include "screens/beast_demon/UIBeastDemonPieceInfoPopup.h"
#include "screens/beast_demon/UIBeastDemonPromotePanel.h"
#include "screens/demon_town/DemonTownBuildingMagicLaboratory.h"
#include "screens/guild/UICreateGuildPopup.h"
#include "screens/guild/UIGuildRaidRewardPopup.h"
#include "screens/hidden_temple/UIHiddenTempleDetailPopup.h"
#include "screens/invade/InvadeScreens.h"
#include "screens/invade/UIDemonTownInvadeStatusPopup.h"
#include "screens/labyrinth/UIExpeditionInfoPopup.h"
#include "screens/labyrinth/UILabyrinthGateBattleInfoPopup.h"
#include "screens/mail/UIMailInfoPopup.h"
#include "screens/nickname/UIChangeNicknamePopup.h"
#include "screens/orbs/OrbActionPopups.h"
#include "screens/passes/UISeasonPassPopup.h"
#include "screens/presets/PresetObjectRows.h"
#include "screens/presets/UIChangePresetNamePopup.h"
#include "screens/presets/UIPresetPopup.h"
#include "screens/presets/UIPresetSettingDetailPopup.h"
#include "screens/soul/UISoulPanel.h"
#include "screens/starter_package/UIStarterPackagePopup.h"
#include "screens/store/UIServerRandomBoxInfoPopUp.h"
#include "screens/store/UIStoreConfirmPopup.h"
#include "screens/time_deal/UITimedealPopup.h"
#include "sdk/static_data/VantelStaticData.h"
#include "session/guild/GuildCalls.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/shared/ContentsRows.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "ui/panels/UICanvas.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr const char* MAIL_LIST_URL = "/client-mail/receivable/list";
// The far expiry keeps the mail receivable whenever the tests run. One mail is enough for both
// mail rows, the single receive and the receive-all.
constexpr const char* ONE_MAIL = R"({"receivableMails":[
    {"id":1,"expiredTime":"2099-01-01T00:00:00Z","clientMailForm":{"bundle":{"itemId":100,"itemCount":500,"message":"Gold"}}}]})";
constexpr const char* NICKNAME_CHECK_URL = "/nickname/check";

/// A screen whose spend waits for the backend: how to open it up to the spend, the button, and the call.
struct AwaitedSpend {
    // Becomes the end of the test's name, so it must be unique in the table and made of letters,
    // digits and underscores, as googletest asks.
    const char* name;
    // Gets the fixture's own network and session, and must leave the screen shown, since the test
    // starts to look for nodes half a second later.
    void (*open)(FakeTransport& network, QXVantelManager& session);
    /// What is typed into the screen's name field first, if anything.
    std::string typed;
    // Node names, tapped in order. A name is looked up just before its tap, so it may belong to a
    // popup that the tap before it opened.
    std::vector<std::string> taps;
    // The node tapped twice, looked up after the lead-in taps. The value "first" found in many
    // rows is a node's name like the others, not a position.
    std::string button;
    // Used both to hold the call back and to count it, so it has to single out the spend: if it
    // also fitted another call of the same screen, the count would be wrong.
    std::string url;
};

// Serves two rows, which differ in the button tapped and not in the call it sends.
void OpenMailbox(FakeTransport& network, QXVantelManager&) {
    network.Answer(MAIL_LIST_URL, ONE_MAIL);
    PushPanel<UIMailInfoPopup>();
}

/// The founding popup over a player without a guild, with the price at hand and a name typed.
void OpenGuildFounding(FakeTransport& network, QXVantelManager&) {
    // A null info stands for a player without a guild, the state in which one can be founded.
    network.Answer("/guild/7/", R"({"info": null})");
    UserInfoManager::Instance().Items().SetItem(GameVariables::GemItemId, 1000);
    const Ref<UICreateGuildPopup> popup = PushPanel<UICreateGuildPopup>(UICreateGuildPopup::CREATE);
    // The name is set here and not through the row's typed text, because the test types into a
    // node called NicknameField and this popup's field has another name.
    popup->GetNode().FindDescendant("nameField")->GetComponent<TextInput>()->SetText("Embers");
}

void OpenNicknameChange(FakeTransport& network, QXVantelManager& session) {
    network.Answer(NICKNAME_CHECK_URL, "{}");
    // None of the one free change is used yet (0 of 1), so no gems are given to the player here.
    session.SetServerData(
        vantel::ServerDataWrapper{.freeNicknameChangeCount = 0, .freeNicknameChangeLimit = 1});
    PushPanel<UIChangeNicknamePopup>();
}

/// The growth season pass, with the red gems for it.
void OpenSeasonPassSale(FakeTransport&, QXVantelManager&) {
    constexpr int64_t GEMS = 10'000;
    UserInfoManager::Instance().Items().SetItem(GameVariables::GemItemId, GEMS);
    // Even from an empty answer, Init has to leave at least one pass in the cache, because front()
    // on the next line needs one.
    Player::SeasonPass::Init({});
    PassScreens::OpenSeasonPassDetail(Player::SeasonPass::SeasonPassCaches->front());
}

/// The pass list, with a daily reward that waits.
void OpenPassListWithADailyReward(FakeTransport& network, QXVantelManager&) {
    // The list of passes may stay empty: the row taps the daily reward's button, which goes by
    // canReceiveReward and not by a pass.
    network.Answer("/season-pass/7/", R"({"seasonPasses": [], "canReceiveReward": true})");
    PushPanel<UISeasonPassPopup>();
}

/// 1,000 blue gems for 100 red gems.
constexpr int64_t GEM_PACK = 3010;

void OpenGemOffer(FakeTransport&, QXVantelManager&) {
    // Ten times the pack's price of 100, so the purchase is not refused for want of gems.
    UserInfoManager::Instance().Items().SetItem(GameVariables::GemItemId, 1'000);
    PushPanel<UIStoreConfirmPopup>()->SetUI(GEM_PACK);
}

// The orb is unlocked and has enchants left, so neither a lock nor a spent count stands between
// the tap and the call.
constexpr const char* ONE_ORB = R"({"orbList":[{"orbPkId":1,"orbId":0,"enchantLevel":0,"enchantableCount":4,
    "isLocked":false,"equippedObjectType":-1,"setEffectId":-1}]})";
constexpr const char* FIRST_BAG_STEP = R"({"bag":{"bagId":0,"capacity":30}})";
/// Enough demon gems and red gems for any orb spend.
constexpr int64_t PURSE = 100'000;

// Fills the purse, replaces the held orbs with the single one above and returns it. The front() is
// sound because ONE_ORB lists exactly one orb. The openers for enchanting, crafting, the bag and
// the altar all start from here.
std::shared_ptr<Player::OrbCache> HoldAnOrb() {
    // Both currencies are filled, so a caller need not know which of them its popup charges.
    for (const int64_t currency : {GameVariables::DemonGemItemId, GameVariables::GemItemId}) {
        UserInfoManager::Instance().Items().SetItem(currency, PURSE);
    }
    Player::Orb::Init(Json::Parse<vantel::ResponseGetOrbList>(ONE_ORB));
    return Player::Orb::ObtainOrbs->front();
}

void OpenOrbEnchant(FakeTransport&, QXVantelManager&) {
    OrbActionPopups::OpenEnchantPopup(HoldAnOrb());
}

void OpenOrbCrafting(FakeTransport&, QXVantelManager&) {
    OrbActionPopups::OpenCraftingPopup(HoldAnOrb());
}

void OpenOrbBagExpansion(FakeTransport&, QXVantelManager&) {
    HoldAnOrb();
    // The bag's present step must be known before the popup opens, as an expansion goes on from
    // it: here bag 0 with room for 30.
    Player::BagExpansion::Init(Json::Parse<vantel::ResponseGetBagList>(FIRST_BAG_STEP));
    BagExpansionScreens::OpenBagExpansionPopup(BagCategory::Orb);
}

void OpenOrbBox(FakeTransport&, QXVantelManager&) {
    constexpr int64_t ORB_BOX = 20270;
    UserInfoManager::Instance().Items().SetItem(ORB_BOX, 2);
    PushPanel<UIServerRandomBoxInfoPopUp>()->SetUI(ORB_BOX, 1, /*canUse=*/true);
}

/// The first altar, whose first level takes the one orb held, with that orb chosen.
void OpenAltarOffering(FakeTransport&, QXVantelManager&) {
    const std::shared_ptr<Player::OrbCache> orb = HoldAnOrb();
    // As with the season passes, an empty answer still has to yield altars, since the first one is
    // taken on the next line.
    Player::HiddenTemple::Init({});
    const std::shared_ptr<Player::AltarCache> altar = Player::HiddenTemple::AltarCaches->Values().front();
    // The popup opens first and the orb is chosen afterwards through the shared HiddenTemple
    // state: slot 0 is made the current one, then the orb is put in. Without a chosen orb there
    // would be nothing to offer.
    UIManagedPanel::Get<UIHiddenTempleDetailPopup>()->Open(altar, 0, {altar->Id()}, true);
    *Player::HiddenTemple::CurrentUpgradeSlotIndex = 0;
    Player::HiddenTemple::SetUpgradeSlot(orb, -1);
}

/// Two presets, the first in use, over one demon setting and one transport setting.
void HoldTwoPresets() {
    // Both presets are allowed from level 1, so the player's level does not shut out the second.
    // The tables are set before Init, which comes next and builds the presets.
    vantel::VantelStaticData::Get().SetShared(
        SharedTables({{"presetData", R"([{"id": 0, "minLevel": 1}, {"id": 1, "minLevel": 1}])"}}));
    // The answers are joined by order and not by id: both presets name the demon setting of order
    // 0, which is the one with presetDemonId 40. The second preset leaves out isEquipped, so the
    // first is the one in use.
    Player::Preset::Init(
        Json::Parse<vantel::ResponseGetDemonPreset>(R"({"presetDemons":[{"presetDemonId":40,"order":0}]})"),
        Json::Parse<vantel::ResponseGetTransportPreset>(
            R"({"presetTransports":[{"presetTransportId":50,"order":0}]})"),
        Json::Parse<vantel::ResponseGetMyPreset>(R"({"presets":[
            {"order":0,"presetId":30,"isEquipped":true,"presetDemon":{"order":0}},
            {"order":1,"presetId":31,"presetDemon":{"order":0}}]})"),
        Json::Parse<vantel::ResponseGetContentPreset>(R"({"presetContents":[]})"));
}

/// The second preset chosen, to be put in use.
void OpenPresetChange(FakeTransport&, QXVantelManager&) {
    HoldTwoPresets();
    const Ref<UIPresetPopup> popup = UIManagedPanel::Get<UIPresetPopup>();
    popup->Open(nullptr);
    // Value 1 is the second entry, preset 31. The first is already in use, so a change needs the
    // other one chosen.
    popup->GetNode().FindDescendant("_dropdownPreset")->GetComponent<Dropdown>()->SetValue(1);
}

void OpenPresetRename(FakeTransport&, QXVantelManager&) {
    HoldTwoPresets();
    const Ref<UIChangePresetNamePopup> popup = UIManagedPanel::Get<UIChangePresetNamePopup>();
    // The 30 is the presetId of the first preset in HoldTwoPresets and has to be kept in step with
    // it.
    popup->Open(0, 30, 0);
    // Typed here because this field, too, is not the NicknameField that the test fills from the
    // row.
    popup->GetNode().FindDescendant("_inputField")->GetComponent<TextInput>()->SetText("Ember");
}

void OpenDemonSettingDetail(FakeTransport&, QXVantelManager&) {
    HoldTwoPresets();
    // Asked for with 0, the order of the one setting held, and not with 40, its presetDemonId.
    UIManagedPanel::Get<UIPresetSettingDetailPopup>()->Open(PresetSettingType::Soul,
                                                            Player::Preset::GetDemonSettingCacheById(0));
}

// In these answers beastDemonType 1 marks a whole beast demon and 0 marks pieces, as in
// ONE_CRAFT_OF_PIECES below.
constexpr const char* ONE_BEAST_DEMON =
    R"({"beastDemon":[{"pkId":1,"beastDemonId":0,"beastDemonType":1,"grade":1}]})";

void OpenBeastDemonAwakening(FakeTransport&, QXVantelManager&) {
    // Blue gems are given before the popup opens, so that the awakening can be paid for.
    UserInfoManager::Instance().Items().SetItem(GameVariables::BlueGemItemId, PURSE);
    Player::BeastDemon::Init(Json::Parse<vantel::ResponseGetBeastDemonList>(ONE_BEAST_DEMON), {});
    UIManagedPanel::Get<UIAwakeningReplacePopup>()->Open(Player::BeastDemon::ObtainBeastDemons->front(),
                                                         std::nullopt, 0, false, {});
}

/// Three whole grade-2 beast demons: what a promotion to the next grade takes.
constexpr const char* THREE_BEAST_DEMONS = R"({"beastDemon":[
    {"pkId":1,"beastDemonId":2,"beastDemonType":1,"grade":2},
    {"pkId":2,"beastDemonId":2,"beastDemonType":1,"grade":2},
    {"pkId":3,"beastDemonId":2,"beastDemonType":1,"grade":2}]})";

// The three are held but not yet picked. The row's first lead-in tap, on the auto choice, picks
// them, and its second goes on to the promotion.
void OpenBeastDemonPromotion(FakeTransport&, QXVantelManager&) {
    Player::BeastDemon::Init(Json::Parse<vantel::ResponseGetBeastDemonList>(THREE_BEAST_DEMONS), {});
    UIManagedPanel::Get<UIBeastDemonPromotePanel>()->Open();
}

/// Only a legendary beast demon is replaced: the first legendary kind of the shipped tables.
constexpr const char* ONE_LEGENDARY_BEAST_DEMON =
    R"({"beastDemon":[{"pkId":1,"beastDemonId":8,"beastDemonType":1,"grade":5}]})";
/// The panel's last tab.
constexpr int REPLACE_TAB = 3;

void OpenBeastDemonReplace(FakeTransport&, QXVantelManager&) {
    UserInfoManager::Instance().Items().SetItem(GameVariables::BlueGemItemId, PURSE);
    Player::BeastDemon::Init(Json::Parse<vantel::ResponseGetBeastDemonList>(ONE_LEGENDARY_BEAST_DEMON), {});
    const Ref<UIBeastDemonPromotePanel> panel = UIManagedPanel::Get<UIBeastDemonPromotePanel>();
    panel->Open();
    // The tab is switched by a direct call instead of a tap. The beast demon is then chosen by the
    // row's first lead-in tap, on the first slot shown.
    panel->OnTabBtnClick(REPLACE_TAB);
}

/// The pieces of one craft, and room in the bag for what it makes.
constexpr const char* ONE_CRAFT_OF_PIECES = R"({"beastDemon":[
    {"pkId":3,"beastDemonId":7,"beastDemonType":0,"count":30}],
    "characterStatus":{"capacity":30}})";
// Must equal the beastDemonId in the answer above, by which the cache is looked up.
constexpr int PIECE = 7;

void OpenBeastDemonPieceCraft(FakeTransport&, QXVantelManager&) {
    // Held are 30 pieces, enough for one craft, and the bag has a capacity of 30 with no whole
    // beast demon in it, so neither shortage nor a full bag stops the craft.
    Player::BeastDemon::Init(Json::Parse<vantel::ResponseGetBeastDemonList>(ONE_CRAFT_OF_PIECES), {});
    UIManagedPanel::Get<UIBeastDemonPieceInfoPopup>()->Open(Player::BeastDemon::GetBeastDemonCache(PIECE),
                                                            true);
}

/// The first carriage, with a copy to spare for its first upgrade.
constexpr const char* ONE_CARRIAGE_WITH_A_COPY = R"({"carriages":[{"carriageId":1,"count":1,"level":0}]})";
// Must equal the carriageId in the answer above, or the lookup would not find the carriage that is
// held.
constexpr int FIRST_CARRIAGE = 1;

void OpenCarriageUpgrade(FakeTransport&, QXVantelManager&) {
    Player::Carriage::Init(Json::Parse<vantel::ResponseGetCarriageList>(ONE_CARRIAGE_WITH_A_COPY));
    Player::Carriage::OpenCarriageInfoPopUp(Player::Carriage::GetCarriageCache(FIRST_CARRIAGE), true);
}

/// The highest special look, worn, with a copy to spare for its first upgrade.
constexpr const char* ONE_LOOK_WITH_A_COPY =
    R"({"specialAppearances":[{"specialAppearanceId":103,"count":1,"level":0}]})";
// The worn look is given by its appearance type, the held one by its id 103. The two have to mean
// the same look, or the worn one would have no copy to spend.
constexpr auto WORN_LOOK = static_cast<PromotionType>(15);

void OpenLookUpgrade(FakeTransport&, QXVantelManager&) {
    Player::SpecialAppearance::Init(
        Json::Parse<vantel::ResponseGetSpecialAppearanceList>(ONE_LOOK_WITH_A_COPY));
    // Worn before the popup is pushed, so that the popup opens with this look as the current one.
    UserInfoManager::Instance().Character().SetAppearanceType(WORN_LOOK);
    PushPanel<UIChangeAppearancePopup>();
}

/// The demon deal past its free first step, with shards for its next.
void OpenDemonDealPayment(FakeTransport&, QXVantelManager&) {
    // The deal is paid in this item and not in gems, hence a purse of its own.
    constexpr int64_t DEAL_SHARD = 20129;
    UserInfoManager::Instance().Items().SetItem(DEAL_SHARD, PURSE);
    vantel::ResponseGetDemonDeal deal;
    deal.demonDeal = vantel::DemonDealDto(0, 1);
    // The deal's step is put straight into the model, so the free step need not be played through
    // first. No souls are held, as the second argument is empty.
    Player::Soul::Init(deal, {});
    UIManagedPanel::Get<UISoulPanel>()->Open();
}

// The paid refresh goes to this path with /refresh added. Its row stalls that longer one, after
// the list of opponents has already been answered here.
constexpr const char* SERVER_ARENA_RECOMMEND_URL = "/server-arena/7/recommend";
/// The day's free refreshes and ad tickets used up, the paid ones all left.
constexpr const char* FREE_PART_OF_THE_DAY_SPENT = R"({"freeRefreshCount": 3, "freeRefreshCountLimit": 3,
    "currencyRefreshCountLimit": 3, "adTicketCount": 3, "adTicketCountLimit": 3, "currencyTicketCountLimit": 3,
    "dailyFreeTryCountLimit": 3, "opponent": [{"characterId": 8, "nickname": "Wolf8", "stage": 9}]})";

// Serves the paid refresh and the paid ticket. With 3 of 3 free refreshes and 3 of 3 ad tickets
// used, the next of either costs gems. The paid counts are left out of the answer, so they stand
// at none used of 3.
void OpenServerArenaOpponents(FakeTransport& network, QXVantelManager&) {
    UserInfoManager::Instance().Items().SetItem(GameVariables::GemItemId, PURSE);
    network.Answer(SERVER_ARENA_RECOMMEND_URL, FREE_PART_OF_THE_DAY_SPENT);
    PushPanel<UIServerArenaSelectPopup>()->SetUI({.stage = 9});
}

/// As above, with the day's ad tickets all left, and an ad pass, so that no ad plays before the call.
void OpenServerArenaAdTicket(FakeTransport& network, QXVantelManager&) {
    // The pass must be on before the tap. With an ad to play first, the call would not be on its
    // way when the second tap comes.
    UserInfoManager::Instance().Records().userSubDataInfo.IsAdPassActivated = true;
    // The adTicketCount is left out and so stands at 0 of 3, which makes the next ticket one for
    // an ad and not for gems.
    network.Answer(SERVER_ARENA_RECOMMEND_URL, R"({"adTicketCountLimit": 3, "currencyTicketCountLimit": 3,
        "dailyFreeTryCount": 3, "dailyFreeTryCountLimit": 3, "opponent": [{"characterId": 8, "stage": 9}]})");
    PushPanel<UIServerArenaSelectPopup>()->SetUI({.stage = 9});
}

constexpr const char* MINE_URL = "/demon-town/7/building/mine";
constexpr int MINE_CELLS = 30;
// With all the cells covered, any block can be dug, so it does not matter which of the 30 nodes of
// the same name is found first.
constexpr int COVERED = -1;

/// A floor of covered blocks; the free run is left.
std::string MineFloor() {
    const std::vector<int> map(MINE_CELLS, COVERED);
    // Doubled braces come out as single ones in the JSON, while {0} takes the map written as an
    // array of thirty -1 values.
    return Format(R"({{"mineData": {{"floor": 5, "mineMap": {0}}}, "freeLimitCountCharging": 1,
        "adLimitCountCharging": 3, "chargingAmount": 5, "freeLimitCountAutoMining": 1,
        "adLimitCountAutoMining": 2}})",
                  Json::Write(map));
}

/// The town's mine at level 3, with pickaxes enough for a run of auto mining.
void OpenMineWithPickaxes(FakeTransport& network, QXVantelManager&) {
    constexpr int PICKAXES = 10;
    vantel::ServerDataBuilding mine;
    mine.buildingId = static_cast<int>(DemonTownBuildingType::Mine);
    mine.level = 3;
    // The pickaxes are given twice, here as the building's stock and below as the player's item,
    // so that both sources agree on ten.
    mine.productionCurrencies = {{.currencyKey = GameVariables::PickaxItemId, .amount = PICKAXES}};
    vantel::ResponseGetMyDemonTown town;
    town.buildings = {mine};
    Player::DemonTown::Init(town);
    UserInfoManager::Instance().Items().SetItem(GameVariables::PickaxItemId, Decimal(PICKAXES));
    // The floor is answered before the screen opens and asks for it. The same screen serves the
    // single dig and the auto mining.
    network.Answer(MINE_URL, MineFloor());
    OpenDemonTownScreen(DemonTownBuildingType::Mine);
}

// The answers in the two openers below spell out the same soulId 2 and have to change together
// with this.
constexpr int EXPEDITION_SOUL = 2;

/// A held soul about to be sent to the first slot of a gate, in a season that ends long after.
void OpenExpeditionSend(FakeTransport& network, QXVantelManager&) {
    // Two sources must both know the soul: the player's own list, which says it is held, and the
    // labyrinth's answer, which gives its stamina, here 60 of 7200.
    Player::Soul::Init({}, Json::Parse<vantel::ResponseGetSoulList>(R"({"souls":[{"soulId":2,"count":1}]})"));
    network.Answer("/labyrinth/soul", R"({"souls":[{"soulId":2,"stamina":60,"maxStamina":7200}]})");
    vantel::DemonTownLabyrinthSeasonDto season;
    // The season is written straight into the cache, with no call for it. The far end keeps it
    // running whatever the date of the run.
    season.endTime = "2099-01-01T00:00:00Z";
    *Player::Labyrinth::LastSeasonStatusCache = std::make_shared<Player::SeasonStatusCache>(season);
    vantel::DemonTownLabyrinthGateDto gate;
    gate.gateId = 1;
    vantel::DemonTownLabyrinthMainExpeditionsDto soul;
    soul.soulId = EXPEDITION_SOUL;
    UIManagedPanel::Get<UIExpeditionInfoPopup>()->Open(
        std::make_shared<Player::LabyrinthGateCache>(gate),
        std::make_shared<Player::LabyrinthExpeditionCache>(soul), SoulEquipType::Expedition, 0, nullptr);
}

/// A soul of the labyrinth whose stamina can take a potion, with potions held.
void OpenStaminaPotion(FakeTransport& network, QXVantelManager&) {
    // Unlike a send, this needs neither season nor gate: the popup opens by soul id, for
    // information. At 60 of 7200 the stamina is far from full, so a potion is not refused.
    constexpr int STAMINA_POTION = 20218;
    Player::Soul::Init({}, Json::Parse<vantel::ResponseGetSoulList>(R"({"souls":[{"soulId":2,"count":1}]})"));
    network.Answer("/labyrinth/soul", R"({"souls":[{"soulId":2,"stamina":60,"maxStamina":7200}]})");
    UserInfoManager::Instance().Items().SetItem(STAMINA_POTION, Decimal(3));
    UIManagedPanel::Get<UIExpeditionInfoPopup>()->Open(EXPEDITION_SOUL, SoulEquipType::Info);
}

/// A gate of the player's server whose fallen defender is the player, with elixirs to use one at a time.
void OpenGateBattleWithElixirs(FakeTransport& network, QXVantelManager& session) {
    constexpr int SERVER = 11;
    // The session's server and the gate's languageDivisionServerId below are both 11, which makes
    // the gate one of the player's own side.
    session.SetCharacterServer(SERVER);
    UserInfoManager::Instance().Items().SetItem(UILabyrinthGateBattleInfoPopup::RESURRECTION_ELIXIR_ITEM_ID,
                                                Decimal(2));
    UserInfoManager::Instance().Flags().SetIsGateBattleUseItem(true);
    *Player::Labyrinth::LastStatusCache =
        std::make_shared<Player::StatusCache>(Json::Parse<vantel::DemonTownLabyrinthMyStatusDto>(
            R"({"defenderStatus":{"gateId":1,"isWaitRevival":true,"birthTime":"2099-01-01T00:00:00Z"}})"));
    // The list of defenders may be empty, because the player's own fall comes from the status
    // cache above. Its birthTime in 2099 keeps the player waiting for revival throughout the test,
    // and its gateId 1 matches the gate opened below.
    network.Answer("/labyrinth/gate/battle/defense/list", R"({"defenderStatus":[]})");
    vantel::DemonTownLabyrinthGateDto gate;
    gate.gateId = 1;
    gate.languageDivisionServerId = SERVER;
    UIManagedPanel::Get<UILabyrinthGateBattleInfoPopup>()->Open(
        std::make_shared<Player::LabyrinthGateCache>(gate));
}

constexpr const char* GOLEM_URL = "/demon-town/7/magic-lab/golem";
/// A golem whose gauge is full, so that its next level is a paid upgrade.
constexpr const char* GOLEM_TO_LEVEL =
    R"({"golem":{"grade":1,"canUpgrade":true,"upgradeCurrencyKeys":[100],
    "upgradeCurrencyAmounts":[500]}})";

void OpenGolemUpgrade(FakeTransport& network, QXVantelManager&) {
    constexpr int MAGIC_LABORATORY = 4;
    // The upgrade costs 500 of currency 100, far below the 100,000 gold given here.
    UserInfoManager::Instance().Items().SetItem(GameVariables::GoldItemId, PURSE);
    network.Answer(GOLEM_URL, GOLEM_TO_LEVEL);
    // The building is made from its template directly under the canvas, where the test's search by
    // name looks, and not through the panel stack as most screens are.
    Templates::Instantiate<DemonTownBuildingMagicLaboratory>("DemonTownBuildingMagicLaboratory",
                                                             &UICanvas::Instance().GetNode())
        ->Show(MAGIC_LABORATORY);
}

/// Another player's town with its timber full, seen by a player whose lumber mill makes timber too.
void OpenATownToInvade(FakeTransport& network, QXVantelManager&) {
    // Must equal the characterId in the answer that follows, since the detail is opened for this
    // id.
    constexpr int TARGET = 901;
    network.Answer("/invade/target/detail", R"({"characterId": 901, "nickname": "Target", "guildId": -1,
        "shockTroopId": -1, "buildingLevel": 1,
        "productionCurrencies": [{"currencyKey": 20200, "amount": 200, "limitAmount": 200}]})");
    // The player's own mill makes the currency that the target holds in full, 200 of 200, so there
    // is something to take and a use for it.
    vantel::ServerDataBuilding mill;
    mill.buildingId = static_cast<int>(DemonTownBuildingType::LumberMill);
    mill.level = 1;
    vantel::ResponseGetMyDemonTown town;
    town.buildings = {mill};
    Player::DemonTown::Init(town);
    // Has to come first: the next line reaches through the status cache, so a status must already
    // be there.
    Player::Invade::Init();
    (*Player::Invade::LastStatusCache)->UpdateInvadeCount(0, 5, 0, 3, false, "", false, "");
    // Goes straight to one known target, as from the history, so that no search for an opponent
    // has to be played out or answered.
    OpenInvadeUserDetailFromHistory(vantel::DemonTownInvadeMyStatusDto::RANDOM, TARGET);
}

// The host is character 7, the same id as in the call paths of this table, so the town under
// attack is the player's own. The end in 2099 keeps the raid open.
constexpr const char* OWN_TOWN_INVADED =
    R"({"hostCharacterNickname": "Host", "invade": [{"invadeUuid": "raid-1",
    "hostCharacterId": 7, "currencyKey": 20200, "invadeEndTime": "2099-01-01T00:00:00Z",
    "invaderCharacterProfile": {"characterId": 900, "nickname": "Raider"}}]})";
void OpenOwnInvadedTown(FakeTransport& network, QXVantelManager& session) {
    // The defence waits for the game's stage before it asks the server.
    Node::Create("Resources")->AddComponent<ResourceManager>();
    Node::Create("Tables")->AddComponent<TableManager>();
    // The stage is built by hand, with just the manager and its player, because no battle scene is
    // loaded in this test.
    GameManager* game = Node::Create("Game")->AddComponent<GameManager>();
    game->Player = Node::Create("Player", &game->GetNode())->AddComponent<GamePlayer>();
    Player::Invade::Init();
    network.Answer("/invade/being-invaded", OWN_TOWN_INVADED);
    // The uuid has to match the invadeUuid in the answer, which is how the raid to defend is
    // picked.
    UIManagedPanel::Get<UIDemonTownInvadeStatusPopup>()->Open(session.CharacterId(), "raid-1", false);
}

/// A member of guild 3 with two normal boxes to open.
void OpenGuildRaidBoxes(FakeTransport& network, QXVantelManager& session) {
    // Set before the popup is pushed, so that it opens for a guild member. The 7 in the path below
    // is the character, not the guild.
    session.SetGuildId(3);
    // The question mark ties this answer to the list. The receive call, which the row stalls, goes
    // on with a slash instead and is left alone.
    network.Answer("/guild/7/raidReward?", R"({"receivableRaidRewards":[{"rewardId":101,"count":2}]})");
    PushPanel<UIGuildRaidRewardPopup>();
}

/// The first starter package, running, with the red gems for it.
void OpenStarterPackage(FakeTransport&, QXVantelManager&) {
    constexpr int FIRST_PACKAGE = 1;
    constexpr int64_t LAST_TRAINING_MISSION = 36000;
    UserInfoManager& user = UserInfoManager::Instance();
    // Contents and mission progress are settled before the event is created, so that the package
    // is offered to a player who is past the training.
    user.Contents().SetContentsLockData(vantel::ContentsLock{});
    user.TrainingMissions().SetTrainingMission(LAST_TRAINING_MISSION, 0);
    user.Items().SetItem(GameVariables::GemItemId, PURSE);
    // The popup is set up for this event by the same id, so the event must exist first.
    Player::StarterPackage::CreateEvent(FIRST_PACKAGE);
    PushPanel<UIStarterPackagePopup>()->SetUI(FIRST_PACKAGE);
}

/// The guild store's amethysts, for a member of a first-level guild with the guild's coins.
void OpenGuildStoreRow(FakeTransport& network, QXVantelManager& session) {
    constexpr int64_t AMETHYSTS = 17010;
    constexpr int64_t GUILD_COIN = 20001;
    network.Answer("/guild/7/", R"({"info": {"id": 3, "guildUuid": "g-3", "exp": 0}})");
    // The guild reaches the session through the real call, not through a setter as for the raid
    // boxes. The task is not awaited, so the answer above has to be in place before it starts. An
    // exp of 0 makes it a guild of the first level.
    Task<vantel::ResponseMyGuildDto> guild = session.Of<GuildCalls>().AsyncGetMyGuildInfo();
    UserInfoManager::Instance().Items().SetItem(GUILD_COIN, PURSE);
    PushPanel<UIStoreConfirmPopup>()->SetUI(AMETHYSTS);
}

/// One time deal of two a day for 100 red gems, with the gems for it.
void OpenTimeDeals(FakeTransport& network, QXVantelManager&) {
    // The sale runs from 2000 to 2099, so it is open on any date of a run. With 0 of 2 bought, the
    // first tap is within the day's limit, and a second purchase would be too, so a sold-out deal
    // could not hide a second call.
    network.Answer("/timedeal/7/purchasable", R"({"products": [{"id": 1, "nameLmk": 952111,
        "priceCurrencyId": 102, "priceCurrencyAmount": 100, "sellStartTimeIsoString": "2000-01-01T00:00:00Z",
        "sellEndTimeIsoString": "2099-01-01T00:00:00Z", "sellType": 1, "sellCount": 2,
        "currentPurchasedCount": 0, "mailBundles": [], "quantityPerPurchase": 1}]})");
    UserInfoManager::Instance().Items().SetItem(GameVariables::GemItemId, PURSE);
    PushPanel<UITimedealPopup>();
}

// An empty tap list means that the button is already on the screen as opened. The longest path is
// NicknameChange: "Ember9" is typed, _buttonCheck and then _buttonChange are tapped, and "first"
// in the question that follows sends the call. It is also the one row that types anything.
const AwaitedSpend AWAITED_SPENDS[] = {
    {"TimeDealPurchase", OpenTimeDeals, "", {"button"}, "_buttonBuy", "/timedeal/7/purchase/shop"},
    {"StarterPackageForRedGems",
     OpenStarterPackage,
     "",
     {"_buttonPurchase"},
     "first",
     "/starter-package/7/purchase"},
    {"GuildStorePurchase", OpenGuildStoreRow, "", {}, "ConfirmBtn", "/purchase/shop"},
    {"LabyrinthExpeditionSend",
     OpenExpeditionSend,
     "",
     {},
     "_uiButtonExpedition",
     "/labyrinth/gate/expedition/start"},
    {"LabyrinthStaminaPotion",
     OpenStaminaPotion,
     "",
     {"_uiButtonRecovery", "_buttonUse"},
     "first",
     "/labyrinth/gate/expedition/stamina-potion/use"},
    {"LabyrinthElixir",
     OpenGateBattleWithElixirs,
     "",
     {},
     "_buttonUseItem",
     "/labyrinth/gate/resurrection-elixir/use"},
    {"StoreGemOffer", OpenGemOffer, "", {}, "ConfirmBtn", "/consume/redgem"},
    {"SeasonPassPurchase",
     OpenSeasonPassSale,
     "",
     {"_buttonPurchaseByRedgem"},
     "first",
     "/season-pass/7/purchase"},
    {"SeasonPassDailyReward",
     OpenPassListWithADailyReward,
     "",
     {},
     "_buttonReceiveReward",
     "/season-pass/7/receive/daily-reward"},
    {"MailReceiveAll", OpenMailbox, "", {}, "ReceiveAllBtn", "/client-mail/receive/list/v3"},
    {"MailReceiveOne", OpenMailbox, "", {}, "RecvBtn", "/client-mail/receive/list/v3"},
    {"NicknameChange",
     OpenNicknameChange,
     "Ember9",
     {"_buttonCheck", "_buttonChange"},
     "first",
     "/nickname/change"},
    {"GolemUpgrade", OpenGolemUpgrade, "", {}, "enterButton", "/magic-lab/golem/upgrade"},
    {"OrbEnchant", OpenOrbEnchant, "", {"_buttonUpgrade"}, "first", "/enchant"},
    {"OrbCrafting", OpenOrbCrafting, "", {"_buttonCrafting"}, "first", "/crafting"},
    {"OrbBagExpansion", OpenOrbBagExpansion, "", {}, "_buttonUpgrade", "/expand"},
    {"OrbBoxOpening", OpenOrbBox, "", {}, "_buttonUse", "/open/box/"},
    {"PresetChange", OpenPresetChange, "", {}, "_buttonChange", "/preset/7/equip"},
    {"PresetRename", OpenPresetRename, "", {}, "_buttonSave", "/preset/7/name"},
    {"DemonSettingSave", OpenDemonSettingDetail, "", {}, "_buttonSave", "/preset/7/demon/detail"},
    {"AltarOffering", OpenAltarOffering, "", {"_buttonUpgrade"}, "first", "/hidden-temple/7/register/"},
    {"MineDig", OpenMineWithPickaxes, "", {}, "_buttonBlcok", "/building/mining"},
    {"AutoMining",
     OpenMineWithPickaxes,
     "",
     {"_buttonMining"},
     "_buttonMiningButton",
     "/building/auto-mining"},
    {"BeastDemonAwakening", OpenBeastDemonAwakening, "", {}, "_buttonSummon", "/ability/awakening"},
    {"InvadeDefence", OpenOwnInvadedTown, "", {}, "_uiButtonBattle", "/invade/defense/start"},
    {"BeastDemonPromotion",
     OpenBeastDemonPromotion,
     "",
     {"_buttonAutoChoice", "_buttonPromote"},
     "first",
     "/promote/grade"},
    {"BeastDemonReplace",
     OpenBeastDemonReplace,
     "",
     {"ViewBeastDemonSlot", "_buttonReplace"},
     "first",
     "/replace/"},
    {"CarriageUpgrade", OpenCarriageUpgrade, "", {}, "_buttonUpgrade", "/carriage/7/upgrade/"},
    {"LookUpgrade", OpenLookUpgrade, "", {}, "_buttonUpgrade", "/special-appearance/7/upgrade/"},
    {"DemonDealPayment", OpenDemonDealPayment, "", {"upgradeBtn"}, "_buttonUpgrade", "/demon-deal/7/"},
    {"BeastDemonPieceCraft", OpenBeastDemonPieceCraft, "", {}, "_buttonCraft", "/craft/piece"},
    {"ServerArenaPaidRefresh",
     OpenServerArenaOpponents,
     "",
     {},
     "_refreshButton",
     "/server-arena/7/recommend/refresh"},
    {"ServerArenaTicket",
     OpenServerArenaOpponents,
     "",
     {"_ticketPurchase", "ConfirmBtn"},
     "first",
     "/server-arena/7/obtain/ticket"},
    {"InvadeStart", OpenATownToInvade, "", {"UIButtonInvade"}, "_buttonInvade", "/invade/start"},
    {"GuildFounding", OpenGuildFounding, "", {"foundButton"}, "first", "/guild/7/create/"},
    {"ServerArenaAdTicket",
     OpenServerArenaAdTicket,
     "",
     {"_ticketPurchase"},
     "ConfirmBtn",
     "/server-arena/7/obtain/ticket"},
    {"GuildRaidBoxes", OpenGuildRaidBoxes, "", {}, "UIButtonReward", "/guild/7/raidReward/receive/"},
};

/// A second tap while the backend has not yet answered the first finds the screens locked, and sends
/// nothing more.
class InFlightTapTest : public SessionTest, public testing::WithParamInterface<AwaitedSpend> {
protected:
    // The shipped tables go in before an opener runs, since openers build their models from them;
    // the preset openers put their own over these later. The step lets the new managers start
    // before a panel is pushed.
    InFlightTapTest() {
        UseShippedTables();
        MakePopupManagers();
        Step();
    }

    /// Null when none is shown.
    static Node* Shown(std::string_view name) {
        // Searches the whole canvas and returns the first match, so where a name occurs several
        // times, as with the mine's blocks, the earliest in the hierarchy is taken. The pointer
        // does not own the node.
        for (const RectTransform* rect :
             UICanvas::Instance().GetNode().GetComponentsInChildren<RectTransform>()) {
            // The name alone is not enough: a hidden panel or tab keeps its nodes, and a tap at
            // the place of an inactive one would hit something else.
            if (rect->GetNode().Name() == name && rect->GetNode().ActiveInHierarchy()) {
                return &rect->GetNode();
            }
        }
        return nullptr;
    }

    // Throws instead of returning null, so a row with a wrong name, or a screen that did not open,
    // fails at once with the name that was missing.
    static Node& Named(std::string_view name) {
        if (Node* node = Shown(name)) {
            return *node;
        }
        throw InvalidOperationError(Format("No node called {0} is shown.", name));
    }

    /// At the place where the button was, should it have gone meanwhile.
    void TapAt(Vector2 place) {
        // The tap goes to a place and not to a node, so whatever lies on top there takes it,
        // including a lock over the screen. The half second gives the tap and what it opens time
        // to run.
        Input::InjectTap(place);
        StepSeconds(0.5);
    }

    // Built before the constructor's body runs, as members are. The openers reach it through
    // UserInfoManager::Instance() and not by this name.
    Ref<UserInfoManager> user = Make<UserInfoManager>();
};

TEST_P(InFlightTapTest, TheSecondTapSendsNothing) {
    const AwaitedSpend& spend = GetParam();
    spend.open(*network, session);
    // Gives the opened screen time to receive its answers and build its nodes before they are
    // looked up.
    StepSeconds(0.5);
    if (!spend.typed.empty()) {
        // The field's name is fixed, so a screen with another input has to fill it in its opener.
        Named("NicknameField").GetComponent<TextInput>()->SetText(spend.typed);
    }
    for (const std::string& name : spend.taps) {
        // Looked up anew for each tap, because the node may have appeared with the last one.
        TapAt(RectTransform::Of(Named(name)).WorldRect().Center());
    }

    // Stalled only now, so that calls made while opening and by the lead-in taps were answered as
    // usual, and before the tap that sends the spend.
    network->Stall(spend.url);
    // Taken once, before the first tap: the button may vanish or move afterwards, and the second
    // tap must still land on the same spot.
    const Vector2 button = RectTransform::Of(Named(spend.button)).WorldRect().Center();
    TapAt(button);
    // Checked between the two taps, while the call is still unanswered. It shows that the second
    // tap is stopped by the lock and not merely by a popup that has closed.
    EXPECT_TRUE(InputManager::IsLocked());
    TapAt(button);
    // Exactly one: none would mean that the first tap never reached the button and the row proved
    // nothing, two that the second tap got through.
    EXPECT_EQ(network->Sent(spend.url).size(), 1U);
}

// The first argument is empty, so the tests carry no prefix and are named after their row, as in
// InFlightTapTest.TheSecondTapSendsNothing/OrbEnchant.
INSTANTIATE_TEST_SUITE_P(, InFlightTapTest, testing::ValuesIn(AWAITED_SPENDS),
                         [](const testing::TestParamInfo<AwaitedSpend>& info) { return info.param.name; });

}  // namespace
}  // namespace ember
