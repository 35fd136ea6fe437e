/*
 * Exercises the screens that show, edit, rename and switch presets. The fixture fills the Player
 * caches from JSON answers; a typical test then opens a popup, sets the server's answer on
 * network, clicks, and compares the request sent, the cached setting and the notice shown. The
 * answer has to be set before the click, because the click also steps time on. The rule behind
 * most of these checks is that a cached setting changes after a success code and stays as it was
 * after a refusal.
 */
#include <gmock/gmock.h>

#include <functional>

#include "core/options/OptionManager.h"
#include "core/states/StateChanges.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/TextInput.h"
#include "player/UserInfoManager.h"
#include "player/models/beast_demon/BeastDemon.h"
#include "player/models/preset/Preset.h"
#include "player/models/preset/PresetCache.h"
#include "player/models/soul/Soul.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/skills/SkillRules.h"
#include "screens/presets/PresetObjectRows.h"
#include "screens/presets/UIChangePresetNamePopup.h"
#include "screens/presets/UIPresetPopup.h"
#include "screens/presets/UIPresetSettingDetailPopup.h"
#include "screens/presets/UIPresetSettingPopup.h"
#include "screens/presets/UIPresetSettingPopupSlot.h"
#include "screens/presets/ViewPresetObjectSlot.h"
#include "screens/soul/DemonPowerCard.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/wording/NameTexts.h"
#include "tests/support/FollowsTheState.h"
#include "tests/support/Notices.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/controls/UIButton.h"
#include "ui/panels/UIManagedPanel.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

using namespace vantel;

constexpr const char* NAME_URL = "/preset/7/name";
constexpr const char* DEMON_EQUIP_URL = "/demon/equip";
constexpr const char* DEMON_DETAIL_URL = "/demon/detail";
constexpr const char* SUCCESS = R"({"successCode":0})";
// A well-formed answer with a code other than zero, so the refusal tests cover a server that
// replied and said no, not a lost connection.
constexpr const char* REFUSED = R"({"successCode":3})";

/// Two presets; the current one uses demon setting 0, whose soul no longer exists among those held, and
/// transport setting 0, which names a beast demon no longer owned.
class PresetSettingScreensTest : public SessionTest {
protected:
    PresetSettingScreensTest() {
        // Preset 2 asks for level 90 and serves as the locked one; presets 0 and 1 open at level
        // 1.
        VantelStaticData::Get().SetShared(SharedTables(
            {{"presetData",
              R"([{"id": 0, "minLevel": 1}, {"id": 1, "minLevel": 1}, {"id": 2, "minLevel": 90}])"}}));
        LoadShippedTables();
        LoadShippedTexts();
        // Two empty lists leave no beast demon owned, so the beastDemonPkId 900 in the transport
        // setting below matches nothing held, while its beastDemonId still names a kind from the
        // map.
        Player::BeastDemon::Init({}, {});
        // Both presets use the demon setting at order 0, which is id 40. Setting 41, named "Fire",
        // is at order 1 and used by neither, so a test can move one preset to it and see that the
        // other stays. Orders and ids differ on purpose in the data, which shows up when a request
        // carries the wrong one. The doubled braces in the transport text are literal braces for
        // Format.
        Player::Preset::Init(Json::Parse<ResponseGetDemonPreset>(R"({"presetDemons":[
                {"presetDemonId":40,"order":0,"soulId":0},{"presetDemonId":41,"order":1,"name":"Fire"}]})"),
                             Json::Parse<ResponseGetTransportPreset>(Format(R"({{"presetTransports":[
                {{"presetTransportId":50,"order":0,"beastDemonId":{0},"beastDemonPkId":900}}]}})",
                                                                            FirstBeastDemonId())),
                             Json::Parse<ResponseGetMyPreset>(R"({"presets":[
                {"order":0,"presetId":30,"isEquipped":true,"presetDemon":{"order":0}},
                {"order":1,"presetId":31,"presetDemon":{"order":0}}]})"),
                             Json::Parse<ResponseGetContentPreset>(R"({"presetContents":[]})"));
        MakePopupManagers();
        Step();
    }

    // Dereferences begin(), so the map must already hold at least one kind: call it after the
    // tables are loaded.
    static int FirstBeastDemonId() { return Player::BeastDemon::BeastDemonIdMap->begin()->first; }

    static std::shared_ptr<Player::DemonSettingCache> Demon(int order) {
        return Player::Preset::GetDemonSettingCacheById(order);
    }

    // Searches the scene anew at each call. The pointers are not owning, so ask again after a step
    // instead of keeping them.
    static std::vector<UIPresetSettingPopupSlot*> Rows() {
        return Node::FindComponents<UIPresetSettingPopupSlot>();
    }

    // Emits the button's signal directly and then runs 0.3 seconds, which gives a request made by
    // the click time to be answered before the caller checks the result.
    void Click(UIButton& button) {
        button.TargetButton()->clicked.Emit();
        StepSeconds(0.3);
    }

    // The named node must exist below the view, as the result of the search is dereferenced
    // unchecked. It asks for the state in the hierarchy, not just the node's own flag.
    static bool Shown(const Component& view, const char* name) {
        return view.GetNode().FindDescendant(name)->ActiveInHierarchy();
    }

    UserInfoManager& user = *Make<UserInfoManager>();
};

