# Walks over the tree's targets, shared by the position-independent code, the precompiled headers
# and the install rules.

# _skelda_targets_below(<dir> <out>): the libraries and programs below a folder, its sub-folders'
# too.
function(_skelda_targets_below dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _skelda_targets_below(${sub} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# _skelda_links_of(<target> <out>): what <target> links, for itself and for its users, with the
# link-only wrapping of static libraries' private links taken off.
function(_skelda_links_of target out)
  get_target_property(type ${target} TYPE)
  set(links)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(links ${target} LINK_LIBRARIES)
  endif()
  get_target_property(interface_links ${target} INTERFACE_LINK_LIBRARIES)
  set(found)
  foreach(link IN LISTS links interface_links)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
    list(APPEND found "${link}")
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Whether <target> links Qt, directly or through the libraries it links. The answer of every
# library is kept, so that the walk over some 250 targets stays a matter of milliseconds.
function(_skelda_links_qt target out)
  get_property(known GLOBAL PROPERTY _SKELDA_LINKS_QT_${target} SET)
  if(known)
    get_property(answer GLOBAL PROPERTY _SKELDA_LINKS_QT_${target})
    set(${out} ${answer} PARENT_SCOPE)
    return()
  endif()
  # Marked before the walk, so that libraries that link each other end it.
  set_property(GLOBAL PROPERTY _SKELDA_LINKS_QT_${target} OFF)
  set(answer OFF)
  _skelda_links_of(${target} links)
  foreach(link IN LISTS links)
    if(link MATCHES "^Qt6::")
      set(answer ON)
      break()
    endif()
    if(TARGET ${link})
      get_target_property(imported ${link} IMPORTED)
      if(NOT imported)
        _skelda_links_qt(${link} linked)
        if(linked)
          set(answer ON)
          break()
        endif()
      endif()
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY _SKELDA_LINKS_QT_${target} ${answer})
  set(${out} ${answer} PARENT_SCOPE)
endfunction()
