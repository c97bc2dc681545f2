# A library reaches the headers of its own folders and of the libraries it
# links, and no others. Includes are written from the repository root
# ("imagelib/RK8Lib.h"), so each library gets an include folder of its own
# holding links to just its folders: game/ cannot include "platform/..." by
# accident. Tests, benchmarks, tools and the fuzzer see the whole tree.
function(cbg_headers Target)
  set(root ${PROJECT_BINARY_DIR}/include/${Target})
  file(MAKE_DIRECTORY ${root})
  foreach(folder IN LISTS ARGN)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(${Target} PUBLIC ${root})
endfunction()
