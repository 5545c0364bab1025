#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plat {

// Whether a file name matches a file mask as the platform's file search matches it: letters
// compare case-blind (Unicode's simple upper case), "*" stands for any run of characters, "?"
// for exactly one, everything else for itself; a mask ending in ".*" also matches the name
// without that part, so "*.*" matches names without a dot as well. Pure; never raises.
bool MatchesFileMask(std::string_view Name, std::string_view Mask);

// One entry a folder listing found.
struct TFileSearchEntry {
    std::string Name;
    // Folders, "." and ".." included; everything else (files, links to files, devices) is not.
    bool Directory = false;
};

// The entries of the folder part of FolderAndMask (all up to the last '/', the current folder
// when there is none) whose names match the mask after it: "." and ".." first when they match,
// then the others in byte order of their names. A folder that is missing or cannot be read
// gives no entries.
std::vector<TFileSearchEntry> FindFiles(const std::string& FolderAndMask);

}  // namespace plat
