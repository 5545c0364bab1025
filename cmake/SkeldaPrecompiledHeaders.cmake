# Precompiled headers, shared by families of targets.
#
# Most of a translation unit's time went on parsing the same headers again: the standard library,
# Qt and GoogleTest. Each family below has one precompiled header, built once by a small donor
# target and reused by every target of the family (REUSE_FROM), so the tree builds a handful of
# them rather than one per target. The string grid's front header has no family of its own: it
# includes its parts no more, and the some 15 batches that would share it saved no more time
# than making its header took.
#
# The families follow what a target links: Qt, GoogleTest. A precompiled header is only used
# where it was made with the same code model, so everything is compiled as position-independent
# code, programs too (skelda_position_independent_code, cmake/SkeldaTargets.cmake). -Winvalid-pch
# reports a header that the compiler refused and parsed as text instead, which builds correctly
# but slowly.
#
# SKELDA_PRECOMPILED_HEADERS=OFF builds without them: every file must then still compile on its
# own includes, which a family's header would otherwise hide.

include(SkeldaTargetWalk)

set(SKELDA_PCH_STD
  <algorithm> <array> <atomic> <chrono> <cmath> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring>
  <filesystem> <functional> <iterator> <limits> <map> <memory> <mutex> <optional> <set> <span>
  <stdexcept> <string> <string_view> <tuple> <unordered_map> <utility> <vector>)
set(SKELDA_PCH_QT
  <QApplication> <QBuffer> <QByteArray> <QColor> <QEvent> <QFont> <QFontMetrics> <QImage>
  <QPainter> <QPixmap> <QString> <QWidget>)
set(SKELDA_PCH_TEST <gmock/gmock.h> <gtest/gtest.h>)

# The donor of a family: a library that compiles nothing but the family's header.
function(_skelda_pch_donor family headers links options)
  set(donor skelda_pch_${family})
  if(TARGET ${donor})
    return()
  endif()
  set(source ${PROJECT_BINARY_DIR}/pch/${family}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// The ${family} family's precompiled header is made here.\n")
  add_library(${donor} STATIC EXCLUDE_FROM_ALL ${source})
  set_target_properties(${donor} PROPERTIES UNITY_BUILD OFF)
  target_compile_options(${donor} PRIVATE -Winvalid-pch ${options})
  target_include_directories(${donor} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${donor} PRIVATE ${links})
  target_precompile_headers(${donor} PRIVATE ${headers})
  # Made with the code model of its members: position-independent, as Qt's own options make the
  # members that link Qt and skelda_position_independent_code the others.
  if(NOT family MATCHES "^(qt|test)")
    set_target_properties(${donor} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  endif()
  # A header made with a macro that a user lacks is refused, so the donor defines no more than
  # every member has: Qt's core, whose definitions all of them see, and the include folders of
  # Gui and Widgets without their QT_*_LIB macros.
  if(family MATCHES "^(qt|test)")
    target_link_libraries(${donor} PRIVATE Qt6::Core)
    target_include_directories(${donor} SYSTEM PRIVATE
      $<TARGET_PROPERTY:Qt6::Gui,INTERFACE_INCLUDE_DIRECTORIES>
      $<TARGET_PROPERTY:Qt6::Widgets,INTERFACE_INCLUDE_DIRECTORIES>)
  endif()
endfunction()

# skelda_precompile_headers(): gives every library and program of the tree its family's header.
function(skelda_precompile_headers)
  if(NOT SKELDA_PRECOMPILED_HEADERS)
    return()
  endif()
  _skelda_targets_below(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(sources ${target} SOURCES)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$"
       OR NOT sources MATCHES "\\.cpp(;|$)" OR target MATCHES "^skelda_pch_")
      continue()
    endif()
    _skelda_links_qt(${target} links_qt)
    get_target_property(direct_links ${target} LINK_LIBRARIES)
    set(family std)
    set(headers ${SKELDA_PCH_STD})
    set(links)
    if(links_qt)
      set(family qt)
      list(APPEND headers ${SKELDA_PCH_QT})
      # GoogleTest only where the target's own files use it: a fuzz target or a benchmark that
      # links the test doubles keeps its names apart from GoogleTest's namespace.
      if(direct_links MATCHES "(^|;)(GTest::|skelda_platform_testing_main)")
        set(family test)
        list(APPEND headers ${SKELDA_PCH_TEST})
        list(APPEND links GTest::gmock)
      endif()
    endif()
    # The header's functions keep the optimisation they were parsed with, and mixing levels
    # can even crash the compiler: the test programs at -Og have families of their own.
    get_target_property(options ${target} COMPILE_OPTIONS)
    set(family_options)
    if("-Og" IN_LIST options)
      set(family ${family}_og)
      set(family_options -Og)
    endif()
    _skelda_pch_donor(${family} "${headers}" "${links}" "${family_options}")
    target_precompile_headers(${target} REUSE_FROM skelda_pch_${family})
    target_compile_options(${target} PRIVATE -Winvalid-pch)
  endforeach()
endfunction()
