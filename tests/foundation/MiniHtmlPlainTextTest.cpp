#include "MiniHtmlFixture.h"

#include "foundation/MiniHtmlEngine.h"
#include "foundation/MiniHtmlPlainText.h"
#include "platform/testing/TRecordingCanvas.h"

#include <gtest/gtest.h>

#include <string>

namespace skelda::foundation {
namespace {

struct TCaptionCase {
    const char* Name;
    std::string Text;
    bool Plain;  // measured without the engine
};

std::string LongCaption()
{
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "Größe Снимок Εικόνα ";
    return text;
}

// Captions as lists hold them. Several words, doubled blanks and a trailing blank are where
// summing the words differs from measuring the whole text, or from forgetting the last blank.
const TCaptionCase kCaptions[] = {
    {"one word", "Picture", true},
    {"words", "Picture 12 of 340, WAVE Tiff fi fl", true},
    {"diacritics", "Größe Żółć Ærø Снимок Ёлка Εικόνα Ώρα", true},
    {"doubled blanks", "a  b   c", true},
    {"trailing blank", "Picture 12 ", true},
    {"leading blank", " Picture 12", true},
    {"blank only", " ", true},
    {"markup", "Picture <b>12</b>", false},
    {"unclosed tag", "Picture <b", false},
    {"entities", "R&amp;D &lt;12&gt; Gr&ouml;&szlig;e", false},
    {"prefix ampersand", "R&D", false},
    {"empty", "", false},
    {"very long", LongCaption(), false},
    {"carriage return", "Picture\r12", false},
    {"line feed", "Picture\n12", false},
    {"both line breaks", "Picture\r\n12", false},
    {"tab", "Picture\t12", false},
};

void ExpectCanvasAlike(const plat::TCanvas& Fast, const plat::TCanvas& Engine)
{
    EXPECT_EQ(Fast.GetBkMode(), Engine.GetBkMode());
    EXPECT_EQ(Fast.GetBkColor(), Engine.GetBkColor());
    EXPECT_EQ(Fast.Brush().GetColor(), Engine.Brush().GetColor());
    EXPECT_EQ(Fast.Brush().GetStyle(), Engine.Brush().GetStyle());
    EXPECT_EQ(Fast.Pen().GetColor(), Engine.Pen().GetColor());
    EXPECT_EQ(Fast.Font().GetName(), Engine.Font().GetName());
    EXPECT_EQ(Fast.Font().GetHeight(), Engine.Font().GetHeight());
}

// A caption measured for a list gives what the engine's own layout of it gives, in both copies,
// wrapped or not, in a font with kerning and in a proportional sans, over a solid or clear brush; texts with markup, entities,
// breaks or tabs, and texts that would wrap, are left to the engine.
TEST(MiniHtmlPlainText, MeasuresAsTheEngineLaysOut)
{
    for (const bool grid : {true, false})
        for (const bool wrap : {true, false})
            for (const char* font : {"DejaVu Serif", "Liberation Sans"})
                for (const plat::TBrushStyle brush : {plat::bsSolid, plat::bsClear})
                for (const TCaptionCase& c : kCaptions) {
                    SCOPED_TRACE(std::string(grid ? "grid " : "hint ") + (wrap ? "wrapped " : "cut ") + font +
                                 (brush == plat::bsClear ? " clear brush: " : ": ") + c.Name);
                    const TMiniHtmlVariant variant = grid ? TMiniHtmlVariant::Grid() : TMiniHtmlVariant::Hint();
                    TMiniHtmlRequest q;
                    q.Text = c.Text;
                    q.Bounds = {0, 0, 1000, 500};
                    q.SizeOnly = true;
                    q.WrapWords = wrap;
                    q.LineGap = 2;
                    plat::testing::TRecordingCanvas engineCanvas;
                    plat::testing::TRecordingCanvas fastCanvas;
                    for (plat::TCanvas* canvas : {&engineCanvas, &fastCanvas}) {
                        testing::PrepareCanvas(*canvas);
                        canvas->Font().SetName(font);
                        canvas->Font().SetHeight(-13);
                        canvas->Brush().SetStyle(brush);
                    }
                    TMiniHtmlLayout layout;
                    TMiniHtmlResult engine;
                    engine.ControlId = "kept?";
                    LayOutMiniHtml(variant, engineCanvas, q, layout, engine);
                    TMiniHtmlResult fast;
                    fast.ControlId = "kept?";
                    const bool plain = MeasurePlainMiniHtml(variant, fastCanvas, q, fast);
                    // The hint's copy trims blanks at a line's ends, which the engine is left to.
                    const bool trimmed = !grid && !c.Text.empty() &&
                                         (c.Text.front() == ' ' || c.Text.back() == ' ');
                    EXPECT_EQ(plain, c.Plain && !trimmed);
                    if (!plain)
                        continue;
                    EXPECT_EQ(fast.ContentWidth, engine.ContentWidth);
                    EXPECT_EQ(fast.ContentHeight, engine.ContentHeight);
                    EXPECT_EQ(fast.PlainText, engine.PlainText);
                    EXPECT_EQ(fast.LinkTotal, engine.LinkTotal);
                    EXPECT_EQ(fast.LinkIndexUnderPoint, engine.LinkIndexUnderPoint);
                    EXPECT_EQ(fast.ControlId, engine.ControlId);
                    EXPECT_EQ(fast.Hit, engine.Hit);
                    ExpectCanvasAlike(fastCanvas, engineCanvas);
                }
}

}  // namespace
}  // namespace skelda::foundation
