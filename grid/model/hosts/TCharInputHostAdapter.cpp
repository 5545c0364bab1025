// The grid's answers to typed characters (TCharInputHost) that take more than a line.

#include "grid/model/hosts/TCharInputHostAdapter.h"

#include "foundation/HtmlControlTags.h"
#include "foundation/text/TextKinds.h"
#include "grid/model/hosts/KeyboardAnswers.h"


namespace skelda::grid {

using namespace foundation;

bool TCharInputHostAdapter::FireKeyPress(char32_t& Key)
{
    // Without a key press handler the key stands and true is returned without firing anything.
    // With a handler, Key is passed by reference so the handler may replace it, and the result is
    // whatever FireAlive reports.
    if (!FGrid.OnKeyPress)
        return true;
    return FGrid.FireAlive([&] { FGrid.OnKeyPress(&FGrid, Key); });
}

bool TCharInputHostAdapter::HasFormControls(TShownCol ACol, TShownRow ARow)
{
    // Form controls are looked up by real column, so the shown column is converted first.
    return HoldsFormControls(FGrid, ToReal(ACol), ARow);
}

bool TCharInputHostAdapter::AdvanceToNextCell(TShownCol ACol, TShownRow ARow, bool DoEdit, bool Again, bool Forward,
                                              bool AutoEdit, bool Force)
{
    return FGrid.FireAlive(
        [&] { FGrid.AdvanceToNextCell(ACol.Index(), ARow.Index(), DoEdit, Again, Forward, AutoEdit, Force); });
}

std::optional<TShownRow> TCharInputHostAdapter::Search(const std::string& s)
{
    const int Row = FGrid.Search(s);
    // A negative row from the grid's search means no match: -1 gives nullopt, while 4 gives shown
    // row 4.
    if (Row < 0)
        return std::nullopt;
    return TShownRow(Row);
}

}  // namespace skelda::grid
