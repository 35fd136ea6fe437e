/*
 * Checks how the language is chosen, how texts are looked up and formatted, how the sheet loads
 * from its different sources, and how components put texts on screen. Texts reach the reader
 * through SetDatas2, AddLocalizationData or a load, and are read back with Localization::Dev or
 * from a built Text widget. The reader keeps its language and texts between calls, so tests call
 * Restart to act out a new start of the game. Preferences and a downloaded sheet are meant to
 * outlast such a restart.
 */
#include "core/texts/Localization.h"
#include "core/texts/LocalizationDataSO.h"
#include "core/texts/LocalizationReader.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Settings.h"
#include "engine/platform/VirtualDevice.h"
#include "engine/widgets/Text.h"
#include "tables/GameTables.h"
#include "tables/PublishedFiles.h"
#include "tables/rows/StringInfoData.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeTransport.h"

namespace ember {
namespace {

using enum LocalizationLanguage;

constexpr TextId SHIPPED_TEXT{11772};
constexpr TextId TITLE_TEXT{7984};
constexpr TextId OWN_TEXT{1};

struct LocalizationTest : EngineTest {
    // A row holds its texts by position: Korean at index 0 and English at index 2. A shorter row
    // is refused by SetDatas2.
    static std::vector<std::string> InEnglish(std::string words) { return {"한국어", "", std::move(words)}; }

    void Publish(const std::string& key) {
        FakeTransport::Install().Answer("/LocalizationSheet.bytes",
                                        PublishedFiles::Build("LocalizationSheet", key));
    }

    const Text* BuildText(const std::string& components) {
        return Build(R"(<Node class="RectTransform">)" + components + "</Node>")->GetComponent<Text>();
    }

