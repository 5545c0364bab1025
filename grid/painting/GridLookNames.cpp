/*
 * Maps each grid look to its stored name and its menu name through two tables indexed by the
 * enum's value, and a stored name back to its look.
 */
#include "grid/painting/GridLookNames.h"

#include <array>
#include <string_view>

namespace skelda::grid {

namespace {

// Sized glCustom + 1 and listed in enum order, so entry i belongs to the look of value i; a look
// added to the enum needs an entry in both tables.
constexpr std::array<std::string_view, glCustom + 1> StoredNames{
    "glStandard", "glSoft", "glClassic", "glZOR", "glXP", "glListView", "glVista", "glWin7", "glOffice2007",
    "glCustom"};

constexpr std::array<std::string_view, glCustom + 1> DisplayNames{
    "Standard", "Soft", "Classic", "ZOR", "Windows XP", "ListView", "Windows Vista", "Windows 7", "Office2007", ""};

}  // namespace

std::string LookToString(TGridLook Look)
{
    // at() throws std::out_of_range for a value beyond glCustom.
    return std::string(StoredNames.at(Look));
}

std::optional<TGridLook> LookFromString(const std::string& Name)
{
    // An exact, case-sensitive match: "glXP" gives glXP, while "GLXP" gives nothing.
    for (std::size_t i = 0; i < StoredNames.size(); ++i)
        if (StoredNames[i] == Name)
            return static_cast<TGridLook>(i);
    return std::nullopt;
}

std::string LookToDisplayName(TGridLook Look)
{
    return std::string(DisplayNames.at(Look));
}

}  // namespace skelda::grid
