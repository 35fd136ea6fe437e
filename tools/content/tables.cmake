add_content_step(tables
  COMMAND python3 -B tools/content/tables.py ${GENERATED_DIR}/Tables
  INPUTS tools/content/tables.py tools/content/text_files.py
         tools/content/tables/*.py assets/tables/*.tsv src/tables/GameTables.h)
