#pragma once

// A folder of the fuzz target's own under the temporary directory, for readers and writers that
// need real files (a save writes a new file beside the old one and renames it). One per process
// is enough: it is made on first use and removed with everything in it when the process ends.

#include "FuzzSupport.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace skelda::fuzz {

class TTempFolder {
public:
    // Name tells the target's folders apart in the temporary directory.
    explicit TTempFolder(std::string_view Name)
    {
        std::string Pattern =
            (std::filesystem::temp_directory_path() / ("skelda-" + std::string(Name) + "-XXXXXX")).string();
        Check(mkdtemp(Pattern.data()) != nullptr, "no temporary folder", Pattern);
        FPath = Pattern;
    }
    ~TTempFolder()
    {
        std::error_code Ignored;
        std::filesystem::remove_all(FPath, Ignored);
    }
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;

    std::string File(std::string_view Name) const { return FPath + "/" + std::string(Name); }

private:
    std::string FPath;
};

}  // namespace skelda::fuzz
