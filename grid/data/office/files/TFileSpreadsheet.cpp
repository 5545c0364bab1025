/*
 * Keeps workbooks in memory behind the spreadsheet interface and writes them as .xlsx packages.
 * TFileSpreadsheet opens or creates TFileWorkbook objects. Each workbook owns its TWorkbookContent
 * and one TFileSheet per sheet. Sheets read and write cells in that content, log each written area
 * in Written and report it through Changed. A saved package is kept as raw bytes in FSavedPackage.
 * ReadSavedPackage attaches those bytes back to the content when a cell write, a new sheet or
 * another save needs them, always after the checks that can refuse the change.
 */
#include "grid/data/office/files/TFileSpreadsheet.h"

#include "grid/data/office/files/SheetNames.h"
#include "grid/data/office/files/XlsWorkbook.h"
#include "grid/data/office/files/XlsxNewWriter.h"
#include "grid/data/office/files/XlsxPackage.h"
#include "grid/data/office/files/ZipPackage.h"
#include "platform/core/Exception.h"
#include "platform/core/Utf8.h"

#include <algorithm>
#include <optional>
#include <type_traits>
#include <utility>

namespace skelda::grid {

namespace {

// Raises for an address that ParseAreaRef cannot read. The area is returned as parsed, with no
// limit on its size.
TSheetArea RequireArea(const std::string& Address)
{
    const auto area = ParseAreaRef(Address);
    if (!area)
        throw plat::Exception("Invalid range address \"" + Address + "\"");
    return *area;
}

// A spreadsheet cell holds at most this many characters (UTF-16 code units).
constexpr std::size_t MaxCellCharacters = 32'767;

// The characters of the text as it is written: a byte that is not UTF-8 goes out as one U+FFFD.
std::size_t Utf16Length(const std::string& Text)
{
    std::size_t length = 0;
    if (!plat::IsValidUtf8(Text)) {
        for (const char32_t c : plat::Utf8ToCodePoints(Text))
            length += c > 0xFFFF ? 2 : 1;
        return length;
    }
    // Valid UTF-8 is counted without decoding it. Each byte that is not a continuation byte
    // (10xxxxxx) starts a character, and a lead byte of 0xF0 or more starts a character beyond
    // U+FFFF, which takes a surrogate pair. For example "é😀", 2 + 4 bytes, counts 1 + 2 = 3.
    for (const char c : Text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80)
            length += byte >= 0xF0 ? 2 : 1;
    }
    return length;
}

// Builds the error without throwing it, so that PullRangeValue can hold it until its other checks
// have run.
plat::Exception TooLongText(int Row, int Col, std::size_t Length)
{
    return plat::Exception("Cell " + ColumnLetters(Col) + std::to_string(Row) + " holds " + std::to_string(Length) +
                           " characters; a spreadsheet cell holds at most " + std::to_string(MaxCellCharacters));
}

// Every text is checked before the first is stored: a refused write leaves the sheet as it was,
// in a new workbook and an existing one alike.
void CheckCellLengths(const TSheetArea& Area, const TSheetValues& Values)
{
    // The caller has already cut the area to the rows of Values, so every row index here exists.
    for (int r = Area.FirstRow; r <= Area.LastRow; ++r) {
        const auto& row = Values[static_cast<std::size_t>(r - Area.FirstRow)];
        for (int c = Area.FirstCol; c <= Area.LastCol; ++c) {
            const auto index = static_cast<std::size_t>(c - Area.FirstCol);
            // A row shorter than the area ends here. The cells past its end are cleared when
            // stored, so there is no text to check.
            if (index >= row.size())
                break;
            const std::size_t length = Utf16Length(row[index].Text);
            if (length > MaxCellCharacters)
                throw TooLongText(r, c, length);
        }
    }
}

// Multiplied in size_t, so that the product for a large area does not overflow int.
std::size_t AreaCells(const TSheetArea& Area)
{
    return static_cast<std::size_t>(Area.LastRow - Area.FirstRow + 1) *
           static_cast<std::size_t>(Area.LastCol - Area.FirstCol + 1);
}

// The area of a range to be read, refused as RangeValue refuses it.
TSheetArea ReadableArea(const std::string& Address)
{
    const TSheetArea area = RequireArea(Address);
    // Checked before any cell is read, so an oversized read fails before anything is allocated.
    if (AreaCells(area) > MaxRangeCells)
        throw plat::Exception("Range \"" + Address + "\" holds more cells than can be read at once");
    return area;
}

// An area of the sheet's cells read where they lie, cell by cell as asked for: every cell of the
// area reads, so the whole is read once the area is accepted.
class TSheetCellsRange final : public ISheetRange {
public:
    // Holds a reference to the sheet's cells, so the view is valid only while the sheet lives, and
    // it sees later writes.
    TSheetCellsRange(const TSheetCells& Cells, const TSheetArea& Area) : FCells(Cells), FArea(Area) {}
    std::size_t RowCount() const override { return static_cast<std::size_t>(FArea.LastRow - FArea.FirstRow + 1); }
    std::size_t ColCount(std::size_t) const override
    {
        return static_cast<std::size_t>(FArea.LastCol - FArea.FirstCol + 1);
    }
    // Row and Col count from the area's first cell: (0, 0) is FirstRow, FirstCol.
    TSheetValueView Value(std::size_t Row, std::size_t Col) const override
    {
        return FCells.View(FArea.FirstRow + static_cast<int>(Row), FArea.FirstCol + static_cast<int>(Col));
    }

private:
    const TSheetCells& FCells;
    const TSheetArea FArea;
};

}  // namespace

