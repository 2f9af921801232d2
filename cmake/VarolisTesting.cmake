# Helpers for the test folders.
#   varolis_core_test(name SOURCES... [TIMEOUT seconds])  GoogleTest program on varolis_core (also built in
#                                                         the sanitizer run)
#   varolis_ui_test(name SOURCES... [TIMEOUT seconds])    GoogleTest program on varolis_ui and varolis_update
#                                                         with a QApplication, run offscreen
# Every GoogleTest case becomes its own ctest test. Each has a timeout (by
# default VAROLIS_TEST_TIMEOUT seconds), so a hang fails that one test by name
# instead of stalling the whole run.
find_package(GTest REQUIRED)
include(GoogleTest)

set(VAROLIS_TEST_TIMEOUT 60 CACHE STRING "Seconds a single ctest test may take before it fails")
# Listing a program's tests starts it once; under Wine on a busy machine
# that start alone can take most of a minute.
if(CMAKE_CROSSCOMPILING_EMULATOR)
    set(VAROLIS_DISCOVERY_TIMEOUT 300)
else()
    set(VAROLIS_DISCOVERY_TIMEOUT 60)
endif()

# The TIMEOUT argument of a helper, or the default.
function(varolis_test_timeout out)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "TIMEOUT" "")
    if(arg_TIMEOUT)
        set(${out} ${arg_TIMEOUT} PARENT_SCOPE)
    else()
        set(${out} ${VAROLIS_TEST_TIMEOUT} PARENT_SCOPE)
    endif()
endfunction()

function(varolis_core_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "TIMEOUT" "")
    varolis_test_timeout(timeout TIMEOUT ${arg_TIMEOUT})
    add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE varolis_core varolis_test_support GTest::gtest GTest::gtest_main)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT ${VAROLIS_DISCOVERY_TIMEOUT} PROPERTIES TIMEOUT ${timeout})
endfunction()

function(varolis_ui_test name)
    if(NOT TARGET varolis_ui)
        return()
    endif()
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "TIMEOUT" "")
    varolis_test_timeout(timeout TIMEOUT ${arg_TIMEOUT})
    find_package(Qt6 REQUIRED COMPONENTS Test)
    add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE varolis_ui varolis_update varolis_qt_test_main varolis_test_support
        Qt6::Test GTest::gtest)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT ${VAROLIS_DISCOVERY_TIMEOUT}
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${timeout})
endfunction()
