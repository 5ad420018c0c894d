# Gives the texts of resources/language/English their names in the code, as `enum class TextId` in "TextId.h".
# The baker cannot do this, because it links the game. Included, this file sets up the build step; the step then runs
# it as a script.

if(NOT CMAKE_SCRIPT_MODE_FILE)
    set(folder ${PROJECT_SOURCE_DIR}/resources/language/English)
    set(header ${PROJECT_BINARY_DIR}/generated/TextId.h)
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.txt)
    add_custom_command(OUTPUT text_ids.stamp BYPRODUCTS ${header}
        COMMAND ${CMAKE_COMMAND} "-DSOURCES=${sources}" -DHEADER=${header} -P ${CMAKE_CURRENT_LIST_FILE}
        COMMAND ${CMAKE_COMMAND} -E touch text_ids.stamp
        DEPENDS ${sources} ${CMAKE_CURRENT_LIST_FILE}
        COMMENT "Naming the texts" VERBATIM)
    add_custom_target(text_ids DEPENDS text_ids.stamp)
    return()
endif()

set(enumerators "")
foreach(source IN LISTS SOURCES)
    file(READ ${source} content)
    string(REGEX MATCHALL "\n[ \t]*[0-9]+[ \t]+[A-Za-z][A-Za-z0-9_]*" entries "\n${content}")
    foreach(entry IN LISTS entries)
        string(REGEX MATCH "0*([0-9]+)[ \t]+(.+)" entry "${entry}")
        # A name that is used twice is left for the baker, which reports it with file and line.
        if(NOT DEFINED seen_${CMAKE_MATCH_2})
            set(seen_${CMAKE_MATCH_2} TRUE)
            string(APPEND enumerators "    ${CMAKE_MATCH_2} = ${CMAKE_MATCH_1},\n")
        endif()
    endforeach()
endforeach()

# This leaves an unchanged header alone, so that rewording a text compiles nothing.
file(CONFIGURE OUTPUT ${HEADER} CONTENT [[
#pragma once

// Generated from resources/language/English.
enum class TextId {
@enumerators@};
]] @ONLY)