void TFileSheet::SetName(const std::string& Value)
{
    // Setting the current name does nothing, not even Changed. Any other name is checked against
    // the workbook's other sheets before it is stored.
    if (Value == FData.Name)
        return;
    CheckSheetName(Value, FOwner.OtherNames(&FData));
    FData.Name = Value;
    FOwner.Changed();
}

std::string TFileSheet::UsedRangeAddress() const
{
    const auto used = FData.Cells.UsedArea();
    // An empty sheet gives the address of a default TSheetArea.
    return AbsoluteAddress(used ? *used : TSheetArea{});
}

// Every cell of the area is copied, empty or not, so the result is a full rectangle.
TSheetValues TFileSheet::RangeValue(const std::string& Address) const
{
    const TSheetArea area = ReadableArea(Address);
    TSheetValues values(static_cast<std::size_t>(area.LastRow - area.FirstRow + 1));
    for (int r = area.FirstRow; r <= area.LastRow; ++r) {
        auto& row = values[static_cast<std::size_t>(r - area.FirstRow)];
        row.reserve(static_cast<std::size_t>(area.LastCol - area.FirstCol + 1));
        for (int c = area.FirstCol; c <= area.LastCol; ++c)
            row.push_back(FData.Cells.Get(r, c));
    }
    return values;
}

std::unique_ptr<ISheetRange> TFileSheet::RangeView(const std::string& Address) const
{
    return std::make_unique<TSheetCellsRange>(FData.Cells, ReadableArea(Address));
}

void TFileSheet::SetRangeValue(const std::string& Address, const TSheetValues& Values)
{
    StoreRangeValue(Address, Values);
}

// TakeRangeValue passes its own copy as non-const. StoreRangeValue then moves the values into the
// cells and frees each row once it is written.
void TFileSheet::TakeRangeValue(const std::string& Address, TSheetValues Values)
{
    StoreRangeValue(Address, Values);
}

