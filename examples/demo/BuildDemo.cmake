# Builds the demo package and content-delivery folder (run with cmake -P; see CMakeLists.txt).
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "failed: ${ARGN}")
  endif()
endfunction()

# The package source: the demo's sources with the configured app_config.json.
file(REMOVE_RECURSE ${WORK}/package ${WORK}/cdn ${WORK}/cdn-out ${PKG} ${CDN})
file(COPY ${DEMO_SRC}/bundles ${DEMO_SRC}/bundles.json ${DEMO_SRC}/buildversion.txt DESTINATION ${WORK}/package)
file(COPY ${WORK}/app_config.json DESTINATION ${WORK}/package)
run(${PACK_EMULATOR} ${PACK} ${WORK}/package ${PKG} --archive ${ARCHIVE})

# The server's set: the package with the cdn/ files laid over it, packed the same way.
# (copy_directory always overwrites; file(COPY) skips files whose time stamps match.)
run(${CMAKE_COMMAND} -E copy_directory ${WORK}/package ${WORK}/cdn)
run(${CMAKE_COMMAND} -E copy_directory ${CDN_SRC} ${WORK}/cdn)
run(${PACK_EMULATOR} ${PACK} ${WORK}/cdn ${WORK}/cdn-out)

# The server's catalogue lists every file as held by the server (location 3).
file(STRINGS ${WORK}/cdn-out/AssetBundles/Android/bundleFiles.txt lines)
set(catalogue "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^([^|]*\\|[^|]*\\|[^|]*\\|[^|]*\\|)[0-9]+(\\|.*)$" "\\13\\2" line "${line}")
  string(APPEND catalogue "${line}\n")
endforeach()
file(WRITE ${WORK}/cdn-out/AssetBundles/Android/bundleFiles.txt "${catalogue}")
foreach(channel release debug)
  file(COPY ${WORK}/cdn-out/AssetBundles/Android/ DESTINATION ${CDN}/Android/${channel}/1.0)
endforeach()
