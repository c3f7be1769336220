# Sources of a library are every .cpp/.h below the given folders, so adding a
# file never needs a CMake edit.
function(m52t_glob_sources out)
  set(files)
  foreach(dir ${ARGN})
    file(GLOB found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# Every tests/**/tst_*.cpp is one Qt Test executable registered with CTest.
function(m52t_add_tests root)
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${root}/tst_*.cpp)
  foreach(src ${tests})
    get_filename_component(name ${src} NAME_WE)
    get_filename_component(dir ${src} DIRECTORY)
    file(GLOB helpers CONFIGURE_DEPENDS ${dir}/helper_*.cpp ${dir}/helper_*.h)
    add_executable(${name} ${src} ${helpers})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_include_directories(${name} PRIVATE ${root} ${dir})
    target_link_libraries(${name} PRIVATE m52t_gui m52t_core Qt6::Test)
    if(TARGET m52t_sim)
      target_link_libraries(${name} PRIVATE m52t_sim)
    endif()
    target_compile_definitions(${name} PRIVATE
      M52T_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
      M52T_APP_DIR="${M52T_APP_DIR}"
      M52T_ROOT_DIR="${M52T_ROOT_DIR}")
    add_dependencies(${name} m52t_resources)
    foreach(tool m52t-cli m52t-sim)
      if(TARGET ${tool})
        add_dependencies(${name} ${tool})
      endif()
    endforeach()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;M52T_APP_DIR=${M52T_APP_DIR}"
      TIMEOUT 300)
  endforeach()
endfunction()

# A new header found by the glob must reach moc on an incremental build, but
# the autogen step only reruns for headers it already knows. When the list of
# sources changes at configure time, its stamp is removed, so it runs again.
function(m52t_autogen_follows_sources target)
  get_target_property(files ${target} SOURCES)
  string(REPLACE ";" "\n" content "${files}")
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
  set(old "")
  if(EXISTS ${list_file})
    file(READ ${list_file} old)
  endif()
  if(NOT old STREQUAL "${content}\n")
    file(WRITE ${list_file} "${content}\n")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
  endif()
endfunction()
