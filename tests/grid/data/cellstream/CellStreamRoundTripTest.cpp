// Cells through a cell stream and back: every cell kind with every stored field of its record
// and object, its error marker, the pixels of bitmaps, icons and pictures, radio items, image
// indexes and file picture names; the colours, balloon lines and expand states an object keeps
// beside its fields; a stream written before those travelled; and the binary file, replaced only
// once whole.

#include "CellStreamBytes.h"
#include "FakeCellStreamGrid.h"

#include "grid/data/cellstream/CellStreamNames.h"
#include "grid/data/cellstream/TCellStream.h"
#include "grid/support/TFilePicture.h"
#include "platform/core/Exception.h"
#include "platform/core/TStringList.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TIcon.h"
#include "platform/graphics/TPicture.h"
#include "tests/platform/core/TempFiles.h"
#include "tests/grid/support/CellGraphicFields.h"

#include <QImage>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

namespace skelda::grid::testing {
namespace {

// A record whose every stored property differs from a new record's.
void FillRecord(TCellProperties& P, int Seed)
{
    // Seed makes each cell's record differ from every other cell's record. A record that lands on
    // the wrong cell therefore fails the comparison.
    P.SetAlignment(plat::taCenter);
    P.SetBorderColor(0x102030 + Seed);
    P.SetBorderWidth(2 + Seed);
    P.SetBrushColor(0x00FF8000 + Seed);
    P.SetBrushColorTo(0x000080FF);
    P.SetBrushStyle(plat::bsDiagCross);
    P.SetFontColor(0x00123456);
    P.SetFontName("Courier New " + std::to_string(Seed));
    P.SetFontSize(13);
    P.SetFontStyle(plat::TFontStyles{plat::fsBold, plat::fsStrikeOut});
    P.SetEditor(edFloatUnitEditBtn);
    P.SetGradientDirection(GradientHorizontal);
    P.SetReadOnly(true);
    P.SetVAlignment(vtaBottom);
    P.SetWordWrap(false);
    P.SetNodeLevel(3);
}

// Compares the same fields that FillRecord sets, one EXPECT for each field, so a failure names the
// field.
void ExpectSameRecord(const TCellProperties& A, const TCellProperties& B)
{
    EXPECT_EQ(A.GetAlignment(), B.GetAlignment());
    EXPECT_EQ(A.GetBorderColor(), B.GetBorderColor());
    EXPECT_EQ(A.GetBorderWidth(), B.GetBorderWidth());
    EXPECT_EQ(A.GetBrushColor(), B.GetBrushColor());
    EXPECT_EQ(A.GetBrushColorTo(), B.GetBrushColorTo());
    EXPECT_EQ(A.GetBrushStyle(), B.GetBrushStyle());
    EXPECT_EQ(A.GetFontColor(), B.GetFontColor());
    EXPECT_EQ(A.GetFontName(), B.GetFontName());
    EXPECT_EQ(A.GetFontSize(), B.GetFontSize());
    EXPECT_TRUE(A.GetFontStyle() == B.GetFontStyle());
    EXPECT_EQ(A.GetEditor(), B.GetEditor());
    EXPECT_EQ(A.GetGradientDirection(), B.GetGradientDirection());
    EXPECT_EQ(A.GetReadOnly(), B.GetReadOnly());
    EXPECT_EQ(A.GetVAlignment(), B.GetVAlignment());
    EXPECT_EQ(A.GetWordWrap(), B.GetWordWrap());
    EXPECT_EQ(A.GetNodeLevel(), B.GetNodeLevel());
}

// Every stored field differs from a new object's.
void FillObject(TCellGraphic& G, TCellType Kind, int Seed)
{
    G.SetCellType(Kind);
    G.SetCellVAlign(vaFull);
    G.SetCellHAlign(haAfterText);
    G.SetCellIndex(7 + Seed);
    G.SetCellTransparent(true);
    G.SetCellBoolean(true);
    G.SetCellCheckBoxState(cbGrayed);
    // With Seed 0, the angle is -45 and the error start is -3, so negative integers are sent
    // through the stream.
    G.SetCellAngle(-45 + Seed);
    G.SetCellValue(2.5 + Seed);
    G.SetCellErrFrom(-3);
    G.SetCellErrLen(11);
    G.SetCellText("caption " + std::to_string(Seed));
    G.SetMarkerFrom(2 + Seed);
    G.SetMarkerLen(5);
}

void ExpectSameObject(const TCellGraphic& A, const TCellGraphic& B)
{
    // Uses the shared field check, so every round trip compares the same stored fields.
    ExpectSameFields(A, B);
}

std::vector<std::string> LinesOf(const TCellReference& Reference)
{
    std::vector<std::string> Lines;
    // Only a reference that holds a TStrings gives lines. Any other reference, or an empty one,
    // gives no lines, so two cells without lines compare equal.
    if (const auto* Strings = Reference.As<plat::TStrings>())
        for (int I = 0; I < Strings->Count(); ++I)
            Lines.push_back(Strings->GetStrings(I));
    return Lines;
}

// What an object keeps in its references and free value where no data record carries them.
void ExpectSameKeep(const TCellGraphic& A, const TCellGraphic& B)
{
    // Each colour is compared together with the flag that says whether the reference holds a
    // colour at all.
    EXPECT_EQ(A.CellBitmap().IsColor(), B.CellBitmap().IsColor());
    EXPECT_EQ(A.CellBitmap().GetColor(), B.CellBitmap().GetColor());
    EXPECT_EQ(A.CellIcon().IsColor(), B.CellIcon().IsColor());
    EXPECT_EQ(A.CellIcon().GetColor(), B.CellIcon().GetColor());
    EXPECT_EQ(LinesOf(A.CellBitmap()), LinesOf(B.CellBitmap()));
    // The free value, such as an expand cell's true or false.
    EXPECT_EQ(A.GetCellVar(), B.GetCellVar());
}

std::unique_ptr<plat::TBitmap> Checkers(int Size)
{
    auto Bitmap = std::make_unique<plat::TBitmap>();
    // A Size x Size bitmap that alternates two colours by the parity of X + Y. Pixel (0,0) gets
    // (5,120,250) and pixel (1,0) gets (200,10,30), so any shifted or swapped pixel shows up.
    Bitmap->SetPixelFormat(plat::pf24bit);
    Bitmap->SetSize(Size, Size);
    QImage Image(Size, Size, QImage::Format_ARGB32);
    for (int Y = 0; Y < Size; ++Y)
        for (int X = 0; X < Size; ++X)
            Image.setPixel(X, Y, (X + Y) % 2 ? qRgb(200, 10, 30) : qRgb(5, 120, 250));
    Bitmap->LoadFromImage(Image.convertToFormat(QImage::Format_RGB32));
    return Bitmap;
}

std::unique_ptr<plat::TIcon> Dot()
{
    QImage Image(16, 16, QImage::Format_ARGB32);
    // Transparent everywhere except one opaque pixel at (8,8), so the icon's alpha has to survive
    // the round trip.
    Image.fill(Qt::transparent);
    Image.setPixel(8, 8, qRgba(10, 200, 30, 255));
    auto Icon = std::make_unique<plat::TIcon>();
    Icon->LoadFromImage(Image);
    return Icon;
}

void ExpectSamePixels(const QImage& A, const QImage& B)
{
    // An ASSERT here ends only this helper. The calling test carries on after it.
    ASSERT_EQ(A.size(), B.size());
    for (int Y = 0; Y < A.height(); ++Y)
        for (int X = 0; X < A.width(); ++X)
            ASSERT_EQ(A.pixel(X, Y), B.pixel(X, Y)) << X << "," << Y;
}

TEST(CellStreamRoundTrip, EveryCellKindComesBackWithItsRecordObjectAndData)
{
    // One column for each kind named in CellStreamNames::CellTypes. The column index K also serves
    // as the TCellType value in the casts below.
    const int Kinds = static_cast<int>(CellStreamNames::CellTypes.size());
    FakeCellStreamGrid Source(Kinds, 2);
    for (int K = 0; K < Kinds; ++K) {
        const auto Kind = static_cast<TCellType>(K);
        Source.Texts[{K, 0}] = "cell " + std::to_string(K);
        FillRecord(Source.Record(K, 0), K);
        TCellGraphic& G = Source.Object(K, 0);
        FillObject(G, Kind, K);
        // Marked as created so that the object's data is written. An uncreated bitmap cell writes
        // no graphic record, as WritesACellObjectByItsKindAndWhoOwnsItsData shows.
        G.SetCellCreated(true);
        switch (Kind) {
            case ctBitmap:
            case ctBitButton: G.CellBitmap().Own(Checkers(5)); break;
            case ctIcon: G.CellIcon().Own(Dot()); break;
            case ctPicture: {
                auto Picture = std::make_unique<plat::TPicture>();
                // The temporary from Checkers(3) is gone after this line. The copy is therefore
                // later compared against a new Checkers(3).
                Picture->SetGraphic(Checkers(3).get());
                G.CellBitmap().Own(std::move(Picture));
                break;
            }
            case ctFilePicture: {
                auto Picture = std::make_unique<TFilePicture>();
                // Setting a file that does not exist throws. The name still travels, as the check
                // on the loaded copy shows, and its space must survive too.
                EXPECT_THROW(Picture->SetFilename("/nowhere/qsl card.png"), plat::Exception);
                G.CellBitmap().Own(std::move(Picture));
                break;
            }
            case ctRadio: {
                auto Items = std::make_unique<plat::TStringList>();
                Items->Add("SSB");
                // An empty item in the middle has to keep its place among the three items.
                Items->Add("");
                // An item that holds a comma and a space must come back as one item.
                Items->Add("CW, FT8");
                G.CellBitmap().Own(std::move(Items));
                break;
            }
            case ctImages: {
                // The list is built with its cell, (K, 0). After the load it must name its new
                // cell instead.
                auto Indexes = std::make_unique<TIntList>(K, 0);
                Indexes->Add(4);
                Indexes->Add(-1);
                // Both a negative index and a repeated index travel.
                Indexes->Add(4);
                G.CellBitmap().Own(std::move(Indexes));
                break;
            }
            default: break;
        }
    }
    // A picture holding an icon keeps it as an icon.
    auto IconPicture = std::make_unique<plat::TPicture>();
    IconPicture->SetGraphic(Dot().get());
    TCellGraphic& IconCell = Source.Object(0, 1);
    FillObject(IconCell, ctPicture, 0);
    IconCell.SetCellCreated(true);
    IconCell.CellBitmap().Own(std::move(IconPicture));

    // Three rows: row 0 of the source lands on row 1, and the icon-in-a-picture case at source row
    // 1 lands on row 2.
    FakeCellStreamGrid Target(Kinds, 3);
    // Saves both source rows and places them one row down, so source cell (K, r) lands at (K, r +
    // 1).
    LoadAt(Target, 0, 1, SaveRect(Source, 0, 0, Kinds - 1, 1));

    for (int K = 0; K < Kinds; ++K) {
        SCOPED_TRACE(CellStreamNames::CellTypes[static_cast<std::size_t>(K)]);
        EXPECT_EQ(Target.Text(K, 1), "cell " + std::to_string(K));
        ASSERT_NE(Target.RecordAt(K, 1), nullptr);
        ExpectSameRecord(*Target.RecordAt(K, 1), *Source.RecordAt(K, 0));
        const TCellGraphic* Copy = Target.ObjectAt(K, 1);
        ASSERT_NE(Copy, nullptr);
        const TCellGraphic& Original = *Source.ObjectAt(K, 0);
        ExpectSameObject(*Copy, Original);
        EXPECT_TRUE(Copy->GetCellCreated());
        switch (static_cast<TCellType>(K)) {
            case ctBitmap:
            case ctBitButton:
                ExpectSamePixels(Copy->CellBitmap().As<plat::TBitmap>()->Image(),
                                 Original.CellBitmap().As<plat::TBitmap>()->Image());
                // The loaded bitmap belongs to the reference of its new cell.
                EXPECT_TRUE(Copy->CellBitmap().IsOwned());
                break;
            case ctIcon:
                ExpectSamePixels(Copy->CellIcon().As<plat::TIcon>()->Image(), Original.CellIcon().As<plat::TIcon>()->Image());
                break;
            case ctPicture: {
                const auto* Bitmap = dynamic_cast<const plat::TBitmap*>(Copy->CellBitmap().As<plat::TPicture>()->GetGraphic());
                ASSERT_NE(Bitmap, nullptr);
                ExpectSamePixels(Bitmap->Image(), Checkers(3)->Image());
                break;
            }
            case ctFilePicture:
                EXPECT_EQ(Copy->CellBitmap().As<TFilePicture>()->GetFilename(), "/nowhere/qsl card.png");
                break;
            case ctRadio: {
                const auto* Items = Copy->CellBitmap().As<plat::TStringList>();
                ASSERT_NE(Items, nullptr);
                ASSERT_EQ(Items->Count(), 3);
                EXPECT_EQ(Items->GetStrings(1), "");
                EXPECT_EQ(Items->GetStrings(2), "CW, FT8");
                break;
            }
            case ctImages: {
                auto* Indexes = Copy->CellBitmap().As<TIntList>();
                ASSERT_NE(Indexes, nullptr);
                // The indexes come back in their order, including the negative one and the repeat.
                EXPECT_EQ(Indexes->GetStrValue(), "4,-1,4");
                // The list belongs to its new cell and tells its changes there.
                EXPECT_EQ(Indexes->GetCol(), K);
                EXPECT_EQ(Indexes->GetRow(), 1);
                // Only this change after the load is recorded. The load itself reported no change
                // to the target grid.
                Indexes->Add(2);
                EXPECT_EQ(Target.ImageChanges, (std::vector<FakeCellStreamGrid::TCell>{{K, 1}}));
                break;
            }
            default: break;
        }
    }
    // The icon-in-a-picture cell was saved from (0,1) and so loads at (0,2).
    const auto* Picture = Target.ObjectAt(0, 2)->CellBitmap().As<plat::TPicture>();
    const auto* Icon = dynamic_cast<const plat::TIcon*>(Picture->GetGraphic());
    ASSERT_NE(Icon, nullptr);
    ExpectSamePixels(Icon->Image(), Dot()->Image());
}

TEST(CellStreamRoundTrip, WhatAnObjectKeepsBesideItsFieldsComesBack)
{
    // Builds a string list from the given items, which an object can then own as its lines.
    auto Lines = [](std::vector<std::string> Items) {
        auto List = std::make_unique<plat::TStringList>();
        for (const std::string& Item : Items)
            List->Add(Item);
        return List;
    };
    struct TCase {
        const char* Name;
        std::function<void(TCellGraphic&)> Make;
    };
    const TCase Cases[] = {
        {"a marker alone", [](TCellGraphic& G) { G.SetCellType(ctEmpty); G.SetMarkerFrom(3); G.SetMarkerLen(4); }},
        {"a marker on a progress bar keeps its range apart",
         [](TCellGraphic& G) {
             // Here ErrFrom and ErrLen hold the progress range. The marker has to come back apart
             // from them.
             G.SetCellType(ctProgress);
             G.SetCellErrFrom(10);
             G.SetCellErrLen(90);
             G.SetMarkerFrom(1);
             G.SetMarkerLen(2);
         }},
        {"progress colours",
         [](TCellGraphic& G) {
             G.SetCellType(ctProgress);
             // The colours live in the object's references. clNone must come back as clNone,
             // because ExpectSameKeep compares both the flag and the value.
             G.CellBitmap().SetColor(0x0000C000);
             G.CellIcon().SetColor(plat::clNone);
         }},
        {"a range indicator's negative and positive colours",
         [](TCellGraphic& G) {
             G.SetCellType(ctRangeIndicator);
             G.CellBitmap().SetColor(0x000000FF);
             G.CellIcon().SetColor(0x00FF0000);
         }},
        {"a rating's empty colour", [](TCellGraphic& G) { G.SetCellType(ctRating); G.CellBitmap().SetColor(0); }},
        {"a balloon's title and text",
         [&](TCellGraphic& G) { G.SetCellType(ctBalloon); G.CellBitmap().Own(Lines({"QSL", "card sent, 73"})); }},
        {"a balloon on a check box",
         [&](TCellGraphic& G) {
             // Lines have to travel on a check box just as on a balloon, and here the first line
             // is empty.
             G.SetCellType(ctCheckBox);
             G.SetCellAngle(1);
             G.CellBitmap().Own(Lines({"", "confirmed"}));
         }},
        {"an expanded cell", [](TCellGraphic& G) { G.SetCellType(ctExpand); G.SetCellVar(true); }},
        {"a collapsed cell", [](TCellGraphic& G) { G.SetCellType(ctExpand); G.SetCellVar(false); }},
    };
    // Each case gets new grids. Both the stored fields and what the object keeps beside them are
    // compared.
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        FakeCellStreamGrid Source(1, 1);
        Case.Make(Source.Object(0, 0));
        FakeCellStreamGrid Target(1, 1);
        LoadAt(Target, 0, 0, SaveRect(Source, 0, 0, 0, 0));
        ASSERT_NE(Target.ObjectAt(0, 0), nullptr);
        ExpectSameObject(*Target.ObjectAt(0, 0), *Source.ObjectAt(0, 0));
        ExpectSameKeep(*Target.ObjectAt(0, 0), *Source.ObjectAt(0, 0));
    }

