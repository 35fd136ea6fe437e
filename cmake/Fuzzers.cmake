# Built only on request: scripts/build dev json-fuzzer. It has its own instrumented copy of the code it tests.
glob_sources(base_sources src/engine/base)
glob_sources(json_sources src/engine/json)
add_executable(json-fuzzer EXCLUDE_FROM_ALL tools/fuzz/JsonFuzzer.cpp ${base_sources} ${json_sources})
target_link_libraries(json-fuzzer PRIVATE settings)
target_precompile_headers(json-fuzzer PRIVATE <engine/Precompiled.h>)

set(fuzzer_options -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all)
target_compile_options(json-fuzzer PRIVATE ${fuzzer_options})
target_link_options(json-fuzzer PRIVATE ${fuzzer_options})
