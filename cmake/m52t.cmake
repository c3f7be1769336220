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

# A new header found by the glob must reach moc on an incremental build: the
# list of sources is written to a file (rewritten only when it changes) that
# the target's autogen step depends on.
function(m52t_autogen_follows_sources target)
  get_target_property(files ${target} SOURCES)
  string(REPLACE ";" "\n" content "${files}")
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
  file(CONFIGURE OUTPUT ${list_file} CONTENT "${content}\n")
  set_property(TARGET ${target} APPEND PROPERTY AUTOGEN_TARGET_DEPENDS ${list_file})
endfunction()
