# The control libraries as a package another CMake project finds:
#   find_package(Skelda REQUIRED COMPONENTS Grid GridDropDown DropDowns Pager EditControls TaskDialog)
#   target_link_libraries(app PRIVATE Skelda::Grid)
# `cmake --install <build> --prefix <dir>` installs the headers in their folders under include/,
# the static libraries under lib/, and lib/cmake/Skelda/. A component is an interface target that
# links the libraries of one table row of docs/guide/README.md together with the start-up every
# program needs; what is installed is everything the components link, found by walking their
# links, so that a library added below a component later is installed without an edit here.
# Every installed library asks for C++20 (cmake/SkeldaTargets.cmake) and is position-independent
# code (the top CMakeLists.txt): a project that sets no standard of its own compiles the headers,
# and a shared library links a component as a program does.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)
include(SkeldaTargetWalk)

set(SKELDA_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Skelda)

# What every program links for its start-up (docs/guide/README.md, "Start-up"): the Qt layer's
# InstallProductionServices, the foundation's StartUpFoundationUnits and QApplication.
set(_skelda_startup skelda_platform_controls_qt skelda_foundation Qt6::Widgets)

# The link dependencies outside the tree that only the static libraries' own code calls: a
# program needs them to link, but no header of a component's front includes them, so the
# installed targets pass them on to the link alone, not their include paths or definitions.
set(_skelda_link_only_patterns "^CURL::" "^JPEG::" "^PkgConfig::" "^Threads::" "/libchm[.]")

# skelda_install_library(<target>)
# Called by skelda_add_library: the installed include path of <target>, beside the tree's root
# that the tree's own code includes from.
function(skelda_install_library target)
  target_include_directories(${target} INTERFACE $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
endfunction()

# _skelda_component(<name> <links>...)
# The interface target that find_package's component <name> gives as Skelda::<name>.
function(_skelda_component name)
  string(TOLOWER ${name} lower)
  set(target skelda_package_${lower})
  add_library(${target} INTERFACE)
  target_link_libraries(${target} INTERFACE ${ARGN} ${_skelda_startup})
  set_target_properties(${target} PROPERTIES EXPORT_NAME ${name})
  set_property(GLOBAL APPEND PROPERTY SKELDA_PACKAGE_COMPONENTS ${name})
  set_property(GLOBAL APPEND PROPERTY SKELDA_PACKAGE_TARGETS ${target})
endfunction()

# _skelda_link_closure(<out> <targets>...): <targets> and every tree target they link.
function(_skelda_link_closure out)
  set(pending ${ARGN})
  set(seen)
  while(pending)
    list(POP_FRONT pending target)
    if(target IN_LIST seen OR NOT TARGET ${target})
      continue()
    endif()
    get_target_property(imported ${target} IMPORTED)
    if(imported)
      continue()
    endif()
    list(APPEND seen ${target})
    _skelda_links_of(${target} links)
    foreach(link IN LISTS links)
      if(TARGET ${link})
        list(APPEND pending ${link})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# _skelda_make_link_only(<target>): the installed interface of <target> names the dependencies
# of _skelda_link_only_patterns for the link only; the tree keeps them as they are.
function(_skelda_make_link_only target)
  get_target_property(links ${target} INTERFACE_LINK_LIBRARIES)
  if(NOT links)
    return()
  endif()
  set(rewritten)
  foreach(link IN LISTS links)
    set(link_only FALSE)
    foreach(pattern IN LISTS _skelda_link_only_patterns)
      if(link MATCHES "${pattern}")
        set(link_only TRUE)
      endif()
    endforeach()
    if(link_only)
      list(APPEND rewritten "$<BUILD_INTERFACE:${link}>" "$<INSTALL_INTERFACE:$<LINK_ONLY:${link}>>")
    else()
      list(APPEND rewritten "${link}")
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES INTERFACE_LINK_LIBRARIES "${rewritten}")
endfunction()

# _skelda_install_headers(<target>): the headers of <target>'s folder, at the same path below
# include/ as below the tree's root, so that the tree's include lines work unchanged.
function(_skelda_install_headers target)
  get_target_property(dir ${target} SOURCE_DIR)
  file(GLOB headers CONFIGURE_DEPENDS ${dir}/*.h)
  if(NOT headers)
    return()
  endif()
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${dir})
  install(FILES ${headers} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${folder})
endfunction()

# skelda_install_package()
# Called once every library is declared: the components, the install rules of everything they
# link, and the package files.
function(skelda_install_package)
  _skelda_targets_below(${PROJECT_SOURCE_DIR}/dropdowns dropdowns)
  list(FILTER dropdowns INCLUDE REGEX "^skelda_dropdowns_")
  _skelda_component(Grid skelda_grid_model)
  _skelda_component(GridDropDown skelda_grid_griddropdown)
  _skelda_component(DropDowns ${dropdowns})
  _skelda_component(Pager skelda_pager_office skelda_pager_glow)
  _skelda_component(EditControls skelda_editcontrols)
  _skelda_component(TaskDialog skelda_foundation)

  get_property(components GLOBAL PROPERTY SKELDA_PACKAGE_COMPONENTS)
  get_property(roots GLOBAL PROPERTY SKELDA_PACKAGE_TARGETS)
  _skelda_link_closure(installed ${roots})
  foreach(target IN LISTS installed)
    if(NOT target IN_LIST roots)
      string(REGEX REPLACE "^skelda_" "" name ${target})
      set_target_properties(${target} PROPERTIES EXPORT_NAME ${name})
      _skelda_install_headers(${target})
    endif()
    _skelda_make_link_only(${target})
  endforeach()
  install(TARGETS ${installed} EXPORT SkeldaTargets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
  install(EXPORT SkeldaTargets NAMESPACE Skelda:: DESTINATION ${SKELDA_PACKAGE_DIR})

  set(SKELDA_COMPONENTS ${components})
  configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/SkeldaConfig.cmake.in
                                ${PROJECT_BINARY_DIR}/SkeldaConfig.cmake
                                INSTALL_DESTINATION ${SKELDA_PACKAGE_DIR})
  write_basic_package_version_file(${PROJECT_BINARY_DIR}/SkeldaConfigVersion.cmake
                                   COMPATIBILITY SameMinorVersion)
  install(FILES ${PROJECT_BINARY_DIR}/SkeldaConfig.cmake ${PROJECT_BINARY_DIR}/SkeldaConfigVersion.cmake
          DESTINATION ${SKELDA_PACKAGE_DIR})
endfunction()