TEST_F(PresetSettingScreensTest, AnEmptyRowShowsPlusMarksAndTheThirdTransportSlotIsLocked) {
    const Ref<UIPresetSettingPopup> popup = UIManagedPanel::Get<UIPresetSettingPopup>();
    popup->Open(PresetType::Transport, Player::Preset::GetPresetCache());
    Step();
    // The fixture holds a single transport setting, hence one row. Its data fills in just the
    // beast demon: slot 0 stays empty and slot 1 has the icon.
    ASSERT_EQ(Rows().size(), 1);
    const std::vector<Ref<ViewPresetObjectSlot>>& slots = Rows().front()->ViewPresetObjectSlots;

    EXPECT_TRUE(Shown(*slots[0], "_goPlus"));
    // A beast demon no longer owned shows as its kind.
    EXPECT_FALSE(Shown(*slots[1], "_goPlus"));
    EXPECT_TRUE(Shown(*slots[1], "_imageBeastDemonIcon"));
    EXPECT_FALSE(Shown(*slots[1], "_imageIcon"));
    EXPECT_TRUE(Shown(*slots[2], "_goLock"));
    EXPECT_FALSE(Shown(*slots[2], "_goPlus"));
}

TEST_F(PresetSettingScreensTest, TheStarRowShowsOneStarMoreThanItsGrade) {
    const Ref<UIPresetSettingPopup> popup = UIManagedPanel::Get<UIPresetSettingPopup>();
    popup->Open(PresetType::Transport, Player::Preset::GetPresetCache());
    Step();
    ViewPresetObjectSlot& slot = *Rows().front()->ViewPresetObjectSlots[0];
    // The number shown is the grade plus one: -1 gives no star, 0 gives one and 2 gives three. The
    // same slot is reused, so each call must also undo what the call before it lit.
    for (const auto& [grade, shown] : std::vector<std::pair<int, int>>{{-1, 0}, {0, 1}, {2, 3}}) {
        slot.SetStarGrade(grade);
        // Counts each star's own flag, so the result does not depend on whether the row around the
        // stars is visible.
        EXPECT_EQ(
            std::ranges::count_if(slot.GoStars, [](const Ref<Node>& star) { return star->ActiveSelf(); }),
            shown)
            << grade;
    }
}

