#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/base/Errors.h"
#include "tools/dev/ToolProgram.h"

int main(int argc, char** argv) {
    using namespace ember;

    ToolOptions options;
    CLI::App app(
        "Emberhorn's developer tools: audits an export of the local backend's players, restores one of them, "
        "and writes dumps. Without operations, or with --window, it opens its window; otherwise it runs the "
        "operations in the order given, for example:\n"
        "  emberhorn-tools --data-dir DIR LoadDataAll OwnedMaxEquipmentUpgradeLevel\n"
        "  emberhorn-tools --data-dir DIR --input NAME --backend URL LoadUserDataByNickname\n"
        "  emberhorn-tools --data-dir DIR --shot window.png --tidy LoadDataAll ShowGachaLevel",
        "emberhorn-tools");
    app.add_option("--data-dir", options.dataFolder,
                   "The folder that holds datas/tool_input/data.json and datas/tool_output/")
        ->required()
        ->type_name("DIR");
    app.add_option("--split-base", options.splitDumpBase,
                   "The folder under which --input names a split export (default: DIR/datas/split/)")
        ->type_name("DIR");
    app.add_option("--input", options.input,
                   "The text field: a nickname, an auth key or a split export's name")
        ->type_name("TEXT");
    app.add_option("--backend", options.backendUrl, "The local backend's URL, for restores")
        ->type_name("URL");
    app.add_option("--operator-key", options.operatorKeyFile,
                   "The file with the backend's operator key (default: operator.key in the backend's folder)")
        ->type_name("FILE");
    app.add_flag("--window", options.window,
                 "Opens the tool's window, which runs the operations given as if they were clicked");
    app.add_option(
           "--shot", options.shotPath,
           "Draws the window offscreen, runs the operations in it, writes its picture to FILE, and lists "
           "the picture's layout faults")
        ->type_name("FILE.png");
    app.add_option("--scene", options.scene,
                   "The scene to open: DatabaseDataTool (the window, the default), "
                   "VantelLoadingDemo or SpriteFontDemo")
        ->type_name("NAME");
    app.add_option("--frames", options.frames,
                   "With --shot: takes the picture after N frames (60 a second), whether the operations are "
                   "over or not, as in the middle of a long load")
        ->type_name("N")
        ->check(CLI::PositiveNumber);
    app.add_flag("--tidy", options.tidy, "With --shot: fails when the picture has layout faults");
    app.add_flag("--list", options.listCommands, "Lists the operations and what each does");
    app.add_option("operations", options.operations, "Operations, by name; some take a number after a colon")
        ->type_name("OPERATION");
    CLI11_PARSE(app, argc, argv);

    try {
        return RunTools(options, std::cout, std::cerr);
    } catch (const std::exception& error) {
        std::cerr << "emberhorn-tools: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