void TFileSheet::PullRangeValue(const std::string& Address, ISheetRowSource& Rows)
{
    // The rows wait in cells of their own at their places in the sheet, compact, until every one
    // is read; then come the checks in the order StoreRangeValue makes them, so that a refused
    // write leaves the sheet as it was and raises what a write of the same values raises.
    const std::optional<TSheetArea> asked = ParseAreaRef(Address);
    TSheetCells pulled;
    std::optional<plat::Exception> tooLong;
    std::vector<TSheetValue> row;
    std::size_t rows = 0;
    std::size_t widest = 0;
    while (Rows.NextRow(row)) {
        widest = std::max(widest, row.size());
        // r is the sheet row of the pulled row: the third row pulled into B5:D9 lands on row 7.
        // Rows past LastRow still widen widest but are not kept.
        const int r = asked ? asked->FirstRow + static_cast<int>(rows) : 0;
        ++rows;
        if (!asked || r > asked->LastRow)
            continue;
        const std::size_t count =
            std::min(row.size(), static_cast<std::size_t>(asked->LastCol - asked->FirstCol + 1));
        // Only the first too-long text is kept, and checking stops there. Rows go on being stored,
        // so the row count and the width stay exact.
        for (std::size_t index = 0; index < count && !tooLong; ++index) {
            const std::size_t length = Utf16Length(row[index].Text);
            if (length > MaxCellCharacters)
                tooLong = TooLongText(r, asked->FirstCol + static_cast<int>(index), length);
        }
        // Cells beyond the area's width are not stored.
        pulled.SetRow(r, asked->FirstCol, row, count);
    }
    TSheetArea area = RequireArea(Address);
    // Cut to the rows pulled and to the widest row, as StoreRangeValue cuts to its values. With no
    // rows, or only empty ones, nothing is written and the method returns quietly.
    area.LastRow = std::min(area.LastRow, area.FirstRow + static_cast<int>(std::min<std::size_t>(rows, MaxSheetRows)) - 1);
    if (area.LastRow < area.FirstRow)
        return;
    area.LastCol =
        std::min(area.LastCol, area.FirstCol + static_cast<int>(std::min<std::size_t>(widest, MaxSheetColumns)) - 1);
    if (area.LastCol < area.FirstCol)
        return;
    // Same order as StoreRangeValue: room in the workbook first, then text length. Only after both
    // is the package read and the sheet touched.
    FOwner.CheckRoom(AreaCells(area));
    if (tooLong)
        throw *tooLong;
    FOwner.ReadSavedPackage();
    // An empty sheet takes the pulled cells whole instead of copying them one by one. Otherwise
    // each cell of the cut area is copied from pulled.
    if (FData.Cells.Count() == 0)
        FData.Cells = std::move(pulled);
    else
        for (int r = area.FirstRow; r <= area.LastRow; ++r)
            for (int c = area.FirstCol; c <= area.LastCol; ++c)
                FData.Cells.Set(r, c, pulled.Get(r, c));
    // Written collects the areas that the package patch carries into the file (see NewPackage).
    FData.Written.push_back(area);
    FOwner.Changed();
}

template <typename TValues>
void TFileSheet::StoreRangeValue(const std::string& Address, TValues& Values)
{
    // The template serves both a const set of values, which is copied, and a non-const set, which
    // is moved from.
    TSheetArea area = RequireArea(Address);
    // What the values do not reach stays as it was; values beyond the range are left out.
    area.LastRow = std::min(area.LastRow,
                            area.FirstRow + static_cast<int>(std::min<std::size_t>(Values.size(), MaxSheetRows)) - 1);
    if (area.LastRow < area.FirstRow)
        return;
    std::size_t widest = 0;
    for (const auto& row : Values)
        widest = std::max(widest, row.size());
    // Example: B2:D10 given 3 rows, the longest holding 2 values, is cut to B2:C4.
    area.LastCol =
        std::min(area.LastCol, area.FirstCol + static_cast<int>(std::min<std::size_t>(widest, MaxSheetColumns)) - 1);
    if (area.LastCol < area.FirstCol)
        return;
    // CheckRoom counts the whole area, including cells already held. Both checks run before
    // ReadSavedPackage, so a refusal changes nothing.
    FOwner.CheckRoom(AreaCells(area));
    CheckCellLengths(area, Values);
    FOwner.ReadSavedPackage();
    for (int r = area.FirstRow; r <= area.LastRow; ++r) {
        auto& row = Values[static_cast<std::size_t>(r - area.FirstRow)];
        for (int c = area.FirstCol; c <= area.LastCol; ++c) {
            const std::size_t index = static_cast<std::size_t>(c - area.FirstCol);
            // A row shorter than the area clears the cells past its end.
            if (index >= row.size())
                FData.Cells.Set(r, c, TSheetValue{});
            else if constexpr (std::is_const_v<TValues>)
                FData.Cells.Set(r, c, row[index]);
            else
                FData.Cells.Set(r, c, std::move(row[index]));
        }
        // Swapping with an empty vector frees the moved-from row's storage at once, while later
        // rows are still being written.
        if constexpr (!std::is_const_v<TValues>)
            std::vector<TSheetValue>().swap(row);
    }
    FData.Written.push_back(area);
    FOwner.Changed();
}

TSheetValue TFileSheet::CellValue(int Row, int Col) const
{
    return FData.Cells.Get(Row, Col);
}

