add_content_step(texts
  COMMAND python3 -B tools/content/texts.py ${GENERATED_DIR}/Localization/LocalizationSheet.tsv
  INPUTS tools/content/texts.py tools/content/text_files.py tools/content/translations.py tools/content/backend_texts.py
         tools/content/mentions.py tools/content/avoided.py tools/content/glossary/*.tsv
         tools/content/glossary/avoided/*.tsv
         tools/content/untranslated.txt tools/content/same_as_english.txt assets/texts/*.tsv
         assets/names/WorldChatLines.tsv assets/news/*/*.json assets/web/*.html assets/web/*/*.html
         tools/content/tables.py tools/content/tables/*.py assets/tables/*.tsv)
