/*
 * Looks up the theme service installed in the environment, throwing when none is, and turns its
 * colour scheme name into a number.
 */
#include "platform/graphics/ThemeServices.h"

#include "platform/core/Exception.h"
#include "platform/system/Environment.h"

namespace plat {

IThemeServices& ThemeServices()
{
    IThemeServices* themes = Env().Themes;
    if (!themes)
        throw EInvalidOperation("No theme service is installed");
    return *themes;
}

int GetVisualStyleColorIndex()
{
    const IThemeServices& themes = ThemeServices();
    // With themes off, the scheme name is never asked for.
    if (!themes.ThemesEnabled())
        return 0;
    const std::string name = themes.ColorSchemeName();
    if (name == "NormalColor")
        return 1;
    if (name == "HomeStead")
        return 2;
    if (name == "Metallic")
        return 3;
    return 0;
}

}  // namespace plat
