/*
 * Streams the export with simdjson's on-demand parser, which moves forward through the text and
 * decodes a value when it is asked for. WalkExport checks and loads the file and goes through its
 * roots, WalkRoot picks the callbacks by the root's name, and WalkUsers gathers one player's
 * records at a time for onUser. Keys and texts are copied into strings of their own before they
 * reach a callback.
 */
#include "tools/dev/audit/ExportDocument.h"

#include <simdjson.h>

#include "engine/base/Errors.h"
#include "engine/platform/Files.h"
#include "tools/dev/audit/DatabaseDataTool.h"
#include "tools/dev/audit/ExportLimits.h"

namespace ember {
namespace {

namespace ondemand = simdjson::ondemand;

// Reading the key consumes it, so this may be called once for each field.
std::string KeyOf(ondemand::field& field) {
    return std::string(std::string_view(field.unescaped_key()));
}

/// The document's parser keeps every text that it unescapes until the document's end, which for the records
/// of the whole world would take as much memory again as the export. Each record is unescaped by a parser of
/// its own instead, which reuses its memory from one record to the next.
class RecordReader {
public:
    std::string TextOf(ondemand::value value) {
        // The raw token still has its quotes and escapes, and may be followed by the white space
        // before the next token.
        std::string_view token = value.raw_json_token();
        while (!token.empty() && IsJsonSpace(token.back())) {
            token.remove_suffix(1);
        }
        // simdjson reads past the end of its input, so the token is copied into a buffer with
        // padding.
        const simdjson::padded_string padded(token);
        ondemand::document text = parser.iterate(padded);
        // Copied, because the next call reuses the parser's memory.
        return std::string(std::string_view(text.get_string()));
    }

private:
    static bool IsJsonSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

    ondemand::parser parser;
};

JsonObject RecordsOf(ondemand::object records, RecordReader& reader) {
    JsonObject texts;
    for (ondemand::field record : records) {
        std::string path = KeyOf(record);
        ondemand::value value = record.value();
        if (value.type() != ondemand::json_type::string) {
            throw ParseError("The record \"" + path + "\" of a player is not a text");
        }
        texts[path] = reader.TextOf(value);
    }
    return texts;
}

void WalkUsers(ondemand::object users, const ExportVisitor& visitor) {
    if (visitor.onUsers) {
        // Counting scans the whole object and then rewinds it, so it has to come before the loop.
        visitor.onUsers(static_cast<int>(size_t(users.count_fields())));
    }
    RecordReader reader;
    for (ondemand::field user : users) {
        std::string key = KeyOf(user);
        // Built even when onUser is empty, so a malformed player is still noticed. The callback
        // gets a reference that ends with this turn of the loop.
        const JsonObject records = RecordsOf(user.value().get_object(), reader);
        if (visitor.onUser) {
            visitor.onUser(key, records);
        }
    }
    if (visitor.onUsersEnd) {
        visitor.onUsersEnd();
    }
}

void WalkRoot(const std::string& root, ondemand::value value, const ExportVisitor& visitor) {
    // Other roots are passed over without an error; the parser skips a value that was not read.
    if (root == DatabaseDataTool::ROOT_FIREBASE_USER_DATA_PATH) {
        WalkUsers(value.get_object(), visitor);
    } else if (root == DatabaseDataTool::ROOT_CHEAT_USER_DATA_PATH) {
        for (ondemand::field cheater : value.get_object()) {
            if (visitor.onCheater) {
                visitor.onCheater(KeyOf(cheater));
            }
        }
    } else if (root == DatabaseDataTool::ROOT_CHEAT_USER_LOGIN_PATH) {
        for (ondemand::field login : value.get_object()) {
            std::string key = KeyOf(login);
            const std::string_view text = login.value().get_string();
            if (visitor.onLogin) {
                visitor.onLogin(key, std::string(text));
            }
        }
    }
}

}  // namespace

void WalkExport(const std::string& path, const ExportVisitor& visitor) {
    // Comes before the load, so that an oversized file is refused without being read into memory.
    ExportLimits::RequireReadable(path);
    simdjson::padded_string text;
    if (simdjson::padded_string::load(path).get(text) != simdjson::SUCCESS) {
        throw FileError("Cannot read " + path);
    }
    try {
        // The document refers to both the parser and `text`, so they are declared before it and
        // outlive it.
        ondemand::parser parser;
        ondemand::document document = parser.iterate(text);
        for (ondemand::field entry : document.get_object()) {
            const std::string root = KeyOf(entry);
            if (visitor.onRoot) {
                visitor.onRoot(root);
            }
            WalkRoot(root, entry.value(), visitor);
        }
    } catch (const simdjson::simdjson_error& error) {
        throw ParseError("The export " + path + " is damaged: " + error.what());
    }
}

}  // namespace ember
