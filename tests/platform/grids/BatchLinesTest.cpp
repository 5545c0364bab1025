#include "platform/grids/BatchLines.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace plat;

namespace {

// Lines as texts, so that a line moved twice, lost or left moved-from shows in the result.
using TLines = std::vector<std::string>;

TLines Numbered(std::size_t ACount, const std::string& APrefix)
{
    TLines lines;
    for (std::size_t i = 0; i < ACount; ++i)
        lines.push_back(APrefix + std::to_string(i));
    return lines;
}

// The plain meaning of TakeLines: each listed line handed over in order ("" past the end), the
// others closed up behind the entries before the offset.
TLines TakenPlainly(TLines& AList, const std::vector<int>& ASorted, std::size_t AOffset)
{
    TLines taken;
    TLines kept(AList.begin(), AList.begin() + static_cast<std::ptrdiff_t>(AOffset));
    for (const int index : ASorted)
        taken.push_back(AOffset + static_cast<std::size_t>(index) < AList.size() ? AList[AOffset + index] : "");
    for (std::size_t at = AOffset; at < AList.size(); ++at)
        if (!std::binary_search(ASorted.begin(), ASorted.end(), static_cast<int>(at - AOffset)))
            kept.push_back(AList[at]);
    AList = kept;
    return taken;
}

// The plain meaning of PutLines: the values inserted one by one at their final places, in order,
// the list padded with "" where a place lies past its end.
void PutPlainly(TLines& AList, const std::vector<int>& AFinal, const TLines& AValues)
{
    for (std::size_t i = 0; i < AFinal.size(); ++i) {
        const auto at = static_cast<std::size_t>(AFinal[i]);
        if (at > AList.size())
            AList.resize(at);
        AList.insert(AList.begin() + static_cast<std::ptrdiff_t>(at), AValues[i]);
    }
}

struct TBatchCase {
    const char* Name;
    std::size_t Lines;
    std::size_t Offset;
    // Each line is listed with this chance in 100, the first tenth too where ListFront; Past lines
    // listed beyond the end; Listed, when not empty, names the lines instead.
    int PercentListed;
    bool ListFront;
    int Past;
    std::vector<int> Listed;
};

// Few, about half and most lines, a run taken at the front, a list with entries before its first
// line (the row list's gap), indexes past the end: taking most lines hands over the list's own
// block, and putting them back where they came from fills that block again.
TEST(BatchLines, TakeAndPutMatchTheirPlainMeaningForFewAndMostLines)
{
    const TBatchCase cases[] = {
        {"few", 300, 0, 10, false, 0, {}},
        {"half", 300, 0, 50, false, 0, {}},
        {"most", 300, 0, 90, false, 0, {}},
        {"most from the front", 300, 0, 90, true, 0, {}},
        {"all", 300, 0, 100, false, 0, {}},
        {"most after an offset", 300, 40, 90, true, 0, {}},
        {"few after an offset", 300, 40, 10, true, 0, {}},
        {"most and past the end", 300, 0, 90, false, 5, {}},
        {"all but the last, from the front", 3, 0, 0, false, 0, {0, 1}},
        {"all but the first", 3, 0, 0, false, 0, {1, 2}},
    };
    std::mt19937 random(20261215);
    for (const TBatchCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TLines list = Numbered(c.Offset, "gap ");
        const TLines lines = Numbered(c.Lines, "line ");
        list.insert(list.end(), lines.begin(), lines.end());
        std::vector<int> listed;
        for (std::size_t i = 0; i < c.Lines; ++i)
            if ((c.ListFront && i < c.Lines / 10) || static_cast<int>(random() % 100) < c.PercentListed)
                listed.push_back(static_cast<int>(i));
        if (!c.Listed.empty())
            listed = c.Listed;
        for (int past = 0; past < c.Past; ++past)
            listed.push_back(static_cast<int>(c.Lines) + 2 * past);
        TLines plainList = list;
        const TLines plainTaken = TakenPlainly(plainList, listed, c.Offset);
        TLines taken = TakeLines(list, listed, c.Offset);
        EXPECT_EQ(taken, plainTaken);
        EXPECT_EQ(list, plainList);

        // Back where they came from, past the offset's entries, which stay; indexes past the end
        // come back as the "" they were taken as.
        std::vector<int> final;
        for (const int index : listed)
            final.push_back(index + static_cast<int>(c.Offset));
        PutPlainly(plainList, final, plainTaken);
        PutLines(list, listed, std::move(taken), c.Offset);
        EXPECT_EQ(list, plainList);
    }
}

// Values put at places spread over a longer list than they came from, and a few values into a long
// list, each from a block with room to spare and from one without.
TEST(BatchLines, PutMatchesItsPlainMeaningWhateverRoomTheValuesBlockHas)
{
    std::mt19937 random(7);
    for (const std::size_t listSize : {0u, 3u, 50u, 400u})
        for (const std::size_t valueCount : {1u, 40u, 500u})
            for (const bool room : {false, true}) {
                SCOPED_TRACE(std::to_string(listSize) + " lines, " + std::to_string(valueCount) + " values" +
                             (room ? ", room" : ""));
                TLines list = Numbered(listSize, "line ");
                TLines values = Numbered(valueCount, "value ");
                if (room)
                    values.reserve(2 * (listSize + valueCount) + 20);
                std::vector<int> final;
                int at = -1;
                for (std::size_t i = 0; i < valueCount; ++i) {
                    at += 1 + static_cast<int>(random() % 3);
                    final.push_back(at);
                }
                TLines plain = list;
                PutPlainly(plain, final, values);
                PutLines(list, final, std::move(values));
                EXPECT_EQ(list, plain);
            }
}

}  // namespace
