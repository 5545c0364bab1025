// A bound of a line's width found without shaping it, which decides whether the line is shaped.

#include "grid/data/print/TTextWidthBound.h"

#include "platform/graphics/CanvasFlags.h"
#include "platform/testing/TRecordingCanvas.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace skelda::grid {
namespace {

std::vector<std::string> KernedAndRandomLines()
{
    std::vector<std::string> Lines{"AVAVAVAVAVAV", "WAWAWA", "To Ty Yo Te Tr", "LTLTLT''", "ffi ffl fi fl ffffff",
                                   "r.r,r.y.v.", "|ijl|ijl|", "mmmmWWWW", " ", "x"};
    std::string Printable;
    for (char C = ' '; C <= '~'; ++C)
        Printable += C;
    Lines.push_back(Printable);
    std::mt19937 Random(7);
    std::uniform_int_distribution<int> Length(1, 40);
    std::uniform_int_distribution<int> Char(' ', '~');
    for (int I = 0; I < 150; ++I) {
        std::string Line;
        for (int N = Length(Random); N > 0; --N)
            Line += static_cast<char>(Char(Random));
        Lines.push_back(Line);
    }
    return Lines;
}

// Fonts that differ in one property at a time follow each other, more of them than the bound
// keeps, so a font taken for another would show as a bound below a width.
TEST(TextWidthBound, NeverBelowTheShapedWidth)
{
    const std::vector<std::string> Lines = KernedAndRandomLines();
    plat::testing::TRecordingCanvas Canvas{64, 64};
    TTextWidthBound Bound;
    for (const char* Name : {"Arial", "Times New Roman", "Courier New"})
        for (const int Height : {-8, -35, -120})
            for (const plat::TFontStyles Style : {plat::TFontStyles{}, plat::TFontStyles{plat::fsBold, plat::fsItalic}})
                for (const int MapMode : {plat::MM_TEXT, plat::MM_LOMETRIC}) {
                    Canvas.SetMapMode(MapMode);
                    Canvas.Font().SetName(Name);
                    Canvas.Font().SetHeight(Height);
                    Canvas.Font().SetStyle(Style);
                    for (const std::string& Line : Lines) {
                        const std::optional<int> Of = Bound.Of(Canvas, Line);
                        ASSERT_TRUE(Of) << Line;
                        EXPECT_GE(*Of, Canvas.TextWidth(Line))
                            << Name << " " << Height << " mode " << MapMode << ": " << Line;
                    }
                }
}

TEST(TextWidthBound, NoneBeyondPrintableAscii)
{
    plat::testing::TRecordingCanvas Canvas{64, 64};
    TTextWidthBound Bound;
    for (const std::string& Line : {std::string("tab\there"), std::string("na\xC3\xAFve"), std::string("line\r\nbreak"),
                                     std::string(5000, 'a')})
        EXPECT_FALSE(Bound.Of(Canvas, Line)) << Line;
}

}  // namespace
}  // namespace skelda::grid
