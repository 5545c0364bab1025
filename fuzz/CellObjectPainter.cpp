// The cell-object painter of the string grid with random kinds, fields, texts, cell sizes and
// control styles on the recording canvas: nothing it draws may leave the cell, and it leaves the
// canvas's clip and font as it found them.
//
// Input: kind, alignments, style and flags (one byte each), five integers (index, angle, marker
// start and length, colour), the cell's width and height (one byte each), then the cell text.

#include "FontconfigLeaks.h"
#include "FuzzSupport.h"
#include "HeadlessWidgets.h"
#include "TakeValue.h"

#include "grid/model/TVezEzuzorEvad.h"
#include "grid/settings/TControlLook.h"
#include "grid/support/TCellGraphic.h"
#include "grid/support/TFilePicture.h"
#include "grid/support/TIntList.h"
#include "platform/core/RectOps.h"
#include "platform/core/TStringList.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TPicture.h"
#include "platform/testing/TRecordingCanvas.h"

#include <QImage>

#include <cstdint>
#include <string>
#include <string_view>

using skelda::fuzz::Check;
using skelda::fuzz::Take;
using namespace skelda::grid;

namespace {

constexpr int CanvasPx = 320;
constexpr int Col = 2;
constexpr int Row = 2;

// The grid with its content painter in reach, as the base grid calls it.
class TPaintableGrid : public TVezEzuzorEvad {
public:
    using TVezEzuzorEvad::TVezEzuzorEvad;
    using TVezEzuzorEvad::DrawCellContent;
};

// What the reference kinds point at, kept for the whole run.
struct TReferences {
    TReferences()
    {
        Items.Add("one");
        Items.Add("two");
        Items.Add("three");
        Indexes.Add(0);
        Indexes.Add(5);
        Bitmap.SetSize(40, 30);
        Picture.SetGraphic(&Bitmap);
        Missing.SetWidth(300);
        Missing.SetHeight(7);
    }
    plat::TStringList Items;
    TIntList Indexes{Col, Row};
    plat::TBitmap Bitmap;
    plat::TPicture Picture;
    TFilePicture Missing;
};

void Refer(TCellGraphic& Object, TReferences& References, int Colour)
{
    switch (Object.GetCellType()) {
    case ctBitmap:
    case ctBitButton:
        Object.CellBitmap().Borrow(&References.Bitmap);
        break;
    case ctRadio:
        Object.CellBitmap().Borrow(&References.Items);
        break;
    case ctImages:
        Object.CellBitmap().Borrow(&References.Indexes);
        break;
    case ctPicture:
        Object.CellBitmap().Borrow(&References.Picture);
        break;
    case ctFilePicture:
        Object.CellBitmap().Borrow(&References.Missing);
        break;
    default:
        Object.CellBitmap().SetColor(static_cast<plat::TColor>(Colour) & 0xFFFFFF);
        Object.CellIcon().SetColor(static_cast<plat::TColor>(~Colour) & 0xFFFFFF);
        break;
    }
}

bool ChangedOutside(const QImage& Before, const QImage& After, const plat::TRect& Cell, std::string& Where)
{
    for (int y = 0; y < Before.height(); ++y)
        for (int x = 0; x < Before.width(); ++x)
            if (!(x >= Cell.Left && x < Cell.Right && y >= Cell.Top && y < Cell.Bottom) &&
                Before.pixel(x, y) != After.pixel(x, y)) {
                Where = std::to_string(x) + "," + std::to_string(y);
                return true;
            }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* Argc, char*** Argv)
{
    skelda::fuzz::StartHeadlessWidgets(Argc, Argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    if (Size > 512)
        return 0;
    static TReferences References;
    std::string_view Input(reinterpret_cast<const char*>(Data), Size);
    const auto Kind = static_cast<TCellType>(Take<std::uint8_t>(Input) % (ctExpand + 1));
    const std::uint8_t Align = Take<std::uint8_t>(Input);
    const std::uint8_t Style = Take<std::uint8_t>(Input);
    const std::uint8_t Flags = Take<std::uint8_t>(Input);
    const int Index = Take<std::int32_t>(Input);
    const int Angle = Take<std::int32_t>(Input);
    const int ErrFrom = Take<std::int32_t>(Input);
    const int ErrLen = Take<std::int32_t>(Input);
    const int Colour = Take<std::int32_t>(Input);
    const int WidthPx = 4 + Take<std::uint8_t>(Input) % 140;
    const int HeightPx = 4 + Take<std::uint8_t>(Input) % 80;

    // One grid for the run: making a grid costs far more than painting a cell, and every input
    // sets each setting the painting reads, so no input sees what an earlier one left.
    static TPaintableGrid& Grid = *new TPaintableGrid(nullptr);
    Grid.SetColWidths(Col, WidthPx);
    Grid.SetRowHeights(Row, HeightPx);
    Grid.ControlLook().SetControlStyle(static_cast<TControlStyle>(Style % (csTheme + 1)));
    Grid.ControlLook().SetProgressXP(Style & 0x80);
    Grid.SetXYOffset({(Style >> 3) % 8, (Style >> 5) % 4});
    Grid.SetCellText(Col, Row, std::string(Input));

    auto* Object = new TCellGraphic;
    Object->SetCellType(Kind);
    Object->SetCellHAlign(static_cast<TCellHAlign>(Align % (haFull + 1)));
    Object->SetCellVAlign(static_cast<TCellVAlign>((Align / 8) % (vaFull + 1)));
    Object->SetCellIndex(Index);
    Object->SetCellAngle(Angle);
    Object->SetCellErrFrom(ErrFrom);
    Object->SetCellErrLen(ErrLen);
    Object->SetMarkerFrom(ErrFrom);
    Object->SetMarkerLen(ErrLen);
    Object->SetCellBoolean(Flags & 1);
    Object->SetCellTransparent(Flags & 2);
    Object->SetCellCheckBoxState(static_cast<TCheckBoxState>((Flags >> 2) % 3));
    Object->SetCellText(std::string(Input.substr(0, Input.size() / 2)));
    if (Flags & 16)
        Object->SetCellVar(true);
    Refer(*Object, References, Colour);
    Grid.SetGraphicObject(Col, Row, Object);

    plat::testing::TRecordingCanvas Canvas(CanvasPx, CanvasPx);
    Canvas.Brush().SetColor(plat::clWhite);
    Canvas.FillRect({0, 0, CanvasPx, CanvasPx});
    const QImage Before = Canvas.Image().copy();
    const plat::TRect Cell = Grid.CellRect(Col, Row);
    plat::TGridDrawState State;
    if (Flags & 32)
        State.Include(plat::gdSelected);
    Grid.DrawCellContent(Canvas, Col, Row, plat::InflatedRect(Cell, -1, -1), State);

    std::string Where;
    Check(!ChangedOutside(Before, Canvas.Image(), Cell, Where), "drawn outside the cell",
          "kind " + std::to_string(Kind) + " at " + Where);
    Check(!Canvas.GetClipRgn().has_value(), "the clip was left on the canvas", "kind " + std::to_string(Kind));
    Check(Canvas.Font().GetOrientation() == 0, "a turned font was left on the canvas", "kind " + std::to_string(Kind));
    return 0;
}
