#include "foundation/text/CsvDelimiterDetection.h"

#include <algorithm>

namespace skelda::grid {

namespace {

// Past the quoted field that opens at From: the quote that closes it is the last of a run of odd
// length, as the reader takes it; a field that never closes runs to the line's end.
std::size_t PastQuotedField(std::string_view Line, std::size_t From)
{
    std::size_t pos = From + 1;
    while (pos < Line.size()) {
        pos = std::min(Line.find('"', pos), Line.size());
        std::size_t run = 0;
        for (; pos < Line.size() && Line[pos] == '"'; ++pos)
            ++run;
        if (run % 2 == 1)
            return pos;
    }
    return pos;
}

// The counts of one candidate in a line split by it: what quoted fields hold is not counted, as
// the reader finds no delimiter there, so that a file whose texts hold other candidates more
// often than its delimiter is still read with the delimiter it was written with.
struct TCandidateCounts {
    int Plain = 0;
    // Closing occurrences: runs of the candidate of odd length (a doubled one stands for itself).
    int Closing = 0;
};

// The candidates are ASCII, so scanning bytes scans characters.
TCandidateCounts CountOutsideQuotes(char32_t Candidate, std::string_view Line)
{
    const char candidate = static_cast<char>(Candidate);
    TCandidateCounts counts;
    std::size_t pos = 0;
    while (pos < Line.size()) {
        // Here a field begins.
        if (Line[pos] == '"')
            pos = PastQuotedField(Line, pos);
        pos = std::min(Line.find(candidate, pos), Line.size());
        int run = 0;
        for (; pos < Line.size() && Line[pos] == candidate; ++pos)
            ++run;
        counts.Plain += run;
        counts.Closing += run % 2;
    }
    return counts;
}

// Rules 1 and 2: the candidate whose count is the same in both lines and largest.
template <typename TCount>
char32_t MostInBothLines(std::string_view First, std::string_view Second, TCount Count)
{
    char32_t taken = 0;
    int best = 0;
    for (const char32_t candidate : CsvDelimiterCandidates) {
        const int count = Count(CountOutsideQuotes(candidate, First));
        if (count == Count(CountOutsideQuotes(candidate, Second)) && count > best) {
            taken = candidate;
            best = count;
        }
    }
    return taken;
}

}  // namespace

char32_t DetectCsvDelimiter(std::string_view First, std::string_view Second)
{
    if (const char32_t closing = MostInBothLines(First, Second, [](TCandidateCounts C) { return C.Closing; }))
        return closing;
    if (const char32_t plain = MostInBothLines(First, Second, [](TCandidateCounts C) { return C.Plain; }))
        return plain;
    char32_t taken = 0;
    int best = 0;
    for (const char32_t candidate : CsvDelimiterCandidates) {
        const int count =
            std::max(CountOutsideQuotes(candidate, First).Plain, CountOutsideQuotes(candidate, Second).Plain);
        if (count > best) {
            taken = candidate;
            best = count;
        }
    }
    return taken;
}

}  // namespace skelda::grid
