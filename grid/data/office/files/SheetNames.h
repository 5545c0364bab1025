#pragma once

#include <string>
#include <vector>

namespace skelda::grid {

// Raises plat::Exception for a name a spreadsheet refuses for a sheet: empty, longer than 31
// characters, holding one of []:*?/\ , starting or ending with an apostrophe, or equal (ignoring
// the case of A … Z) to one of Others.
void CheckSheetName(const std::string& Name, const std::vector<std::string>& Others);
[[nodiscard]] bool SameSheetName(const std::string& A, const std::string& B);

}  // namespace skelda::grid
