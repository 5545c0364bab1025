/*
 * Checks that GetWheelScrollLines reports the Qt style-hint wheel setting, changing that setting
 * briefly and then putting it back.
 */
#include "platform/system/SystemParameters.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <gtest/gtest.h>

namespace plat {
namespace {

TEST(SystemParametersTest, WheelScrollLinesFollowTheDesktopSetting)
{
    QStyleHints* hints = QGuiApplication::styleHints();
    const int saved = hints->wheelScrollLines();
    EXPECT_EQ(GetWheelScrollLines(), 3);
    hints->setWheelScrollLines(7);
    EXPECT_EQ(GetWheelScrollLines(), 7);
    // Restores the saved value so later tests see the original setting.
    hints->setWheelScrollLines(saved);
}

}  // namespace
}  // namespace plat