TEST_F(PresetSettingScreensTest, UsingAnotherSettingMovesTheInUseMarkOnlyOnceTheServerAgrees) {
    // The preset at order 1, id 31, which is not the one in use. The last check relies on that to
    // tell the two presets apart.
    const std::shared_ptr<Player::PresetCache> second = Player::Preset::GetPresetCacheById(1);
    const Ref<UIPresetSettingPopup> popup = UIManagedPanel::Get<UIPresetSettingPopup>();
    popup->Open(PresetType::DemonPower, second);
    Step();
    EXPECT_TRUE(UITest::IsTextShown("In Use"));
    EXPECT_TRUE(UITest::IsTextShown("Fire"));

    // The same row is clicked twice, first refused and then accepted. The refused click must leave
    // order 0 in the cache, or the second would have no change to show.
    network->Answer(DEMON_EQUIP_URL, REFUSED);
    Click(*Rows()[1]->UIButtonChanage);
    EXPECT_EQ(second->PresetDemonSettingOrder(), 0);
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");

    network->Answer(DEMON_EQUIP_URL, SUCCESS);
    Click(*Rows()[1]->UIButtonChanage);
    const std::vector<HttpRequest> sent = network->Sent(DEMON_EQUIP_URL);
    ASSERT_EQ(sent.size(), 2);
    // The row at order 1 has to be sent as setting id 41 and the preset at order 1 as id 31;
    // sending the orders would put 1 in both places.
    EXPECT_THAT(sent.back().body, testing::HasSubstr(R"("presetDemonId":41)"));
    EXPECT_THAT(sent.back().body, testing::HasSubstr(R"("presetId":31)"));
    EXPECT_EQ(second->PresetDemonSettingOrder(), 1);
    EXPECT_EQ(LastNotice(), "The preset has been saved.");
    // The current preset keeps its own setting.
    EXPECT_EQ(Player::Preset::GetPresetCache()->PresetDemonSettingOrder(), 0);
}

TEST_F(PresetSettingScreensTest, ANameIsCleanedAndCheckedBeforeItIsSent) {
    struct Case {
        const char* typed;
        const char* sent;
    };
    // The first four must not reach the server: one letter, a space inside, a sign that is
    // refused, and a text of nothing but "@". In the last, the "@" is dropped and "abcd" is sent,
    // so cleaning comes before the check.
    for (const Case& c : std::vector<Case>{
             {"a", nullptr}, {"ab cd", nullptr}, {"ab!", nullptr}, {"@@@", nullptr}, {"ab@cd", "abcd"}}) {
        const Ref<UIChangePresetNamePopup> popup = UIManagedPanel::Get<UIChangePresetNamePopup>();
        // Setting 41 is the one at order 1, whose name Demon(1) reads back further down.
        popup->Open(1, 41, 1);
        Step();
        // The log of sent requests grows over the whole loop, so each case is measured against the
        // count just before it.
        const size_t before = network->Sent(NAME_URL).size();
        network->Answer(NAME_URL, SUCCESS);
        // The text is put in without a change event, so it is still as typed when the save click
        // comes and the cleaning has to happen there.
        popup->GetNode()
            .FindDescendant("_inputField")
            ->GetComponent<TextInput>()
            ->SetTextWithoutNotify(c.typed);
        Click(*popup->GetNode().FindDescendant("_buttonSave")->GetComponent<UIButton>());
        if (c.sent) {
            ASSERT_EQ(network->Sent(NAME_URL).size(), before + 1) << c.typed;
            EXPECT_EQ(Demon(1)->Name(), c.sent);
            EXPECT_EQ(LastNotice(), "The name has been changed.");
            EXPECT_FALSE(popup->GetNode().ActiveInHierarchy());
        } else {
            EXPECT_EQ(network->Sent(NAME_URL).size(), before) << c.typed;
            EXPECT_EQ(LastNotice(),
                      "This name cannot be used.\nUse letters and numbers only, with no spaces.");
            EXPECT_TRUE(popup->GetNode().ActiveInHierarchy()) << c.typed;
            // A refused name leaves the popup open, so it is closed by hand before the next case
            // opens it again.
            popup->OnBackBtnClick();
            Step();
        }
    }
}

