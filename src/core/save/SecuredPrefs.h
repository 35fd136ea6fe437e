#pragma once

/// Small values in the preferences: texts compressed, integers and flags plain. The first read of a key that
/// the plain store lacks moves its value over from the older store, or stores the empty value.
namespace ember::SecuredPrefs {

/// The longest piece of a text that is stored in chunks.
constexpr int MAX_STRING_CHUNK_LENGTH = 300000;

/// Until this has run, `SetString`, `SetInt` and `SetBool` store nothing.
void Init();

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void SetBool(std::string_view key, bool value);

/// Throws `ParseError` for a damaged entry.
std::string GetString(std::string_view key);
int GetInt(std::string_view key);
bool GetBool(std::string_view key);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Stores a text that is already compressed and writes the store to disk, also before `Init`.
void SetEncryptedString(std::string_view key, std::string_view value);

/// The value as the older store would hold it.
std::string GetEncryptValue(std::string_view key, std::string_view value);

void SetChunkNumber(std::string_view key, int chunkNumber);
bool IsChunkedData(std::string_view key, int& chunkNumber);
std::string GetChunkNumberKey(std::string_view key);
std::string GetChunkDataKey(std::string_view key, int index);

}  // namespace ember::SecuredPrefs