    // An interfaced cell's object is the application's own, a list among them: the stream leaves
    // it out, so that what the grid wrote loads again.
    FakeCellStreamGrid Source(1, 1);
    Source.Object(0, 0).SetCellType(ctInterface);
    Source.Object(0, 0).CellBitmap().Own(Lines({"the application's own"}));
    FakeCellStreamGrid Target(1, 1);
    LoadAt(Target, 0, 0, SaveRect(Source, 0, 0, 0, 0));
    ASSERT_NE(Target.ObjectAt(0, 0), nullptr);
    EXPECT_EQ(Target.ObjectAt(0, 0)->GetCellType(), ctInterface);
    // The lines were left out of the stream, so the loaded reference holds no TStrings.
    EXPECT_EQ(Target.ObjectAt(0, 0)->CellBitmap().As<plat::TStrings>(), nullptr);
}

TEST(CellStreamRoundTrip, AStreamWrittenBeforeMarkersColoursAndLinesTravelledStillLoads)
{
    THandStream Old;
    // A 2 x 1 rectangle. Cell (0,0) has the text "59" and a property record, which the first pass
    // of the loop writes.
    Old.Header(2, 1, "64,64", "22").Cell(0, 0, "59", true);
    // The first pass writes the records of (0,0) as a progress bar. The second pass writes cell
    // (1,0) first and then its records as an expand cell.
    for (const TCellType Kind : {ctProgress, ctExpand}) {
        if (Kind == ctExpand)
            Old.Cell(1, 0, "more", true);
        Old.W.Begin("TGridCellPropIO");
        Old.W.Bool("CellProperties.IsBaseCell", true);
        Old.W.Int("CellProperties.CellSpanX", -1);
        Old.W.Int("CellProperties.CellSpanY", -1);
        Old.W.Bool("HasGraphic", true);
        Old.W.End();
        Old.W.Begin("TGridGraphicIO");
        // This graphic record has no marker, colour, line or free value properties at all.
        Old.W.Ident("CellGraphic.CellType", CellStreamNames::CellTypes[static_cast<std::size_t>(Kind)]);
        Old.W.Int("CellGraphic.CellIndex", 22);
        Old.W.Int("CellGraphic.CellErrFrom", 0);
        Old.W.Int("CellGraphic.CellErrLen", 100);
        Old.W.String("CellGraphic.CellText", "%d%%");
        Old.W.End();
    }
    FakeCellStreamGrid Target(2, 1);
    LoadAt(Target, 0, 0, Old.Bytes);
    EXPECT_EQ(Target.Row(0), (std::vector<std::string>{"59", "more"}));
    const TCellGraphic& Progress = *Target.ObjectAt(0, 0);
    EXPECT_EQ(Progress.GetCellType(), ctProgress);
    EXPECT_EQ(Progress.GetCellErrLen(), 100);
    EXPECT_EQ(Progress.GetCellText(), "%d%%");
    // Marker properties that are absent load as 0. Colours that are absent leave both references
    // empty.
    EXPECT_EQ(Progress.GetMarkerFrom(), 0);
    EXPECT_EQ(Progress.GetMarkerLen(), 0);
    EXPECT_TRUE(Progress.CellBitmap().IsEmpty());
    EXPECT_TRUE(Progress.CellIcon().IsEmpty());
    // An expand cell comes back collapsed, as the grid makes one.
    EXPECT_EQ(Target.ObjectAt(1, 0)->GetCellVar(), TCellVariant(false));
}

TEST(CellStreamRoundTrip, EmptyPicturesTravelAsNoBytes)
{
    FakeCellStreamGrid Source(3, 1);
    TCellGraphic& Bitmap = Source.Object(0, 0);
    Bitmap.SetCellType(ctBitmap);
    Bitmap.SetCellCreated(true);
    // An empty bitmap, a picture with no graphic, and an icon cell that has no icon at all.
    Bitmap.CellBitmap().Own(std::make_unique<plat::TBitmap>());
    TCellGraphic& Picture = Source.Object(1, 0);
    Picture.SetCellType(ctPicture);
    Picture.SetCellCreated(true);
    Picture.CellBitmap().Own(std::make_unique<plat::TPicture>());
    Source.Object(2, 0).SetCellType(ctIcon);
    Source.Object(2, 0).SetCellCreated(true);

    FakeCellStreamGrid Target(3, 1);
    LoadAt(Target, 0, 0, SaveRect(Source, 0, 0, 2, 0));
    // Each one comes back as an empty object of the same class. The icon cell without an icon
    // still gets an empty TIcon.
    EXPECT_TRUE(Target.ObjectAt(0, 0)->CellBitmap().As<plat::TBitmap>()->GetEmpty());
    EXPECT_EQ(Target.ObjectAt(1, 0)->CellBitmap().As<plat::TPicture>()->GetGraphic(), nullptr);
    EXPECT_TRUE(Target.ObjectAt(2, 0)->CellIcon().As<plat::TIcon>()->GetEmpty());
}

TEST(CellStreamRoundTrip, TheBinaryFileIsReplacedOnlyOnceWholeAndReadBeforeTheGridChanges)
{
    TempFolder Folder;
    const std::string File = Folder.File("log.bin");
    FakeCellStreamGrid Source(3, 2);
    // Fill gives each cell the text "c:r", so the texts show where each cell came from.
    Source.Fill(3, 2);
    TCellStream(Source).SaveToBinFile(File);

    FakeCellStreamGrid Target(1, 1);
    // The whole-grid load from the file makes the 1 x 1 target 3 columns wide, which is why Row(1)
    // has three entries.
    TCellStream(Target).LoadFromBinFile(File);
    EXPECT_EQ(Target.Row(1), (std::vector<std::string>{"0:1", "1:1", "2:1"}));

    // A missing file throws before anything is cleared. Clears stays at the one whole load above.
    EXPECT_THROW(TCellStream(Target).LoadFromBinFile(Folder.File("missing.bin")), plat::Exception);
    EXPECT_EQ(Target.Clears, 1);

    // A damaged file changes nothing; a file that cannot be written leaves the old one.
    std::ofstream(File, std::ios::binary | std::ios::app) << "xyz";
    // Three appended bytes make the file invalid, so the load throws before the grid is cleared.
    EXPECT_THROW(TCellStream(Target).LoadFromBinFile(File), ECellStreamError);
    EXPECT_EQ(Target.Clears, 1);
    // Nor does a file cut short after a whole cell, which says so and names the file.
    const TBytes Half = THandStream().Header(3, 2, "64,64,64", "22,22", true).Cell(0, 0, "a").Cell(1, 0, "b").Bytes;
    std::ofstream(File, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(Half.data()), static_cast<std::streamsize>(Half.size()));
    try {
        TCellStream(Target).LoadFromBinFile(File);
        ADD_FAILURE() << "a half file loaded";
    } catch (const ECellStreamError& E) {
        // The message names the file and both counts: 2 cells read out of the 3 * 2 = 6 the header
        // announces.
        EXPECT_EQ(E.Message(), "Invalid stream format in " + File + ": it ends after 2 of the 6 cells its header announces");
    }
    EXPECT_EQ(Target.Clears, 1);
    // The grid still holds the cells of the first file.
    EXPECT_EQ(Target.Row(1), (std::vector<std::string>{"0:1", "1:1", "2:1"}));
    // Saving into a folder that does not exist throws.
    EXPECT_THROW(TCellStream(Source).SaveToBinFile(Folder.File("no/such/folder.bin")), plat::Exception);
}

}  // namespace
}  // namespace skelda::grid::testing