TEST_F(PresetSettingScreensTest, AReleasePicksOnlyTheCopyAndTheSaveSendsTheWholeSetting) {
    const Ref<UIPresetSettingDetailPopup> popup = UIManagedPanel::Get<UIPresetSettingDetailPopup>();
    popup->Open(PresetSettingType::Soul, Demon(0));
    Step();
    // No soul is held: the list holds only the release entry, so its marker stays hidden.
    std::vector<ViewSoulSlot*> entries = Node::FindComponents<ViewSoulSlot>();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_FALSE(Shown(*popup, "_goSoulEmpty"));

    // Picking the release entry changes the copy that the popup edits: the marker appears, while
    // the live setting keeps soul 0 until the save.
    entries.front()->OnClickDetail();
    Step();
    EXPECT_TRUE(Shown(*popup, "_goSoulEmpty"));
    EXPECT_EQ(Demon(0)->SoulId(), 0);

    network->Answer(DEMON_DETAIL_URL, SUCCESS);
    Click(*popup->GetNode().FindDescendant("_buttonSave")->GetComponent<UIButton>());
    const std::vector<HttpRequest> sent = network->Sent(DEMON_DETAIL_URL);
    ASSERT_EQ(sent.size(), 1);
    // Releasing is sent as -1 and kept as NO_PRESET_ITEM. Soul id 0 does not mean "none" here: it
    // is the value the setting had before the release.
    EXPECT_THAT(sent.front().body, testing::HasSubstr(R"("soulId":-1)"));
    EXPECT_EQ(Demon(0)->SoulId(), NO_PRESET_ITEM);
    EXPECT_EQ(LastNotice(), "The preset has been saved.");
    EXPECT_FALSE(popup->GetNode().ActiveInHierarchy());
}

TEST_F(PresetSettingScreensTest, AMemberPickedButNotSavedOutlastsAChange) {
    const Ref<UIPresetSettingDetailPopup> popup = UIManagedPanel::Get<UIPresetSettingDetailPopup>();
    popup->Open(PresetSettingType::Soul, Demon(0));
    Step();
    Node::FindComponents<ViewSoulSlot>().front()->OnClickDetail();
    Step();
    ASSERT_TRUE(Shown(*popup, "_goSoulEmpty"));

    // As reading a server's answer does.
    StateChanges::Note();
    Step();

    // The note makes the popup draw itself again. If it reread the live setting then, the pick
    // would be lost and the marker would hide again.
    EXPECT_TRUE(Shown(*popup, "_goSoulEmpty"));
    EXPECT_EQ(Demon(0)->SoulId(), 0) << "nothing is saved before the save";
}

TEST_F(PresetSettingScreensTest, TheOpenPickerListsASoulThatTheCharacterGainsMeanwhile) {
    // Starts from an empty soul list, so the soul with id 2 that arrives later is news to the
    // picker that is already open.
    Player::Soul::Init({}, {});
    ExpectFollowsTheState(
        *this,
        [&]() -> UIManagedPanel& {
            const Ref<UIPresetSettingDetailPopup> popup = UIManagedPanel::Get<UIPresetSettingDetailPopup>();
            popup->Open(PresetSettingType::Soul, Demon(1));
            return *popup;
        },
        [&] {
            Player::Soul::UpdateSoulList(
                Json::Parse<ResponseGetSoulList>(R"({"souls":[{"soulId":2,"count":1}]})"));
            // The list is updated directly from parsed JSON here, so the change has to be
            // announced by hand for open panels to follow it.
            StateChanges::Note();
        });
}

