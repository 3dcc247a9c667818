# embed_files(<target> NAMESPACE <ns> FUNCTION <name> FILES <file>...)
# Turns the files into byte arrays compiled into <target>, reached through the generated header
# "<name>.h":  const std::array<std::span<const std::uint8_t>, N>& <ns>::<name>();
# The files are read at build time by CMake itself, so the same step serves every toolchain.
set(_embed_files_script "${CMAKE_CURRENT_LIST_DIR}/embed_files_script.cmake")

function(embed_files target)
  cmake_parse_arguments(EMBED "" "NAMESPACE;FUNCTION" "FILES" ${ARGN})
  set(out_dir "${CMAKE_CURRENT_BINARY_DIR}/embedded")
  set(header "${out_dir}/${EMBED_FUNCTION}.h")
  set(source "${out_dir}/${EMBED_FUNCTION}.cpp")
  set(absolute_files "")
  foreach(file IN LISTS EMBED_FILES)
    get_filename_component(abs "${file}" ABSOLUTE)
    list(APPEND absolute_files "${abs}")
  endforeach()
  string(REPLACE ";" "|" files_arg "${absolute_files}")
  add_custom_command(
    OUTPUT "${header}" "${source}"
    COMMAND "${CMAKE_COMMAND}" "-DHEADER=${header}" "-DSOURCE=${source}"
            "-DNAMESPACE=${EMBED_NAMESPACE}" "-DFUNCTION=${EMBED_FUNCTION}" "-DFILES=${files_arg}"
            -P "${_embed_files_script}"
    DEPENDS ${absolute_files} "${_embed_files_script}"
    COMMENT "Embedding ${EMBED_FUNCTION}"
    VERBATIM)
  target_sources(${target} PRIVATE "${header}" "${source}")
  target_include_directories(${target} PUBLIC "${out_dir}")
endfunction()
