# The tests, when TABULON_BUILD_TESTS is on: one GoogleTest program per folder of
# tests/ (kit, tabulon, demo), the end-to-end scripts of tests/e2e, and the check
# that a program builds against the installed package (tests/consumer).
enable_testing()
find_package(GTest REQUIRED)
include(GoogleTest)

# The harness every test program shares (tests/harness): helpers on the kit's public
# headers and its test seams alone, so that the kit's own tests can use it.
file(GLOB TEST_HARNESS_SOURCES CONFIGURE_DEPENDS tests/harness/*.cpp)
add_library(tabulon_test_harness STATIC ${TEST_HARNESS_SOURCES})
target_include_directories(tabulon_test_harness PUBLIC tests/harness)
target_link_libraries(tabulon_test_harness PUBLIC tabulon_kit tabulon_kit_testing
  GTest::gtest)

# A test's time limit: the sanitizers' unoptimised builds run the tests with a
# million rows several times slower, and more so on a busy machine.
if(TABULON_SANITIZE)
  set(TABULON_TEST_TIMEOUT 600)
else()
  set(TABULON_TEST_TIMEOUT 120)
endif()

# One test program per folder of tests/; each links what that layer needs. The
# target is tabulon_NAME, the program NAME.
function(tabulon_test_binary name dir)
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(srcs)
    add_executable(tabulon_${name} ${srcs})
    set_target_properties(tabulon_${name} PROPERTIES OUTPUT_NAME ${name})
    target_link_libraries(tabulon_${name} ${ARGN} tabulon_test_harness GTest::gtest
      GTest::gtest_main)
    target_include_directories(tabulon_${name} PRIVATE ${dir})
    gtest_discover_tests(tabulon_${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
      PROPERTIES ENVIRONMENT "KIT_DISPLAY=headless" TIMEOUT ${TABULON_TEST_TIMEOUT})
  endif()
endfunction()

tabulon_test_binary(kit_tests tests/kit tabulon_kit tabulon_kit_testing)
# The display's input translation is tested through its private header, the text
# field's editing state through its own; shaped text is compared with HarfBuzz's own
# output for faces fontconfig finds.
target_include_directories(tabulon_kit_tests PRIVATE kit/private/display kit/interface)
target_link_libraries(tabulon_kit_tests PkgConfig::TABULON_HARFBUZZ
  PkgConfig::TABULON_FONTCONFIG)
tabulon_test_binary(tabulon_tests tests/tabulon tabulon tabulon_kit_testing)
# The component's tests reach its private machinery too.
target_include_directories(tabulon_tabulon_tests PRIVATE Tabulon/engines)
if(TABULON_BUILD_DEMO)
  tabulon_test_binary(demo_tests tests/demo tabulon_demo tabulon_kit_testing)
endif()
# The file browser's reading, rows and list, on the example's own sources but main.
if(TABULON_BUILD_EXAMPLES)
  file(GLOB FILE_BROWSER_SOURCES CONFIGURE_DEPENDS examples/FileBrowser/*.cpp)
  list(FILTER FILE_BROWSER_SOURCES EXCLUDE REGEX ".*/FileBrowser\\.cpp$")
  tabulon_test_binary(file_browser_tests tests/filebrowser tabulon tabulon_kit_testing)
  target_sources(tabulon_file_browser_tests PRIVATE ${FILE_BROWSER_SOURCES})
  target_include_directories(tabulon_file_browser_tests PRIVATE examples/FileBrowser)
endif()

# End-to-end tests drive the real programs (the demonstration and the examples)
# under Xvfb; each is a script in tests/e2e.
if(TABULON_BUILD_DEMO AND TABULON_BUILD_EXAMPLES)
  file(GLOB E2E_SCRIPTS CONFIGURE_DEPENDS tests/e2e/*.sh)
  foreach(script ${E2E_SCRIPTS})
    get_filename_component(name ${script} NAME_WE)
    add_test(NAME e2e.${name} COMMAND bash ${script} ${CMAKE_BINARY_DIR})
    set_tests_properties(e2e.${name} PROPERTIES TIMEOUT 300 LABELS e2e RUN_SERIAL TRUE)
  endforeach()
endif()

# The installed package, used as a program's build uses it (tests/consumer/run.sh).
# A sanitizer build's libraries need the sanitizer in every program that links
# them, so the check runs on the plain build.
if(TABULON_INSTALL AND NOT TABULON_SANITIZE)
  add_test(NAME package.consumer
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/consumer/run.sh ${CMAKE_BINARY_DIR})
  set_tests_properties(package.consumer PROPERTIES TIMEOUT 900 LABELS package)
  # The Debian packages, checked by lintian, unpacked and built against
  # (tests/package/run.sh); they come from a Release build of their own.
  add_test(NAME package.debian
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/package/run.sh)
  set_tests_properties(package.debian PROPERTIES TIMEOUT 900 LABELS package)
endif()

# The layers as the build enforces them (tests/layers): scratch copies of kit and
# support sources with an include that runs up the layers must not compile, and a
# program of BApplication alone links against Tabulon::kit and runs.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME layers.wrong_way_includes
  COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/tests/layers/check_layers.py
    ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_BINARY_DIR})
add_executable(tabulon_application_alone tests/layers/ApplicationAlone.cpp)
set_target_properties(tabulon_application_alone PROPERTIES OUTPUT_NAME application_alone)
target_link_libraries(tabulon_application_alone Tabulon::kit)
add_test(NAME layers.application_alone COMMAND tabulon_application_alone)
set_tests_properties(layers.wrong_way_includes layers.application_alone PROPERTIES
  LABELS layers ENVIRONMENT "KIT_DISPLAY=headless" TIMEOUT 300)
