#include "foundation/text/CsvDelimiterDetection.h"

#include <algorithm>

namespace skelda::foundation {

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

// The counts of one candidate in a line: what quoted fields hold is not counted, as the reader
// finds no delimiter there, so that a file whose texts hold other candidates more often than its
// delimiter is still read with the delimiter it was written with. A quoted field begins at the
// line's start or after any candidate, the same for every candidate, so that the quoted fields
// of the delimiter actually used hide what they hold from every other candidate too.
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
    int run = 0;
    bool fieldStart = true;
    for (std::size_t pos = 0; pos < Line.size();) {
        const char c = Line[pos];
        if (fieldStart && c == '"') {
            counts.Closing += run % 2;
            run = 0;
            pos = PastQuotedField(Line, pos);
            fieldStart = false;
            continue;
        }
        if (c == candidate) {
            ++run;
            ++counts.Plain;
        } else {
            counts.Closing += run % 2;
            run = 0;
        }
        fieldStart = IsCsvDelimiterCandidate(c);
        ++pos;
    }
    counts.Closing += run % 2;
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

bool IsCsvDelimiterCandidate(char C)
{
    return std::find(CsvDelimiterCandidates.begin(), CsvDelimiterCandidates.end(), static_cast<unsigned char>(C)) !=
           CsvDelimiterCandidates.end();
}

TDetectionRecords CsvDetectionRecords(std::string_view Text)
{
    TDetectionRecords records;
    const auto cutRecord = [&Text, &records]() {
        if (Text.empty())
            return std::string_view();
        ++records.Count;
        std::size_t end = 0;
        bool quoteOpen = false;
        for (;;) {
            const std::size_t lineEnd = std::min(Text.find_first_of("\r\n", end), Text.size());
            quoteOpen ^= std::count(Text.begin() + end, Text.begin() + lineEnd, '"') % 2 == 1;
            end = lineEnd;
            if (end == Text.size() || !quoteOpen)
                break;
            end += Text.compare(end, 2, "\r\n") == 0 ? 2 : 1;
        }
        const std::string_view record = Text.substr(0, end);
        if (end < Text.size())
            end += Text.compare(end, 2, "\r\n") == 0 ? 2 : 1;
        Text.remove_prefix(end);
        return record;
    };
    records.First = cutRecord();
    records.Second = cutRecord();
    return records;
}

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

}  // namespace skelda::foundation
