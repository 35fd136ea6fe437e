/*
 * Opens the item popup on fixed samples, one button press at a time. Enabling the panel loads the
 * shipped tables first, since the popups look items up by id. Most buttons go through one helper,
 * which writes the sample count to the player's items and then pushes the popup; the last two call
 * the popup directly and leave the player's items alone.
 */
#include "core/resources/ResourceManager.h"
#include "engine/scene/Bindings.h"
#include "player/UserInfoManager.h"
#include "player/rules/items/ItemRules.h"
#include "screens/items/UIItemInfoPopup.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/GameTables.h"
#include "tables/TableCaches.h"
#include "tables/format/TableFormat.h"
#include "tables/shared/ShippedSharedTables.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

namespace {

constexpr int64_t SKILL_BOOK_ID = 4101;
constexpr int64_t WEAPON_CASE_ID = 509;
constexpr int64_t POTION_ID = 3001;
constexpr int64_t ORE_ID = 441;
constexpr int64_t STAT_BOOK_ID = 3201;
constexpr int SAMPLE_COUNT = 12;

// The title scene has read no tables yet.
void LoadShippedTables() {
    for (const TableFormat* table : TableFormat::All()) {
        GameTables::Adopt(table->Name(), table->LoadHolder()->GetRuntimeDictionaryObject());
    }
    // Made after the loop, once every table has been adopted; the shared static data is set last.
    TableCaches::MakeCacheTable();
    vantel::VantelStaticData::Get().SetShared(
        vantel::ShippedSharedTables::Load(vantel::ShippedSharedTables::ReadFiles()));
}

}  // namespace

/// Buttons that fill the item screens with starter items, to look at them: `show PlayerManagers`, then
/// `open ItemGallery`.
class ItemGallery : public UIManagedPanel {
public:
    void Bind(Bindings& b) override {
        UIManagedPanel::Bind(b);
        b.Handler("ShowBook", &ItemGallery::ShowBook);
        b.Handler("ShowCase", &ItemGallery::ShowCase);
        b.Handler("ShowPotion", &ItemGallery::ShowPotion);
        b.Handler("ShowOre", &ItemGallery::ShowOre);
        b.Handler("ShowStatBook", &ItemGallery::ShowStatBook);
        b.Handler("ShowPicture", &ItemGallery::ShowPicture);
        b.Handler("ShowCustom", &ItemGallery::ShowCustom);
    }

private:
    // Nothing remembers an earlier load, so each enabling reads and adopts the tables again.
    void OnEnable() override { LoadShippedTables(); }

    // The player's count is set before the popup opens, and from the same constant, so the popup's
    // 12 agrees with what the player holds.
    static void ShowHeld(int64_t itemId, bool canUse) {
        UserInfoManager::Instance().Items().SetItem(itemId, SAMPLE_COUNT);
        PushPanel<UIItemInfoPopup>()->SetUI(itemId, SAMPLE_COUNT, canUse);
    }

    void ShowBook() { ShowHeld(SKILL_BOOK_ID, true); }
    void ShowCase() { ShowHeld(WEAPON_CASE_ID, true); }
    void ShowPotion() { ShowHeld(POTION_ID, true); }
    void ShowOre() { ShowHeld(ORE_ID, false); }
    void ShowStatBook() { ShowHeld(STAT_BOOK_ID, true); }

    void ShowPicture() {
        PushPanel<UIItemInfoPopup>()->SetUI(
            ResourceManager::GetSprite(ResourceType::ATLAS_PUBLIC, "icon_topaz"), "Topaz of the Deep",
            "A gem that the miners of the ridge trade for their lamps' oil.");
    }

    // Bypasses `ShowHeld`, so the popup says 12 whatever the player holds. The callback captures
    // nothing, so it may outlive this panel.
    void ShowCustom() {
        PushPanel<UIItemInfoPopup>()->SetUI(POTION_ID, SAMPLE_COUNT, true, true, [] {
            UINoticeManager::ShowDefaultNotice("Given to the smith.");
        });
    }
};

REGISTER_COMPONENT(ItemGallery);

}  // namespace ember
