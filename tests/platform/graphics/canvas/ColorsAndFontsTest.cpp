/*
 * Checks the colour and font layer under the canvas without drawing on it: how colours resolve and
 * how they are written, how requested font families map to installed faces, how a font's pixel
 * height and point size convert, and how pens, brushes and fonts report and copy changes. The font
 * checks go through Qt's font database and QFontInfo, so they hold only where the expected faces
 * are installed. One test loads a bitmap face from memory and removes it again afterwards. Each
 * test builds its own objects, and the tests share no state.
 */
#include "platform/core/Exception.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/FontFamilies.h"
#include "platform/graphics/QtConversions.h"
#include "platform/graphics/TBrush.h"
#include "platform/graphics/TCanvasBackend.h"
#include "platform/graphics/TFont.h"
#include "platform/graphics/TPen.h"
#include "platform/system/SystemColors.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>

#include <algorithm>

#include <gtest/gtest.h>

namespace plat {
namespace {

TEST(ColorToRGB, ResolvesSystemColoursThroughTheTableAndKeepsEverythingElse)
{
    // Pairs each system colour constant with its index in the system colour table, so the expected
    // value is read through GetSysColor when the test runs rather than fixed here.
    const struct {
        TColor color;
        int sysIndex;
    } systemColours[] = {
        {clScrollBar, COLOR_SCROLLBAR}, {clBtnFace, COLOR_BTNFACE}, {clBtnShadow, COLOR_BTNSHADOW},
        {clBtnHighlight, COLOR_BTNHIGHLIGHT}, {cl3DDkShadow, COLOR_3DDKSHADOW}, {cl3DLight, COLOR_3DLIGHT},
        {clWindow, COLOR_WINDOW}, {clWindowText, COLOR_WINDOWTEXT}, {clHighlight, COLOR_HIGHLIGHT},
        {clInfoBk, COLOR_INFOBK}, {clHotLight, COLOR_HOTLIGHT}, {clMenuBar, COLOR_MENUBAR},
    };
    for (const auto& c : systemColours)
        EXPECT_EQ(ColorToRGB(c.color), static_cast<TColor>(GetSysColor(c.sysIndex))) << std::hex << c.color;

    // Ordinary RGB values and the two marker values pass through unchanged; only system colours
    // are looked up in the table.
    for (TColor plain : {clBlack, clRed, clLime, clWhite, RGB(1, 2, 3), clNone, clDefault})
        EXPECT_EQ(ColorToRGB(plain), plain) << std::hex << plain;
}

TEST(RecordedColor, WritesDrawnValueAndKeepsNonColoursRecognisable)
{
    // Written as '$' and six hex digits of the colour value, blue first: RGB(0x12, 0x34, 0x56)
    // comes out as 563412 because the value keeps red in its lowest byte.
    EXPECT_EQ(RecordedColor(clRed), "$0000FF");
    EXPECT_EQ(RecordedColor(RGB(0x12, 0x34, 0x56)), "$563412");
    // clNone is written with its full value, so a reader can tell it from any drawable colour.
    EXPECT_EQ(RecordedColor(clNone), "$1FFFFFFF");
    // A system colour is written as the colour actually drawn, not as its symbolic value.
    EXPECT_EQ(RecordedColor(clBtnFace), RecordedColor(static_cast<TColor>(GetSysColor(COLOR_BTNFACE))));
}

TEST(FontFamilies, NamedFamiliesMapToInstalledFaces)
{
    const struct {
        const char* family;
        TFontPitch pitch;
        const char* face;
    } cases[] = {
        {"Tahoma", fpDefault, "DejaVu Sans"},
        {"tahoma", fpDefault, "DejaVu Sans"},
        {"Segoe UI", fpDefault, "DejaVu Sans"},
        {"Verdana", fpDefault, "DejaVu Sans"},
        {"MS Sans Serif", fpDefault, "Liberation Sans"},
        {"Arial", fpDefault, "Liberation Sans"},
        {"Small Fonts", fpDefault, "DejaVu Sans Condensed"},
        {"Courier New", fpDefault, "Liberation Mono"},
        {"Times New Roman", fpDefault, "Liberation Serif"},
        {"Comic Sans MS", fpDefault, "Comic Neue"},
        {"Century", fpDefault, "C059"},
        {"century gothic", fpDefault, "URW Gothic"},
        {"DejaVu Sans Mono", fpDefault, "DejaVu Sans Mono"},
        {"No Such Face", fpDefault, "DejaVu Sans"},
        {"No Such Face", fpFixed, "Liberation Mono"},
        {"", fpDefault, "DejaVu Sans"},
    };
    // Lookup ignores case. Unknown names fall back by pitch: fixed pitch goes to the monospaced
    // face and anything else to the default sans face. An empty name also takes the default.
    for (const auto& c : cases) {
        const std::string face = ResolveFontFamily(c.family, c.pitch);
        EXPECT_EQ(face, c.face) << c.family;
        // A mapping to a face that is not installed would let Qt pick a replacement, so each
        // resolved face must be installed.
        EXPECT_TRUE(IsFontFamilyInstalled(face)) << face << " is drawn but not installed";
        // Qt must really pick that face, not a look-alike of its own choosing; a family that
        // several foundries supply comes back with the foundry's name appended.
        const QString picked = QFontInfo(QFont(QString::fromStdString(face))).family();
        // A face supplied by several foundries comes back as "name [foundry]", so either the exact
        // name or that prefix passes.
        EXPECT_TRUE(picked == QString::fromStdString(face) || picked.startsWith(QString::fromStdString(face + " [")))
            << picked.toStdString() << " drawn for " << face;
    }
}

TEST(FontFamilies, ReportsSubstitutedFamiliesAsMissing)
{
    // Names that are only substituted are not reported as installed, even though ResolveFontFamily
    // maps them. Installed names match regardless of case.
    EXPECT_FALSE(IsFontFamilyInstalled("Tahoma"));
    EXPECT_FALSE(IsFontFamilyInstalled("Small Fonts"));
    EXPECT_FALSE(IsFontFamilyInstalled(""));
    EXPECT_TRUE(IsFontFamilyInstalled("DejaVu Sans"));
    EXPECT_TRUE(IsFontFamilyInstalled("liberation sans"));
    // Qt's name of one foundry's copy, as the screen's font list offers it, is installed too.
    EXPECT_TRUE(IsFontFamilyInstalled("C059 [urw]"));
}

TEST(FontFamilies, TheProgramMayNameEveryInstalledAndEverySubstitutedFamilyOnce)
{
    // The list offered to the program holds the installed families and the substituted names, each
    // once; a name that is neither installed nor mapped is absent.
    const std::vector<std::string> families = AvailableFontFamilies();
    auto has = [&](const std::string& name) { return std::count(families.begin(), families.end(), name); };
    EXPECT_EQ(has("Tahoma"), 1);
    EXPECT_EQ(has("Arial"), 1);
    EXPECT_EQ(has("Segoe UI"), 1);
    EXPECT_EQ(has("DejaVu Sans"), 1);
    EXPECT_EQ(has("Liberation Sans"), 1);
    EXPECT_EQ(has("Wingdings"), 0);
    // The order is case-insensitive, compared through QString.
    EXPECT_TRUE(std::is_sorted(families.begin(), families.end(), [](const std::string& a, const std::string& b) {
        return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) < 0;
    }));
}

// A one-glyph bitmap face: what a font that does not scale looks like.
QByteArray BitmapFace()
{
    // BDF text for a font with a single bitmap glyph. Qt can load it from memory, which gives a
    // family that is installed but has no outline.
    return "STARTFONT 2.1\n"
           "FONT -skelda-SkeldaBitmapProbe-medium-r-normal--8-80-75-75-c-80-iso10646-1\n"
           "SIZE 8 75 75\n"
           "FONTBOUNDINGBOX 8 8 0 0\n"
           "STARTPROPERTIES 3\n"
           "FAMILY_NAME \"SkeldaBitmapProbe\"\n"
           "FONT_ASCENT 8\n"
           "FONT_DESCENT 0\n"
           "ENDPROPERTIES\n"
           "CHARS 1\n"
           "STARTCHAR A\n"
           "ENCODING 65\n"
           "SWIDTH 1000 0\n"
           "DWIDTH 8 0\n"
           "BBX 8 8 0 0\n"
           "BITMAP\nFF\n81\n81\n81\n81\n81\n81\nFF\n"
           "ENDCHAR\n"
           "ENDFONT\n";
}

TEST(FontFamilies, TrueTypeMeansAnOutlineFaceDrawsTheFamily)
{
    // Substituted, installed and unknown names all count as outline families, because each of them
    // resolves to an outline face.
    for (const char* family : {"Tahoma", "Arial", "Small Fonts", "DejaVu Sans", "No Such Family"})
        EXPECT_TRUE(IsTrueTypeFontFamily(family)) << family;

    // addApplicationFontFromData returns -1 when loading fails. The ASSERT ends the test in that
    // case, so the removal below only runs with a real id.
    const int id = QFontDatabase::addApplicationFontFromData(BitmapFace());
    ASSERT_NE(id, -1) << "the bitmap face could not be loaded";
    EXPECT_TRUE(IsFontFamilyInstalled("SkeldaBitmapProbe"));
    EXPECT_FALSE(IsTrueTypeFontFamily("SkeldaBitmapProbe"));
    // Removing the face keeps it out of later tests in the same process.
    QFontDatabase::removeApplicationFont(id);
}

TEST(TFont, SizeAndHeightConvertThroughPixelsPerInch)
{
    const struct {
        int heightPx;
        int pixelsPerInch;
        int sizePt;
    } fromHeight[] = {
        {-11, 96, 8}, {-9, 96, 7}, {-13, 96, 10}, {-16, 96, 12}, {-67, 600, 8}, {13, 96, -10}, {0, 96, 0},
    };
    // Size is |height| * 72 / pixelsPerInch rounded, and negative for a positive (cell) height.
    // For example, -11 at 96 gives 8.25 → 8, -9 gives 6.75 → 7, -67 at 600 gives 8.04 → 8, and 13
    // gives 9.75 → -10.
    for (const auto& c : fromHeight) {
        TFont font;
        font.SetPixelsPerInch(c.pixelsPerInch);
        font.SetHeight(c.heightPx);
        EXPECT_EQ(font.GetSize(), c.sizePt) << c.heightPx << " px at " << c.pixelsPerInch;
    }
    const struct {
        int sizePt;
        int pixelsPerInch;
        int heightPx;
    } fromSize[] = {{8, 96, -11}, {7, 96, -9}, {10, 96, -13}, {9, 120, -15}, {8, 600, -67}};
    // Height is -(size * pixelsPerInch / 72) rounded. For example, 8 pt at 96 is 10.67 → -11, 9 pt
    // at 120 is exactly -15, and 8 pt at 600 is 66.67 → -67.
    for (const auto& c : fromSize) {
        TFont font;
        font.SetPixelsPerInch(c.pixelsPerInch);
        font.SetSize(c.sizePt);
        EXPECT_EQ(font.GetHeight(), c.heightPx) << c.sizePt << " pt at " << c.pixelsPerInch;
    }
}

TEST(TFont, AssignKeepsHeightOnTheSameDeviceAndPointSizeAcrossResolutions)
{
    TFont screen;
    screen.SetName("Arial");
    screen.SetHeight(-10);  // 7.5 pt: converting through the size would give -11
    screen.SetStyle({fsBold, fsUnderline});
    screen.SetColor(clRed);
    screen.SetOrientation(900);
    screen.SetStretch(75);

    TFont sameDevice;
    // At the same resolution the pixel height is copied as it is, so -10 survives instead of going
    // through 7.5 pt.
    sameDevice.Assign(screen);
    EXPECT_EQ(sameDevice.GetHeight(), -10);
    EXPECT_EQ(sameDevice.GetName(), "Arial");
    EXPECT_EQ(sameDevice.GetStyle(), (TFontStyles{fsBold, fsUnderline}));
    EXPECT_EQ(sameDevice.GetColor(), clRed);
    EXPECT_EQ(sameDevice.GetOrientation(), 900);
    EXPECT_EQ(sameDevice.GetStretch(), 75);

    // At another resolution the point size carries over and the height is worked out again, while
    // the target keeps its own 600 pixels per inch.
    TFont printer;
    printer.SetPixelsPerInch(600);
    printer.Assign(screen);
    EXPECT_EQ(printer.GetSize(), screen.GetSize());
    EXPECT_EQ(printer.GetPixelsPerInch(), 600);
}

TEST(GraphicsObjects, OnChangeFiresOncePerRealChange)
{
    TFont font;
    TPen pen;
    TBrush brush;
    int changes = 0;
    for (TGraphicsObject* object : std::initializer_list<TGraphicsObject*>{&font, &pen, &brush})
        object->OnChange = [&](TObject*) { ++changes; };

    // A setter called again with the same value does not fire. The calls below fire for -20,
    // italic, red, width 3 and bsCross: five in all.
    font.SetHeight(-20);
    font.SetHeight(-20);
    font.SetStyle({fsItalic});
    pen.SetColor(clRed);
    pen.SetColor(clRed);
    pen.SetWidth(3);
    brush.SetStyle(bsCross);
    brush.SetStyle(bsCross);
    EXPECT_EQ(changes, 5);

    TFont other;
    // Assign fires once for the whole copy, even though several properties differ.
    font.Assign(other);
    EXPECT_EQ(changes, 6);
}

TEST(TBrush, ColourTurnsAClearBrushSolid)
{
    TBrush brush;
    // Setting any colour on a clear brush makes it solid, even when the colour is the one it
    // already had; a patterned brush keeps its pattern.
    brush.SetStyle(bsClear);
    brush.SetColor(clWhite);  // the colour it already had
    EXPECT_EQ(brush.GetStyle(), bsSolid);
    brush.SetStyle(bsCross);
    brush.SetColor(clRed);
    EXPECT_EQ(brush.GetStyle(), bsCross);
}

TEST(GraphicsObjects, AssignFromAnotherKindRaisesConvertError)
{
    TPen pen;
    TBrush brush;
    TFont font;
    // Each kind accepts only its own kind, and any other kind throws EConvertError.
    EXPECT_THROW(pen.Assign(brush), EConvertError);
    EXPECT_THROW(brush.Assign(font), EConvertError);
    EXPECT_THROW(font.Assign(pen), EConvertError);
}

TEST(ToQFont, HeightsMeanCharacterOrCellHeight)
{
    TFont font;
    font.SetName("Arial");
    // A negative height is a character height and becomes the pixel size directly; antialiasing is
    // switched off.
    font.SetHeight(-11);
    QFont q = ToQFont(font);
    EXPECT_EQ(q.pixelSize(), 11);
    EXPECT_EQ(QFontInfo(q).family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(q.styleStrategy() & QFont::NoAntialias, QFont::NoAntialias);

    // A positive height is a whole cell height, so the line height Qt reports must come within one
    // pixel of it.
    for (int cellPx : {12, 20, 33}) {
        font.SetHeight(cellPx);
        EXPECT_NEAR(QFontMetrics(ToQFont(font)).height(), cellPx, 1) << cellPx;
    }

    font.SetStyle({fsBold, fsItalic, fsUnderline, fsStrikeOut});
    q = ToQFont(font);
    EXPECT_TRUE(q.bold() && q.italic() && q.underline() && q.strikeOut());
}

}  // namespace
}  // namespace plat
