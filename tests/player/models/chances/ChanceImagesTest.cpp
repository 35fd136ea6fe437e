#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/texts/LocalizationReader.h"
#include "engine/platform/Settings.h"
#include "engine/platform/VirtualDevice.h"
#include "player/models/chances/ChanceImages.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"

namespace ember {
namespace {

/// The draw groups whose chances the phantom summon and the monster bonds offer behind their help buttons,
/// and the names of their pictures.
constexpr std::pair<int, const char*> DRAWS[] = {{3, "phantoms"}, {5, "monster_bonds"}};
constexpr const char* SITE = "https://site.test";

class ChanceImagesTest : public UITest {
protected:
    ChanceImagesTest() { StartOnTheSite(); }

    void StartOnTheSite() {
        UseShippedTables();
        Settings::Current().webSiteUrl = SITE;
        device = &Device::Install<VirtualDevice>();
    }

    /// Each chances button opens the picture of its draw on the game's site, in that language.
    void ExpectEachButtonOpensItsPictureIn(const std::string& language) {
        for (const auto& [group, draw] : DRAWS) {
            device->openedUrls.clear();
            Player::ShowChanceByGroupIdAndIndex(group, 0);
            ASSERT_EQ(device->openedUrls.size(), 1U) << draw;
            EXPECT_EQ(device->openedUrls[0],
                      std::string(SITE) + "/chances/" + draw + "_" + language + ".png");
        }
    }

    VirtualDevice* device = nullptr;
};

/// The black market's chances come from the game's own site, one picture a language: so do these. The table
/// lists each row's pictures English first, which is not the order of the game's languages.
TEST_F(ChanceImagesTest, AnEnglishPlayerIsShownTheEnglishPictureOfTheGamesSite) {
    ASSERT_EQ(LocalizationReader::GetLanguage(), LocalizationLanguage::English);
    ExpectEachButtonOpensItsPictureIn("english");
}

TEST_F(ChanceImagesTest, AKoreanPlayerIsShownTheKoreanPictureOfTheGamesSite) {
    LocalizationReader::SaveLanguage(LocalizationLanguage::Korean);
    Restart();
    StartOnTheSite();
    ASSERT_EQ(LocalizationReader::GetLanguage(), LocalizationLanguage::Korean);
    ExpectEachButtonOpensItsPictureIn("korean");
}

}  // namespace
}  // namespace ember
