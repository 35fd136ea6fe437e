add_content_step(texts
  COMMAND python3 tools/content/texts.py assets/texts ${GENERATED_DIR}/Localization/LocalizationSheet.tsv
  INPUTS tools/content/texts.py assets/texts/*.tsv)
