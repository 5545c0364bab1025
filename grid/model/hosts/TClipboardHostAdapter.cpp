// The grid's answers to the clipboard (TClipboardHost) that take more than a line.

#include "grid/model/hosts/TClipboardHostAdapter.h"

#include "grid/data/cellstream/CellStreamContent.h"
#include "grid/data/cellstream/TCellStreamReader.h"
#include "grid/settings/THTMLSettings.h"
#include "grid/settings/TShowModified.h"
#include "grid/support/OnExit.h"

#include <cstdint>
#include <string>

namespace skelda::grid {

TClipboardSettings TClipboardHostAdapter::ClipboardSettings() const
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

void TClipboardHostAdapter::StartUndoSequence()
{
    if (TVezGridUndoRedo* Undo = FGrid.GetUndoRedo())
        Undo->StartSequence();
}

void TClipboardHostAdapter::StopUndoSequence()
{
    if (TVezGridUndoRedo* Undo = FGrid.GetUndoRedo())
        Undo->StopSequence();
}

bool TClipboardHostAdapter::BeforePasteCell(int ACol, int ARow, std::string& Value)
{
    bool Allow = true;
    if (FGrid.OnClipboardBeforePasteCell)
        FGrid.OnClipboardBeforePasteCell(&FGrid, ACol, ARow, Value, Allow);
    return Allow;
}

bool TClipboardHostAdapter::BeforePasteWideCell(int ACol, int ARow, std::u16string& Value)
{
    bool Allow = true;
    if (FGrid.OnClipboardBeforePasteWideCell)
        FGrid.OnClipboardBeforePasteWideCell(&FGrid, ACol, ARow, Value, Allow);
    return Allow;
}

void TClipboardHostAdapter::AfterPasteCell(int ACol, int ARow, const std::string& Value)
{
    if (FGrid.OnClipboardAfterPasteCell)
        FGrid.OnClipboardAfterPasteCell(&FGrid, ACol, ARow, Value);
}

void TClipboardHostAdapter::AfterPasteWideCell(int ACol, int ARow, const std::u16string& Value)
{
    if (FGrid.OnClipboardAfterPasteWideCell)
        FGrid.OnClipboardAfterPasteWideCell(&FGrid, ACol, ARow, Value);
}

void TClipboardHostAdapter::ReadCellStreamHeader(std::string_view Bytes, int& ColCount, int& RowCount,
                                                 std::int64_t& ID)
{
    std::size_t Consumed = 0;
    const TCellStreamContent Content = TCellStreamReader::Read(
        {reinterpret_cast<const std::uint8_t*>(Bytes.data()), Bytes.size()}, Consumed);
    ColCount = Content.Header.ColCount;
    RowCount = Content.Header.RowCount;
    ID = Content.Header.ID;
}

std::string TClipboardHostAdapter::HTMLTableWithoutPictures()
{
    // Picture files would land in the working folder, where nobody asked for them.
    THTMLSettings& Settings = FGrid.HTMLSettings();
    const bool ExportImages = Settings.GetExportImages();
    Settings.SetExportImages(false);
    const TOnExit Restore([&] { Settings.SetExportImages(ExportImages); });
    return FGrid.SaveToHTMLString("");
}

}  // namespace skelda::grid
