# The bots' saves are played by the game's own rules, so their generator is a program of the client. It runs
# after the tables are made, and whenever the client or the bot table changes.
add_executable(bot-saves tools/content/bots/main.cpp tools/content/bots/BotSaves.cpp)
use_project_settings(bot-saves)
link_game_code(bot-saves)
add_dependencies(bot-saves content)

add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/stamps/bot_saves
  COMMAND bot-saves ${GENERATED_DIR}/bots ${PROJECT_BINARY_DIR}/bot-player
  COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/stamps/bot_saves
  DEPENDS bot-saves ${PROJECT_SOURCE_DIR}/assets/shared_tables/userBotData.json
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Generating the bots' saves")
add_custom_target(bot_saves ALL DEPENDS ${PROJECT_BINARY_DIR}/stamps/bot_saves)
