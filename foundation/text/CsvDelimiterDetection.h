#pragma once

#include <array>
#include <string_view>

namespace skelda::foundation {

// The delimiters a CSV text is tried for, in the order they are preferred.
inline constexpr std::array<char32_t, 10> CsvDelimiterCandidates = {
    U',', U';', U'#', U'\t', U'|', U'@', U'*', U'-', U'+', U'&'};

// Whether C is one of the candidates (all of them ASCII, so a byte of UTF-8 text is one only as
// the character itself).
bool IsCsvDelimiterCandidate(char C);

// The records detection judges: the text's first two, each ending at CR LF, CR or LF unless its
// quotes do not pair up yet (a quoted field then holds a line break), and how many records the
// text holds, counted up to two; Second is empty when there is one. Cost: the two records' length.
struct TDetectionRecords {
    std::string_view First;
    std::string_view Second;
    int Count = 0;
};
TDetectionRecords CsvDetectionRecords(std::string_view Text);

// The delimiter of a CSV text judged by its first two lines (Second empty for a one-line text),
// or 0 when no candidate occurs. Only occurrences outside quoted fields count, each line split by
// the candidate as the reader splits it (a field that begins with a double quote runs to the
// quote that closes it), so the delimiter the lines parse with into as many fields is preferred.
// In turn, the first rule that takes a candidate decides:
// 1. the candidate that closes as many fields in both lines, the most of all (a closing
//    occurrence ends a run of the candidate of odd length: a doubled one stands for itself);
// 2. the same with plain occurrence counts;
// 3. the candidate that occurs most often in either line.
// Among equals the earlier candidate wins. Cost: linear in the lines' length per candidate.
char32_t DetectCsvDelimiter(std::string_view First, std::string_view Second);

}  // namespace skelda::foundation
