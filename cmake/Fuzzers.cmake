# Built only on request: scripts/build dev json-fuzzer. The fuzzers have their own instrumented copy of the
# code they test; the engine's base and JSON reader are compiled once for all of them.
set(fuzzer_options -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all)

glob_sources(fuzzed_engine_sources src/engine/base)
glob_sources(json_sources src/engine/json)
add_library(fuzzed-engine OBJECT EXCLUDE_FROM_ALL ${fuzzed_engine_sources} ${json_sources})
target_link_libraries(fuzzed-engine PRIVATE settings)
target_precompile_headers(fuzzed-engine PRIVATE <engine/Precompiled.h>)
target_compile_options(fuzzed-engine PRIVATE ${fuzzer_options})

# Builds every fuzzer: scripts/build dev fuzzers.
add_custom_target(fuzzers)

# add_fuzzer(NAME SOURCE [CODE...]): CODE is the project's sources that it tests beyond the engine's base.
function(add_fuzzer name source)
  add_executable(${name} EXCLUDE_FROM_ALL ${source} ${ARGN})
  add_dependencies(fuzzers ${name})
  target_link_libraries(${name} PRIVATE settings fuzzed-engine)
  target_precompile_headers(${name} REUSE_FROM fuzzed-engine)
  target_compile_options(${name} PRIVATE ${fuzzer_options})
  target_link_options(${name} PRIVATE ${fuzzer_options})
endfunction()

function(project_sources result)
  list(TRANSFORM ARGN PREPEND ${PROJECT_SOURCE_DIR}/)
  set(${result} ${ARGN} PARENT_SCOPE)
endfunction()

add_fuzzer(json-fuzzer tools/fuzz/JsonFuzzer.cpp)

project_sources(markup_sources src/engine/graphics/text/Markup.cpp)
add_fuzzer(markup-fuzzer tools/fuzz/MarkupFuzzer.cpp ${markup_sources})

project_sources(template_sources src/engine/scene/templates/TemplateElement.cpp)
add_fuzzer(template-fuzzer tools/fuzz/TemplateFuzzer.cpp ${template_sources})

project_sources(save_sources src/core/save/Compresson.cpp src/engine/platform/Encoding.cpp
                src/engine/platform/Crypto.cpp)
add_fuzzer(save-fuzzer tools/fuzz/SaveFuzzer.cpp ${save_sources})

glob_sources(table_format_sources src/tables/format)
glob_sources(row_sources src/tables/rows)
project_sources(table_file_sources src/core/files/BinaryArchive.cpp src/core/files/TabText.cpp)
add_fuzzer(table-fuzzer tools/fuzz/TableFuzzer.cpp ${table_format_sources} ${row_sources} ${table_file_sources})
# What the readers only log with comes uninstrumented from the client library.
target_link_libraries(table-fuzzer PRIVATE client)

# The routes are instrumented; the game's code that they use comes uninstrumented from the client library.
glob_sources(backend_fuzzer_sources backend)
list(FILTER backend_fuzzer_sources EXCLUDE REGEX "/main\\.cpp$")
add_executable(backend-fuzzer EXCLUDE_FROM_ALL tools/fuzz/BackendFuzzer.cpp ${backend_fuzzer_sources})
target_link_libraries(backend-fuzzer PRIVATE settings "$<LINK_LIBRARY:WHOLE_ARCHIVE,client>")
target_precompile_headers(backend-fuzzer REUSE_FROM fuzzed-engine)
target_compile_options(backend-fuzzer PRIVATE ${fuzzer_options})
target_link_options(backend-fuzzer PRIVATE ${fuzzer_options})
add_dependencies(backend-fuzzer content)
add_dependencies(fuzzers backend-fuzzer)
