find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_package(simdjson REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(LIBRARIES REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image SDL2_mixer freetype2 harfbuzz
  cpp-httplib fmt libcurl libpcre2-8 libutf8proc openssl pugixml sqlite3 zlib)

add_library(dependencies INTERFACE)
target_link_libraries(dependencies INTERFACE
  PkgConfig::LIBRARIES simdjson::simdjson bidgcc000 Threads::Threads)

# Only the one file that calls the desktop's notifications sees their headers.
pkg_check_modules(NOTIFY REQUIRED IMPORTED_TARGET libnotify)
set(notify_options)
foreach(folder IN LISTS NOTIFY_INCLUDE_DIRS)
  list(APPEND notify_options "-isystem${folder}")
endforeach()

# The page renderer's headers, too, are seen by the one file that draws with it.
find_package(litehtml REQUIRED)
set(litehtml_options -isystem/usr/include/litehtml -DLITEHTML_UTF8)
