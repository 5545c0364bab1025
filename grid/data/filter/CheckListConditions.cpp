/*
 * Writes a check list's choice as one column condition, and reads such a condition back into
 * ticks. CheckedEntries ticks exact matches at once, but ticks a join's entries only when the
 * whole condition reads as a join.
 */
#include "grid/data/filter/CheckListConditions.h"

#include <cstddef>
#include <string_view>
#include <unordered_map>

namespace skelda::grid {

std::string JoinCheckedConditions(const std::vector<std::string>& Conditions)
{
    std::string Joined;
    for (const std::string& Condition : Conditions) {
        if (!Joined.empty())
            Joined += '|';
        Joined += '(';
        Joined += Condition;
        Joined += ')';
    }
    return Joined;
}

std::vector<bool> CheckedEntries(const std::string& ColumnCondition, const std::vector<std::string>& EntryConditions)
{
    std::vector<bool> Checked(EntryConditions.size(), false);
    // Maps each entry's bracketed form to every index that shares it, so duplicate entries are
    // ticked together.
    std::unordered_map<std::string_view, std::vector<std::size_t>> Bracketed;
    std::vector<std::string> Forms;
    Forms.reserve(EntryConditions.size());
    for (std::size_t I = 0; I < EntryConditions.size(); ++I) {
        if (EntryConditions[I] == ColumnCondition)
            Checked[I] = true;
        Forms.push_back("(" + EntryConditions[I] + ")");
    }
    for (std::size_t I = 0; I < Forms.size(); ++I)
        Bracketed[Forms[I]].push_back(I);

    // Alternatives end at a ")" followed by "|" or by the end of the condition.
    const std::string_view Text(ColumnCondition);
    std::vector<std::size_t> Found;
    std::size_t Start = 0;
    while (Start < Text.size()) {
        std::size_t End = Start;
        bool Matched = false;
        // Example: with entries a and b, "(a)|(b)" stops at the ")" at 2, finds "(a)" and moves
        // Start to 4, then finds "(b)" where the text ends.
        while ((End = Text.find(')', End)) != std::string_view::npos) {
            const bool Closes = End + 1 == Text.size() || Text[End + 1] == '|';
            if (Closes) {
                const auto Hit = Bracketed.find(Text.substr(Start, End + 1 - Start));
                if (Hit != Bracketed.end()) {
                    Found.insert(Found.end(), Hit->second.begin(), Hit->second.end());
                    // Skips the ")" and the "|"; after the last alternative, Start passes the end
                    // and the loop stops.
                    Start = End + 2;
                    Matched = true;
                    break;
                }
            }
            ++End;
        }
        // An unreadable part drops every alternative found so far.
        if (!Matched)
            return Checked;
    }
    for (std::size_t I : Found)
        Checked[I] = true;
    return Checked;
}

}  // namespace skelda::grid
