# The programs find their files beside bin/: hand-written ones in assets/, built ones in generated/.
set(GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${GENERATED_DIR})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/assets SYMBOLIC)

add_custom_target(content ALL)

# Runs COMMAND before any game program is built, and again whenever a file matching INPUTS changes.
function(add_content_step name)
  cmake_parse_arguments(PARSE_ARGV 1 step "" "" "COMMAND;INPUTS;AFTER")
  list(TRANSFORM step_INPUTS PREPEND ${PROJECT_SOURCE_DIR}/)
  file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${step_INPUTS})

  # The list itself is an input, so that deleting a file also reruns the step.
  set(stamps ${PROJECT_BINARY_DIR}/stamps)
  file(CONFIGURE OUTPUT ${stamps}/${name}.inputs CONTENT "${inputs}")
  list(TRANSFORM step_AFTER PREPEND ${stamps}/ OUTPUT_VARIABLE earlier_stamps)

  add_custom_command(OUTPUT ${stamps}/${name}
    COMMAND ${step_COMMAND}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamps}/${name}
    DEPENDS ${inputs} ${stamps}/${name}.inputs ${earlier_stamps}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Generating ${name}")
  target_sources(content PRIVATE ${stamps}/${name})
endfunction()

file(GLOB content_steps CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/content/*.cmake)
foreach(step IN LISTS content_steps)
  include(${step})
endforeach()
