// INI texts: any bytes parse without failing, in time and heap in proportion to the text, and
// the text written back parses to the same sections, keys and values, in the same order. A
// value written to each section's first key, a key deleted and a section erased are seen so
// after the text is written and parsed again, and the rest of the text is as it was.

#include "FuzzSupport.h"
#include "HeapPeak.h"

#include "platform/system/IniText.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

using skelda::fuzz::Check;

namespace {

using TSections = std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>>;

TSections Contents(const plat::TIniText& Text)
{
    TSections sections;
    for (const std::string& name : Text.SectionNames()) {
        auto& section = sections.emplace_back(name, std::vector<std::pair<std::string, std::string>>{});
        for (const plat::TIniText::TEntry& entry : Text.Entries(name))
            section.second.emplace_back(*entry.Key, *entry.Value);
    }
    return sections;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::string_view text = skelda::fuzz::AsText(Data, Size);
    std::string written;
    TSections first;
    const std::size_t peakBytes = skelda::fuzz::PeakHeapGrowthBytes([&] {
        const plat::TIniText parsed(text);
        written = parsed.Format();
        first = Contents(parsed);
    });
    Check(peakBytes <= 256 * Size + (1u << 16), "parsing holds too much heap", std::to_string(peakBytes));
    Check(written.size() <= 2 * Size + 3, "the text written back grew out of proportion");

    plat::TIniText again(written);
    Check(Contents(again) == first, "the text written back parses differently", written);
    Check(again.Format() == written, "a second write-back differs", written);
    if (first.empty())
        return 0;

    // Changes through the names as read.
    const std::string value = "w";
    TSections expected = first;
    for (auto& [name, entries] : expected) {
        if (entries.empty())
            continue;
        again.Write(name, entries.front().first, value);
        entries.front().second = value;
    }
    auto& last = expected.back();
    if (!last.second.empty()) {
        again.DeleteKey(last.first, last.second.back().first);
        last.second.pop_back();
    }
    if (expected.size() > 1) {
        again.EraseSection(expected.front().first);
        expected.erase(expected.begin());
    }
    Check(Contents(again) == expected, "a change is not seen in memory");
    Check(Contents(plat::TIniText(again.Format())) == expected, "a change does not survive the file", again.Format());
    return 0;
}
