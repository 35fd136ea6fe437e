/*
 * Sets up a player over the shipped tables and judges records by their saved texts. The checks for
 * marks and for no change, and the loaded copies, all start from `SaveAll`, so a difference that
 * is not saved goes unseen by them.
 */
#include "tests/support/PlayerTest.h"

#include "sdk/static_data/VantelStaticData.h"
#include "session/save/SaveNames.h"
#include "tables/rows/ItemRows.h"

namespace ember {

// The members are built before this body runs, so `state` exists before the tables are loaded.
PlayerTest::PlayerTest() {
    vantel::VantelStaticData::Get().SetShared(sharedTables);
    LoadShippedTables();
    LoadShippedTexts();
}

void PlayerTest::Give(int64_t itemId, Decimal count) {
    // A row that is already there keeps its own type.
    if (!TableManager::ItemInfoTable().ContainsKey(itemId)) {
        PutRows(TableManager::ItemInfoTable(), {{.Id = itemId, .Type = ItemType::MATERIAL}});
    }
    state.Items().SetItem(itemId, count);
    // Comes after `SetItem`, so that the notes of the set-up do not count as those of the tested
    // action.
    services.Forget();
}

Decimal PlayerTest::CountOf(int64_t itemId) {
    return state.Items().GetItemCount(itemId, true);
}

PlayerTest::SaveTexts PlayerTest::SaveAll() const {
    SaveTexts texts;
    for (const LocalSaveDataType type : SaveNames::AllTypes()) {
        texts[type] = state.GetUserSaveData(type);
    }
    return texts;
}

std::unique_ptr<PlayerState> PlayerTest::Reloaded() const {
    return LoadedCopy(false);
}

std::unique_ptr<PlayerState> PlayerTest::Snapshot() const {
    return LoadedCopy(true);
}

void PlayerTest::ExpectChangesMarked(const std::function<void()>& action) {
    const SaveTexts before = SaveAll();
    // Marks from before the action would otherwise excuse a record that it changes without
    // marking.
    services.marks.clear();
    action();

    for (const auto& [type, text] : SaveAll()) {
        // Works one way only: a record that is marked but unchanged passes.
        EXPECT_TRUE(text == before.at(type) || services.marks.contains(type))
            << EnumName(type) << " was changed but not marked";
    }
}

void PlayerTest::ExpectNoChange(const std::function<void()>& action) {
    const SaveTexts before = SaveAll();
    action();

    for (const auto& [type, text] : SaveAll()) {
        EXPECT_EQ(text, before.at(type)) << EnumName(type);
    }
}

std::unique_ptr<PlayerState> PlayerTest::LoadedCopy(bool isSnapshot) const {
    auto copy = std::make_unique<PlayerState>(std::make_unique<RecordingServices>(isSnapshot));
    for (const auto& [type, text] : SaveAll()) {
        EXPECT_TRUE(copy->LoadDataFromJson(type, text)) << EnumName(type);
    }
    return copy;
}

}  // namespace ember
