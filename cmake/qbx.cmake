# Build helpers shared by every folder.

set(QBX_WARNINGS -Wall -Wextra -Werror)
# GCC 12 reports false -Wrestrict overlaps inside std::string concatenation at -O2 and above
# (GCC bug 105651); the warning stays off there so Release builds are not refused for it.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND QBX_WARNINGS -Wno-restrict)
endif()
# The fuzz build (make fuzz): clang's libFuzzer with the sanitizers; every library carries the
# coverage the fuzzer steers by. Warnings of the other compiler do not stop it.
if(QBX_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "QBX_FUZZ needs clang: -DCMAKE_CXX_COMPILER=clang++-14")
  endif()
  list(REMOVE_ITEM QBX_WARNINGS -Werror)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  # clang 14 cannot constant-initialise GCC 12's std::string, which the message tables declare
  # constinit; the keyword only checks the order of initialisation, which gcc's builds check.
  add_compile_definitions(constinit=)
  add_link_options(-fsanitize=address,undefined)
endif()
if(QBX_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# qbx_add_library(name SOURCES... [DEPS libs...] [STATIC])
# Libraries are shared by default: the device controls library is loaded with dlopen and must
# use the same form model, registry and event loop as the program that loads it, which static
# copies linked into both would break.
function(qbx_add_library name)
  cmake_parse_arguments(ARG "SHARED;STATIC" "" "SOURCES;DEPS" ${ARGN})
  if(ARG_STATIC)
    add_library(${name} STATIC ${ARG_SOURCES})
  else()
    add_library(${name} SHARED ${ARG_SOURCES})
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${QBX_WARNINGS})
  if(ARG_DEPS)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  endif()
endfunction()

# qbx_add_executable(name SOURCES... [DEPS libs...])
function(qbx_add_executable name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${QBX_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
endfunction()

# qbx_add_test(name SOURCES... [DEPS libs...] [LABEL unit|process|screen|realx] [TIMEOUT s]): one
# GoogleTest executable registered with CTest; TIMEOUT bounds each of its tests. The label says what a test needs: unit (the default) runs in
# its own process with the headless toolkit; process starts other executables (the plug-in, qbx,
# servers); screen draws with Qt. `ctest -L unit` runs the fast ones.
# The source and build folders reach the tests as the macros QBX_TEST_SOURCE_DIR and
# QBX_TEST_BINARY_DIR (gtest_discover_tests passes only one environment variable reliably).
function(qbx_add_test name)
  cmake_parse_arguments(ARG "" "LABEL;TIMEOUT" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_LABEL)
    set(ARG_LABEL unit)
  endif()
  set(timeout)
  if(ARG_TIMEOUT)
    set(timeout TIMEOUT ${ARG_TIMEOUT})
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${QBX_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    QBX_TEST_SOURCE_DIR="${PROJECT_SOURCE_DIR}" QBX_TEST_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS ${ARG_LABEL} ${timeout})
endfunction()

include(GoogleTest)

# qbx_add_fuzzer(name entry): a libFuzzer executable of the fuzz target fuzz::<entry>
# (tests/fuzz/fuzz_targets.h).
function(qbx_add_fuzzer name entry)
  add_executable(${name} ${PROJECT_SOURCE_DIR}/tests/fuzz/libfuzzer_main.cpp)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${QBX_WARNINGS})
  target_compile_definitions(${name} PRIVATE QBX_FUZZ_TARGET=${entry})
  target_link_libraries(${name} PRIVATE qbx_fuzz_targets)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endfunction()
