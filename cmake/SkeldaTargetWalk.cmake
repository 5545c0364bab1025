# Walks over the tree's targets, shared by the precompiled headers and the install rules.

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
