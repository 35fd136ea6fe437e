add_content_step(sounds
  COMMAND python3 tools/content/sounds.py assets/sounds ${GENERATED_DIR}/sounds
  INPUTS tools/content/sounds.py assets/sounds/*.sounds)
