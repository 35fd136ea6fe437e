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
        "  emberhorn-tools --data-dir DIR --input NAME --backend URL LoadUserDataByNickname",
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
    app.add_option("--shot", options.shotPath,
                   "Draws the window offscreen, runs the operations in it, and writes its picture to FILE")
        ->type_name("FILE.png");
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
