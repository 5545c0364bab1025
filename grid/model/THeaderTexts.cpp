/*
 * Holds the column and row header texts as two string lists and writes them into the grid's cells
 * through the host. Column headers go into the first row of each real column, and row headers into
 * real column 0 of each shown row. Each list's change handler rewrites its headers, so any edit of
 * a list shows at once.
 */
#include "grid/model/THeaderTexts.h"

#include "grid/model/THeaderTextsHost.h"
#include "foundation/text/LineBreakForms.h"
#include "platform/core/TStringList.h"

#include <algorithm>

namespace skelda::grid {

using namespace foundation;

namespace {

// Column headers go into the first row of every column, hidden ones too; row headers into real
// column 0 of every shown row.
constexpr TShownRow HeaderRow{0};
constexpr TRealCol HeaderCol{0};

}  // namespace

THeaderTexts::THeaderTexts(THeaderTextsHost& AHost)
    : FHost(AHost)
    , FColumnHeaders(std::make_unique<plat::TStringList>())
    , FRowHeaders(std::make_unique<plat::TStringList>())
{
    // A column header change tells the host first, then rewrites the header row; a row header
    // change only rewrites column 0.
    FColumnHeaders->OnChange = [this](plat::TObject*) {
        FHost.ColumnHeadersChanged();
        ShowColumnHeaders();
    };
    FRowHeaders->OnChange = [this](plat::TObject*) { ShowRowHeaders(); };
}

THeaderTexts::~THeaderTexts() = default;

void THeaderTexts::SetColumnHeaders(const plat::TStrings& Value)
{
    FColumnHeaders->Assign(Value);
    // A shorter list leaves older texts in the columns past its end, so the whole header row is
    // blanked first whenever the grid has one.
    if (FHost.FixedRows() > 0)
        ClearColumnHeaders();
    ShowColumnHeaders();
}

void THeaderTexts::ShowColumnHeaders()
{
    if (FHost.FixedRows() <= 0)
        return;
    // Headers past the last real column are dropped; with 3 headers and 5 columns, columns 3 and 4
    // keep whatever they held.
    const int Count = std::min(FColumnHeaders->Count(), FHost.TotalColCount());
    for (int I = 0; I < Count; ++I)
        FHost.SetCellText(TRealCol(I), HeaderRow, EscapedToLineBreaks(FColumnHeaders->GetStrings(I)));
}

void THeaderTexts::ClearColumnHeaders()
{
    for (TRealCol C(0); C.Index() < FHost.TotalColCount(); ++C)
        FHost.SetCellText(C, HeaderRow, "");
}

void THeaderTexts::SetRowHeaders(const plat::TStrings& Value)
{
    FRowHeaders->Assign(Value);
    // The old row texts are blanked first only while designing; otherwise rows past the end of the
    // new list keep their texts.
    if (FHost.IsDesigning())
        ClearRowHeaders();
    ShowRowHeaders();
}

void THeaderTexts::ShowRowHeaders()
{
    if (FHost.FixedCols() <= 0)
        return;
    const int Count = std::min(FRowHeaders->Count(), FHost.RowCount());
    for (int I = 0; I < Count; ++I)
        FHost.SetCellText(HeaderCol, TShownRow(I), EscapedToLineBreaks(FRowHeaders->GetStrings(I)));
}

void THeaderTexts::ClearRowHeaders()
{
    for (TShownRow R(0); R.Index() < FHost.RowCount(); ++R)
        FHost.SetCellText(HeaderCol, R, "");
}

}  // namespace skelda::grid
