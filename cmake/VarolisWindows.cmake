# The Windows build, cross-compiled with MinGW-w64 (cmake/mingw-w64-x86_64.cmake)
# against the libraries scripts/windows-deps builds into its cache.
#
#   VAROLIS_WINDOWS_PREFIXES   the installation folders of Qt, libsodium, GoogleTest
#                              and cpp-httplib built for Windows
#
# Every program lands in <build>/bin beside the DLLs it loads (Qt's, MinGW's
# runtime) and Qt's plugins, as in the installed folder, so that the programs
# and the tests start there under Wine (CMAKE_CROSSCOMPILING_EMULATOR) as they
# start on Windows.

set(VAROLIS_WINDOWS_PREFIXES "" CACHE STRING "Installation folders of the libraries built for Windows")
# Each folder is a root of its own for the find commands (the toolchain finds
# only below its roots), and its pkg-config files are the only ones read.
list(APPEND CMAKE_FIND_ROOT_PATH ${VAROLIS_WINDOWS_PREFIXES})
list(APPEND CMAKE_PREFIX_PATH ${VAROLIS_WINDOWS_PREFIXES})
set(pkg_config_dirs "")
foreach(prefix IN LISTS VAROLIS_WINDOWS_PREFIXES)
    if(EXISTS "${prefix}/lib/pkgconfig")
        list(APPEND pkg_config_dirs "${prefix}/lib/pkgconfig")
    endif()
endforeach()
string(REPLACE ";" ":" pkg_config_dirs "${pkg_config_dirs}")
set(ENV{PKG_CONFIG_LIBDIR} "${pkg_config_dirs}")
set(ENV{PKG_CONFIG_PATH} "")

# GCC 12's -O3 inlining makes false warnings in libstdc++ (array bounds,
# restrict) that -Werror turns into errors; the Linux build's -O2 has none.
set(CMAKE_C_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# The Qt built for Windows runs the host's moc, rcc, uic, lupdate and
# lrelease of the same version, whose CMake packages are in the host's
# multiarch library folder.
execute_process(COMMAND dpkg-architecture -qDEB_BUILD_MULTIARCH OUTPUT_VARIABLE host_multiarch
    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(QT_HOST_PATH /usr CACHE PATH "Prefix of the host's Qt")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${host_multiarch}/cmake CACHE PATH "CMake folder of the host's Qt")

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
    set(CMAKE_CROSSCOMPILING_EMULATOR "${PROJECT_SOURCE_DIR}/scripts/wine-run" CACHE STRING
        "Runs a Windows program on this machine" FORCE)
endif()
# Paths in the file calls are wide (UTF-16) and may be long.
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0A00)

# The DLLs of MinGW's C++ runtime, found where the compiler finds them.
function(varolis_mingw_runtime_dlls out)
    set(dlls "")
    foreach(name libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name}
            OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
            message(FATAL_ERROR "MinGW's ${name} is not found by ${CMAKE_CXX_COMPILER}")
        endif()
        list(APPEND dlls "${path}")
    endforeach()
    set(${out} ${dlls} PARENT_SCOPE)
endfunction()

# The Qt plugins the programs load, by the folder beside them that holds each
# kind: VAROLIS_QT_PLUGIN_FOLDERS names the folders, VAROLIS_QT_PLUGINS_<folder>
# the plugin targets in it. <build>/bin and the package lay them out alike.
set(VAROLIS_QT_PLUGIN_FOLDERS platforms styles imageformats tls)
set(VAROLIS_QT_PLUGINS_platforms Qt6::QWindowsIntegrationPlugin)
set(VAROLIS_QT_PLUGINS_styles Qt6::QWindowsVistaStylePlugin)
# The About box draws the program's icon from the .ico its resources hold.
set(VAROLIS_QT_PLUGINS_imageformats Qt6::QICOPlugin)
# A manifest or download over https.
set(VAROLIS_QT_PLUGINS_tls Qt6::QSchannelBackendPlugin)

# The files of the plugins of one of VAROLIS_QT_PLUGIN_FOLDERS.
function(varolis_qt_plugin_files out folder)
    set(files "")
    foreach(plugin IN LISTS VAROLIS_QT_PLUGINS_${folder})
        list(APPEND files $<TARGET_FILE:${plugin}>)
    endforeach()
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# Copies the DLLs and plugins the programs load into <build>/bin, where they
# run (target varolis_windows_runtime, part of every build); the tests also
# get Qt Test and the offscreen platform.
function(varolis_windows_runtime)
    varolis_mingw_runtime_dlls(mingw_dlls)
    set(bin "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
    set(commands COMMAND "${CMAKE_COMMAND}" -E copy_if_different ${mingw_dlls} "${bin}")
    if(TARGET Qt6::Core)
        find_package(Qt6 REQUIRED COMPONENTS Test)
        list(APPEND commands
            COMMAND "${CMAKE_COMMAND}" -E copy_if_different $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui>
                $<TARGET_FILE:Qt6::Widgets> $<TARGET_FILE:Qt6::Network> $<TARGET_FILE:Qt6::Test> "${bin}")
        foreach(folder IN LISTS VAROLIS_QT_PLUGIN_FOLDERS)
            varolis_qt_plugin_files(files ${folder})
            if(folder STREQUAL "platforms")
                list(APPEND files $<TARGET_FILE:Qt6::QOffscreenIntegrationPlugin>)
            endif()
            list(APPEND commands COMMAND "${CMAKE_COMMAND}" -E make_directory "${bin}/${folder}"
                COMMAND "${CMAKE_COMMAND}" -E copy_if_different ${files} "${bin}/${folder}")
        endforeach()
    endif()
    add_custom_target(varolis_windows_runtime ALL ${commands} VERBATIM)
endfunction()
