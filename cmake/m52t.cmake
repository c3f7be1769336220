# Every tests/**/tst_*.cpp is one Qt Test executable registered with CTest;
# the helpers the tests share live in tests/support, built as libraries there
# (the glob of test files is kept so that a new test needs no CMake edit). A
# test links only the layer it includes: the shell, the windows, or the core (and
# the simulated radio when it uses it), each with its support library.
function(m52t_add_tests root)
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${root}/tst_*.cpp)
  foreach(src ${tests})
    get_filename_component(name ${src} NAME_WE)
    get_filename_component(dir ${src} DIRECTORY)
    add_executable(${name} ${src})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_include_directories(${name} PRIVATE ${root} ${dir})

    file(READ ${src} text)
    if(text MATCHES "#include \"shell/")
      set(layer m52t_shell m52t_test_support_gui)
    elseif(text MATCHES "#include \"[a-z_]+/ui/" OR text MATCHES "#include \"support/(gui_test_context|fake_shell|modal_dialogs)\\.h\"")
      set(layer m52t_gui m52t_test_support_gui)
    else()
      set(layer m52t_core m52t_test_support)
    endif()
    target_link_libraries(${name} PRIVATE ${layer} Qt6::Test)
    if(text MATCHES "#include \"print/paint/")
      target_link_libraries(${name} PRIVATE m52t_report_paint)
    endif()
    if(text MATCHES "#include \"cli/")
      target_link_libraries(${name} PRIVATE m52t_cli)
    endif()
    if(text MATCHES "#include \"sim/lib/" OR text MATCHES "#include \"support/virtual_link\\.h\"")
      target_link_libraries(${name} PRIVATE m52t_sim m52t_test_support_sim)
    endif()
    target_compile_definitions(${name} PRIVATE
      M52T_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
      M52T_APP_DIR="${M52T_APP_DIR}"
      M52T_ROOT_DIR="${M52T_ROOT_DIR}")
    add_dependencies(${name} m52t_resources)
    # Tests that run the programs themselves need them built.
    foreach(tool m52t-cli m52t-sim)
      if(text MATCHES "${tool}")
        add_dependencies(${name} ${tool})
      endif()
    endforeach()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;M52T_APP_DIR=${M52T_APP_DIR}"
      TIMEOUT 300)
  endforeach()
endfunction()
