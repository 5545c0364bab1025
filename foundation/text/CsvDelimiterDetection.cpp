#include "foundation/text/CsvDelimiterDetection.h"

#include <algorithm>

namespace skelda::grid {

namespace {

// The candidates are ASCII, so counting bytes counts characters, without widening a record that
// may be long for each candidate.
int CountAsciiByte(char32_t Candidate, std::string_view Line)
{
    return static_cast<int>(std::count(Line.begin(), Line.end(), static_cast<char>(Candidate)));
}

// Closing occurrences: runs of the candidate of odd length, as CountUnpairedQuotes counts quotes.
int CountClosing(char32_t Candidate, std::string_view Line)
{
    const char candidate = static_cast<char>(Candidate);
    int count = 0;
    std::size_t run = 0;
    for (const char c : Line) {
        if (c == candidate) {
            ++run;
            continue;
        }
        count += static_cast<int>(run % 2);
        run = 0;
    }
    return count + static_cast<int>(run % 2);
}

// Rules 1 and 2: the candidate whose count is the same in both lines and largest.
template <typename TCount>
char32_t MostInBothLines(std::string_view First, std::string_view Second, TCount Count)
{
    char32_t taken = 0;
    int best = 0;
    for (const char32_t candidate : CsvDelimiterCandidates) {
        const int count = Count(candidate, First);
        if (count == Count(candidate, Second) && count > best) {
            taken = candidate;
            best = count;
        }
    }
    return taken;
}

}  // namespace

char32_t DetectCsvDelimiter(std::string_view First, std::string_view Second)
{
    if (const char32_t closing = MostInBothLines(First, Second, CountClosing))
        return closing;
    if (const char32_t plain = MostInBothLines(First, Second, CountAsciiByte))
        return plain;
    char32_t taken = 0;
    int best = 0;
    for (const char32_t candidate : CsvDelimiterCandidates) {
        const int count = std::max(CountAsciiByte(candidate, First), CountAsciiByte(candidate, Second));
        if (count > best) {
            taken = candidate;
            best = count;
        }
    }
    return taken;
}

}  // namespace skelda::grid
