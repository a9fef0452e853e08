# The script engine stays inside engine/script: every header of the system folders compiles on
# its own without the engine's include path (and a guard catches the engine's headers should
# they ever sit on a default path). Built by the test below, not by every build.
set(qm_system_header_folders kernel common resources ui update net hud platform motion)
set(qm_system_header_tus "")
foreach(folder IN LISTS qm_system_header_folders)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${folder}/*.h)
  foreach(h IN LISTS headers)
    string(MAKE_C_IDENTIFIER ${h} id)
    set(tu ${CMAKE_CURRENT_BINARY_DIR}/system_headers/${id}.cpp)
    file(CONFIGURE OUTPUT ${tu} CONTENT "#include \"${h}\"\n#ifdef JSBase_h\n#error \"${h} includes the script engine's headers\"\n#endif\n")
    list(APPEND qm_system_header_tus ${tu})
  endforeach()
endforeach()
add_library(system_header_check OBJECT EXCLUDE_FROM_ALL ${qm_system_header_tus})
target_include_directories(system_header_check PRIVATE ${PROJECT_SOURCE_DIR})
target_compile_definitions(system_header_check PRIVATE ASIO_STANDALONE)
add_test(NAME SystemHeaders.CompileWithoutTheScriptEngine
         COMMAND ${CMAKE_COMMAND} --build ${PROJECT_BINARY_DIR} --target system_header_check --parallel 4)
