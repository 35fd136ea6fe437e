/*
 * Fixes the run's language on first use and keeps that language's texts in one map, which all
 * lookups read. Texts arrive from the shipped sheet, from a download or cached file that is
 * decrypted and decoded, or one by one. Whole sheets pass through TakeTexts, which builds a new
 * map, swaps it in and then refreshes what is on screen. A flag remembers whether the shipped
 * texts are still unaltered, so that a repeated load can be skipped.
 */
#include "core/texts/LocalizationReader.h"

#include "core/files/LegacyDataFile.h"
#include "core/files/SympleEncrypt.h"
#include "core/log/DebugWrapper.h"
#include "core/texts/GameTitle.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Resettable.h"
#include "engine/base/Strings.h"
#include "engine/graphics/Fonts.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Worker.h"
#include "engine/widgets/TextSource.h"

namespace ember {

namespace {

using enum LocalizationLanguage;

constexpr std::string_view SAVED_LANGUAGE_KEY = "SelectedLanguage";

constexpr std::array TITLE_PHRASES{"Ember Horn", "EmberHorn"};

Resettable<std::unordered_map<TextId, std::string>> localizationDictionary;
// None means not decided yet. Once GetLanguage has set it, a later save does not change it.
Resettable<LocalizationLanguage> selectedLang;
// The language last saved in this run, kept apart from the one in use.
Resettable<LocalizationLanguage> nextLang;
Resettable<bool> isLoadDone;
/// Whether the map holds the shipped sheet's texts, with no other sheet's taken over them since.
Resettable<bool> hasShippedTexts;

// The pointer leads into the map, so it must not be kept across a load, which may destroy the
// string.
const std::string* FindText(TextId id) {
    const auto found = localizationDictionary->find(id);
    return found == localizationDictionary->end() ? nullptr : &found->second;
}

FontRegion FontRegionOf(LocalizationLanguage language) {
    switch (language) {
        case Japanese:
            return FontRegion::Japanese;
        case Chinese_Traditional:
            return FontRegion::TraditionalChinese;
        case Chinese_Simplified:
            return FontRegion::SimplifiedChinese;
        // English has no region of its own and shares the Korean one.
        default:
            return FontRegion::Korean;
    }
}

// The sheet writes a line break as a backslash and an n, and a plus sign as "/+". Both are turned
// into the real characters here, once, as the text enters the map. The binary search for title ids
// relies on GAME_TITLE_TEXTS being in ascending order.
std::string TextAsShown(int id, std::string_view entry) {
    std::string text = Replace(Replace(entry, "\\n", "\n"), "/+", "+");

    return std::ranges::binary_search(GAME_TITLE_TEXTS, id) ? LocalizationReader::ChangeGameName(text) : text;
}

std::string TextOfThisLanguage(int id, const std::vector<std::string>& entries) {
    // English has index 1, so its text is entry 2. The list has no id in front, unlike a line of
    // the shipped sheet, where the same text is cell 3.
    const size_t position = StringListWrapper::ENTRIES_PER_LANGUAGE * LocalizationReader::LanguageIndex();
    return TextAsShown(id, entries.at(position));
}

/// `textOf` gives the text of an id and its value in the sheet.
template <class Sheet, class TextOf>
void TakeTexts(const Sheet& sheet, TextOf textOf) {
    DebugWrapper::Log("로컬라이징 설정 진행 중");

    // The texts are built aside, so a row that throws leaves the current map untouched.
    std::unordered_map<TextId, std::string> texts;
    for (const auto& [id, value] : sheet) {
        // If a sheet lists an id twice, the first row wins, as emplace does not overwrite.
        texts.emplace(TextId{id}, textOf(id, value));
    }
    // Merge moves over only the ids that the new sheet lacks. If the old map has 5 and 6 and the
    // sheet has 6 and 7, the result is the old 5 with the new 6 and 7.
    texts.merge(*localizationDictionary);
    *localizationDictionary = std::move(texts);
    Fonts::SetRegion(FontRegionOf(LocalizationReader::GetLanguage()));
    // The refresh comes last, when the new texts and the font region are both in place.
    TextSource::Refresh();
}

// Turns the exception of a failed shipped load into false, the form in which LoadFile also reports
// a failure.
Task<bool> LoadHolder() {
    DebugWrapper::Log("로컬라이징(SO) 파일 읽기 시작 : LocalizationDataSO");
    try {
        co_await LocalizationReader::LocalizationSheetLoad();
        co_return true;
    } catch (const std::exception& error) {
        DebugWrapper::LogError(Format("로컬라이징(SO) 데이터 할당 중 에러: {0}", error.what()));
        co_return false;
    }
}

std::optional<std::string> ReadCachedFile() {
    std::optional<std::string> bytes = LegacyDataFile::ReadCached(LocalizationDataSO::SHEET_NAME);
    if (bytes) {
        DebugWrapper::Log(Format("로컬라이징 파일 읽기 시작 : {0}", LocalizationDataSO::SHEET_NAME));
    }
    return bytes;
}

// Takes its own copy of the bytes because they are decrypted in place. Taking the texts is inside
// the try as well, so a row without this language counts as a failed file.
bool DecodeFile(std::string bytes) {
    try {
        SympleEncrypt::Decrypt(bytes);
        const SheetFileMap sheet = LocalizationDataSO::Deserialize(bytes);
        DebugWrapper::Log("로컬라이징 로드 완료");
        LocalizationReader::SetDatas2(sheet);
        return true;
    } catch (const std::exception&) {
        DebugWrapper::LogError("로컬라이징 파일 로드 중 에러");
        return false;
    }
}

Task<bool> LoadFile(bool download) {
    std::optional<std::string> bytes;
    if (download) {
        bytes = co_await LegacyDataFile::Download(std::string(LocalizationDataSO::SHEET_NAME));
    } else {
        bytes = ReadCachedFile();
    }

    const bool isLoaded = bytes && DecodeFile(std::move(*bytes));
    if (!isLoaded) {
        DebugWrapper::LogError("로컬라이징 로드 중 에러");
    }
    co_return isLoaded;
}

}  // namespace

// Tries the language already decided, then the stored choice, then the device's language, and
// remembers the result. An undefined stored number is treated like no choice at all.
LocalizationLanguage LocalizationReader::GetLanguage() {
    // Without a data folder there is no choice to read: the game only shows why it cannot start.
    if (*selectedLang == None && DataFolder::IsOpen()) {
        const auto stored = static_cast<LocalizationLanguage>(Preferences::GetInt(SAVED_LANGUAGE_KEY));
        DebugWrapper::Log(Format("언어 선택 기록 확인 - {0}", stored));
        // A damaged choice would leave the player without any text.
        selectedLang = IsDefined(stored) ? stored : None;
    }
    if (*selectedLang == None) {
        selectedLang = SystemLangToLocalizationLang();
        DebugWrapper::Log(Format("언어 선택 기록이 없어 기기 언어로 기본 설정 -{0}", *selectedLang));
    }
    return *selectedLang;
}

int LocalizationReader::LanguageIndex() {
    return GetLanguageByLocalizeLanguage(GetLanguage());
}

int LocalizationReader::GetLanguageByLocalizeLanguage(LocalizationLanguage language) {
    // The sheet has no entries for None, so Korean is 0 and Chinese_Simplified is 4. None itself
    // would give -1, which is no valid position.
    return static_cast<int>(language) - 1;
}

LocalizationLanguage LocalizationReader::SystemLangToLocalizationLang() {
    switch (Device::Current().Language()) {
        case SystemLanguage::Korean:
            return Korean;
        case SystemLanguage::Chinese:
        // Chinese without a named script is taken as Simplified.
        case SystemLanguage::ChineseSimplified:
            return Chinese_Simplified;
        case SystemLanguage::ChineseTraditional:
            return Chinese_Traditional;
        default:
            return English;
    }
}

SystemLanguage LocalizationReader::LocalizationLangToSystemLang(LocalizationLanguage language) {
    switch (language) {
        case Korean:
            return SystemLanguage::Korean;
        case Japanese:
            return SystemLanguage::Japanese;
        case Chinese_Traditional:
            return SystemLanguage::ChineseTraditional;
        case Chinese_Simplified:
            return SystemLanguage::ChineseSimplified;
        default:
            return SystemLanguage::English;
    }
}

std::string LocalizationReader::GetServerLanguage(LocalizationLanguage language) {
    switch (language) {
        case Korean:
            return "korean";
        case Chinese_Traditional:
            return "chineseTraditional";
        case Chinese_Simplified:
            return "chineseSimplified";
        default:
            return "english";
    }
}

// The language in use stays as it is, since the map holds only its texts. The choice is flushed at
// once, so the next start can read it.
void LocalizationReader::SaveLanguage(LocalizationLanguage language) {
    DebugWrapper::Log(Format("언어 변경 - {0} -> {1}", *nextLang, language));
    nextLang = language;
    Preferences::SetInt(SAVED_LANGUAGE_KEY, static_cast<int>(language));
    Preferences::Flush();
}

LocalizationLanguage LocalizationReader::SavedLanguage() {
    return *nextLang;
}

std::string LocalizationReader::GetLocalization(TextId id) {
    if (id.value == 0) {
        return {};
    }
    if (const std::string* text = FindText(id)) {
        return *text;
    }

    // A negative id stands for no text, and before the first load there are no texts to miss.
    if (id.value > 0 && !localizationDictionary->empty()) {
        ReportError(Format("The sheet has no text {0}", id.value));
    }
    return std::to_string(id.value);
}

int LocalizationReader::GetParams(TextId id) {
    const std::string* text = FindText(id);
    int count = 0;
    // Only the exact form counts, so a text with {0} and {2} gives 1, and {0:0} is not counted. An
    // unknown id gives 0.
    while (text && Contains(*text, "{" + std::to_string(count) + "}")) {
        ++count;
    }
    return count;
}

bool LocalizationReader::HasValue(TextId id) {
    return FindText(id) != nullptr;
}

void LocalizationReader::AddLocalizationData(TextId id, std::string text) {
    // With the flag down, the next shipped load reads the sheet again and puts its own text back
    // over this one if it has the id.
    hasShippedTexts = false;
    localizationDictionary->insert_or_assign(id, std::move(text));
}

Task<bool> LocalizationReader::LoadLocalizationSheet(bool loadLocalizationSOFile,
                                                     bool needLegacyDataLoadFromS3,
                                                     std::function<void()> pCallback) {
    isLoadDone = false;
    const bool isLoaded =
        co_await (loadLocalizationSOFile ? LoadHolder() : LoadFile(needLegacyDataLoadFromS3));
    // Raised after a failed load too: it tells that the load has ended, not that it succeeded.
    isLoadDone = true;

    if (isLoaded && pCallback) {
        pCallback();
    }
    co_return isLoaded;
}

Task<> LocalizationReader::LocalizationSheetLoad(std::function<void()> pCallback) {
    // The start asks for the shipped sheet twice. The language is fixed for the run, so a second reading
    // would only put the same texts in their own places.
    if (!*hasShippedTexts) {
        // The language is settled before the worker starts and is copied into the task, so the
        // task need not touch the reader's shared state.
        const auto language = static_cast<size_t>(LanguageIndex());
        const std::vector<std::pair<int, std::string>> texts =
            co_await Worker::Run([language] { return LocalizationDataSO::LoadLanguage(language); });
        TakeTexts(texts, &TextAsShown);
        // Set only after the texts are in the map, so a load that throws is tried again on the
        // next call.
        hasShippedTexts = true;
    }
    DebugWrapper::Log("로컬라이징(SO) 로드 완료");

    // The callback runs even when the reading was skipped. It comes before the flag is raised, so
    // IsLoadDone may still be false inside it, whereas LoadLocalizationSheet raises the flag
    // first.
    if (pCallback) {
        pCallback();
    }
    isLoadDone = true;
}

bool LocalizationReader::IsLoadDone() {
    return *isLoadDone;
}

void LocalizationReader::SetDatas(const CustomDictionary<int, StringListWrapper>& sheet) {
    hasShippedTexts = false;
    TakeTexts(sheet,
              [](int id, const StringListWrapper& entries) { return TextOfThisLanguage(id, entries.list); });
}

void LocalizationReader::SetDatas2(const SheetFileMap& sheet) {
    // Lowered before the texts are taken, so a later shipped load does not mistake this sheet's
    // texts for its own.
    hasShippedTexts = false;
    TakeTexts(sheet, &TextOfThisLanguage);
}

std::string LocalizationReader::ChangeGameName(std::string_view text) {
    std::string changed(text);
    // Each spelling is replaced in turn, so "Ember Horn" and "EmberHorn" both end as "Emberhorn".
    for (const char* phrase : TITLE_PHRASES) {
        changed = Replace(changed, phrase, changeGameName);
    }
    return changed;
}

}  // namespace ember
