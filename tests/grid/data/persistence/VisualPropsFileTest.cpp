/*
 * Tests TVisualPropsFile, whose Format turns the host's visual properties into "Key=Value" lines
 * and whose Apply sets them back from such text; SaveToFile and LoadFromFile do the same through
 * files. The fake grid keeps colours, flags, numbers, choices and fonts as plain values and logs
 * every setter in Calls. This lets the tests check the values, the order in which Apply sets them,
 * and that a failed Apply sets nothing. Named colours such as clWindow are written by name and
 * others as "$" with hex digits, and keys and value names are read in any case.
 */
#include "grid/data/persistence/TVisualPropsFile.h"

#include "grid/painting/CellPaintTypes.h"
#include "platform/core/Exception.h"
#include "platform/testing/ScopedEnvironment.h"
#include "tests/grid/data/persistence/FakePersistenceGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace skelda::grid::testing {
namespace {

std::vector<std::string> Lines(const std::string& Text)
{
    std::vector<std::string> Result;
    // Splits on '\n' only, so a '\r' before it stays in the line, and the final '\n' adds no empty
    // line.
    for (std::size_t Start = 0; Start < Text.size();) {
        const std::size_t End = Text.find('\n', Start);
        Result.push_back(Text.substr(Start, End - Start));
        Start = End + 1;
    }
    return Result;
}

// Sets all four font values that Format writes, so a round trip compares each of them.
void SetFont(plat::TFont& Font, const char* Name, int Size, plat::TFontStyles Style, plat::TColor Color)
{
    Font.SetName(Name);
    Font.SetSize(Size);
    Font.SetStyle(Style);
    Font.SetColor(Color);
}

TEST(VisualPropsFile, WritesEveryKeyInOrderWithColourNamesAndFonts)
{
    TFakePersistenceGrid G(1);
    // Anything left unset reads as the fake's defaults: clBlack for colours, false for flags, and
    // 0 for numbers and choices.
    G.Colors[TVisualColor::Color] = plat::clWindow;
    G.Colors[TVisualColor::HintColor] = 0x00123456;
    G.Flags[TVisualFlag::URLShow] = true;
    G.Numbers[TVisualNumber::BalloonTransparency] = 200;
    G.Choices[TVisualChoice::ControlStyle] = csFlat;
    G.Choices[TVisualChoice::Look] = glCustom;
    SetFont(G.Fonts[0], "Tahoma", 9, {plat::fsBold, plat::fsStrikeOut}, plat::clRed);
    const std::vector<std::string> L = Lines(TVisualPropsFile(G).Format());

    // The count pins how many keys Format writes, and the lines checked below pin where given keys
    // sit.
    ASSERT_EQ(L.size(), 69u);
    EXPECT_EQ(L[0], "Color=clWindow");
    EXPECT_EQ(L[1], "HintColor=$00123456");
    EXPECT_EQ(L[8], "URLShow=true");
    EXPECT_EQ(L[9], "URLShowInText=false");
    // A font's lines come in the order Color, Style, Size, Name, with the style as comma-separated
    // names.
    EXPECT_EQ(L[14], "Font.Color=clRed");
    EXPECT_EQ(L[15], "Font.Style=fsBold,fsStrikeOut");
    EXPECT_EQ(L[16], "Font.Size=9");
    EXPECT_EQ(L[17], "Font.Name=Tahoma");
    EXPECT_EQ(L[28], "Balloon.BackgroundColor=clBlack");
    EXPECT_EQ(L[30], "Balloon.Transparency=200");
    EXPECT_EQ(L[39], "ControlLook.ControlStyle=csFlat");
    EXPECT_EQ(L[46], "Look=glCustom");
    EXPECT_EQ(L[61], "GridLineColor=clBlack");
    EXPECT_EQ(L[65], "BackGround.Display=bdTile");
    EXPECT_EQ(L[68], "BackGround.ColorTo=clBlack");
}

TEST(VisualPropsFile, RoundTripRestoresEveryPropertyAndKeepsTheGradientsApart)
{
    TFakePersistenceGrid G(1);
    // Each colour gets the distinct value 0x10000 + C, so a key read into the wrong property shows
    // as a mismatch.
    for (int C = 0; C <= static_cast<int>(TVisualColor::BackGroundColorTo); ++C)
        G.Colors[static_cast<TVisualColor>(C)] = 0x10000 + C;
    // The two gradient ends differ, so reading both from one key would fail.
    G.Colors[TVisualColor::ControlLookFixedGradientFrom] = plat::clRed;
    G.Colors[TVisualColor::ControlLookFixedGradientTo] = plat::clBlue;
    G.Colors[TVisualColor::SearchFooterColor] = plat::clNone;
    // Every second flag is true, so a flag swapped with its neighbour shows.
    for (int F = 0; F <= static_cast<int>(TVisualFlag::GroupingSummaryLine); F += 2)
        G.Flags[static_cast<TVisualFlag>(F)] = true;
    for (int N = 0; N <= static_cast<int>(TVisualNumber::BackGroundLeft); ++N)
        G.Numbers[static_cast<TVisualNumber>(N)] = 3 * N + 1;
    // A negative value shows that signed numbers survive the text.
    G.Numbers[TVisualNumber::BackGroundTop] = -20;
    SetFont(G.Fonts[0], "Tahoma", 9, {plat::fsBold}, plat::clRed);
    SetFont(G.Fonts[1], "Arial", 12, {plat::fsItalic, plat::fsUnderline}, 0x00ABCDEF);
    SetFont(G.Fonts[2], "Courier New", 7, {}, plat::clBtnText);
    G.Choices = {{TVisualChoice::Look, glOffice2007},
                 {TVisualChoice::ControlStyle, csGlyph},
                 {TVisualChoice::BackGroundDisplay, 3},
                 {TVisualChoice::BackGroundCells, 2}};
    const std::string Saved = TVisualPropsFile(G).Format();

    TFakePersistenceGrid Loaded(1);
    TVisualPropsFile(Loaded).Apply(Saved);
    // Map equality needs Apply to set exactly the colours, numbers and choices the saved text
    // held, with the same values.
    EXPECT_EQ(Loaded.Colors, G.Colors);
    EXPECT_EQ(Loaded.Colors[TVisualColor::ControlLookFixedGradientFrom], plat::clRed);
    EXPECT_EQ(Loaded.Colors[TVisualColor::ControlLookFixedGradientTo], plat::clBlue);
    // VisualFlag reads an unset flag as false, so the check holds whether or not Apply stores the
    // false flags in the map.
    for (int F = 0; F <= static_cast<int>(TVisualFlag::GroupingSummaryLine); ++F)
        EXPECT_EQ(Loaded.VisualFlag(static_cast<TVisualFlag>(F)), F % 2 == 0) << F;
    EXPECT_EQ(Loaded.Numbers, G.Numbers);
    EXPECT_EQ(Loaded.Choices, G.Choices);
    for (std::size_t F = 0; F < 3; ++F) {
        EXPECT_EQ(Loaded.Fonts[F].GetName(), G.Fonts[F].GetName());
        EXPECT_EQ(Loaded.Fonts[F].GetSize(), G.Fonts[F].GetSize());
        EXPECT_TRUE(Loaded.Fonts[F].GetStyle() == G.Fonts[F].GetStyle()) << F;
        EXPECT_EQ(Loaded.Fonts[F].GetColor(), G.Fonts[F].GetColor());
    }
    // Formatting the loaded grid must give back exactly the saved text.
    EXPECT_EQ(TVisualPropsFile(Loaded).Format(), Saved);
}

TEST(VisualPropsFile, TheLookAppliesBeforeTheGridLinesAndAfterTheControlLook)
{
    TFakePersistenceGrid G(1);
    // Applying the default text runs the setters, and Calls records the order in which they ran.
    TVisualPropsFile(G).Apply(TVisualPropsFile(G).Format());
    // Gives the position of the first matching entry in Calls.
    const auto At = [&](const std::string& Call) {
        return std::find(G.Calls.begin(), G.Calls.end(), Call) - G.Calls.begin();
    };
    // The Look choice must come after the control-look colours and before the search-footer and
    // grid-line colours; the grouping colours follow the grid lines, and the background numbers
    // follow the grouping colours.
    const auto Look = At("choice " + std::to_string(static_cast<int>(TVisualChoice::Look)));
    EXPECT_LT(At("color " + std::to_string(static_cast<int>(TVisualColor::ControlLookProgressBorderColor))), Look);
    EXPECT_LT(Look, At("color " + std::to_string(static_cast<int>(TVisualColor::SearchFooterColorTo))));
    EXPECT_LT(At("color " + std::to_string(static_cast<int>(TVisualColor::SearchFooterColorTo))),
              At("color " + std::to_string(static_cast<int>(TVisualColor::GridLineColor))));
    EXPECT_LT(At("color " + std::to_string(static_cast<int>(TVisualColor::GridFixedLineColor))),
              At("color " + std::to_string(static_cast<int>(TVisualColor::GroupingHeaderColor))));
    EXPECT_LT(At("color " + std::to_string(static_cast<int>(TVisualColor::GroupingSummaryLineColor))),
              At("number " + std::to_string(static_cast<int>(TVisualNumber::BackGroundTop))));
}

TEST(VisualPropsFile, ReadsKeysAndValueNamesInAnyCase)
{
    TFakePersistenceGrid G(1);
    // Keys and value names match without regard to case, and CRLF line ends are accepted.
    TVisualPropsFile(G).Apply("look=glxp\r\nBALLOON.BACKGROUNDCOLOR=clred\r\nurlshow=TRUE\r\n"
                              "ControlLook.ControlStyle=CSBORLAND\r\nFixedFont.style=fsItalic\r\n");
    EXPECT_EQ(G.Choices[TVisualChoice::Look], glXP);
    EXPECT_EQ(G.Colors[TVisualColor::BalloonBackgroundColor], plat::clRed);
    EXPECT_TRUE(G.Flags[TVisualFlag::URLShow]);
    EXPECT_EQ(G.Choices[TVisualChoice::ControlStyle], csBorland);
    // FixedFont is the third font, Fonts[2].
    EXPECT_TRUE(G.Fonts[2].GetStyle() == plat::TFontStyles{plat::fsItalic});
}

TEST(VisualPropsFile, MissingKeysLeavePropertiesAsTheyAre)
{
    TFakePersistenceGrid G(1);
    G.Colors[TVisualColor::URLColor] = plat::clGreen;
    G.Numbers[TVisualNumber::ControlLookCheckSize] = 15;
    SetFont(G.Fonts[0], "Tahoma", 9, {plat::fsBold}, plat::clRed);
    // A first line of a key counts; an unknown value name and anything but "true" change
    // what they name as the format says, a font is set as stored.
    TVisualPropsFile(G).Apply("Font.Size=14\nFont.Style=\nColor=\nColor=clRed\nLook=glNone\nURLShow=yes\n");
    // URLColor and the check size are absent from the text and keep their values, and the empty
    // first Color line yields clNone.
    EXPECT_EQ(G.Colors[TVisualColor::URLColor], plat::clGreen);
    EXPECT_EQ(G.Colors[TVisualColor::Color], plat::clNone);
    EXPECT_EQ(G.Numbers[TVisualNumber::ControlLookCheckSize], 15);
    EXPECT_EQ(G.Fonts[0].GetName(), "Tahoma");
    EXPECT_EQ(G.Fonts[0].GetSize(), 14);
    EXPECT_TRUE(G.Fonts[0].GetStyle().Empty());
    EXPECT_EQ(G.Fonts[0].GetColor(), plat::clRed);
    EXPECT_EQ(G.Choices.count(TVisualChoice::Look), 0u);
    EXPECT_FALSE(G.Flags[TVisualFlag::URLShow]);
}

TEST(VisualPropsFile, BadValuesRaiseNamingTheKeyAndChangeNothing)
{
    // Each text sets a valid Color first and then one bad value: a name that is no colour, a
    // transparency of 256, a negative check size, a number with a unit, a non-numeric size, and a
    // colour with too many hex digits.
    const std::pair<const char*, const char*> Cases[] = {
        {"Color=clRed\nGridLineColor=notacolour\n", "GridLineColor: "},
        {"Color=clRed\nBalloon.Transparency=256\n", "Balloon.Transparency: "},
        {"Color=clRed\nControlLook.CheckSize=-1\n", "ControlLook.CheckSize: "},
        {"Color=clRed\nBackGround.Top=12px\n", "BackGround.Top: "},
        {"Color=clRed\nFixedFont.Size=big\n", "FixedFont.Size: "},
        {"Color=clRed\nActiveCellFont.Color=$1234567890\n", "ActiveCellFont.Color: "},
    };
    for (const auto& [Text, Prefix] : Cases) {
        TFakePersistenceGrid G(1);
        try {
            TVisualPropsFile(G).Apply(Text);
            ADD_FAILURE() << Text;
        } catch (const plat::EConvertError& E) {
            // rfind with position 0 returns 0 only when the message starts with the key followed
            // by ": ".
            EXPECT_EQ(E.Message().rfind(Prefix, 0), 0u) << E.Message();
        }
        // No setter ran, not even for the valid Color, so Apply parses the whole text before
        // setting anything.
        EXPECT_TRUE(G.Calls.empty()) << Text;
    }
}

TEST(VisualPropsFile, FilesThatCannotBeMadeOrOpenedRaiseTheirMessages)
{
    plat::testing::ScopedEnvironment Env;
    TFakePersistenceGrid G(1);
    const std::string Missing = Env.ConfigDir() + "missing.txt";
    // A regular file with this name makes any path below it impossible to create.
    const std::string NoFolder = Env.ConfigDir() + "file";
    std::ofstream(NoFolder) << "x";
    try {
        TVisualPropsFile(G).SaveToFile(NoFolder + "/props.txt");
        ADD_FAILURE();
    } catch (const plat::Exception& E) {
        EXPECT_EQ(E.Message(), "Cannot Create " + NoFolder + "/props.txt");
    }
    try {
        TVisualPropsFile(G).LoadFromFile(Missing);
        ADD_FAILURE();
    } catch (const plat::Exception& E) {
        EXPECT_EQ(E.Message(), "Cannot open file " + Missing);
    }
    // Neither failure reaches a setter.
    EXPECT_TRUE(G.Calls.empty());

    // A file that can be written then round-trips a colour through SaveToFile and LoadFromFile.
    G.Colors[TVisualColor::HintColor] = plat::clYellow;
    TVisualPropsFile(G).SaveToFile(Env.ConfigDir() + "props.txt");
    TFakePersistenceGrid Loaded(1);
    TVisualPropsFile(Loaded).LoadFromFile(Env.ConfigDir() + "props.txt");
    EXPECT_EQ(Loaded.Colors[TVisualColor::HintColor], plat::clYellow);
}

}  // namespace
}  // namespace skelda::grid::testing
