#pragma once

/// The obscured entries that lie beside the plain ones in the preferences. Both their names and their values
/// depend on the `preferencesKey` setting. They are only ever read and deleted: see `SecuredPrefs`.
namespace ember::OlderPreferenceStore {

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);

/// An entry that is absent, or that the key text does not open, reads as the fallback.
std::string GetString(std::string_view key, std::string_view fallback = {});
int GetInt(std::string_view key, int fallback = 0);

/// The preference that holds the entry, and the form in which it holds a value.
std::string EncodeKey(std::string_view key);
std::string EncodeValue(std::string_view key, std::string_view value);

}  // namespace ember::OlderPreferenceStore
