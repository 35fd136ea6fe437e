# Built only on request: scripts/build dev json-fuzzer. Each has its own instrumented copy of the code it tests.
set(fuzzer_options -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all)
glob_sources(base_sources src/engine/base)

# add_fuzzer(NAME SOURCE [CODE...]): CODE is the project's sources that the fuzzer needs beyond engine/base.
function(add_fuzzer name source)
  add_executable(${name} EXCLUDE_FROM_ALL ${source} ${base_sources} ${ARGN})
  target_link_libraries(${name} PRIVATE settings)
  target_precompile_headers(${name} PRIVATE <engine/Precompiled.h>)
  target_compile_options(${name} PRIVATE ${fuzzer_options})
  target_link_options(${name} PRIVATE ${fuzzer_options})
endfunction()

glob_sources(json_sources src/engine/json)
add_fuzzer(json-fuzzer tools/fuzz/JsonFuzzer.cpp ${json_sources})
add_fuzzer(markup-fuzzer tools/fuzz/MarkupFuzzer.cpp ${PROJECT_SOURCE_DIR}/src/engine/graphics/text/Markup.cpp)
add_fuzzer(template-fuzzer tools/fuzz/TemplateFuzzer.cpp
           ${PROJECT_SOURCE_DIR}/src/engine/scene/templates/TemplateElement.cpp)

glob_sources(table_sources src/tables/format)
glob_sources(row_sources src/tables/rows)
set(table_file_sources src/core/files/BinaryArchive.cpp src/core/files/TabText.cpp)
list(TRANSFORM table_file_sources PREPEND ${PROJECT_SOURCE_DIR}/)
add_fuzzer(table-fuzzer tools/fuzz/TableFuzzer.cpp ${json_sources} ${table_sources} ${row_sources} ${table_file_sources})
# What the readers only log with, or never reach here, comes uninstrumented from the client library.
target_link_libraries(table-fuzzer PRIVATE client)

set(save_sources src/core/save/Compresson.cpp src/engine/platform/Encoding.cpp src/engine/platform/Crypto.cpp)
list(TRANSFORM save_sources PREPEND ${PROJECT_SOURCE_DIR}/)
add_fuzzer(save-fuzzer tools/fuzz/SaveFuzzer.cpp ${json_sources} ${save_sources})

# The routes are instrumented; the game's code that they use comes uninstrumented from the client library.
glob_sources(backend_fuzzer_sources backend)
list(FILTER backend_fuzzer_sources EXCLUDE REGEX "/main\\.cpp$")
add_executable(backend-fuzzer EXCLUDE_FROM_ALL tools/fuzz/BackendFuzzer.cpp ${backend_fuzzer_sources})
target_link_libraries(backend-fuzzer PRIVATE settings "$<LINK_LIBRARY:WHOLE_ARCHIVE,client>")
target_compile_options(backend-fuzzer PRIVATE ${fuzzer_options})
target_link_options(backend-fuzzer PRIVATE ${fuzzer_options})
add_dependencies(backend-fuzzer content)
