# Writes the untracked settings.json with fresh keys when there is none, and keeps a copy beside the executables.

# Sets each variable that follows `length` to that many random lower-case letters and digits. CMake's own random
# strings can be guessed, so these come from OpenSSL.
function(random_secrets length)
    foreach(variable IN LISTS ARGN)
        execute_process(COMMAND openssl rand -base64 256 OUTPUT_VARIABLE text COMMAND_ERROR_IS_FATAL ANY)
        string(REGEX REPLACE "[^a-z0-9]" "" text "${text}")
        string(SUBSTRING ${text} 0 ${length} text)
        set(${variable} ${text} PARENT_SCOPE)
    endforeach()
endfunction()

block()
    set(settings ${PROJECT_SOURCE_DIR}/settings.json)
    set(owner_only FILE_PERMISSIONS OWNER_READ OWNER_WRITE)
    if(NOT EXISTS ${settings})
        random_secrets(12 signing_salt)
        random_secrets(16 payload_key payload_iv app_key config_iv_salt content_key content_iv_suffix attribution_key)
        random_secrets(32 signing_secret asset_bundle_key)
        configure_file(${CMAKE_CURRENT_LIST_DIR}/settings.json.in ${settings} @ONLY ${owner_only})
    endif()
    configure_file(${settings} ${PROJECT_BINARY_DIR}/settings.json COPYONLY ${owner_only})
endblock()
