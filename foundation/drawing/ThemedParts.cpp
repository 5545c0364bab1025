/*
 * Answers whether the platform and desktop support visual styles, and draws single theme parts
 * through the platform's theme services. The version checks read the version and common-controls
 * version the platform reports; IsThemedComCtl and GetXPColorScheme build on IsWinXPOrLater.
 * DrawThemedPart checks that themes are on before it opens any theme data, and a scoped TOpenTheme
 * closes that data when the call returns.
 */
#include "foundation/drawing/ThemedParts.h"

#include "platform/graphics/ThemeServices.h"
#include "platform/system/Environment.h"
#include "platform/system/PlatformInformation.h"

namespace skelda::foundation {

namespace {

// Closes the theme data however the drawing ends.
class TOpenTheme {
public:
    TOpenTheme(plat::IThemeServices& Themes, std::string_view ClassName)
        : FThemes(Themes), FTheme(Themes.OpenThemeData(ClassName))
    {
    }
    // Only a handle that actually opened is closed, so a class with no theme data costs nothing on
    // the way out.
    ~TOpenTheme()
    {
        if (FTheme)
            FThemes.CloseThemeData(FTheme);
    }
    // Copying is barred so that one handle is never closed twice.
    TOpenTheme(const TOpenTheme&) = delete;
    TOpenTheme& operator=(const TOpenTheme&) = delete;

    plat::HTHEME Handle() const { return FTheme; }

private:
    plat::IThemeServices& FThemes;
    plat::HTHEME FTheme;
};

}  // namespace

bool IsWinXPOrLater()
{
    const plat::TOSVersionInfo version = plat::Env().Platform->GetVersionEx();
    // For example, 5.0 gives false, while 5.1 and 6.0 give true.
    return version.MajorVersion > 5 || (version.MajorVersion == 5 && version.MinorVersion >= 1);
}

bool ThemedControlsAvailable()
{
    return plat::ThemeServices().ThemesEnabled() && plat::Env().Platform->GetCommonControlsVersion().Major > 5;
}

bool IsThemedComCtl()
{
    return IsWinXPOrLater() && ThemedControlsAvailable();
}

int GetXPColorScheme()
{
    return IsWinXPOrLater() ? plat::GetVisualStyleColorIndex() : 0;
}

bool DrawThemedPart(plat::TCanvas& Canvas, std::string_view ClassName, int PartId, int StateId,
                    const plat::TRect& Rect)
{
    plat::IThemeServices& themes = plat::ThemeServices();
    if (!themes.ThemesEnabled())
        return false;
    const TOpenTheme theme(themes, ClassName);
    // The handle is tested before drawing; theme closes its data only after this result is
    // computed, when it leaves scope.
    return theme.Handle() &&
           plat::SUCCEEDED(themes.DrawThemeBackground(theme.Handle(), Canvas, PartId, StateId, Rect, nullptr));
}

}  // namespace skelda::foundation
