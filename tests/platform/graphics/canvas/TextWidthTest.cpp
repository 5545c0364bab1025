/*
 * Checks that the canvas measures text exactly as Qt shapes it: for each font look, the canvas's
 * own TextWidth must equal QFontMetrics::horizontalAdvance on the QFont that ToQFont builds from
 * the canvas font. The texts combine numbers and formatted values, ligature and kerning pairs, and
 * seeded random multi-script strings. A look whose family is missing from Qt's font database is
 * reported as skipped instead of failing. Mismatches are counted over all texts: only the first
 * five are reported one by one, then one summary expectation fails per look.
 */
#include "CanvasFixture.h"

#include "platform/graphics/QtConversions.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QString>

#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace plat {
namespace {

// Texts as grids and lists hold them, measured on the canvas in its own mode (the canvas's
// hinting and antialiasing, through ToQFont), must measure exactly as QFontMetrics shapes them,
// in every font Debian ships for the names users pick; a pixel off misplaces right-aligned
// numbers and clips them.
class CanvasTextWidth : public ImageCanvasTest {
protected:
    CanvasTextWidth() : ImageCanvasTest(16, 16) {}

    static std::vector<std::string> NumbersDatesAndTimes()
    {
        std::vector<std::string> texts;
        // Every seventh number from 0 to 1197 gives 172 strings of one to four digits.
        for (int i = 0; i <= 1200; i += 7)
            texts.push_back(std::to_string(i));
        for (const char* text : {"1", "11", "111", "1111", "11111", "-1.11", "1,111.11", "7 111", "0.001",
                                 "2026-11-02", "11/11/2011", "01.12.1999", "31.01.2026", "11:11", "23:59:59",
                                 "11:11:11 PM", "07:01", "1.5E+11", "$1,011.10", "100 %"})
            texts.push_back(text);
        return texts;
    }

    static std::vector<std::string> Ligatures()
    {
        return {"fi", "fl", "ff", "ffi", "ffl", "office", "affine", "fluffy", "float fifth", "AVAVAV", "To Wa",
                "Ta fi Vo fl", "Tfi", "1fi1"};
    }

    // Letters of the scripts lists hold (ASCII, accented Latin, Greek, Cyrillic), in random
    // texts, the same each run.
    static std::vector<std::string> RandomTexts(int Count)
    {
        std::u16string alphabet;
        for (char16_t code = 0x20; code <= 0x7E; ++code)
            alphabet += code;
        // Ranging over the concatenated literal also yields its terminating zero, which the check
        // below drops; every letter here fits in one char16_t.
        for (const char16_t code : u"äöüÄÖÜßéèêçñåøæłśžčőĞİşÀÿ" u"αβγδεζηθλμπσςωΑΒΓΔΩάέίόύώ" u"абвгдежзийклмнопрстуфхцчшщъыьэюяЖЩЯЁё")
            if (code != 0)
                alphabet += code;
        // A fixed seed makes the same texts on every run, so a failing text can be reproduced.
        std::mt19937 random(20261102);
        std::vector<std::string> texts;
        for (int i = 0; i < Count; ++i) {
            std::u16string text;
            // The length is drawn first, from 1 to 24, then one random draw picks each character.
            for (int length = 1 + static_cast<int>(random() % 24); length > 0; --length)
                text += alphabet[random() % alphabet.size()];
            // Converted to UTF-8 because TextWidth takes a std::string and the texts are turned
            // back with QString::fromStdString below.
            texts.push_back(QString::fromStdU16String(text).toStdString());
        }
        return texts;
    }
};

TEST_F(CanvasTextWidth, EveryTextMeasuresAsShapedInEveryInstalledFont)
{
    const FontLook looks[] = {
        {"DejaVu Sans", -11, {}},       {"DejaVu Sans", -13, {fsBold}},   {"DejaVu Serif", -15, {}},
        {"Liberation Sans", -11, {}},   {"Liberation Sans", -13, {}},     {"Liberation Sans", -16, {fsBold}},
        {"Liberation Serif", -11, {}},  {"Liberation Serif", -16, {}},    {"Liberation Serif", -13, {fsItalic}},
        {"Arial", -12, {}},             {"Times New Roman", -15, {}},     {"Nimbus Sans [urw]", -13, {}},
        {"Nimbus Roman [urw]", -16, {}},      {"C059 [urw]", -13, {}},                {"P052 [UKWN]", -16, {}},
        {"URW Gothic [urw]", -13, {fsBold}},  {"URW Bookman [urw]", -12, {}},
    };
    std::vector<std::string> texts = NumbersDatesAndTimes();
    for (const std::string& text : Ligatures())
        texts.push_back(text);
    for (const std::string& text : RandomTexts(1000))
        texts.push_back(text);
    const QStringList installed = QFontDatabase::families();
    for (const FontLook& look : looks) {
        SetFontLook(look);
        const QFont font = ToQFont(canvas.Font());
        // The family is checked after ToQFont, so the check is on the name Qt will actually be
        // asked for.
        if (!installed.contains(font.family())) {
            std::cout << "[ SKIPPED  ] font " << font.family().toStdString() << " (for " << look.Name
                      << ") is not installed\n";
            continue;
        }
        const QFontMetrics shaped(font);
        int offTexts = 0;
        for (const std::string& text : texts) {
            const int shapedPx = shaped.horizontalAdvance(QString::fromStdString(text));
            const int measuredPx = canvas.TextWidth(text);
            // Short-circuiting means offTexts only grows on a mismatch: every wrong text is
            // counted, but only the first five print a line.
            if (measuredPx != shapedPx && ++offTexts <= 5)
                ADD_FAILURE() << look.Name << " " << look.HeightPx << " \"" << text << "\": " << measuredPx
                              << " px, shaped " << shapedPx << " px";
        }
        // Fails once per look with the total, e.g. "Arial -12 of 1206 texts" when the counts
        // differ.
        EXPECT_EQ(offTexts, 0) << look.Name << " " << look.HeightPx << " of " << texts.size() << " texts";
    }
}

}  // namespace
}  // namespace plat
