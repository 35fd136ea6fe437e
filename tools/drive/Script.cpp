/*
 * Runs a script on the driver, one command a line, and finishes the driver after the last.
 * Whatever is thrown on the way comes out as a DriveError that begins with the place reached.
 */
#include "tools/drive/Script.h"

#include <fmt/format.h>

#include <istream>

#include "engine/base/Strings.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"
#include "tools/drive/ScriptLine.h"

namespace ember {
namespace {

void RunLine(Driver& driver, ScriptLine line) {
    if (line.IsEmpty()) {
        return;
    }
    // Comes after the test for empty lines, so blanks and comments may still follow a command that
    // quits the game.
    if (Engine::HasQuit()) {
        throw DriveError("the game has quit");
    }

    FindCommand(line.Word()).run(driver, line);
    // Leftover words are found only after the command has run, so its effects have already
    // happened by then.
    line.End();
    driver.ThrowIfErrors();
}

}  // namespace

void RunScript(Driver& driver, std::istream& script, const std::string& name) {
    std::string place;
    try {
        int number = 0;
        for (std::string text; std::getline(script, text);) {
            place = fmt::format("{}:{}: {}", name, ++number, Trim(text));
            RunLine(driver, ScriptLine(text));
        }

        place = name + ": after the last line";
        driver.Finish();
    } catch (const std::exception& error) {
        throw DriveError(fmt::format("{}\n    {}", place, error.what()));
    }
}

}  // namespace ember
