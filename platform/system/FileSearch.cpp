/*
 * Matches file names against masks and lists a folder's matching entries. Name and mask are both
 * decoded from UTF-8 and upper-cased code point by code point before the wildcard walk. FindFiles
 * runs each directory entry's name through the same MatchesFileMask.
 */
#include "platform/system/FileSearch.h"

#include "platform/core/UnicodeUpperCase.h"
#include "platform/core/Utf8.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace plat {

namespace {

std::u32string UpperCodePoints(std::string_view S)
{
    std::u32string result = Utf8ToCodePoints(S);
    for (char32_t& ch : result)
        ch = UnicodeUpperCase(ch);
    return result;
}

// Wildcard matching that remembers only the last "*": on a mismatch that star takes one more
// character. Each star supersedes the one before, so the work stays within name times mask.
bool MatchesWildcards(std::u32string_view Name, std::u32string_view Mask)
{
    // n and m walk the name and the mask. starMask and starName remember the last '*' and the name
    // position it was tried at, so backtracking restarts just after it.
    std::size_t n = 0;
    std::size_t m = 0;
    std::size_t starMask = std::u32string_view::npos;
    std::size_t starName = 0;
    while (n < Name.size()) {
        if (m < Mask.size() && Mask[m] == U'*') {
            starMask = m++;
            starName = n;
        } else if (m < Mask.size() && (Mask[m] == U'?' || Mask[m] == Name[n])) {
            ++m;
            ++n;
        } else if (starMask != std::u32string_view::npos) {
            m = starMask + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    // Stars left at the end of the mask match the empty rest of the name.
    while (m < Mask.size() && Mask[m] == U'*')
        ++m;
    return m == Mask.size();
}

}  // namespace

bool MatchesFileMask(std::string_view Name, std::string_view Mask)
{
    const std::u32string name = UpperCodePoints(Name);
    const std::u32string mask = UpperCodePoints(Mask);
    if (MatchesWildcards(name, mask))
        return true;
    // Example: "README" fails "*.*" in the first pass but matches "*" here.
    const std::u32string_view anyExtension = U".*";
    return mask.size() >= anyExtension.size() && mask.ends_with(anyExtension) &&
           MatchesWildcards(name, std::u32string_view(mask).substr(0, mask.size() - anyExtension.size()));
}

std::vector<TFileSearchEntry> FindFiles(const std::string& FolderAndMask)
{
    const std::size_t slash = FolderAndMask.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : FolderAndMask.substr(0, slash + 1);
    const std::string mask = slash == std::string::npos ? FolderAndMask : FolderAndMask.substr(slash + 1);

    std::vector<TFileSearchEntry> result;
    std::error_code error;
    std::filesystem::directory_iterator it(folder, error);
    if (error)
        return result;
    // The platform's search reports the folder itself and its parent too, as folders.
    for (const char* dots : {".", ".."}) {
        if (MatchesFileMask(dots, mask))
            result.push_back({dots, true});
    }
    const std::size_t dotsCount = result.size();
    // A failing step ends the listing but keeps what was already found.
    for (const std::filesystem::directory_iterator end; it != end; it.increment(error)) {
        if (error)
            break;
        std::string name = it->path().filename().string();
        if (!MatchesFileMask(name, mask))
            continue;
        std::error_code kindError;
        // An entry whose kind cannot be read is listed as not a folder.
        const bool directory = it->is_directory(kindError);
        result.push_back({std::move(name), directory});
    }
    // Sorting starts after the dot entries so they stay first.
    std::sort(result.begin() + static_cast<std::ptrdiff_t>(dotsCount), result.end(),
              [](const TFileSearchEntry& A, const TFileSearchEntry& B) { return A.Name < B.Name; });
    return result;
}

}  // namespace plat
