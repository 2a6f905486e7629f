# The library, its headers, a CMake package and a pkg-config file. The installed tree may be moved.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)
set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/kroqw)

install(TARGETS kroqw EXPORT kroqw INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY include/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(EXPORT kroqw NAMESPACE kroqw:: FILE kroqwConfig.cmake DESTINATION ${package_dir})

write_basic_package_version_file(kroqwConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/kroqwConfigVersion.cmake DESTINATION ${package_dir})

file(RELATIVE_PATH include_from_pc ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_FULL_INCLUDEDIR})
configure_file(cmake/kroqw.pc.in kroqw.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/kroqw.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
