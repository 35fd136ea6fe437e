/*
 * Puts typed getters and setters over the PreferenceStore that DataFolder::OpenPreferences hands
 * out; each call asks for it anew, and nothing is kept here.
 */
#include "engine/platform/Preferences.h"

#include "engine/platform/DataFolder.h"
#include "engine/platform/PreferenceStore.h"

namespace ember {
namespace {

// Find gives null for an absent key, and std::get_if gives null for null or for another type, so
// both end at the fallback. Nothing is converted: a stored int 3 read as a float gives the
// fallback.
template <class T>
T Get(std::string_view key, T fallback) {
    const T* value = std::get_if<T>(DataFolder::OpenPreferences().Find(key));
    return value ? *value : fallback;
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    // T has to be one of the variant's types, so the view becomes a std::string first.
    return Get(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) {
    DataFolder::OpenPreferences().Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    DataFolder::OpenPreferences().Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string value) {
    DataFolder::OpenPreferences().Set(key, std::move(value));
}

bool Preferences::HasKey(std::string_view key) {
    return DataFolder::OpenPreferences().Find(key) != nullptr;
}

void Preferences::DeleteKey(std::string_view key) {
    DataFolder::OpenPreferences().Erase(key);
}

void Preferences::DeleteAll() {
    DataFolder::OpenPreferences().Clear();
}

void Preferences::Flush() {
    DataFolder::OpenPreferences().Flush();
}

}  // namespace ember