TEST_F(PresetSettingScreensTest, ARefusedSaveSaysSoAndKeepsTheLiveSettingAndThePopupOnTheChoice) {
    const Ref<UIPresetSettingDetailPopup> popup = UIManagedPanel::Get<UIPresetSettingDetailPopup>();
    popup->Open(PresetSettingType::Soul, Demon(0));
    Step();
    Node::FindComponents<ViewSoulSlot>().front()->OnClickDetail();
    // The pick is made once. After the refusal the popup stays open with it, and the second save
    // goes through without picking again.
    network->Answer(DEMON_DETAIL_URL, REFUSED);
    Click(*popup->GetNode().FindDescendant("_buttonSave")->GetComponent<UIButton>());
    EXPECT_EQ(Demon(0)->SoulId(), 0);
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    ASSERT_TRUE(popup->GetNode().ActiveInHierarchy());

    network->Answer(DEMON_DETAIL_URL, SUCCESS);
    Click(*popup->GetNode().FindDescendant("_buttonSave")->GetComponent<UIButton>());
    // Before the save the live id was 0, so a different value proves that the kept choice, the
    // release, was what got saved.
    EXPECT_NE(Demon(0)->SoulId(), 0) << "the choice kept is saved at the next try";
    EXPECT_FALSE(popup->GetNode().ActiveInHierarchy());
}

TEST_F(PresetSettingScreensTest, ASkillOrPassiveTabIsKeptOnlyWhenItChangesAndOnceTheServerAgrees) {
    // Ties a request address to the popup method that picks a tab and the cache getter that reads
    // it back, so one loop covers skills and passives alike.
    struct TabKind {
        const char* url;
        void (UIPresetPopup::*pick)(int);
        int (Player::PresetCache::*kept)() const;
    };
    const TabKind kinds[] = {
        {"/preset/7/skill/equip", &UIPresetPopup::OnEquippedSkillTabBtnClick,
         &Player::PresetCache::EquippedSkillTabIndex},
        {"/preset/7/passive/equip", &UIPresetPopup::OnEquippedPassiveTabBtnClick,
         &Player::PresetCache::EquippedPassiveTabIndex},
    };
    constexpr int SECOND_TAB = 1;
    const Ref<UIPresetPopup> popup = UIManagedPanel::Get<UIPresetPopup>();
    // With no preset given, the popup shows the one in use, which is why the cache read below is
    // the current preset's.
    popup->Open(nullptr);
    Step();
    const Player::PresetCache& preset = *Player::Preset::GetPresetCache();
    // Each kind gets three picks of the same tab: refused, the index stays 0; accepted, it becomes
    // 1; picked again, nothing is sent. That makes two requests in total, not three.
    for (const TabKind& kind : kinds) {
        network->Answer(kind.url, REFUSED);
        ((*popup).*kind.pick)(SECOND_TAB);
        StepSeconds(0.3);
        EXPECT_EQ((preset.*kind.kept)(), 0) << kind.url;

        network->Answer(kind.url, SUCCESS);
        ((*popup).*kind.pick)(SECOND_TAB);
        StepSeconds(0.3);
        EXPECT_EQ((preset.*kind.kept)(), SECOND_TAB) << kind.url;
        ((*popup).*kind.pick)(SECOND_TAB);
        StepSeconds(0.3);
        EXPECT_EQ(network->Sent(kind.url).size(), 2U) << kind.url;
    }
}

