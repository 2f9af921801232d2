# Puts a version information block and an icon into a program, so that the
# About box (and the update's own-version check) can read them back from the
# program's file.
#
#   varolis_embed_version_info(<target>
#       [FILE_VERSION v]        FileVersion text; its first four numbers are also the
#                               fixed file information's file version   (VAROLIS_FILE_VERSION)
#       [PRODUCT_VERSION v]     ProductVersion text and numbers          (VAROLIS_PRODUCT_VERSION)
#       [COMPANY text]          CompanyName                              (VAROLIS_COMPANY)
#       [PRODUCT_NAME text]     ProductName                              ("Varolis")
#       [DESCRIPTION text]      FileDescription                          (VAROLIS_DESCRIPTION)
#       [COPYRIGHT text]        LegalCopyright                           (VAROLIS_COPYRIGHT)
#       [COMMENTS text]         Comments                                 (VAROLIS_COMMENTS)
#       [INTERNAL_NAME text]    InternalName, the maker's web host       (VAROLIS_WEB_HOST)
#       [ORIGINAL_FILENAME n]   OriginalFilename                (the target's OUTPUT_NAME or name
#                                                               with the executable suffix)
#       [TRADEMARKS text]       LegalTrademarks                          (VAROLIS_TRADEMARKS)
#       [ICON file.ico]         the program's icon                       (none)
#       [MANIFEST])             Windows: the application manifest of our programs
#                               (resources/varolis.manifest.in: Windows 10 and 11,
#                               per-monitor DPI awareness, long paths, UTF-8,
#                               the user's own rights)
#
# A text given as "" is stored empty; a text not given takes its default.
# The block (VS_VERSIONINFO, string table 040C04E4, translation 040C/04E4) is
# written at build time by the varolis-versionblock tool. On ELF systems the
# block and the .ico go into two allocated sections of their own,
# ".varolis.version" and ".varolis.icon", through a generated assembly file;
# on Windows the tool writes the block as a VERSIONINFO statement and the
# resource compiler puts it and the .ico into the VERSION and ICON resources,
# and the manifest into the program's RT_MANIFEST resource 1.
# A cross build runs the tool built for the build machine, from the folder
# VAROLIS_HOST_TOOLS. Generated files are under <build>/embedded/<target>/.

if(WIN32)
    enable_language(RC)
else()
    enable_language(ASM)
endif()
if(CMAKE_CROSSCOMPILING)
    set(VAROLIS_HOST_TOOLS "" CACHE PATH "Folder of varolis-versionblock built for the build machine")
    if(NOT EXISTS "${VAROLIS_HOST_TOOLS}/varolis-versionblock")
        message(FATAL_ERROR "A cross build needs varolis-versionblock built for this machine: "
            "set VAROLIS_HOST_TOOLS to its folder (make windows does)")
    endif()
endif()

# Writes `content` to `file` unless it holds exactly that already, so that an
# unchanged configuration rebuilds nothing.
function(varolis_write_if_changed file content)
    if(EXISTS "${file}")
        file(READ "${file}" old)
        if(old STREQUAL content)
            return()
        endif()
    endif()
    file(WRITE "${file}" "${content}")
endfunction()