bool TFileSheet::VisitKeptValues(int FirstRow, int FirstCol, int LastRow, int LastCol,
                                 const std::function<void(int Row, int Col, const TSheetValueView& Value)>& Visit) const
{
    FData.Cells.ForEachIn({FirstRow, FirstCol, LastRow, LastCol}, Visit);
    // Reports true in every case; which cells are visited is left to ForEachIn.
    return true;
}

std::uint64_t TFileSheet::HeldBytes() const
{
    // Adds the whole workbook's package bytes to this sheet's own cells.
    return FData.Cells.HeldBytes() + FOwner.PackageBytes();
}

std::uint64_t TFileWorkbook::PackageBytes() const
{
    // Counts capacity rather than size, so the figure is memory reserved, not content length.
    std::uint64_t bytes = FSavedPackage.capacity();
    for (const TPackagePart& part : FContent.Package)
        bytes += part.Name.capacity() + part.Bytes.capacity();
    return bytes;
}

TFileWorkbook::TFileWorkbook(TFileSpreadsheet& App, TWorkbookContent Content, std::string FileName)
    : FApp(App), FContent(std::move(Content)), FFileName(std::move(FileName))
{
    // Each TFileSheet refers to a sheet in FContent. Because those sheets live behind unique_ptr,
    // the references survive insertions into FContent.Sheets.
    for (const auto& sheet : FContent.Sheets)
        FSheets.push_back(std::make_unique<TFileSheet>(*this, *sheet));
}

ISheet& TFileWorkbook::Sheet(int Index)
{
    // Index is 1-based, as the error message shows.
    if (Index < 1 || Index > SheetCount())
        throw plat::Exception("Sheet index " + std::to_string(Index) + " out of bounds (1 .. " +
                              std::to_string(SheetCount()) + ")");
    return *FSheets[static_cast<std::size_t>(Index - 1)];
}

ISheet& TFileWorkbook::AddWorksheet()
{
    ReadSavedPackage();
    const std::vector<std::string> names = OtherNames(nullptr);
    std::string name;
    // Tries Sheet1, Sheet2, … and takes the first name that matches no existing one under
    // SameSheetName. The empty start forces at least one try. With Sheet1 and Sheet3 present, it
    // picks Sheet2.
    for (int n = 1; name.empty() || std::any_of(names.begin(), names.end(),
                                                [&](const std::string& other) { return SameSheetName(other, name); });
         ++n)
        name = "Sheet" + std::to_string(n);
    auto data = std::make_unique<TWorkbookSheet>();
    data->Name = name;
    // The new sheet goes in at the active sheet's index, in both lists, so the two stay in the
    // same order. ActiveSheet is left unchanged, so it now names the new sheet.
    const auto at = static_cast<std::size_t>(FContent.ActiveSheet);
    FSheets.insert(FSheets.begin() + static_cast<std::ptrdiff_t>(at), std::make_unique<TFileSheet>(*this, *data));
    FContent.Sheets.insert(FContent.Sheets.begin() + static_cast<std::ptrdiff_t>(at), std::move(data));
    Changed();
    return *FSheets[at];
}

void TFileWorkbook::Close(bool SaveChanges)
{
    // Saves only when asked and unsaved. A workbook with no file name raises from Save here and
    // stays open.
    if (SaveChanges && !FSaved)
        Save();
    // Remove destroys this workbook through FApp's unique_ptr, so no member may be touched after
    // this call.
    FApp.Remove(this);
}

void TFileWorkbook::SaveAs(const std::string& FileName)
{
    // A previous save's package is attached to the content first, so the patch writes over that
    // package.
    ReadSavedPackage();
    // With no package held, a new one is built; otherwise the held package is patched with the
    // written areas.
    std::string bytes = FContent.Package.empty() ? NewPackage(FileName) : PatchXlsxPackage(FContent, FileName);
    ReplaceFileBytes(FileName, bytes);
    // The file name and the saved state change only after the bytes were written. The bytes are
    // kept raw until ReadSavedPackage needs them.
    FSavedPackage = std::move(bytes);
    FFileName = FileName;
    FSaved = true;
}

