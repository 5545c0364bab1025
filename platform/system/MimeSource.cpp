/*
 * Folds only ASCII A to Z to lower case and otherwise compares byte for byte, so types of
 * differing lengths never match.
 */
#include "platform/system/MimeSource.h"

#include <algorithm>

namespace plat {

bool SameMimeType(std::string_view A, std::string_view B)
{
    auto lower = [](char C) { return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C; };
    return std::ranges::equal(A, B, [&](char X, char Y) { return lower(X) == lower(Y); });
}

}  // namespace plat
