# vm_embed_data(<out-var> <root> <dir>...)
# Collects every *.txt file under <root>/<dir> into one generated C++ source that holds the
# files' bytes in a table keyed by their path relative to <root> (for example
# "waves/chapter01.txt"), so the game reads its data from the binary and needs no data
# folder at run time. platform/embedded_files.h is the reading side.
function(vm_embed_data out root)
  set(files)
  foreach(dir ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${root}/${dir}/*.txt)
    list(APPEND files ${found})
  endforeach()
  list(SORT files)
  set(cpp ${CMAKE_BINARY_DIR}/embedded/embedded_files.cpp)
  string(REPLACE ";" "|" joined "${files}")
  add_custom_command(OUTPUT ${cpp}
    COMMAND ${CMAKE_COMMAND} "-DFILES=${joined}" -DROOT=${root} -DOUT=${cpp}
            -P ${root}/cmake/embed_all.cmake
    DEPENDS ${files} ${root}/cmake/embed_all.cmake
    VERBATIM)
  set(${out} ${cpp} PARENT_SCOPE)
endfunction()
