/*
 * Reads and writes cell contents as integers and floats through the host's slot text. It raises
 * the grid's error when the text does not parse.
 */
#include "grid/model/cellobjects/TCellValues.h"

#include "grid/model/cellobjects/TCellObjectStore.h"
#include "foundation/text/NumberTexts.h"
#include "platform/core/Exception.h"
#include "platform/core/Format.h"
#include "platform/system/FloatFormat.h"

#include <string>

namespace skelda::grid {

using namespace foundation;

void TCellValues::SetCellInt(TRealCol ACol, TShownRow ARow, int Value)
{
    FStore.Host().SetSlotText(TStoredCell{ACol, ARow}, std::to_string(Value));
}

int TCellValues::GetCellInt(TRealCol ACol, TShownRow ARow)
{
    int Value = 0;
    // RaiseGridError is declared noreturn, so Value is returned only after a successful parse.
    if (!TryCellTextToInt(FStore.Host().SlotText(TStoredCell{ACol, ARow}), Value))
        FStore.Host().RaiseGridError("Cell does not contain integer value");
    return Value;
}

void TCellValues::SetCellFloat(TRealCol ACol, TShownRow ARow, double Value)
{
    std::string Text;
    try {
        Text = plat::Format(FStore.Host().CellFloatFormat(), {Value});
    } catch (const plat::EConvertError&) {
        // A format that takes no float (or is malformed) must not lose the value.
        Text = plat::FloatToStr(Value);
    }
    FStore.Host().SetSlotText(TStoredCell{ACol, ARow}, Text);
}

double TCellValues::FloatOf(const TCellSlot& ASlot)
{
    double Value = 0;
    // Shared by the shown-row and real-row readers; only the slot they pass differs.
    if (!TryCellTextToFloat(FStore.Host().SlotText(ASlot), Value))
        FStore.Host().RaiseGridError("Cell does not contain a float value");
    return Value;
}

double TCellValues::GetCellFloat(TRealCol ACol, TShownRow ARow) { return FloatOf(TStoredCell{ACol, ARow}); }

// RealRowSlot yields a hidden row's parked cell, so this reads rows that GetCellFloat cannot
// reach.
double TCellValues::GetAllCellFloat(TRealCol ACol, TRealRow ARow) { return FloatOf(FStore.RealRowSlot(ACol, ARow)); }

}  // namespace skelda::grid
