# Helpers for the test folders.
#   varolis_core_test(name SOURCES... [TIMEOUT seconds])  GoogleTest program on varolis_core (also built in
#                                                         the sanitizer run)
#   varolis_ui_test(name SOURCES... [TIMEOUT seconds] [WINE_SESSION session])
#                                                         GoogleTest program on varolis_ui and varolis_update
#                                                         with a QApplication, run offscreen; a program that
#                                                         starts others in several locales names a Wine
#                                                         session of its own (scripts/wine-run)
#   varolis_locale_test(name TARGET program LOCALE locale [ENVIRONMENT variables...])
#                                                         the program run as one test in `locale` (fr_FR),
#                                                         chosen by LC_ALL, under Wine in that locale's session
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
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "TIMEOUT;WINE_SESSION" "")
    varolis_test_timeout(timeout TIMEOUT ${arg_TIMEOUT})
    find_package(Qt6 REQUIRED COMPONENTS Test)
    add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE varolis_ui varolis_update varolis_qt_test_main varolis_test_support
        Qt6::Test GTest::gtest)
    if(arg_WINE_SESSION AND CMAKE_CROSSCOMPILING_EMULATOR)
        set_target_properties(${name} PROPERTIES
            CROSSCOMPILING_EMULATOR "${CMAKE_CROSSCOMPILING_EMULATOR};--session;${arg_WINE_SESSION}")
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT ${VAROLIS_DISCOVERY_TIMEOUT}
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${timeout})
endfunction()

function(varolis_locale_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "TARGET;LOCALE" "ENVIRONMENT")
    if(CMAKE_CROSSCOMPILING_EMULATOR)
        set(command ${CMAKE_CROSSCOMPILING_EMULATOR} --session ${arg_LOCALE} $<TARGET_FILE:${arg_TARGET}>)
    else()
        set(command ${arg_TARGET})
    endif()
    add_test(NAME ${name} COMMAND ${command})
    set(environment "LC_ALL=${arg_LOCALE}.UTF-8" ${arg_ENVIRONMENT})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT ${VAROLIS_TEST_TIMEOUT})
endfunction()
