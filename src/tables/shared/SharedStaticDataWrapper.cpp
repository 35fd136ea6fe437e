/*
 * Builds the shared tables and gives some of them a second way to receive contents, next to the
 * JSON path of SharedTable. The constructor runs the field initializers of the class, and these
 * register the tables with its StaticDataBase part. Each Reload method takes a ready-made record
 * or a full vector of rows and moves it into the Replace of a single table, so one call leaves the
 * other tables alone. Building and replacing both need complete row types, which is why the row
 * headers are included here.
 */
#include "tables/shared/SharedStaticDataWrapper.h"

#include <utility>

#include "tables/shared/ABTestRows.h"
#include "tables/shared/AlchemyRows.h"
#include "tables/shared/ArenaRows.h"
#include "tables/shared/BattleFieldRows.h"
#include "tables/shared/BattlePassRows.h"
#include "tables/shared/BeastDemonEventRows.h"
#include "tables/shared/BeastDemonRows.h"
#include "tables/shared/CarriageRows.h"
#include "tables/shared/ChanceImageRows.h"
#include "tables/shared/ChatRows.h"
#include "tables/shared/CommerceRows.h"
#include "tables/shared/CommunityRows.h"
#include "tables/shared/CompanionRows.h"
#include "tables/shared/ContentsRows.h"
#include "tables/shared/CovenantRows.h"
#include "tables/shared/CurrencyRows.h"
#include "tables/shared/DemonTownRows.h"
#include "tables/shared/DungeonRows.h"
#include "tables/shared/EgoRows.h"
#include "tables/shared/EventRows.h"
#include "tables/shared/FishingEventRows.h"
#include "tables/shared/FlagBattleRows.h"
#include "tables/shared/GameStatusRows.h"
#include "tables/shared/GuildRows.h"
#include "tables/shared/HiddenTempleRows.h"
#include "tables/shared/HotTimeRows.h"
#include "tables/shared/ItemGrowthRows.h"
#include "tables/shared/LaboratoryRows.h"
#include "tables/shared/LabyrinthRows.h"
#include "tables/shared/LegacyDataVer.h"
#include "tables/shared/MissionRows.h"
#include "tables/shared/NotificationRows.h"
#include "tables/shared/OrbRows.h"
#include "tables/shared/PassRows.h"
#include "tables/shared/PlaygroundRows.h"
#include "tables/shared/PresetRows.h"
#include "tables/shared/PvpRows.h"
#include "tables/shared/RankingEventRows.h"
#include "tables/shared/ServiceRows.h"
#include "tables/shared/SharedTableCodec.h"
#include "tables/shared/ShockTroopRows.h"
#include "tables/shared/ShopRows.h"
#include "tables/shared/SoulRows.h"
#include "tables/shared/SpecialAppearanceRows.h"
#include "tables/shared/SummonEventRows.h"
#include "tables/shared/VipRows.h"
#include "tables/shared/WebStoreRows.h"
#include "tables/shared/WingRows.h"
#include "tables/shared/WorldBattleFieldRows.h"

namespace ember::vantel {

// Constructing the tables is what needs every row type whole, so it happens here and nowhere else.
SharedStaticDataWrapper::SharedStaticDataWrapper() = default;

// The record comes by value, so a caller can hand over a temporary or pass a named object and keep
// its own copy. After the move the parameter is spent, and nothing may read it below the Replace
// call.
void SharedStaticDataWrapper::ReloadContentsLock(ContentsLock record) {
    contentsLock.Replace(std::move(record));
}

void SharedStaticDataWrapper::ReloadGameStatus(GameStatus record) {
    gameStatus.Replace(std::move(record));
}

// Rows go in as one full vector, as there is no path here for a single row. An empty vector is
// forwarded like any other and does not mean "no change".
void SharedStaticDataWrapper::ReloadHotTime(std::vector<HotTime> rows) {
    hotTime.Replace(std::move(rows));
}

void SharedStaticDataWrapper::ReloadLocalPush(std::vector<LocalPush> rows) {
    localPush.Replace(std::move(rows));
}

void SharedStaticDataWrapper::ReloadGameVariableData(GameVariableData record) {
    gameVariableData.Replace(std::move(record));
}

void SharedStaticDataWrapper::ReloadChatTypeData(std::vector<ChatTypeData> rows) {
    chatTypeData.Replace(std::move(rows));
}

// The output filter takes the same row type, so the compiler will not notice if the two filter
// lists are swapped by a caller.
void SharedStaticDataWrapper::ReloadChatInputFilterData(std::vector<ChatFilterData> rows) {
    chatInputFilterData.Replace(std::move(rows));
}

void SharedStaticDataWrapper::ReloadChatOutputFilterData(std::vector<ChatFilterData> rows) {
    chatOutputFilterData.Replace(std::move(rows));
}

void SharedStaticDataWrapper::ReloadChatConstData(ChatConstData record) {
    chatConstData.Replace(std::move(record));
}

void SharedStaticDataWrapper::ReloadChatItemNoticeData(std::vector<ChatItemNoticeData> rows) {
    chatItemNoticeData.Replace(std::move(rows));
}

void SharedStaticDataWrapper::ReloadSummonChanceViewData(std::vector<SummonChanceViewData> rows) {
    summonChanceViewData.Replace(std::move(rows));
}

void SharedStaticDataWrapper::ReloadInAppProductData(std::vector<InAppProductData> rows) {
    inAppProductData.Replace(std::move(rows));
}

void SharedStaticDataWrapper::ReloadHotTimeDurationData(HotTimeDurationData record) {
    hotTimeDurationData.Replace(std::move(record));
}

// Feeds the event list and leaves hotTime as it was. Both take a vector of HotTime, so the method
// name alone decides where the rows end up.
void SharedStaticDataWrapper::ReloadHotTimeEvent(std::vector<HotTime> rows) {
    hotTimeEvent.Replace(std::move(rows));
}

void SharedStaticDataWrapper::ReloadTimedealProductData(std::vector<TimedealProductData> rows) {
    timedealProductData.Replace(std::move(rows));
}

// Passes on the rows of summonEventData alone. The attendance, mission, shop and dungeon tables of
// summon events keep the contents they had.
void SharedStaticDataWrapper::ReloadSummonEventData(std::vector<SummonEventData> rows) {
    summonEventData.Replace(std::move(rows));
}

void SharedStaticDataWrapper::ReloadChatFilterString(std::vector<ChatFilterString> rows) {
    chatFilterString.Replace(std::move(rows));
}

}  // namespace ember::vantel
