// Looking for bytes eight at a time answers as a look at every byte does, wherever the byte
// stands in texts of every length around the word size.

#include "grid/data/find/ByteScan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace skelda::grid::testing {
namespace {

bool HoldsByByte(const std::string& Text, const std::string& Wanted, bool AboveAscii)
{
    return std::any_of(Text.begin(), Text.end(), [&](char C) {
        return (AboveAscii && static_cast<unsigned char>(C) > 0x7F) || Wanted.find(C) != std::string::npos;
    });
}

TEST(ByteScan, AnswersAsALookAtEveryByte)
{
    // Each byte put at every place of plain texts of 0 to 20 bytes; bytes next to the wanted
    // ones ("=", ";", "%", "'") and a zero byte must not count.
    const std::string Put[] = {"<", ">", "&", "=", ";", "%", "'", std::string(1, '\0'), "\xC3\xA4", "\xD0\x9F", "\x7F"};
    for (int Length = 0; Length <= 20; ++Length)
        for (int At = 0; At <= Length; ++At)
            for (const std::string& Byte : Put) {
                std::string Text(static_cast<std::size_t>(Length), 'a');
                Text.insert(static_cast<std::size_t>(At), Byte);
                SCOPED_TRACE(::testing::Message() << "length " << Length << " at " << At << " byte " << int(Byte[0]));
                EXPECT_EQ((TByteScan::Holds<'<'>(Text, false)), HoldsByByte(Text, "<", false));
                EXPECT_EQ((TByteScan::Holds<'<', '>', '&'>(Text, true)), HoldsByByte(Text, "<>&", true));
            }
    EXPECT_FALSE((TByteScan::Holds<'<'>("", true)));
}

}  // namespace
}  // namespace skelda::grid::testing
