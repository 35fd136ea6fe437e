/*
 * Sits between callers and the preferences, compressing texts on the way in and unpacking them on
 * the way out. GetString and GetInt also write: they first bring a missing key over from the older
 * store, and do so before Init as well. The chunk functions only keep the count and build the key
 * names; splitting and joining the text is left to the caller.
 */
#include "core/save/SecuredPrefs.h"

#include "core/log/DebugWrapper.h"
#include "core/save/Compresson.h"
#include "core/save/OlderPreferenceStore.h"
#include "engine/base/Resettable.h"
#include "engine/platform/Preferences.h"

namespace ember::SecuredPrefs {
namespace {

Resettable<bool> isInit;

void ShowInitError() {
    DebugWrapper::LogWarning("A preference was written before SecuredPrefs::Init, and is dropped");
}

}  // namespace

void Init() {
    isInit = true;
}

void SetString(std::string_view key, std::string_view value) {
    if (!*isInit) {
        ShowInitError();
        return;
    }
    // SetEncryptedString skips this compression, so its value must already have the form that
    // GetString unpacks.
    Preferences::SetString(key, Compresson::CompressString(value));
}

void SetInt(std::string_view key, int value) {
    if (!*isInit) {
        ShowInitError();
        return;
    }
    Preferences::SetInt(key, value);
}

void SetBool(std::string_view key, bool value) {
    SetInt(key, value ? 1 : 0);
}

std::string GetString(std::string_view key) {
    if (!Preferences::HasKey(key)) {
        // The new entry is written before the old one is deleted, so the value is always in at
        // least one store. Afterwards the key exists even if neither store had it.
        Preferences::SetString(key, Compresson::CompressString(OlderPreferenceStore::GetString(key)));
        OlderPreferenceStore::DeleteKey(key);
    }
    return Compresson::DecompressString(Preferences::GetString(key));
}

int GetInt(std::string_view key) {
    if (!Preferences::HasKey(key)) {
        Preferences::SetInt(key, OlderPreferenceStore::GetInt(key));
        OlderPreferenceStore::DeleteKey(key);
    }
    return Preferences::GetInt(key);
}

bool GetBool(std::string_view key) {
    // A negative number reads as false.
    return GetInt(key) > 0;
}

bool HasKey(std::string_view key) {
    // A value that has not been read yet may lie in the older store alone.
    return Preferences::HasKey(key) || OlderPreferenceStore::HasKey(key);
}

void DeleteKey(std::string_view key) {
    Preferences::DeleteKey(key);
}

void DeleteAll() {
    Preferences::DeleteAll();
}

void SetEncryptedString(std::string_view key, std::string_view value) {
    if (key.empty() || value.empty()) {
        return;
    }
    Preferences::SetString(key, std::string(value));
    Preferences::Flush();
}

std::string GetEncryptValue(std::string_view key, std::string_view value) {
    return key.empty() || value.empty() ? "" : OlderPreferenceStore::EncodeValue(key, value);
}

void SetChunkNumber(std::string_view key, int chunkNumber) {
    if (chunkNumber > 1) {
        // A count of 1 or less removes the entry, so a text that shrinks to one piece is not taken
        // for a chunked one.
        Preferences::SetInt(GetChunkNumberKey(key), chunkNumber);
    } else {
        Preferences::DeleteKey(GetChunkNumberKey(key));
    }
}

bool IsChunkedData(std::string_view key, int& chunkNumber) {
    // The count is written to chunkNumber even when the result is false.
    chunkNumber = Preferences::GetInt(GetChunkNumberKey(key));
    return chunkNumber > 1;
}

std::string GetChunkNumberKey(std::string_view key) {
    return std::string(key) + "_chunk_number";
}

std::string GetChunkDataKey(std::string_view key, int index) {
    // Piece 0 lies under the plain key, where an unchunked text would be. For the key save, the
    // pieces are save, save_1 and save_2.
    return index == 0 ? std::string(key) : Format("{0}_{1}", key, index);
}

}  // namespace ember::SecuredPrefs
