/*
 * Validates a new sheet name against the spreadsheet's rules for sheet names. Duplicates are found
 * by comparing names with only the ASCII letters folded to upper case, as SameSheetName does.
 */
#include "grid/data/office/files/SheetNames.h"

#include "platform/core/Exception.h"

#include <algorithm>

namespace skelda::grid {

namespace {

std::size_t CharacterCount(const std::string& Text)
{
    // UTF-8 continuation bytes (10xxxxxx) are skipped, so this counts code points. "é" is two
    // bytes but counts as one character toward the limit of 31.
    return static_cast<std::size_t>(
        std::count_if(Text.begin(), Text.end(), [](char C) { return (static_cast<unsigned char>(C) & 0xC0) != 0x80; }));
}

char Upper(char C)
{
    return C >= 'a' && C <= 'z' ? static_cast<char>(C - 32) : C;
}

}  // namespace

bool SameSheetName(const std::string& A, const std::string& B)
{
    // Equal byte lengths are required first. Only a to z are folded, so names that differ in the
    // case of non-ASCII letters count as different.
    return A.size() == B.size() &&
           std::equal(A.begin(), A.end(), B.begin(), [](char X, char Y) { return Upper(X) == Upper(Y); });
}

void CheckSheetName(const std::string& Name, const std::vector<std::string>& Others)
{
    const auto refuse = [&](const std::string& Why) {
        throw plat::Exception("Invalid sheet name \"" + Name + "\": " + Why);
    };
    // The checks run in this order and the first one that fails raises. An empty name therefore
    // never reaches front() or back().
    if (Name.empty())
        refuse("a sheet name cannot be empty");
    if (CharacterCount(Name) > 31)
        refuse("a sheet name has at most 31 characters");
    if (Name.find_first_of("[]:*?/\\") != std::string::npos)
        refuse("a sheet name cannot hold any of [ ] : * ? / \\");
    if (Name.front() == '\'' || Name.back() == '\'')
        refuse("a sheet name cannot start or end with an apostrophe");
    for (const std::string& other : Others)
        if (SameSheetName(Name, other))
            refuse("the workbook has a sheet of that name already");
}

}  // namespace skelda::grid
