#pragma once

#include <string>
#include <vector>

namespace skelda::grid {

// The condition a check list's choice gives its column, and the entries a column's condition
// ticks again when the list opens.

// The checked entries' conditions, each in brackets, joined by "|": "(a)|(b)".
std::string JoinCheckedConditions(const std::vector<std::string>& Conditions);

// Which entries ColumnCondition names: the condition is an entry's own, or a join of entries as
// JoinCheckedConditions writes it. The join is read from the left, each alternative being the
// shortest entry that fits; a condition that does not read as a join ticks nothing through it.
// Costs one hash lookup per ")|" of the condition.
std::vector<bool> CheckedEntries(const std::string& ColumnCondition, const std::vector<std::string>& EntryConditions);

}  // namespace skelda::grid