std::string TFileWorkbook::NewPackage(const std::string& FileName)
{
    TNewXlsx written = WriteNewXlsx(FContent, FileName);
    // When every sheet's LeftOut is empty, the library took every cell and its bytes are the file.
    if (std::all_of(written.LeftOut.begin(), written.LeftOut.end(), [](const auto& Cells) { return Cells.empty(); }))
        return std::move(written.Bytes);
    // The cells the library could not take go into its package as into an existing workbook's.
    AttachXlsxPackage(FContent, ReadPackage(written.Bytes, FileName), FileName);
    // LeftOut is indexed like FContent.Sheets. Each sheet's Written becomes its left-out areas,
    // which the patch then writes.
    for (std::size_t i = 0; i < FContent.Sheets.size(); ++i)
        FContent.Sheets[i]->Written = std::move(written.LeftOut[i]);
    return PatchXlsxPackage(FContent, FileName);
}

void TFileWorkbook::ReadSavedPackage()
{
    // Nothing is waiting when the bytes are empty. Swapping frees the bytes after they are
    // attached, so a second call does nothing.
    if (FSavedPackage.empty())
        return;
    AttachXlsxPackage(FContent, ReadPackage(FSavedPackage, FFileName), FFileName);
    std::string().swap(FSavedPackage);
}

void TFileWorkbook::Save()
{
    // A workbook made by AddWorkbook has no file name until SaveAs gives it one.
    if (FFileName.empty())
        throw plat::Exception("The workbook has no file to be saved in; save it under a name");
    SaveAs(FFileName);
}

int TFileWorkbook::ActiveCellRow() const
{
    return FContent.Sheets[static_cast<std::size_t>(FContent.ActiveSheet)]->ActiveCellRow;
}

// Names of every sheet except Except; nullptr, as AddWorksheet passes, excludes none.
std::vector<std::string> TFileWorkbook::OtherNames(const TWorkbookSheet* Except) const
{
    std::vector<std::string> names;
    for (const auto& sheet : FContent.Sheets)
        if (sheet.get() != Except)
            names.push_back(sheet->Name);
    return names;
}

void TFileWorkbook::CheckRoom(std::size_t MoreCells) const
{
    // Adds every sheet's current count, so the limit applies to the workbook as a whole.
    std::size_t cells = MoreCells;
    for (const auto& sheet : FContent.Sheets)
        cells += sheet->Cells.Count();
    if (cells > MaxWorkbookCells)
        throw plat::Exception("The workbook cannot hold more than " + std::to_string(MaxWorkbookCells) + " cells");
}

IWorkbook& TFileSpreadsheet::OpenWorkbook(const std::string& FileName)
{
    // Reads at most MaxPackageBytes. The format is chosen by the bytes' signature, not by the file
    // name.
    const std::string bytes = ReadFileBytes(FileName, MaxPackageBytes);
    TWorkbookContent content;
    if (LooksLikeZip(bytes))
        content = ReadXlsxWorkbook(bytes, FileName);
    else if (LooksLikeCompoundDocument(bytes))
        content = ReadXlsWorkbook(bytes, FileName);
    else
        throw plat::Exception("\"" + FileName + "\" is not a workbook (neither .xlsx nor .xls content)");
    FWorkbooks.push_back(std::make_unique<TFileWorkbook>(*this, std::move(content), FileName));
    return *FWorkbooks.back();
}

IWorkbook& TFileSpreadsheet::AddWorkbook()
{
    TWorkbookContent content;
    auto sheet = std::make_unique<TWorkbookSheet>();
    sheet->Name = "Sheet1";
    content.Sheets.push_back(std::move(sheet));
    FWorkbooks.push_back(std::make_unique<TFileWorkbook>(*this, std::move(content), std::string()));
    // Marked as changed, as a new sheet or a cell write marks a workbook.
    FWorkbooks.back()->Changed();
    return *FWorkbooks.back();
}

IWorkbook& TFileSpreadsheet::ActiveWorkbook()
{
    if (FWorkbooks.empty())
        throw plat::Exception("No workbook is open");
    // The workbook opened or added last and still open is the active one. Closing it makes the one
    // before it active.
    return *FWorkbooks.back();
}

int TFileSpreadsheet::ActiveCellRow() const
{
    // With no workbook open, row 1 is reported.
    return FWorkbooks.empty() ? 1 : FWorkbooks.back()->ActiveCellRow();
}

void TFileSpreadsheet::Remove(const TFileWorkbook* Workbook)
{
    // Erases by identity, and the unique_ptr destroys the workbook. A pointer not in the list
    // removes nothing.
    std::erase_if(FWorkbooks, [&](const auto& open) { return open.get() == Workbook; });
}

}  // namespace skelda::grid
