#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace skelda::grid {

// The one query the database files answer: "SELECT * FROM <table>", keywords in any case, blanks
// (line breaks too) around the words, a ";" at the end. The table is bare (no blanks, none of
// ;[]"`), in [brackets] ("]]" for "]"), in "double quotes" ("" for ") or in `backticks`
// (`` for `). The table's name, or null for any other text.
std::optional<std::string> ParseSelectTable(std::string_view SQL);

}  // namespace skelda::grid
