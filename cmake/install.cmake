# What `cmake --install` puts where. The library finds its modules beside itself and the rest in
# ../share/tessaly, so these places are fixed, and an installation can be moved as a whole.

include(CMakePackageConfigHelpers)

install(TARGETS tessaly EXPORT Tessaly LIBRARY DESTINATION lib)
install(TARGETS host RUNTIME DESTINATION bin)
get_directory_property(modules DIRECTORY modules BUILDSYSTEM_TARGETS)
install(TARGETS ${modules} LIBRARY DESTINATION lib)

install(DIRECTORY src/ DESTINATION include/tessaly FILES_MATCHING PATTERN *.h)
install(DIRECTORY docs/help DESTINATION share/tessaly)
install(FILES host/data/Labels.Sys DESTINATION share/tessaly)

set(package lib/cmake/Tessaly)
install(EXPORT Tessaly NAMESPACE Tessaly:: FILE TessalyTargets.cmake DESTINATION ${package})
write_basic_package_version_file(TessalyConfigVersion.cmake COMPATIBILITY SameMinorVersion)
install(FILES cmake/TessalyConfig.cmake ${PROJECT_BINARY_DIR}/TessalyConfigVersion.cmake DESTINATION ${package})
