#include "grid/data/office/files/DocTableWidths.h"

#include "platform/core/Utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>

namespace skelda::grid {

namespace {

// Advance widths of the printable ASCII characters (space to tilde) in thousandths of an em: of
// the standard serif face, and of a wide sans-serif face, so that the common sans-serif faces and
// the ones readers put in their place set no word wider.
constexpr std::array<std::int16_t, 95> kSerifWidths = {
    250, 333, 408, 500, 500, 833, 778, 180, 333, 333, 500, 564, 250, 333, 250, 278,  // space … /
    500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 278, 278, 564, 564, 564, 444,  // 0 … ?
    921, 722, 667, 667, 722, 611, 556, 722, 722, 333, 389, 722, 611, 889, 722, 722,  // @ … O
    556, 722, 667, 556, 611, 722, 722, 944, 722, 722, 611, 333, 278, 333, 469, 500,  // P … _
    333, 444, 500, 444, 500, 444, 333, 500, 500, 278, 278, 500, 278, 778, 500, 500,  // ` … o
    500, 500, 333, 389, 278, 500, 500, 722, 500, 500, 444, 480, 200, 480, 541};      // p … ~
constexpr std::array<std::int16_t, 95> kSansWidths = {
    318, 401, 460, 838, 637, 951, 780, 275, 391, 391, 500, 838, 318, 361, 318, 337,   // space … /
    637, 637, 637, 637, 637, 637, 637, 637, 637, 637, 337, 337, 838, 838, 838, 531,   // 0 … ?
    1000, 685, 687, 699, 771, 632, 576, 775, 752, 295, 295, 656, 558, 863, 749, 788,  // @ … O
    604, 788, 695, 635, 611, 732, 685, 989, 686, 611, 686, 391, 337, 391, 838, 500,   // P … _
    500, 613, 635, 550, 635, 616, 353, 635, 634, 278, 278, 580, 278, 975, 634, 612,   // ` … o
    635, 635, 412, 521, 393, 634, 592, 818, 592, 592, 525, 637, 337, 637, 838};       // p … ~

// Other letters take about a capital's width; the wide scripts (CJK, Hangul) a full em.
constexpr int kOtherWidth = 722;
constexpr int kWideWidth = 1000;
constexpr int kTabStopTwips = 720;

int CharWidth(char32_t Ch, const TDocFont& Font)
{
    if (Ch >= 0x20 && Ch <= 0x7E)
        return (Font.Serif ? kSerifWidths : kSansWidths)[Ch - 0x20];
    if (Ch >= 0x1100 && (Ch <= 0x115F || (Ch >= 0x2E80 && Ch <= 0xA4CF) || (Ch >= 0xAC00 && Ch <= 0xD7A3) ||
                         (Ch >= 0xF900 && Ch <= 0xFAFF) || (Ch >= 0xFF00 && Ch <= 0xFF60) || Ch >= 0x20000))
        return kWideWidth;
    return kOtherWidth;
}

}  // namespace

int DocTextTwips(std::string_view Text, const TDocFont& Font)
{
    // One em is the font's size: half-points × 10 twips; widths are thousandths of it.
    const std::int64_t emTwips = std::max(Font.HalfPoints, 1) * std::int64_t{10};
    std::int64_t twips = 0;
    std::int64_t pending = 0;
    const auto settle = [&] {
        twips += (pending * emTwips + 999) / 1000;
        pending = 0;
    };
    for (const char32_t ch : plat::Utf8ToCodePoints(Text)) {
        if (ch == U'\t') {
            settle();
            twips = (twips / kTabStopTwips + 1) * kTabStopTwips;
        } else {
            pending += CharWidth(ch, Font);
        }
    }
    settle();
    return static_cast<int>(std::min<std::int64_t>(twips, INT32_MAX));
}

int DefaultDocTextTwips(std::string_view Text)
{
    return std::max(DocTextTwips(Text, TDocFont{20, true}), DocTextTwips(Text, TDocFont{22, false}));
}

int DefaultDocWordTwips(std::string_view Text)
{
    int widest = 0;
    std::size_t from = 0;
    while (from <= Text.size()) {
        const std::size_t to = std::min(Text.find_first_of(" \t", from), Text.size());
        widest = std::max(widest, DefaultDocTextTwips(Text.substr(from, to - from)));
        from = to + 1;
    }
    return widest;
}

int DefaultDocCharTwips(std::string_view Text)
{
    int widest = 0;
    for (const char32_t ch : plat::Utf8ToCodePoints(Text))
        if (ch != U'\t')
            widest = std::max(widest, DefaultDocTextTwips(plat::CodePointToUtf8(ch)));
    return widest;
}

std::vector<int> DocTableWidths(const std::vector<TDocColumnText>& Columns, int PageTwips, int MarginTwips)
{
    std::vector<std::int64_t> needs;
    needs.reserve(Columns.size());
    for (const TDocColumnText& column : Columns)
        needs.push_back(std::int64_t{std::max(column.LineTwips, 1)} + MarginTwips);
    std::vector<int> widths(needs.begin(), needs.end());
    if (std::accumulate(needs.begin(), needs.end(), std::int64_t{0}) <= PageTwips || Columns.empty())
        return widths;

    std::vector<std::size_t> order(needs.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return needs[a] < needs[b]; });
    // Keeping what a column needs only while it is no more than an even share of what is left
    // never lowers that share for the others: they all still get an even share of the page.
    std::int64_t left = PageTwips;
    std::size_t kept = 0;
    for (; kept < order.size(); ++kept) {
        const std::int64_t need = needs[order[kept]];
        if (need * static_cast<std::int64_t>(order.size() - kept) > left)
            break;
        left -= need;
    }
    const std::int64_t evenShare = std::max<std::int64_t>(PageTwips / static_cast<std::int64_t>(Columns.size()), 1);
    std::vector<std::int64_t> least(needs.size());
    std::int64_t more = 0;
    for (std::size_t i = kept; i < order.size(); ++i) {
        const std::size_t c = order[i];
        const std::int64_t word = std::int64_t{std::max(Columns[c].WordTwips, 0)} + MarginTwips;
        least[c] = std::min({word, evenShare, needs[c]});
        left -= least[c];
        more += needs[c] - least[c];
    }
    for (std::size_t i = kept; i < order.size(); ++i) {
        const std::size_t c = order[i];
        const std::int64_t share = more > 0 && left > 0 ? (needs[c] - least[c]) * left / more : 0;
        // A column narrower than its margins and its widest character would show none of its text.
        const std::int64_t floor = std::int64_t{MarginTwips} + std::max(Columns[c].CharTwips, 0);
        widths[c] = static_cast<int>(std::max(least[c] + share, std::min(needs[c], floor)));
    }
    return widths;
}

std::int64_t DocTableLeastTwips(const std::vector<TDocColumnText>& Columns, int MarginTwips)
{
    std::int64_t least = 0;
    for (const TDocColumnText& column : Columns)
        least += MarginTwips + std::min(std::max(column.LineTwips, 1), std::max(column.CharTwips, 0));
    return least;
}

TDocTableLayout DocTableLayout(const std::vector<TDocColumnText>& Columns, int PageTwips)
{
    const int margins = DocTableLeastTwips(Columns, DocCellMarginTwips) <= PageTwips ? DocCellMarginTwips
                                                                                     : DocNarrowCellMarginTwips;
    return {DocTableWidths(Columns, PageTwips, margins), margins};
}

}  // namespace skelda::grid
