# BREVANE_EXTRA_CA_CERTIFICATE: a PEM file with one certificate authority that this build trusts
# for the service's hosts in addition to the system's. Only for a build pointed at a stand-in
# service on loopback (scripts/run.sh makes such an authority for its build alone); a release
# leaves it empty, and then nothing is embedded and nothing can be added at run time.
set(BREVANE_EXTRA_CA_CERTIFICATE "" CACHE FILEPATH
    "PEM certificate authority trusted for the service's hosts besides the system's (stand-in builds only)")

function(brevane_embed_extra_ca target source)
    if(NOT BREVANE_EXTRA_CA_CERTIFICATE)
        return()
    endif()
    if(NOT EXISTS "${BREVANE_EXTRA_CA_CERTIFICATE}")
        message(FATAL_ERROR "BREVANE_EXTRA_CA_CERTIFICATE: no file ${BREVANE_EXTRA_CA_CERTIFICATE}")
    endif()
    file(READ "${BREVANE_EXTRA_CA_CERTIFICATE}" pem)
    if(NOT pem MATCHES "-----BEGIN CERTIFICATE-----" OR pem MATCHES "PRIVATE KEY")
        message(FATAL_ERROR "BREVANE_EXTRA_CA_CERTIFICATE must hold certificates only, no key")
    endif()
    message(WARNING "This build trusts the extra certificate authority in "
                    "${BREVANE_EXTRA_CA_CERTIFICATE}; it is no release build.")
    set(header "${CMAKE_BINARY_DIR}/generated/brevane_extra_ca.h")
    file(CONFIGURE OUTPUT "${header}"
         CONTENT "// Generated from BREVANE_EXTRA_CA_CERTIFICATE.\n#pragma once\nstatic const char kExtraCaPem[] = R\"brevane_pem(@pem@)brevane_pem\";\n"
         @ONLY)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${BREVANE_EXTRA_CA_CERTIFICATE}")
    # Only the one file that reads it is compiled with it.
    set_source_files_properties("${source}" TARGET_DIRECTORY ${target} PROPERTIES
        COMPILE_DEFINITIONS "BREVANE_EXTRA_CA_HEADER=\"${header}\""
        OBJECT_DEPENDS "${header}")
endfunction()
