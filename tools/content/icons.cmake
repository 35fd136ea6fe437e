add_content_step(icons
  COMMAND Python3::Interpreter tools/content/icons.py
    node_modules/@iconify-json/game-icons/icons.json ${GENERATED_DIR}/icons
  INPUTS tools/content/icons.py node_modules/@iconify-json/game-icons/icons.json)