function(varolis_embed_version_info target)
    set(texts FILE_VERSION PRODUCT_VERSION COMPANY PRODUCT_NAME DESCRIPTION COPYRIGHT COMMENTS
        INTERNAL_NAME ORIGINAL_FILENAME TRADEMARKS ICON)
    cmake_parse_arguments(PARSE_ARGV 1 arg "MANIFEST" "${texts}" "")
    if(arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "varolis_embed_version_info: unknown arguments ${arg_UNPARSED_ARGUMENTS}")
    endif()
    # An explicit "" after a keyword leaves the keyword's variable unset: find
    # those in the arguments themselves.
    set(given_empty "")
    math(EXPR last "${ARGC} - 2")
    if(last GREATER_EQUAL 1)
        foreach(i RANGE 1 ${last})
            math(EXPR next "${i} + 1")
            if("${ARGV${i}}" IN_LIST texts AND "${ARGV${next}}" STREQUAL "")
                list(APPEND given_empty "${ARGV${i}}")
            endif()
        endforeach()
    endif()
    get_target_property(output_name ${target} OUTPUT_NAME)
    if(NOT output_name)
        set(output_name "${target}")
    endif()
    set(defaults
        FILE_VERSION "${VAROLIS_FILE_VERSION}"
        PRODUCT_VERSION "${VAROLIS_PRODUCT_VERSION}"
        COMPANY "${VAROLIS_COMPANY}"
        PRODUCT_NAME "Varolis"
        DESCRIPTION "${VAROLIS_DESCRIPTION}"
        COPYRIGHT "${VAROLIS_COPYRIGHT}"
        COMMENTS "${VAROLIS_COMMENTS}"
        INTERNAL_NAME "${VAROLIS_WEB_HOST}"
        ORIGINAL_FILENAME "${output_name}${CMAKE_EXECUTABLE_SUFFIX}"
        TRADEMARKS "${VAROLIS_TRADEMARKS}")
    while(defaults)
        list(POP_FRONT defaults name value)
        if(name IN_LIST given_empty OR name IN_LIST arg_KEYWORDS_MISSING_VALUES)
            set(arg_${name} "")  # given as an empty text
        elseif(NOT DEFINED arg_${name})
            set(arg_${name} "${value}")
        endif()
    endwhile()

    # Worked out here rather than in a variable of the including folder: the
    # function is also called from folders that do not see that folder's
    # variables (the benches include the whole tree as a subdirectory).
    if(CMAKE_CROSSCOMPILING)
        set(tool "${VAROLIS_HOST_TOOLS}/varolis-versionblock")
    else()
        set(tool varolis-versionblock)
    endif()

    set(dir "${CMAKE_BINARY_DIR}/embedded/${target}")
    if(WIN32)
        set(block "${dir}/version.rc")
        set(format rc)
    else()
        set(block "${dir}/version.bin")
        set(format block)
    endif()
    add_custom_command(OUTPUT "${block}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${dir}"
        COMMAND ${tool}
            "--output=${block}"
            "--format=${format}"
            "--file-version=${arg_FILE_VERSION}"
            "--product-version=${arg_PRODUCT_VERSION}"
            "--company=${arg_COMPANY}"
            "--product-name=${arg_PRODUCT_NAME}"
            "--description=${arg_DESCRIPTION}"
            "--copyright=${arg_COPYRIGHT}"
            "--comments=${arg_COMMENTS}"
            "--internal-name=${arg_INTERNAL_NAME}"
            "--original-filename=${arg_ORIGINAL_FILENAME}"
            "--trademarks=${arg_TRADEMARKS}"
        DEPENDS ${tool}
        COMMENT "Version block of ${target}"
        VERBATIM)
    add_custom_target(${target}_version_block DEPENDS "${block}")
    add_dependencies(${target} ${target}_version_block)

    set(embedded "${block}")
    if(arg_ICON)
        get_filename_component(icon "${arg_ICON}" ABSOLUTE)
        list(APPEND embedded "${icon}")
    endif()
    if(WIN32)
        set(source "${dir}/embedded.rc")
        set(content "#include \"${block}\"\n")
        if(arg_ICON)
            string(APPEND content "1 ICON \"${icon}\"\n")
        endif()
        if(arg_MANIFEST)
            set(manifest_program "${arg_ORIGINAL_FILENAME}")
            set(manifest_version "${arg_FILE_VERSION}")
            # The description as XML text.
            string(REPLACE "&" "&amp;" manifest_description "${arg_DESCRIPTION}")
            string(REPLACE "<" "&lt;" manifest_description "${manifest_description}")
            set(manifest "${dir}/application.manifest")
            configure_file("${PROJECT_SOURCE_DIR}/resources/varolis.manifest.in" "${manifest}" @ONLY)
            list(APPEND embedded "${manifest}")
            # RT_MANIFEST (24), the name Windows reads when it starts a program.
            string(APPEND content "1 24 \"${manifest}\"\n")
        endif()
    else()
        set(source "${dir}/embedded.S")
        set(content ".section .varolis.version,\"a\"\n.balign 4\n.incbin \"${block}\"\n")
        if(arg_ICON)
            string(APPEND content ".section .varolis.icon,\"a\"\n.balign 4\n.incbin \"${icon}\"\n")
        endif()
        string(APPEND content ".section .note.GNU-stack,\"\",%progbits\n")
    endif()
    varolis_write_if_changed("${source}" "${content}")
    target_sources(${target} PRIVATE "${source}")
    set_source_files_properties("${source}" TARGET_DIRECTORY ${target}
        PROPERTIES OBJECT_DEPENDS "${embedded}")
endfunction()
