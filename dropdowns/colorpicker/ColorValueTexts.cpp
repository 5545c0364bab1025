/*
 * Turns a colour into text in one of the forms named by TColorValueText, and holds the table of
 * named web colours that the name form looks up. WebColorTable pairs each name with an RGB value;
 * WebColors exposes the table, and WebColorName searches it by value. ColorValueText converts the
 * colour with plat::ColorToRGB before the name and RGB forms, so a system colour constant is shown
 * by the colour it stands for. The hex and HTML forms pass the colour on unconverted.
 */
#include "dropdowns/colorpicker/ColorValueTexts.h"

#include "foundation/drawing/ColorRoutines.h"
#include "platform/system/Conversions.h"

#include <array>

namespace skelda::dropdowns {

namespace {

// The order is the one the names were always listed in; lookups go by value.
constexpr std::array<TWebColor, 138> WebColorTable{{
    {"clWebSnow", plat::RGB(255, 250, 250)},
    {"clWebFloralWhite", plat::RGB(255, 250, 240)},
    {"clWebLavenderBlush", plat::RGB(255, 240, 245)},
    {"clWebOldLace", plat::RGB(253, 245, 230)},
    {"clWebIvory", plat::RGB(255, 255, 240)},
    {"clWebCornSilk", plat::RGB(255, 248, 220)},
    {"clWebBeige", plat::RGB(245, 245, 220)},
    {"clWebAntiqueWhite", plat::RGB(250, 235, 215)},
    {"clWebWheat", plat::RGB(245, 222, 179)},
    {"clWebAliceBlue", plat::RGB(240, 248, 255)},
    {"clWebGhostWhite", plat::RGB(248, 248, 255)},
    {"clWebLavender", plat::RGB(230, 230, 250)},
    {"clWebSeashell", plat::RGB(255, 245, 238)},
    {"clWebLightYellow", plat::RGB(255, 255, 224)},
    {"clWebPapayaWhip", plat::RGB(255, 239, 213)},
    {"clWebNavajoWhite", plat::RGB(255, 222, 173)},
    {"clWebMoccasin", plat::RGB(255, 228, 181)},
    {"clWebBurlywood", plat::RGB(222, 184, 135)},
    {"clWebAzure", plat::RGB(240, 255, 255)},
    {"clWebMintcream", plat::RGB(245, 255, 250)},
    {"clWebHoneydew", plat::RGB(240, 255, 240)},
    {"clWebLinen", plat::RGB(250, 240, 230)},
    {"clWebLemonChiffon", plat::RGB(255, 250, 205)},
    {"clWebBlanchedAlmond", plat::RGB(255, 235, 205)},
    {"clWebBisque", plat::RGB(255, 228, 196)},
    {"clWebPeachPuff", plat::RGB(255, 218, 185)},
    {"clWebTan", plat::RGB(210, 180, 140)},
    {"clWebYellow", plat::RGB(255, 255, 0)},
    {"clWebDarkOrange", plat::RGB(255, 140, 0)},
    {"clWebRed", plat::RGB(255, 0, 0)},
    {"clWebDarkRed", plat::RGB(139, 0, 0)},
    {"clWebMaroon", plat::RGB(128, 0, 0)},
    {"clWebIndianRed", plat::RGB(205, 92, 92)},
    {"clWebSalmon", plat::RGB(250, 128, 114)},
    {"clWebCoral", plat::RGB(255, 127, 80)},
    {"clWebGold", plat::RGB(255, 215, 0)},
    {"clWebTomato", plat::RGB(255, 99, 71)},
    {"clWebCrimson", plat::RGB(220, 20, 60)},
    {"clWebBrown", plat::RGB(165, 42, 42)},
    {"clWebChocolate", plat::RGB(210, 105, 30)},
    {"clWebSandyBrown", plat::RGB(244, 164, 96)},
    {"clWebLightSalmon", plat::RGB(255, 160, 122)},
    {"clWebLightCoral", plat::RGB(240, 128, 128)},
    {"clWebOrange", plat::RGB(255, 165, 0)},
    {"clWebOrangeRed", plat::RGB(255, 69, 0)},
    {"clWebFirebrick", plat::RGB(178, 34, 34)},
    {"clWebSaddleBrown", plat::RGB(139, 69, 19)},
    {"clWebSienna", plat::RGB(160, 82, 45)},
    {"clWebPeru", plat::RGB(205, 133, 63)},
    {"clWebDarkSalmon", plat::RGB(233, 150, 122)},
    {"clWebRosyBrown", plat::RGB(188, 143, 143)},
    {"clWebPaleGoldenrod", plat::RGB(238, 232, 170)},
    {"clWebLightGoldenrodYellow", plat::RGB(250, 250, 210)},
    {"clWebOlive", plat::RGB(128, 128, 0)},
    {"clWebForestGreen", plat::RGB(34, 139, 34)},
    {"clWebGreenYellow", plat::RGB(173, 255, 47)},
    {"clWebChartreuse", plat::RGB(127, 255, 0)},
    {"clWebLightGreen", plat::RGB(144, 238, 144)},
    {"clWebAquamarine", plat::RGB(127, 255, 212)},
    {"clWebSeaGreen", plat::RGB(46, 139, 87)},
    {"clWebGoldenRod", plat::RGB(218, 165, 32)},
    {"clWebKhaki", plat::RGB(240, 230, 140)},
    {"clWebOliveDrab", plat::RGB(107, 142, 35)},
    {"clWebGreen", plat::RGB(0, 128, 0)},
    {"clWebYellowGreen", plat::RGB(154, 205, 50)},
    {"clWebLawnGreen", plat::RGB(124, 252, 0)},
    {"clWebPaleGreen", plat::RGB(152, 251, 152)},
    {"clWebMediumAquamarine", plat::RGB(102, 205, 170)},
    {"clWebMediumSeaGreen", plat::RGB(60, 179, 113)},
    {"clWebDarkGoldenRod", plat::RGB(184, 134, 11)},
    {"clWebDarkKhaki", plat::RGB(189, 183, 107)},
    {"clWebDarkOliveGreen", plat::RGB(85, 107, 47)},
    {"clWebDarkgreen", plat::RGB(0, 100, 0)},
    {"clWebLimeGreen", plat::RGB(50, 205, 50)},
    {"clWebLime", plat::RGB(0, 255, 0)},
    {"clWebSpringGreen", plat::RGB(0, 255, 127)},
    {"clWebMediumSpringGreen", plat::RGB(0, 250, 154)},
    {"clWebDarkSeaGreen", plat::RGB(143, 188, 143)},
    {"clWebLightSeaGreen", plat::RGB(32, 178, 170)},
    {"clWebPaleTurquoise", plat::RGB(175, 238, 238)},
    {"clWebLightCyan", plat::RGB(224, 255, 255)},
    {"clWebLightBlue", plat::RGB(173, 216, 230)},
    {"clWebLightSkyBlue", plat::RGB(135, 206, 250)},
    {"clWebCornFlowerBlue", plat::RGB(100, 149, 237)},
    {"clWebDarkBlue", plat::RGB(0, 0, 139)},
    {"clWebIndigo", plat::RGB(75, 0, 130)},
    {"clWebMediumTurquoise", plat::RGB(72, 209, 204)},
    {"clWebTurquoise", plat::RGB(64, 224, 208)},
    {"clWebCyan", plat::RGB(0, 255, 255)},
    {"clWebPowderBlue", plat::RGB(176, 224, 230)},
    {"clWebSkyBlue", plat::RGB(135, 206, 235)},
    {"clWebRoyalBlue", plat::RGB(65, 105, 225)},
    {"clWebMediumBlue", plat::RGB(0, 0, 205)},
    {"clWebMidnightBlue", plat::RGB(25, 25, 112)},
    {"clWebDarkTurquoise", plat::RGB(0, 206, 209)},
    {"clWebCadetBlue", plat::RGB(95, 158, 160)},
    {"clWebDarkCyan", plat::RGB(0, 139, 139)},
    {"clWebTeal", plat::RGB(0, 128, 128)},
    {"clWebDeepskyBlue", plat::RGB(0, 191, 255)},
    {"clWebDodgerBlue", plat::RGB(30, 144, 255)},
    {"clWebBlue", plat::RGB(0, 0, 255)},
    {"clWebNavy", plat::RGB(0, 0, 128)},
    {"clWebDarkViolet", plat::RGB(148, 0, 211)},
    {"clWebDarkOrchid", plat::RGB(153, 50, 204)},
    {"clWebMagenta", plat::RGB(255, 0, 255)},
    {"clWebDarkMagenta", plat::RGB(139, 0, 139)},
    {"clWebMediumVioletRed", plat::RGB(199, 21, 133)},
    {"clWebPaleVioletRed", plat::RGB(219, 112, 147)},
    {"clWebBlueViolet", plat::RGB(138, 43, 226)},
    {"clWebMediumOrchid", plat::RGB(186, 85, 211)},
    {"clWebMediumPurple", plat::RGB(147, 112, 219)},
    {"clWebPurple", plat::RGB(128, 0, 128)},
    {"clWebDeepPink", plat::RGB(255, 20, 147)},
    {"clWebLightPink", plat::RGB(255, 182, 193)},
    {"clWebViolet", plat::RGB(238, 130, 238)},
    {"clWebOrchid", plat::RGB(218, 112, 214)},
    {"clWebPlum", plat::RGB(221, 160, 221)},
    {"clWebThistle", plat::RGB(216, 191, 216)},
    {"clWebHotPink", plat::RGB(255, 105, 180)},
    {"clWebPink", plat::RGB(255, 192, 203)},
    {"clWebLightSteelBlue", plat::RGB(176, 196, 222)},
    {"clWebMediumSlateBlue", plat::RGB(123, 104, 238)},
    {"clWebLightSlateGray", plat::RGB(119, 136, 153)},
    {"clWebWhite", plat::RGB(255, 255, 255)},
    {"clWebLightgrey", plat::RGB(211, 211, 211)},
    {"clWebGray", plat::RGB(128, 128, 128)},
    {"clWebSteelBlue", plat::RGB(70, 130, 180)},
    {"clWebSlateBlue", plat::RGB(106, 90, 205)},
    {"clWebSlateGray", plat::RGB(112, 128, 144)},
    {"clWebWhiteSmoke", plat::RGB(245, 245, 245)},
    {"clWebSilver", plat::RGB(192, 192, 192)},
    {"clWebDimGray", plat::RGB(105, 105, 105)},
    {"clWebMistyRose", plat::RGB(255, 228, 225)},
    {"clWebDarkSlateBlue", plat::RGB(72, 61, 139)},
    {"clWebDarkSlategray", plat::RGB(47, 79, 79)},
    {"clWebGainsboro", plat::RGB(220, 220, 220)},
    {"clWebDarkGray", plat::RGB(169, 169, 169)},
    {"clWebBlack", plat::RGB(0, 0, 0)},
}};

}  // namespace

// The span views the static table, so it stays valid for the program's life and lists the entries
// in table order.
std::span<const TWebColor> WebColors()
{
    return WebColorTable;
}

std::string_view WebColorName(plat::TColor Color)
{
    // Linear search over all 138 entries, where the first record with an equal value wins. The
    // comparison is exact, so a colour one step off every entry has no name.
    for (const TWebColor& web : WebColorTable) {
        if (web.Color == Color)
            return web.Name;
    }
    // An empty view means no match, and ColorValueText tests for it with empty().
    return {};
}

std::string ColorValueText(plat::TColor Color, TColorValueText Kind)
{
    switch (Kind) {
    case cvtNone:
        return {};
    case cvtHex:
        // Formats the raw Color with plat::IntToHex, asking for 6 digits, without ColorToRGB. A
        // system colour constant therefore comes out as the constant's own digits.
        return plat::IntToHex(Color, 6);
    case cvtWebName: {
        // Looks up the resolved RGB value, so a system colour that resolves to a listed value
        // still gets its name. With no match it falls back to the same text as cvtHTML, built from
        // the unresolved Color.
        const std::string_view name = WebColorName(plat::ColorToRGB(Color));
        return name.empty() ? "#" + foundation::ColorToHex(Color) : std::string(name);
    }
    case cvtRGB: {
        const plat::TColor rgb = plat::ColorToRGB(Color);
        // Example: a colour that resolves to components 220, 20 and 60 gives
        // "Red:220,Green:20,Blue:60", with no spaces.
        return "Red:" + std::to_string(plat::GetRValue(rgb)) + ",Green:" + std::to_string(plat::GetGValue(rgb)) +
               ",Blue:" + std::to_string(plat::GetBValue(rgb));
    }
    case cvtHTML:
        return "#" + foundation::ColorToHex(Color);
    }
    // Reached only for a Kind outside the enumeration, which yields an empty string just as
    // cvtNone does.
    return {};
}

}  // namespace skelda::dropdowns
