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
