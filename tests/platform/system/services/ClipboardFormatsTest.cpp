/*
 * Checks that RegisterClipboardFormat gives one number per name, matches names regardless of case,
 * returns values at or above 0xC000 and rejects an empty name.
 */
#include "platform/system/ClipboardFormats.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>

namespace plat {
namespace {

TEST(ClipboardFormatsTest, FormatsAreDistinctPerNameAndNeedOne)
{
    const unsigned First = RegisterClipboardFormat("Platform test format A");
    EXPECT_NE(First, RegisterClipboardFormat("Platform test format B"));
    EXPECT_EQ(First, RegisterClipboardFormat("platform test format a"));
    EXPECT_GE(First, 0xC000u);
    EXPECT_THROW(RegisterClipboardFormat(""), EInvalidArgument);
}

}  // namespace
}  // namespace plat
