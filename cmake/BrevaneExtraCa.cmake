# BREVANE_EXTRA_CA_CERTIFICATE: a PEM file with the certificate authority that this build trusts
# for the service's hosts, in place of the system's. Only for a build pointed at a stand-in
# service on loopback (scripts/run.sh makes such an authority for its build alone); a release
# leaves it empty, and then nothing is embedded and nothing can be added at run time.
set(BREVANE_EXTRA_CA_CERTIFICATE "" CACHE FILEPATH
    "PEM certificate authority trusted for the service's hosts (stand-in builds only; empty in a release)")

# brevane_embed_extra_ca(<target> <source> <pem file>): compiles <source> of <target> (the file
# that builds the service's TLS configuration) with the certificates of <pem file>; nothing when
# <pem file> is empty.
function(brevane_embed_extra_ca target source pem_file)
    if(NOT pem_file)
        return()
    endif()
    if(NOT EXISTS "${pem_file}")
        message(FATAL_ERROR "${target}: no certificate file ${pem_file}")
    endif()
    file(READ "${pem_file}" pem)
    if(NOT pem MATCHES "-----BEGIN CERTIFICATE-----" OR pem MATCHES "PRIVATE KEY")
        message(FATAL_ERROR "${target}: ${pem_file} must hold certificates only, no key")
    endif()
    set(header "${CMAKE_CURRENT_BINARY_DIR}/${target}_extra_ca/brevane_extra_ca.h")
    file(CONFIGURE OUTPUT "${header}"
         CONTENT "// Generated from ${pem_file}.\n#pragma once\nstatic const char kExtraCaPem[] = R\"brevane_pem(@pem@)brevane_pem\";\n"
         @ONLY)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${pem_file}")
    # Only the one file that reads it is compiled with it.
    set_source_files_properties("${source}" TARGET_DIRECTORY ${target} PROPERTIES
        COMPILE_DEFINITIONS "BREVANE_EXTRA_CA_HEADER=\"${header}\""
        OBJECT_DEPENDS "${header}")
endfunction()
