# Helpers for the test folders.
#   varolis_core_test(name SOURCES...)  GoogleTest program on varolis_core (also built in the sanitizer run)
#   varolis_ui_test(name SOURCES...)    GoogleTest program on varolis_ui and varolis_update with a
#                                       QApplication, run offscreen
find_package(GTest REQUIRED)
include(GoogleTest)

function(varolis_core_test name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE varolis_core GTest::gtest GTest::gtest_main)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()

function(varolis_ui_test name)
    if(NOT TARGET varolis_ui)
        return()
    endif()
    find_package(Qt6 REQUIRED COMPONENTS Test)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE varolis_ui varolis_update varolis_qt_test_main Qt6::Test GTest::gtest)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