    // Waits for the load to end and checks that the callback ran exactly when the load succeeded.
    // The flags choose the source: fromHolder for the shipped sheet, download for fetching it from
    // the server.
    bool Load(bool fromHolder, bool download) {
        bool wasCalledBack = false;
        const bool isLoaded = Await(
            LocalizationReader::LoadLocalizationSheet(fromHolder, download, [&] { wasCalledBack = true; }));
        EXPECT_EQ(wasCalledBack, isLoaded);
        return isLoaded;
    }
};

TEST_F(LocalizationTest, TheFirstRunFollowsTheDevice) {
    const std::pair<SystemLanguage, LocalizationLanguage> cases[] = {
        {SystemLanguage::Korean, Korean},
        {SystemLanguage::Japanese, English},
        {SystemLanguage::Chinese, Chinese_Simplified},
        {SystemLanguage::ChineseTraditional, Chinese_Traditional},
    };
    for (const auto& [device, expected] : cases) {
        // The language stays fixed for a whole run, so without a restart the second case would
        // still see the first device's language.
        Restart();
        Device::Install<VirtualDevice>().language = device;
        EXPECT_EQ(LocalizationReader::GetLanguage(), expected);
    }
}

TEST_F(LocalizationTest, AChosenLanguageWaitsForTheNextStart) {
    // 99 stands for no language, so the stored choice is passed over and the game runs in English.
    Preferences::SetInt("SelectedLanguage", 99);
    EXPECT_EQ(LocalizationReader::GetLanguage(), English);

    // Saving changes what SavedLanguage answers at once, while GetLanguage keeps its value until
    // the restart below.
    LocalizationReader::SaveLanguage(Korean);
    EXPECT_EQ(LocalizationReader::GetLanguage(), English);
    EXPECT_EQ(LocalizationReader::SavedLanguage(), Korean);

    Restart();
    LocalizationReader::SetDatas2({{OWN_TEXT.value, InEnglish("English")}});
    EXPECT_EQ(Localization::Dev(OWN_TEXT), "한국어");
}

TEST_F(LocalizationTest, TextsAreUnescapedAndFormatted) {
    // The sheet writes a line break as a backslash and an n, and a leading plus as "/+"; both are
    // turned into the plain characters.
    LocalizationReader::SetDatas2({
        {OWN_TEXT.value, InEnglish("/+{0}\\n{2} Ember Horn")},
        {TITLE_TEXT.value, InEnglish("Ember Horn, EmberHorn")},
    });

    EXPECT_EQ(Localization::Dev(OWN_TEXT), "+{0}\n{2} Ember Horn");
    // The placeholders count from zero: 5 fills {0}, the empty text belongs to the unused {1}, and
    // "a" fills {2}. With 5 alone, {2} has no argument and formatting throws, but with no
    // arguments at all the braces stay as they are.
    EXPECT_EQ(Localization::Dev(OWN_TEXT, 5, "", "a"), "+5\na Ember Horn");
    EXPECT_THROW(Localization::Dev(OWN_TEXT, 5), FormatError);
    EXPECT_EQ(LocalizationReader::GetParams(OWN_TEXT), 1);
    // Both spellings become "Emberhorn" in this text, while OWN_TEXT above keeps its "Ember Horn".
    EXPECT_EQ(Localization::Dev(TITLE_TEXT), "Emberhorn, Emberhorn");
    EXPECT_EQ(Localization::Dev("{open"), "{open");
    EXPECT_EQ(Localization::Dev(TextId{}), "");

    // An unknown id shows its own number and reports an error, whereas the empty id before it
    // gives an empty text.
    EXPECT_EQ(Localization::Dev(TextId{123456}), "123456");
    ExpectError("no text 123456");
}

TEST_F(LocalizationTest, OneLanguageOfTheShippedSheetReadsAsTheWholeSheetHasIt) {
    const LocalizationDataSO whole = LocalizationDataSO::Load();
    for (const LocalizationLanguage language : {Korean, English, Japanese}) {
        const auto index = static_cast<size_t>(LocalizationReader::GetLanguageByLocalizeLanguage(language));
        const auto texts = LocalizationDataSO::LoadLanguage(index);
        // Comparing the counts first catches texts that the single language lacks, which the loop
        // over its own entries could not notice.
        ASSERT_EQ(static_cast<int>(texts.size()), whole.RuntimeDictionary.Count());
        for (const auto& [id, text] : texts) {
            ASSERT_EQ(text,
                      whole.RuntimeDictionary[id].list.at(StringListWrapper::ENTRIES_PER_LANGUAGE * index))
                << id;
        }
    }
}

TEST_F(LocalizationTest, TheStringTableAnswersByKey) {
    CustomDictionary<std::string, StringInfoData> strings;
    strings.Add("gold", {.Key = "gold", .Kr = "{0} 골드"});
    GameTables::Adopt("StringInfoTable", strings);

    EXPECT_EQ(Localization::Get("gold", 5), "5 골드");
    // A key that the table lacks comes back as it is, without being formatted, so its {0} survives
    // the argument.
    EXPECT_EQ(Localization::Get("{0}", 5), "{0}");
}

TEST_F(LocalizationTest, TemplatesGetTheirTextsOnceTheSheetHasLoaded) {
    // The widget is built before the sheet arrives, so its text must be filled in afterwards by
    // SetDatas2.
    const Text* text = BuildText(R"(<Component class="Text" text="7984"/>)");
    LocalizationReader::SetDatas2({{TITLE_TEXT.value, InEnglish("Welcome")}});

    EXPECT_EQ(text->GetText(), "Welcome");
}

TEST_F(LocalizationTest, ComponentsFillTheTextOnTheirNode) {
    LocalizationReader::AddLocalizationData(OWN_TEXT, "own");
    // An index wins over a StringKey, a key without a table entry is shown literally, and a blank
    // key gives a visible reminder. A local list without the current language leaves the authored
    // text alone.
    const std::pair<std::string, std::string> cases[] = {
        {R"(<Localization LocalizationIndex="1" StringKey="fixed"/>)", "own"},
        {R"(<Localization StringKey="{fixed}"/>)", "{fixed}"},
        {R"(<Localization StringKey=" "/>)", "*****텍스트 입력 요망*****"},
        {R"(<LocalizationLocal>
                <localDtos language="Korean" msg="안녕"/>
                <localDtos language="English" msg="Hello"/>
            </LocalizationLocal>)",
         "Hello"},
        {R"(<LocalizationLocal><localDtos language="Korean" msg="안녕"/></LocalizationLocal>)", "authored"},
    };
    for (const auto& [xml, expected] : cases) {
        const Text* text = BuildText(R"(<Component class="Text" text="authored"/>)" + xml);
        Step();
        EXPECT_EQ(text->GetText(), expected);
    }
}

TEST_F(LocalizationTest, LoadsFromEachSourceAndKeepsEarlierTexts) {
    ASSERT_TRUE(Load(true, false));
    const std::string shipped = Localization::Dev(SHIPPED_TEXT);

    // The order matters: the second pass publishes nothing and depends on the sheet that the first
    // one downloaded.
    for (const bool download : {true, false}) {
        Restart();
        if (download) {
            Publish(Settings::Current().fileKey);
        }
        // Added before the load, so the check below shows that loading merges into the texts
        // already there instead of replacing them all.
        LocalizationReader::AddLocalizationData(OWN_TEXT, "earlier");

        ASSERT_TRUE(Load(false, download));
        EXPECT_EQ(Localization::Dev(SHIPPED_TEXT), shipped);
        EXPECT_EQ(Localization::Dev(OWN_TEXT), "earlier");
    }
}

TEST_F(LocalizationTest, ASecondLoadOfTheShippedSheetEndsWithItsTextsAndPutsBackOneChangedSince) {
    ASSERT_TRUE(Load(true, false));
    const std::string shipped = Localization::Dev(SHIPPED_TEXT);
    ASSERT_TRUE(Load(true, false));
    EXPECT_TRUE(LocalizationReader::IsLoadDone());
    EXPECT_EQ(Localization::Dev(SHIPPED_TEXT), shipped);

    // A later load has to write the shipped text again, even though the same sheet was loaded
    // before.
    LocalizationReader::AddLocalizationData(SHIPPED_TEXT, "changed");
    ASSERT_TRUE(Load(true, false));
    EXPECT_EQ(Localization::Dev(SHIPPED_TEXT), shipped);
}

TEST_F(LocalizationTest, AFailedLoadEndsAndChangesNothing) {
    LocalizationReader::AddLocalizationData(SHIPPED_TEXT, "earlier");

    // With no answer prepared and no earlier download, both sources fail.
    FakeTransport::Install();
    EXPECT_FALSE(Load(false, false));
    EXPECT_FALSE(Load(false, true));
    // A sheet built with a different key cannot be read. The load without download that follows
    // fails too, so the bad file has not become a usable copy.
    Publish("another key");
    EXPECT_FALSE(Load(false, true));
    EXPECT_FALSE(Load(false, false));
    // The first row is valid and the second too short. The whole call must be refused before the
    // first row is stored, or the last check would read "new".
    EXPECT_ANY_THROW(LocalizationReader::SetDatas2({{SHIPPED_TEXT.value, InEnglish("new")}, {2, {"short"}}}));

    EXPECT_EQ(Localization::Dev(SHIPPED_TEXT), "earlier");
}

}  // namespace
}  // namespace ember