TEST_F(PresetSettingScreensTest, ARefusedChoiceOnThePresetPopupSaysThatItDidNotGoThrough) {
    struct Choice {
        const char* url;
        std::function<void(UIPresetPopup&)> make;
    };
    const Choice choices[] = {
        {"/preset/7/equip",
         [this](UIPresetPopup& popup) {
             // The change button cannot be pressed while the preset in use is selected, so another
             // one is chosen in the dropdown first.
             popup.GetNode().FindDescendant("_dropdownPreset")->GetComponent<Dropdown>()->SetValue(1);
             Step();
             Click(*popup.GetNode().FindDescendant("_buttonChange")->GetComponent<UIButton>());
         }},
        {"/preset/7/skill/equip", [](UIPresetPopup& popup) { popup.OnEquippedSkillTabBtnClick(1); }},
        {"/preset/7/passive/equip", [](UIPresetPopup& popup) { popup.OnEquippedPassiveTabBtnClick(1); }},
    };
    const Ref<UIPresetPopup> popup = UIManagedPanel::Get<UIPresetPopup>();
    for (const Choice& choice : choices) {
        popup->Open(nullptr);
        // Ten seconds let the notice from the previous choice run out. The check for an empty
        // notice then ensures that the text found later belongs to this choice.
        StepSeconds(10);
        ASSERT_EQ(LastNotice(), "") << choice.url;
        network->Answer(choice.url, REFUSED);
        choice.make(*popup);
        StepSeconds(0.3);
        // Proves that the request really went out, so the notice is about the server's refusal and
        // not about a check made beforehand.
        ASSERT_EQ(network->Sent(choice.url).size(), 1U) << choice.url;
        EXPECT_EQ(LastNotice(), "That did not go through. Please try again.") << choice.url;
        popup->OnBackBtnClick();
        Step();
    }
}

TEST_F(PresetSettingScreensTest, ARefusedRenameSaysThatItDidNotGoThrough) {
    const Ref<UIChangePresetNamePopup> popup = UIManagedPanel::Get<UIChangePresetNamePopup>();
    popup->Open(1, 41, 1);
    Step();
    network->Answer(NAME_URL, REFUSED);
    popup->GetNode().FindDescendant("_inputField")->GetComponent<TextInput>()->SetTextWithoutNotify("Ember");
    Click(*popup->GetNode().FindDescendant("_buttonSave")->GetComponent<UIButton>());
    // The name is a valid one and must be sent. Otherwise the notice could come from the popup's
    // own check, and the refusal would go untested.
    ASSERT_EQ(network->Sent(NAME_URL).size(), 1U);
    EXPECT_EQ(Demon(1)->Name(), "Fire");
    // The popup closes and the old name stays: nothing else tells the player that it was refused.
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
}

TEST_F(PresetSettingScreensTest, APresetWithoutALookShowsTheCharactersOwn) {
    // Neither preset in the fixture's data carries a look, so the name shown has to come from this
    // record. It is set before the popup opens.
    user.Records().userStatInfo.AppearanceType = static_cast<int>(PromotionType::RED2);
    UIManagedPanel::Get<UIPresetPopup>()->Open(nullptr);
    Step();
    EXPECT_TRUE(UITest::IsTextShown(CommonUI::GetPromotionName(PromotionType::RED2)));
}

TEST_F(PresetSettingScreensTest, TheOpenPopupShowsWhatAFreshOpeningWouldAfterTheCharacterChangesItsLook) {
    ExpectFollowsTheState(
        *this,
        [&]() -> UIManagedPanel& {
            const Ref<UIPresetPopup> popup = UIManagedPanel::Get<UIPresetPopup>();
            popup->Open(nullptr);
            return *popup;
        },
        [&] {
            // The record is written directly, so the change is announced with Note() for the open
            // popup to pick it up.
            user.Records().userStatInfo.AppearanceType = static_cast<int>(PromotionType::RED2);
            StateChanges::Note();
        });
}

