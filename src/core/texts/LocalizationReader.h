#pragma once

#include <functional>
#include <string>

#include "core/texts/LocalizationDataSO.h"
#include "core/texts/LocalizationLanguage.h"
#include "engine/async/Task.h"
#include "engine/base/TextId.h"
#include "engine/platform/SystemLanguage.h"

namespace ember {

/// Decides the language of this run, loads the sheet and keeps that language's texts. A language that
/// the player chooses is stored for the next start. Screens get their texts through `Localization`.
class LocalizationReader {
public:
    /// The product's title, which stands for the working title's spellings in the texts that name the game.
    static constexpr std::string_view changeGameName = "Emberhorn";

    /// The text with each spelling of the working title replaced by the product's.
    static std::string ChangeGameName(std::string_view text);

    /// The stored choice, else the device's language. The first answer holds for the whole run.
    static LocalizationLanguage GetLanguage();
    static int LanguageIndex();
    static int GetLanguageByLocalizeLanguage(LocalizationLanguage language);

    static LocalizationLanguage SystemLangToLocalizationLang();
    static SystemLanguage LocalizationLangToSystemLang(LocalizationLanguage language);
    /// The name by which the backend knows the language.
    static std::string GetServerLanguage(LocalizationLanguage language);

    static void SaveLanguage(LocalizationLanguage language);
    /// What was saved during this run, or `None`.
    static LocalizationLanguage SavedLanguage();

    /// Empty for id 0. An id that the sheet lacks gives its number, and is reported as an error.
    static std::string GetLocalization(TextId id);
    /// How many placeholders the text has, counting up from {0} to the first that is missing.
    static int GetParams(TextId id);
    static bool HasValue(TextId id);
    static void AddLocalizationData(TextId id, std::string text);

    /// Loads the shipped holder, else a download, else the cached copy of one. On success calls
    /// `pCallback`. On failure answers false and keeps the texts as they were.
    static Task<bool> LoadLocalizationSheet(bool loadLocalizationSOFile, bool needLegacyDataLoadFromS3,
                                            std::function<void()> pCallback = {});
    /// Loads the shipped holder, and throws when it cannot.
    static Task<> LocalizationSheetLoad(std::function<void()> pCallback = {});
    /// False until a load has ended, and while one is under way.
    static bool IsLoadDone();

    /// These add to the texts or replace them. A row without this language throws, and changes none.
    static void SetDatas(const CustomDictionary<int, StringListWrapper>& sheet);
    static void SetDatas2(const SheetFileMap& sheet);
};

}  // namespace ember
