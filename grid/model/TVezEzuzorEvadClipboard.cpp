// The grid's clipboard exchange: each operation forwards to grid/data/clipboard, and how the grid
// answers TClipboardHost where it takes more than a line.

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/cells/TVezGridUndoRedo.h"
#include "grid/data/cellstream/TCellStreamReader.h"
#include "grid/data/clipboard/PastedText.h"
#include "grid/data/clipboard/TGridClipboard.h"
#include "grid/model/TVezEzuzorEvadExchangeHost.h"
#include "grid/settings/TFloatingFooter.h"
#include "grid/settings/THTMLSettings.h"
#include "grid/settings/TMouseActions.h"
#include "grid/settings/TNavigation.h"
#include "grid/settings/TShowModified.h"
#include "grid/support/OnExit.h"
#include "platform/system/Clipboard.h"

namespace skelda::grid {

void TVezEzuzorEvad::CopyToClipBoard() { FClipboard->CopyToClipBoard(plat::Clipboard()); }
void TVezEzuzorEvad::CopySelectionToClipboard() { FClipboard->CopySelectionToClipboard(plat::Clipboard()); }
void TVezEzuzorEvad::CutToClipboard() { FClipboard->CutToClipboard(plat::Clipboard()); }
void TVezEzuzorEvad::CutSelectionToClipboard() { FClipboard->CutSelectionToClipboard(plat::Clipboard()); }
void TVezEzuzorEvad::CopyToClipBoardAsHTML() { FClipboard->CopyToClipBoardAsHTML(plat::Clipboard()); }
void TVezEzuzorEvad::PasteFromClipboard() { FClipboard->PasteFromClipboard(plat::Clipboard()); }
void TVezEzuzorEvad::PasteSelectionFromClipboard() { FClipboard->PasteSelectionFromClipboard(plat::Clipboard()); }
void TVezEzuzorEvad::CopyRectToClipboard(const plat::TRect& Rect, bool SelectedOnly)
{
    FClipboard->CopyRectToClipboard(plat::Clipboard(), Rect, SelectedOnly);
}
void TVezEzuzorEvad::CopyRTFToClipboard(int ACol, int ARow) { FClipboard->CopyRTFToClipboard(plat::Clipboard(), ACol, ARow); }
void TVezEzuzorEvad::CopyCellsToClipboard(const plat::TRect& Rect) { FClipboard->CopyCellsToClipboard(plat::Clipboard(), Rect); }
int TVezEzuzorEvad::PasteFromClipboardAt(int ACol, int ARow, int& Rows, int& Cols)
{
    return FClipboard->PasteFromClipboardAt(plat::Clipboard(), ACol, ARow, Rows, Cols);
}
int TVezEzuzorEvad::PasteTextAt(int ACol, int ARow, int& Rows, int& Cols, std::string_view Text)
{
    return FClipboard->PasteTextAt(ACol, ARow, Rows, Cols, Text);
}
void TVezEzuzorEvad::GetTextDimensions(std::string_view Text, std::array<int, 2>& Dims) { grid::GetTextDimensions(Text, Dims); }
void TVezEzuzorEvad::ExpandSelectionToMergedCells() { FClipboard->ExpandSelectionToMergedCells(); }
void TVezEzuzorEvad::PasteCellText(int ACol, int ARow, const std::string& Value) { FClipboard->PasteCellText(ACol, ARow, Value); }
void TVezEzuzorEvad::CellsPasted(const plat::TPoint&, const plat::TRect& Target, TClipOperation) { FClipboard->CellsPasted(Target); }
bool TVezEzuzorEvad::CanPasteCells() { return FClipboard->CanPasteCells(); }

TClipboardSettings TVezEzuzorEvad::TExchangeHost::ClipboardSettings() const
{
    const TNavigation& Nav = FGrid.Navigation();
    const TMouseActions& Mouse = FGrid.MouseActions();
    const TFloatingFooter& Footer = FGrid.FloatingFooter();
    TClipboardSettings S;
    S.AllowSmartClipboard = Nav.GetAllowSmartClipboard();
    S.AllowRTFClipboard = Nav.GetAllowRTFClipboard();
    S.AllowFmtClipboard = Nav.GetAllowFmtClipboard();
    S.AllowClipboardAlways = Nav.GetAllowClipboardAlways();
    S.AllowClipboardRowGrow = Nav.GetAllowClipboardRowGrow();
    S.AllowClipboardColGrow = Nav.GetAllowClipboardColGrow();
    S.ClipboardPasteAction = Nav.GetClipboardPasteAction();
    S.CopyHTMLTagsToClipboard = Nav.GetCopyHTMLTagsToClipboard();
    S.DisjunctRowSelect = Mouse.GetDisjunctRowSelect();
    S.DisjunctColSelect = Mouse.GetDisjunctColSelect();
    S.RowSelectPersistent = Mouse.GetRowSelectPersistent();
    S.RangeSelectAndEdit = Mouse.GetRangeSelectAndEdit();
    S.ExcelClipboardFormat = FGrid.GetExcelClipboardFormat();
    S.Multilinecells = FGrid.GetMultilinecells();
    S.Editing = FGrid.GetOptions().Contains(plat::goEditing);
    S.RowSelect = FGrid.GetOptions().Contains(plat::goRowSelect);
    S.ShowModified = FGrid.ShowModified().GetEnabled();
    S.FixedLastRowFooter = Footer.GetVisible() && Footer.GetFooterStyle() == fsFixedLastRow;
    S.CheckTrue = FGrid.GetCheckTrue();
    S.CheckFalse = FGrid.GetCheckFalse();
    S.FloatFormat = FGrid.GetFloatFormat();
    return S;
}

void TVezEzuzorEvad::TExchangeHost::StartUndoSequence()
{
    if (TVezGridUndoRedo* Undo = FGrid.GetUndoRedo())
        Undo->StartSequence();
}

void TVezEzuzorEvad::TExchangeHost::StopUndoSequence()
{
    if (TVezGridUndoRedo* Undo = FGrid.GetUndoRedo())
        Undo->StopSequence();
}

void TVezEzuzorEvad::TExchangeHost::RecordTextChange(int ACol, int ARow, const std::string& OldText,
                                                    const std::string& NewText)
{
    if (TVezGridUndoRedo* Undo = FGrid.GetUndoRedo())
        Undo->RegisterChange(ACol, ARow, OldText, NewText);
}

bool TVezEzuzorEvad::TExchangeHost::BeforePasteCell(int ACol, int ARow, std::string& Value)
{
    bool Allow = true;
    if (FGrid.OnClipboardBeforePasteCell)
        FGrid.OnClipboardBeforePasteCell(&FGrid, ACol, ARow, Value, Allow);
    return Allow;
}

bool TVezEzuzorEvad::TExchangeHost::BeforePasteWideCell(int ACol, int ARow, std::u16string& Value)
{
    bool Allow = true;
    if (FGrid.OnClipboardBeforePasteWideCell)
        FGrid.OnClipboardBeforePasteWideCell(&FGrid, ACol, ARow, Value, Allow);
    return Allow;
}

void TVezEzuzorEvad::TExchangeHost::AfterPasteCell(int ACol, int ARow, const std::string& Value)
{
    if (FGrid.OnClipboardAfterPasteCell)
        FGrid.OnClipboardAfterPasteCell(&FGrid, ACol, ARow, Value);
}

void TVezEzuzorEvad::TExchangeHost::AfterPasteWideCell(int ACol, int ARow, const std::u16string& Value)
{
    if (FGrid.OnClipboardAfterPasteWideCell)
        FGrid.OnClipboardAfterPasteWideCell(&FGrid, ACol, ARow, Value);
}

void TVezEzuzorEvad::TExchangeHost::ReadCellStreamHeader(std::string_view Bytes, int& ColCount, int& RowCount,
                                                        std::int64_t& ID)
{
    std::size_t Consumed = 0;
    const TCellStreamContent Content = TCellStreamReader::Read(
        {reinterpret_cast<const std::uint8_t*>(Bytes.data()), Bytes.size()}, Consumed);
    ColCount = Content.Header.ColCount;
    RowCount = Content.Header.RowCount;
    ID = Content.Header.ID;
}

std::string TVezEzuzorEvad::TExchangeHost::HTMLTableWithoutPictures()
{
    // Picture files would land in the working folder, where nobody asked for them.
    THTMLSettings& Settings = FGrid.HTMLSettings();
    const bool ExportImages = Settings.GetExportImages();
    Settings.SetExportImages(false);
    const TOnExit Restore([&] { Settings.SetExportImages(ExportImages); });
    return FGrid.SaveToHTMLString("");
}

}  // namespace skelda::grid
