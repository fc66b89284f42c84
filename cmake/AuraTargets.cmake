# Every folder of sources becomes part of its library by glob, so adding a class is adding its
# two files; CONFIGURE_DEPENDS makes the build notice new files.
function(aura_glob_sources out)
  set(result)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND result ${found})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# A digest of the text of the given source files (sorted), for caches that must be made again
# whenever the code that makes what they keep changes; the files re-run the configure step.
function(aura_source_digest out)
  set(files ${ARGN})
  list(SORT files)
  set(text "")
  foreach(source IN LISTS files)
    file(READ ${source} content)
    string(APPEND text "${content}")
  endforeach()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${files})
  string(SHA256 digest "${text}")
  set(${out} ${digest} PARENT_SCOPE)
endfunction()
