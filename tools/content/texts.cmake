add_content_step(texts
  COMMAND python3 -B tools/content/texts.py ${GENERATED_DIR}/Localization/LocalizationSheet.tsv
  INPUTS tools/content/texts.py tools/content/text_files.py assets/texts/*.tsv
         tools/content/tables.py tools/content/tables/*.py assets/tables/*.tsv)
