#pragma once

#include "battle/GameManager.h"
#include "core/resources/ResourceManager.h"
#include "core/save/Compresson.h"
#include "engine/scene/Node.h"
#include "player/UserInfoManager.h"
#include "screens/profiles/UIEnemyCharacterInfoPopup.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"

namespace ember {

/// A logged-in game with the other-player sheet, its popups and the game manager that keeps both sides.
class SheetTest : public SessionTest {
protected:
    SheetTest() {
        UseShippedTables();
        MakePopupManagers();
        Make<ResourceManager>();
        game = Node::Create("Game")->AddComponent<GameManager>();
        Step();
        game->StopAllRoutines();
        sheet = UIManagedPanel::Get<UIEnemyCharacterInfoPopup>();
    }

    /// The server's view of a save that holds only a name.
    static std::string ViewOf(const std::string& name) {
        const JsonObject records{
            {"sub_data", Compresson::CompressString(R"({"UserName":")" + name + R"("})")}};
        return JsonValue(JsonObject{{"data", JsonValue(records)}, {"guildName", ""}}).ToJson();
    }

    static constexpr const char* VIEW_URL = "/data/common/target/";
    static constexpr int OTHER = 42;

    Ref<UserInfoManager> user = Make<UserInfoManager>();
    GameManager* game = nullptr;
    Ref<UIEnemyCharacterInfoPopup> sheet;
};

}  // namespace ember
