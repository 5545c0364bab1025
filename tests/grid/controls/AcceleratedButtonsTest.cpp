/*
 * Checks that RunAcceleratedButton finds the entry whose caption marks the pressed letter with
 * '&', in either case, runs only that entry's action and reports true. A letter no caption marks,
 * a disabled or hidden button, and the entry without a button never run anything.
 */
#include "grid/controls/TVezGridButton.h"
#include "grid/controls/AcceleratedButtons.h"

#include <gtest/gtest.h>

#include <string>

namespace skelda::grid::testing {
namespace {

TEST(AcceleratedButtonsTest, OnlyAVisibleEnabledButtonRunsItsAccelerator)
{
    TVezGridButton forward(nullptr);
    TVezGridButton backward(nullptr);
    forward.SetCaption("Find &next");
    backward.SetCaption("Find &previous");
    std::string ran;
    const TAcceleratedButton buttons[] = {{&forward, [&] { ran += "forward "; }},
                                          {&backward, [&] { ran += "backward "; }},
                                          {nullptr, [&] { ran += "none "; }}};
    EXPECT_TRUE(RunAcceleratedButton(U'N', buttons));
    EXPECT_TRUE(RunAcceleratedButton(U'p', buttons));
    EXPECT_FALSE(RunAcceleratedButton(U'x', buttons));
    EXPECT_EQ(ran, "forward backward ");

    ran.clear();
    forward.SetEnabled(false);
    EXPECT_FALSE(RunAcceleratedButton(U'n', buttons));
    forward.SetEnabled(true);
    forward.SetVisible(false);
    EXPECT_FALSE(RunAcceleratedButton(U'n', buttons));
    EXPECT_EQ(ran, "");
}

}  // namespace
}  // namespace skelda::grid::testing
