/*
 * Remembers in Preferences which data was last saved, by date, language and div, and builds the
 * paths of the data files. The two halves are independent: setting a date touches no file, and
 * building a path does not check that the file exists. Nothing here calls Preferences::Flush, so
 * that is left to the callers.
 */
#include "sdk/static_data/LocalRegistry.h"

#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"

namespace ember::vantel {
namespace {

// These strings are what the values are stored under on the device. Changing one makes the value
// saved under the old key unreachable, as if it had never been set.
constexpr std::string_view LAST_SHARED_DATA_UPDATED_DATE_KEY = "LastSharedDataUpdatedDate";
constexpr std::string_view LAST_SHARED_DATA_DIV_KEY = "LastSharedDataDiv";
constexpr std::string_view LAST_UN_SHARED_DATA_UPDATED_DATE_KEY = "LastUnSharedDataUpdatedDate";
constexpr std::string_view LAST_LMK_DATA_LANGUAGE_KEY = "LastLmkDataLanguage";
constexpr std::string_view LAST_LMK_DATA_UPDATED_DATE_KEY = "LastLmkDataUpdatedDate";
// A plain C string, unlike the keys above, because DataPath takes a std::string and a string_view
// does not convert to one implicitly.
constexpr const char* UNSHARED_DATA_FILE_NAME = "d1";

std::string DataPath(const std::string& name) {
    return DataFolder::TablePathOf(name + ".dat");
}

}  // namespace

std::string LocalRegistry::LastSharedDataUpdatedDate() {
    return Preferences::GetString(LAST_SHARED_DATA_UPDATED_DATE_KEY);
}

// Stored as text without being parsed, so a reader gets back exactly the format that was passed
// in.
void LocalRegistry::SetLastSharedDataUpdatedDate(std::string date) {
    Preferences::SetString(LAST_SHARED_DATA_UPDATED_DATE_KEY, std::move(date));
}

int LocalRegistry::LastSharedDataDiv() {
    return Preferences::GetInt(LAST_SHARED_DATA_DIV_KEY);
}

void LocalRegistry::SetLastSharedDataDiv(int div) {
    Preferences::SetInt(LAST_SHARED_DATA_DIV_KEY, div);
}

std::string LocalRegistry::LastUnSharedDataUpdatedDate() {
    return Preferences::GetString(LAST_UN_SHARED_DATA_UPDATED_DATE_KEY);
}

void LocalRegistry::SetLastUnSharedDataUpdatedDate(std::string date) {
    Preferences::SetString(LAST_UN_SHARED_DATA_UPDATED_DATE_KEY, std::move(date));
}

std::string LocalRegistry::LastLmkDataLanguage() {
    return Preferences::GetString(LAST_LMK_DATA_LANGUAGE_KEY);
}

void LocalRegistry::SetLastLmkDataLanguage(std::string language) {
    Preferences::SetString(LAST_LMK_DATA_LANGUAGE_KEY, std::move(language));
}

std::string LocalRegistry::LastLmkDataUpdatedDate() {
    return Preferences::GetString(LAST_LMK_DATA_UPDATED_DATE_KEY);
}

void LocalRegistry::SetLastLmkDataUpdatedDate(std::string date) {
    Preferences::SetString(LAST_LMK_DATA_UPDATED_DATE_KEY, std::move(date));
}

std::string LocalRegistry::SharedDataPath() {
    return DataPath(SHARED_DATA_FILE_NAME);
}

std::string LocalRegistry::UnSharedDataPath() {
    return DataPath(UNSHARED_DATA_FILE_NAME);
}

std::string LocalRegistry::GetSharedDataPath(int divIdx) {
    // Dereferenced without a check, which relies on SHARED_DATA_FILE_NAME not being blank.
    return *GetSharedDataPath(SHARED_DATA_FILE_NAME, divIdx);
}

// Gives each part a file of its own: base "abc" with index 2 leads to "abc_2.dat". A blank base
// gives nullopt instead of a file named only by its index.
std::optional<std::string> LocalRegistry::GetSharedDataPath(const std::string& saveBasePath, int divIdx) {
    if (IsBlank(saveBasePath)) {
        return std::nullopt;
    }
    return DataPath(Format("{0}_{1}", saveBasePath, divIdx));
}

// The language is the whole file name, so "korean" leads to "korean.dat" and each language keeps a
// separate file. It must not equal another data file's name, since they share a folder.
std::string LocalRegistry::GetLmkDataPath(const std::string& language) {
    return DataPath(language);
}

}  // namespace ember::vantel
