/*
 * Checks TTypeAheadSearch against the test clock of the UiTestEnvironment. Typed characters, ä
 * included, are collected upper-cased, and return, backspace, escape and tab add nothing. A burst
 * is cleared 500 ms after its first character, so a character typed at 400 ms still joins it, and
 * the next character after the clear starts a new burst.
 */
#include "dropdowns/base/TTypeAheadSearch.h"

#include "platform/testing/UiTestEnvironment.h"

#include <gtest/gtest.h>

namespace skelda::dropdowns {
namespace {

class TypeAheadSearchTest : public ::testing::Test {
protected:
    plat::testing::UiTestEnvironment Env;
};

TEST_F(TypeAheadSearchTest, CollectsTypedTextUpperCasedAndSkipsKeysThatTypeNothing)
{
    TTypeAheadSearch Search;
    for (char32_t Typed : {U'a', U'\r', U'\b', U'\x1b', U'\t', U'p', U'ä', U'1'})
        Search.Add(Typed);
    EXPECT_EQ(Search.Text(), "APÄ1");
}

TEST_F(TypeAheadSearchTest, ABurstEndsHalfASecondAfterItsFirstCharacter)
{
    TTypeAheadSearch Search;
    Search.Add(U'a');
    Env.Clock().Advance(400);
    Search.Add(U'p');
    EXPECT_EQ(Search.Text(), "AP");
    Env.Clock().Advance(100);
    EXPECT_EQ(Search.Text(), "");
    Search.Add(U'b');
    EXPECT_EQ(Search.Text(), "B");
}

}  // namespace
}  // namespace skelda::dropdowns
