#include "platform/system/SystemParameters.h"

#include <QGuiApplication>
#include <QStyleHints>

#include <algorithm>

namespace plat {

namespace {

// What the desktop answers before any setting was changed.
constexpr int DefaultWheelScrollLines = 3;

}  // namespace

int GetWheelScrollLines()
{
    // Without an application object there is no desktop to ask.
    if (!qGuiApp)
        return DefaultWheelScrollLines;
    return std::max(1, QGuiApplication::styleHints()->wheelScrollLines());
}

bool HighContrastOn()
{
    return false;
}

}  // namespace plat
