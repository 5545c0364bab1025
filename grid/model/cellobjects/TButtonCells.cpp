/*
 * Creates, finds, pushes and removes button-like cell objects held in the TCellObjectStore. It
 * also turns the packed offset and size into client rectangles. Every object is reached through
 * the store, which bounds-checks the cell and repaints on creation. Methods taking a shown column
 * reject a negative index before converting it with the host's ToReal. Kind checks go through
 * ButtonOf or HasButton, and among the button operations only PushButton also accepts ctExpand.
 */
#include "grid/model/cellobjects/TButtonCells.h"

#include "grid/model/cellobjects/TCellObjectStore.h"
#include "platform/graphics/TBitmap.h"

#include <cmath>
#include <cstdint>

namespace skelda::grid {

namespace {

bool IsButtonKind(TCellType Kind)
{
    return Kind == ctButton || Kind == ctBitButton;
}

// The low and high 16 bits of a packed pair.
int Low16(std::uint32_t Packed)
{
    // Example: 0x00140008 yields 8 here and 20 from High16.
    return static_cast<int>(Packed & 0xFFFFu);
}

int High16(std::uint32_t Packed)
{
    return static_cast<int>(Packed >> 16);
}

}  // namespace

void TButtonCells::AddButton(TRealCol ACol, TShownRow ARow, int bw, int bh, const std::string& Caption, TCellHAlign hal,
                             TCellVAlign val)
{
    // CreateCellGraphic replaces any object the cell had. A null result (outside the grid, or the
    // grid gone) leaves the call with no effect.
    if (TCellGraphic* Graphic = FStore.CreateCellGraphic(ACol, ARow))
        Graphic->SetButton(bw, bh, Caption, hal, val);
}

void TButtonCells::AddBitButton(TRealCol ACol, TShownRow ARow, int bw, int bh, const std::string& Caption,
                                plat::TBitmap* Glyph, TCellHAlign hal, TCellVAlign val)
{
    if (TCellGraphic* Graphic = FStore.CreateCellGraphic(ACol, ARow))
        Graphic->SetBitButton(bw, bh, Caption, Glyph, hal, val);
}

plat::TBitmap* TButtonCells::CreateBitButton(TRealCol ACol, TShownRow ARow, int bw, int bh, const std::string& Caption,
                                             TCellHAlign hal, TCellVAlign val)
{
    TCellGraphic* Graphic = FStore.CreateCellGraphic(ACol, ARow);
    if (!Graphic)
        return nullptr;
    // The glyph is attached after SetBitButton is given nullptr. The caller therefore receives a
    // bitmap owned by the cell's object rather than by the caller.
    Graphic->SetBitButton(bw, bh, Caption, nullptr, hal, val);
    auto Glyph = std::make_unique<plat::TBitmap>();
    plat::TBitmap* Made = Glyph.get();
    Graphic->CellBitmap().Own(std::move(Glyph));
    Graphic->SetCellCreated(true);
    return Made;
}

TCellGraphic* TButtonCells::ButtonOf(TShownCol ACol, TShownRow ARow) const
{
    // Checked before ToReal, so a negative shown column never reaches the conversion.
    if (ACol.Index() < 0)
        return nullptr;
    TCellGraphic* Graphic = FStore.Own(FStore.Host().ToReal(ACol), ARow);
    return Graphic && IsButtonKind(Graphic->GetCellType()) ? Graphic : nullptr;
}

void TButtonCells::SetButtonText(TShownCol ACol, TShownRow ARow, const std::string& Caption)
{
    if (TCellGraphic* Graphic = ButtonOf(ACol, ARow)) {
        Graphic->SetCellText(Caption);
        FStore.Host().RepaintCell(ACol, ARow);
    }
}

std::string TButtonCells::GetButtonText(TShownCol ACol, TShownRow ARow) const
{
    const TCellGraphic* Graphic = ButtonOf(ACol, ARow);
    return Graphic ? Graphic->GetCellText() : std::string();
}

void TButtonCells::PushButton(TShownCol ACol, TShownRow ARow, bool Push)
{
    if (ACol.Index() < 0)
        return;
    TCellGraphic* Graphic = FStore.Own(FStore.Host().ToReal(ACol), ARow);
    if (!Graphic || !(IsButtonKind(Graphic->GetCellType()) || Graphic->GetCellType() == ctExpand))
        return;
    Graphic->SetCellBoolean(Push);
    FStore.Host().RepaintCell(ACol, ARow);
}

bool TButtonCells::HasButton(TRealCol ACol, TShownRow ARow) const
{
    const TCellGraphic* Graphic = FStore.Own(ACol, ARow);
    return Graphic && IsButtonKind(Graphic->GetCellType());
}

void TButtonCells::RemoveButton(TRealCol ACol, TShownRow ARow)
{
    if (HasButton(ACol, ARow))
        FStore.RemoveCellGraphic(ACol, ARow);
}

void TButtonCells::RemoveAllButtons()
{
    // RemoveButton checks each cell's kind, so objects of other kinds survive the walk.
    FStore.ForEachCell([this](TRealCol C, TShownRow R) { RemoveButton(C, R); });
}

plat::TRect TButtonCells::GetButtonRect(TShownCol ACol, TShownRow ARow) const
{
    const TCellGraphic* Graphic = ACol.Index() >= 0 ? FStore.Own(FStore.Host().ToReal(ACol), ARow) : nullptr;
    if (!Graphic)
        return {};
    const plat::TRect Cell = FStore.Host().CellRect(ACol, ARow);
    // CellValue is a double, and llround followed by the 32-bit cast recovers the packed pair.
    // Example: a cell at (100, 50) with offset low 4, high 3 and size low 60, high 20 gives Left
    // 104, Top 53, Right 164, Bottom 73.
    const auto Offset = static_cast<std::uint32_t>(std::llround(Graphic->GetCellValue()));
    const auto Size = static_cast<std::uint32_t>(Graphic->GetCellIndex());
    plat::TRect Button{Cell.Left + Low16(Offset), Cell.Top + High16(Offset), 0, 0};
    Button.Right = Button.Left + Low16(Size);
    Button.Bottom = Button.Top + High16(Size);
    // Full alignment overrides the packed values on its own axis only.
    if (Graphic->GetCellVAlign() == vaFull) {
        Button.Top = Cell.Top;
        Button.Bottom = Cell.Bottom;
    }
    if (Graphic->GetCellHAlign() == haFull) {
        Button.Left = Cell.Left;
        Button.Right = Cell.Right;
    }
    return Button;
}

plat::TRect TButtonCells::GetExpandRect(TRealCol ACol, TShownRow ARow) const
{
    if (!FStore.OwnOfType(ACol, ARow, ctExpand))
        return {};
    const plat::TRect Cell = FStore.Host().CellRect(FStore.Host().ToShown(ACol), ARow);
    // Right - 13 .. Right - 2 and Top + 2 .. Top + 13 give an 11-pixel square, inset 2 pixels from
    // the right and top edges.
    return {Cell.Right - 13, Cell.Top + 2, Cell.Right - 2, Cell.Top + 13};
}

}  // namespace skelda::grid