TEST_F(PresetSettingScreensTest, APresetAboveTheLevelCannotBeChosenAndAnotherIsUsedOnceTheServerAgrees) {
    const Ref<UIPresetPopup> popup = UIManagedPanel::Get<UIPresetPopup>();
    popup->Open(nullptr);
    Step();
    EXPECT_TRUE(UITest::IsTextShown("In Use"));
    // The node carries both a Button and a UIButton: this one tells whether it can be pressed, the
    // other is what Click takes. The reference is read again after each change of selection.
    const Button& change = *popup->GetNode().FindDescendant("_buttonChange")->GetComponent<Button>();
    // The preset in use has nothing to switch to, and the skills are only drawn.
    EXPECT_FALSE(change.Interactable());
    for (const Node* skill : popup->GetNode().FindDescendant("skills")->Children()) {
        EXPECT_FALSE(skill->FindDescendant("SlotButton")->GetComponent<Button>()->Interactable());
    }
    Dropdown& dropdown = *popup->GetNode().FindDescendant("_dropdownPreset")->GetComponent<Dropdown>();
    // Labels count from one while orders count from zero, so the option at index 1 reads "Preset
    // 2".
    EXPECT_EQ(dropdown.Options().at(1).text, "Preset 2");

    // Order 2 needs level 90. The choice is turned down with a notice and the dropdown returns to
    // 0, the preset in use, so the selection never rests on a locked preset.
    dropdown.SetValue(2);
    Step();
    EXPECT_EQ(LastNotice(), "Opens at level 90.");
    EXPECT_EQ(dropdown.Value(), 0);

    // Choosing alone does not switch presets; it just enables the button. The current index moves
    // to 1 after the server agrees, and the button is disabled again because the selected preset
    // is now the one in use.
    dropdown.SetValue(1);
    Step();
    EXPECT_TRUE(change.Interactable());
    network->Answer("/preset/7/equip", SUCCESS);
    Click(*popup->GetNode().FindDescendant("_buttonChange")->GetComponent<UIButton>());
    EXPECT_EQ(*Player::Preset::CurrentPresetIndex, 1);
    EXPECT_EQ(LastNotice(), "The preset is now in use.");
    EXPECT_TRUE(UITest::IsTextShown("In Use"));
    EXPECT_FALSE(change.Interactable());
}

TEST_F(PresetSettingScreensTest, TheOpenPresetFollowsTheSkillsEquippedElsewhere) {
    constexpr int64_t SKILL = 11;
    // The skill is added before the popup opens, so equipping it in slot 0 is the single change
    // that the open popup has to follow.
    user.Skills().AddSkill(SKILL);
    const Ref<UIPresetPopup> popup = UIManagedPanel::Get<UIPresetPopup>();
    ExpectFollowsTheState(
        [&]() -> UIManagedPanel& {
            popup->Open(nullptr);
            return *popup;
        },
        [&] { user.Skills().EquipSkill(SKILL, 0); }, [this] { Step(); });
}

/// The picker's entries are choices, not news: no entry carries the red dot of a new or upgradable soul.
TEST_F(PresetSettingScreensTest, ThePickersEntriesShowNoRedDot) {
    // The option is turned on first: with red dots switched off altogether, a hidden dot would say
    // nothing about the picker.
    OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 1);
    Player::Soul::Init({}, {});
    Player::Soul::UpdateSoulList(Json::Parse<ResponseGetSoulList>(R"({"souls":[{"soulId":2,"count":1}]})"));
    const Ref<UIPresetSettingDetailPopup> popup = UIManagedPanel::Get<UIPresetSettingDetailPopup>();
    popup->Open(PresetSettingType::Soul, Demon(0));
    Step();
    const std::vector<ViewSoulSlot*> entries = Node::FindComponents<ViewSoulSlot>();
    ASSERT_EQ(entries.size(), 2) << "the release entry and the soul";
    for (const ViewSoulSlot* entry : entries) {
        const Node* dotNode = entry->GetNode().FindDescendant("RedDot");
        // The dot must exist and be off. Without these two checks, an entry that merely lacked the
        // node would crash the test instead of failing it.
        ASSERT_NE(dotNode, nullptr);
        const UIReddot* dot = dotNode->GetComponent<UIReddot>();
        ASSERT_NE(dot, nullptr);
        EXPECT_FALSE(dot->IsRedDotOn());
    }
}

}  // namespace
}  // namespace ember
