/*
 * Maps clipboard format names to ids that hold for the whole process. Names are folded to lower
 * case byte by byte, and new names are numbered in order of first registration under one lock.
 */
#include "platform/system/ClipboardFormats.h"

#include "platform/core/Exception.h"

#include <cctype>
#include <map>
#include <mutex>

namespace plat {

unsigned RegisterClipboardFormat(const std::string& Name)
{
    constexpr unsigned FirstId = 0xC000;
    constexpr unsigned LastId = 0xFFFF;
    if (Name.empty())
        throw EInvalidArgument("A clipboard format needs a name");
    std::string Folded = Name;
    for (char& C : Folded)
        C = static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
    static std::mutex Lock;
    static std::map<std::string, unsigned> Ids;
    std::lock_guard Guard(Lock);
    // A new name takes 0xC000 plus the count already registered, so the third new name gets
    // 0xC002; a name seen before keeps its id.
    const auto [It, Inserted] = Ids.try_emplace(Folded, FirstId + static_cast<unsigned>(Ids.size()));
    if (Inserted && It->second > LastId) {
        Ids.erase(It);
        throw EInvalidArgument("No clipboard format id left for \"%s\"", {Name});
    }
    return It->second;
}

}  // namespace plat
