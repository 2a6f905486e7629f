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

# The loader finds a library in the folders that it searches only once ldconfig has listed it, so an install into one
# of them runs ldconfig. A staged install (DESTDIR) leaves that to the package's own scripts.
find_program(KROQW_LDCONFIG ldconfig PATHS /sbin /usr/sbin)
mark_as_advanced(KROQW_LDCONFIG)
if(KROQW_LDCONFIG)
  install(CODE "set(ldconfig [[${KROQW_LDCONFIG}]])\nset(libdir [[${CMAKE_INSTALL_LIBDIR}]])")
  install(CODE [[
    cmake_path(ABSOLUTE_PATH libdir BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE)
    string(REGEX REPLACE "/$" "" libdir "${libdir}")
    execute_process(COMMAND ${ldconfig} -N -X -v OUTPUT_VARIABLE searched ERROR_QUIET)
    string(FIND "\n${searched}" "\n${libdir}:" listed)
    if("$ENV{DESTDIR}" STREQUAL "" AND listed GREATER_EQUAL 0)
      message(STATUS "Listing ${libdir} for the loader: ldconfig")
      execute_process(COMMAND ${ldconfig} RESULT_VARIABLE failed)
      if(failed)
        message(NOTICE "ldconfig failed: until it runs as root, the loader does not find the library")
      endif()
    endif()
  ]])
endif()
