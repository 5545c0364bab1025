/*
 * Reads an .xlsx workbook into a TWorkbookContent that keeps the package's parts, and writes it
 * back by changing only what it must. ReadXlsxWorkbook parses the workbook part and its relations,
 * loads the shared strings and date styles once, then reads each sheet's part through its
 * relationship. AttachXlsxPackage adopts a package written from the content and ties each content
 * sheet, by position, to that package's sheet entries. PatchXlsxPackage needs a content that went
 * through one of the two: it matches sheets to existing entries by relationship id, rewrites only
 * their written areas, adds parts for new sheets, and fixes tab order, sheet-scoped names and the
 * active tab.
 */
#include "grid/data/office/files/XlsxPackage.h"

#include "grid/data/office/files/OfficeXml.h"
#include "grid/data/office/files/PackageRelations.h"
#include "grid/data/office/files/XlsxSheetXml.h"
#include "platform/core/Exception.h"
#include "platform/core/Utf8.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>

namespace skelda::grid {

namespace {

constexpr std::string_view kWorksheetType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet";
constexpr std::string_view kWorksheetContentType =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml";
constexpr std::string_view kRelationshipsNamespace =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// Gives e.g. "book.xlsx" (xl/worksheets/sheet1.xml) in quotes, so that an error names the part as
// well as the file.
std::string PartOrigin(const std::string& Origin, std::string_view Part)
{
    return "\"" + Origin + "\" (" + std::string(Part) + ")";
}

// The reference points into Parts, so it stays valid only while nothing is added to that vector.
const TPackagePart& RequirePart(const TPackageParts& Parts, std::string_view Name, const std::string& Origin)
{
    const TPackagePart* part = FindPart(Parts, Name);
    if (!part)
        throw plat::Exception("\"" + Origin + "\" is not a workbook: part " + std::string(Name) + " is missing");
    return *part;
}

struct TSheetEntry {
    std::string Name;
    std::string RelationshipId;
};

// Entries come in the sheets element's order, which is tab order; siblings whose local name is not
// sheet are skipped.
std::vector<TSheetEntry> SheetEntries(const pugi::xml_node& Workbook)
{
    std::vector<TSheetEntry> entries;
    for (pugi::xml_node sheet = ChildNamed(ChildNamed(Workbook, "sheets"), "sheet"); sheet;
         sheet = sheet.next_sibling())
        if (LocalName(sheet) == "sheet")
            entries.push_back({AttributeNamed(sheet, "name").value(), AttributeNamed(sheet, "id").value()});
    return entries;
}

// Linear search; the first relation with the id wins, and nullptr means the workbook names a
// relationship its relations part lacks.
const TPackageRelation* RelationById(const std::vector<TPackageRelation>& Relations, std::string_view Id)
{
    for (const TPackageRelation& relation : Relations)
        if (relation.Id == Id)
            return &relation;
    return nullptr;
}

// The cell element of a new or rewritten value; texts go inline, so that the shared-string
// table (which other sheets use) stays as it was.
void WriteCell(pugi::xml_node Cell, int Row, int Col, const TSheetValue& Value)
{
    // The cell reference: column letters, then the row number.
    Cell.append_attribute("r") = (ColumnLetters(Col) + std::to_string(Row)).c_str();
    switch (Value.Kind) {
        // Only the grid's texts are rewritten; a date would lose its cell format here.
        case TSheetValue::EKind::Number:
        case TSheetValue::EKind::Date: {
            char buffer[32];
            // std::to_chars writes the shortest text that reads back as the same double, e.g. 0.1
            // as "0.1", and that text fits in 32 bytes.
            const auto end = std::to_chars(buffer, buffer + sizeof buffer, Value.Number).ptr;
            Cell.append_child("v").text() = std::string(buffer, end).c_str();
            break;
        }
        case TSheetValue::EKind::Boolean:
            Cell.append_attribute("t") = "b";
            Cell.append_child("v").text() = Value.Boolean ? "1" : "0";
            break;
        case TSheetValue::EKind::Error:
            Cell.append_attribute("t") = "e";
            Cell.append_child("v").text() = Value.Text.c_str();
            break;
        default: {
            Cell.append_attribute("t") = "inlineStr";
            pugi::xml_node text = Cell.append_child("is").append_child("t");
            // Set when a leading or trailing space or a line feed is present, so that readers keep
            // them.
            if (!Value.Text.empty() &&
                (Value.Text.front() == ' ' || Value.Text.back() == ' ' || Value.Text.find('\n') != std::string::npos))
                text.append_attribute("xml:space") = "preserve";
            // Bytes that are not UTF-8 would make the part no XML: written as U+FFFD.
            text.text() =
                EncodeOfficeEscapes(plat::IsValidUtf8(Value.Text) ? Value.Text : plat::Utf8Sanitize(Value.Text)).c_str();
            break;
        }
    }
}

// 0 when the row has no r attribute or the attribute is not a number.
int RowNumberOf(const pugi::xml_node& Row)
{
    return AttributeNamed(Row, "r").as_int(0);
}

// The column of the cell's own reference; 0 when it is missing or does not parse.
int ColumnOf(const pugi::xml_node& Cell)
{
    const auto area = ParseCellRef(AttributeNamed(Cell, "r").value());
    return area ? area->FirstCol : 0;
}

// Every row and cell of the sheet data given its number explicitly, so that cells can be put in
// their places by number.
std::map<int, pugi::xml_node> NumberRows(pugi::xml_node SheetData)
{
    // Keyed by row number; when two rows carry the same number, the map keeps the later one.
    std::map<int, pugi::xml_node> rows;
    int rowNumber = 0;
    for (pugi::xml_node row = SheetData.first_child(); row; row = row.next_sibling()) {
        if (LocalName(row) != "row")
            continue;
        // An unnumbered row takes the number after the row before it: r="4" followed by a bare row
        // gives 5.
        rowNumber = AttributeNamed(row, "r") ? RowNumberOf(row) : rowNumber + 1;
        if (!AttributeNamed(row, "r"))
            row.append_attribute("r") = rowNumber;
        int colNumber = 0;
        for (pugi::xml_node cell = row.first_child(); cell; cell = cell.next_sibling()) {
            if (LocalName(cell) != "c")
                continue;
            // A numbered cell resets the running column, so a bare cell after B5 becomes C5.
            if (AttributeNamed(cell, "r"))
                colNumber = ColumnOf(cell);
            else
                cell.append_attribute("r") = (ColumnLetters(++colNumber) + std::to_string(rowNumber)).c_str();
        }
        rows[rowNumber] = row;
    }
    return rows;
}

// All four bounds are inclusive.
bool InsideAny(const std::vector<TSheetArea>& Areas, int Row, int Col)
{
    return std::any_of(Areas.begin(), Areas.end(), [&](const TSheetArea& a) {
        return Row >= a.FirstRow && Row <= a.LastRow && Col >= a.FirstCol && Col <= a.LastCol;
    });
}

// The written areas of a sheet part rewritten from the sheet's cells; cells outside them, the
// rows' other attributes and the rest of the part stay as they were.
std::string PatchSheetPart(std::string_view Xml, const TWorkbookSheet& Sheet, const std::string& Origin)
{
    pugi::xml_document document;
    ParseXml(document, Xml, PartOrigin(Origin, Sheet.PartName));
    pugi::xml_node root = document.document_element();
    // Prepended to every element made here, so that new rows and cells are in the part's
    // namespace.
    const std::string prefix = PrefixOf(root);
    pugi::xml_node sheetData = ChildNamed(root, "sheetData");
    if (!sheetData)
        throw plat::Exception(PartOrigin(Origin, Sheet.PartName) + " holds no sheet data");
    // Numbering comes first, so that every row and cell has an r attribute for the lookups and
    // removals below.
    std::map<int, pugi::xml_node> rows = NumberRows(sheetData);

    // Every cell inside a written area is removed before any is written. A cell emptied in the
    // grid thus leaves the file, and a cell written below is never removed again.
    for (auto& [rowNumber, row] : rows) {
        for (pugi::xml_node cell = row.first_child(); cell;) {
            // Taken before removal, because a removed node no longer leads to its sibling.
            const pugi::xml_node next = cell.next_sibling();
            if (LocalName(cell) == "c" && InsideAny(Sheet.Written, rowNumber, ColumnOf(cell)))
                row.remove_child(cell);
            cell = next;
        }
    }
    std::set<int> touched;
    for (const TSheetArea& area : Sheet.Written) {
        for (int r = area.FirstRow; r <= area.LastRow; ++r) {
            for (int c = area.FirstCol; c <= area.LastCol; ++c) {
                const TSheetValue value = Sheet.Cells.Get(r, c);
                // An empty value stays absent; its old cell was removed above.
                if (value.Kind == TSheetValue::EKind::Empty)
                    continue;
                auto found = rows.find(r);
                if (found == rows.end()) {
                    // A missing row goes before the first row with a higher number, so rows stay
                    // in ascending order.
                    const auto after = rows.upper_bound(r);
                    pugi::xml_node row = after == rows.end()
                                             ? sheetData.append_child((prefix + "row").c_str())
                                             : sheetData.insert_child_before((prefix + "row").c_str(), after->second);
                    row.append_attribute("r") = r;
                    found = rows.emplace(r, row).first;
                }
                pugi::xml_node row = found->second;
                touched.insert(r);
                // Walks back from the last cell to the leftmost of the trailing cells whose column
                // is at least c. For cells A, D, F and c = 5, F is taken and D stops the walk, so
                // E goes before F. No cell has column c, because written areas were emptied.
                pugi::xml_node before;
                for (pugi::xml_node cell = row.last_child(); cell; cell = cell.previous_sibling()) {
                    if (LocalName(cell) != "c")
                        continue;
                    if (ColumnOf(cell) < c)
                        break;
                    before = cell;
                }
                pugi::xml_node cell = before ? row.insert_child_before((prefix + "c").c_str(), before)
                                             : row.append_child((prefix + "c").c_str());
                WriteCell(cell, r, c, value);
                // Inline cells take the sheet's prefix too, so that a prefixed part stays valid.
                if (!prefix.empty())
                    for (pugi::xml_node part : cell.children()) {
                        part.set_name((prefix + part.name()).c_str());
                        for (pugi::xml_node inner : part.children())
                            if (inner.type() == pugi::node_element)
                                inner.set_name((prefix + inner.name()).c_str());
                    }
            }
        }
    }
    // A row's span is a hint for the cells it holds; a wrong one is worse than none.
    for (const int r : touched)
        rows[r].remove_attribute("spans");
    // Only an existing dimension is updated: "B2" for one used cell, "A1:C5" for a range, and "A1"
    // when the sheet has no cells.
    if (pugi::xml_node dimension = ChildNamed(root, "dimension")) {
        const auto used = Sheet.Cells.UsedArea();
        dimension.attribute("ref").set_value(
            used ? (ColumnLetters(used->FirstCol) + std::to_string(used->FirstRow) +
                    (*used == TSheetArea{used->FirstRow, used->FirstCol, used->FirstRow, used->FirstCol}
                         ? std::string()
                         : ":" + ColumnLetters(used->LastCol) + std::to_string(used->LastRow)))
                       .c_str()
                 : "A1");
    }
    return SaveXml(document);
}

// A minimal worksheet part for a sheet the package lacks. Each change of row number starts a new
// row element, so the rows come out in the order ForEach visits the cells. No styles are written,
// so a date is written as its bare number.
std::string NewSheetPart(const TWorkbookSheet& Sheet)
{
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("worksheet");
    root.append_attribute("xmlns") = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    root.append_attribute("xmlns:r") = std::string(kRelationshipsNamespace).c_str();
    pugi::xml_node sheetData = root.append_child("sheetData");
    pugi::xml_node row;
    int rowNumber = 0;
    Sheet.Cells.ForEach([&](int Row, int Col, const TSheetValue& Value) {
        if (Row != rowNumber) {
            row = sheetData.append_child("row");
            row.append_attribute("r") = Row;
            rowNumber = Row;
        }
        WriteCell(row.append_child("c"), Row, Col, Value);
    });
    return SaveXml(document);
}

// Takes the first n from 1 that is neither an existing part nor in Taken, which holds parts made
// in this save and not yet in Parts. With sheet1 and sheet2 present, it gives sheet3.
std::string UnusedName(const TPackageParts& Parts,
                       const std::set<std::string>& Taken,
                       const std::string& Stem,
                       const std::string& Suffix)
{
    for (int n = 1;; ++n) {
        const std::string name = Stem + std::to_string(n) + Suffix;
        if (!FindPart(Parts, name) && !Taken.contains(name))
            return name;
    }
}

// A relationship target written relative to the workbook part's folder.
std::string RelativeTarget(std::string_view WorkbookPart, const std::string& PartName)
{
    // For "xl/workbook.xml" the folder is "xl/", so "xl/worksheets/sheet3.xml" becomes
    // "worksheets/sheet3.xml". A workbook at the root has an empty folder, and a part outside the
    // folder gets "/" before its name, which makes it absolute from the package root.
    const std::size_t slash = WorkbookPart.rfind('/');
    const std::string folder =
        slash == std::string_view::npos ? std::string() : std::string(WorkbookPart.substr(0, slash + 1));
    return PartName.starts_with(folder) ? PartName.substr(folder.size()) : "/" + PartName;
}

// SheetCount must be at least 1, which both callers check first. A missing activeTab reads as 0,
// and an out-of-range one is clamped: 7 with three sheets gives 2.
int ActiveTab(const pugi::xml_node& Workbook, std::size_t SheetCount)
{
    const int tab =
        AttributeNamed(ChildNamed(ChildNamed(Workbook, "bookViews"), "workbookView"), "activeTab").as_int(0);
    return std::clamp(tab, 0, static_cast<int>(SheetCount) - 1);
}

}  // namespace

TWorkbookContent ReadXlsxWorkbook(std::string_view Bytes, const std::string& Origin)
{
    TWorkbookContent content;
    content.Package = ReadPackage(Bytes, Origin);
    content.WorkbookPart = MainDocumentPart(content.Package, "xl/workbook.xml", Origin);
    const TPackagePart& workbookPart = RequirePart(content.Package, content.WorkbookPart, Origin);
    pugi::xml_document workbook;
    ParseXml(workbook, workbookPart.Bytes, PartOrigin(Origin, content.WorkbookPart));
    const pugi::xml_node root = workbook.document_element();
    const std::vector<TPackageRelation> relations = ReadRelations(content.Package, content.WorkbookPart, Origin);

    // Shared strings have their own MaxWorkbookCells budget, separate from the cells' budget
    // below.
    std::size_t stringsLeft = MaxWorkbookCells;
    std::shared_ptr<const TSharedTexts> shared;
    // A styles or sharedStrings relationship whose part is missing is passed over. When several
    // exist, the last one read is the one kept.
    for (const TPackageRelation& relation : relations)
        if (TypeEndsWith(relation.Type, "/sharedStrings"))
            if (const TPackagePart* part = FindPart(content.Package, relation.PartName))
                shared = ReadSharedStrings(part->Bytes, PartOrigin(Origin, relation.PartName), stringsLeft);

    std::vector<TNumberShown> dateStyles;
    // workbookPr's date1904: the workbook counts its dates from 1904-01-01.
    const std::string_view date1904 = AttributeNamed(ChildNamed(root, "workbookPr"), "date1904").value();
    // The attribute is accepted as "1" or "true"; anything else means the 1900 system.
    const bool in1904 = date1904 == "1" || date1904 == "true";
    for (const TPackageRelation& relation : relations)
        if (TypeEndsWith(relation.Type, "/styles"))
            if (const TPackagePart* part = FindPart(content.Package, relation.PartName))
                dateStyles = ReadDateStyles(part->Bytes, PartOrigin(Origin, relation.PartName));

    std::size_t cellsLeft = MaxWorkbookCells;
    for (const TSheetEntry& entry : SheetEntries(root)) {
        auto sheet = std::make_unique<TWorkbookSheet>();
        sheet->Name = entry.Name;
        sheet->RelationshipId = entry.RelationshipId;
        const TPackageRelation* relation = RelationById(relations, entry.RelationshipId);
        if (!relation)
            throw plat::Exception("\"" + Origin + "\" is not a workbook: sheet \"" + entry.Name + "\" has no part");
        sheet->PartName = relation->PartName;
        // A sheet of any other relationship type is kept with no cells but with its name,
        // relationship and part, so that a save keeps it in its place.
        if (TypeEndsWith(relation->Type, "/worksheet")) {
            const TPackagePart& part = RequirePart(content.Package, relation->PartName, Origin);
            TWorksheetXml cells =
                ReadWorksheetXml(part.Bytes, shared, PartOrigin(Origin, relation->PartName + ", worksheet " + entry.Name),
                                 cellsLeft, dateStyles, in1904);
            sheet->Cells = std::move(cells.Cells);
            sheet->ActiveCellRow = cells.ActiveCellRow;
        }
        content.Sheets.push_back(std::move(sheet));
    }
    if (content.Sheets.empty())
        throw plat::Exception("\"" + Origin + "\" is not a workbook: it holds no sheet");
    content.ActiveSheet = ActiveTab(root, content.Sheets.size());
    // Records which sheet object the package shows as active, so that a save can find that sheet's
    // new tab after sheets move.
    content.PackageActive = content.Sheets[static_cast<std::size_t>(content.ActiveSheet)].get();
    return content;
}

// Written is cleared because the adopted package already holds every cell. A sheet whose
// relationship is missing gets an empty PartName.
void AttachXlsxPackage(TWorkbookContent& Content, TPackageParts Package, const std::string& Origin)
{
    const std::string workbookPart = MainDocumentPart(Package, "xl/workbook.xml", Origin);
    pugi::xml_document workbook;
    ParseXml(workbook, RequirePart(Package, workbookPart, Origin).Bytes, PartOrigin(Origin, workbookPart));
    const std::vector<TSheetEntry> entries = SheetEntries(workbook.document_element());
    const std::vector<TPackageRelation> relations = ReadRelations(Package, workbookPart, Origin);
    // A package with no sheets, or with another count than the content, cannot be tied to it sheet
    // by sheet.
    if (entries.empty() || entries.size() != Content.Sheets.size())
        throw plat::Exception("\"" + Origin + "\" was not written whole");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        TWorkbookSheet& sheet = *Content.Sheets[i];
        const TPackageRelation* relation = RelationById(relations, entries[i].RelationshipId);
        sheet.RelationshipId = entries[i].RelationshipId;
        sheet.PartName = relation ? relation->PartName : std::string();
        sheet.Written.clear();
    }
    Content.PackageActive =
        Content.Sheets[static_cast<std::size_t>(ActiveTab(workbook.document_element(), entries.size()))].get();
    Content.Package = std::move(Package);
    Content.WorkbookPart = workbookPart;
}

std::string PatchXlsxPackage(const TWorkbookContent& Content, const std::string& Origin)
{
    // A copy, so that the content's package is not changed by a save.
    TPackageParts parts = Content.Package;
    // WorkbookPart is the part that Read or Attach found, so the copy holds it.
    TPackagePart& workbookPart = *FindPart(parts, Content.WorkbookPart);
    pugi::xml_document workbook;
    ParseXml(workbook, workbookPart.Bytes, PartOrigin(Origin, Content.WorkbookPart));
    pugi::xml_node root = workbook.document_element();
    const std::string prefix = PrefixOf(root);

    const std::string relsName = RelationsPartOf(Content.WorkbookPart);
    pugi::xml_document rels;
    // A workbook without a relations part gets a fresh, empty one.
    if (const TPackagePart* relsPart = FindPart(parts, relsName))
        ParseXml(rels, relsPart->Bytes, PartOrigin(Origin, relsName));
    else
        rels.append_child("Relationships").append_attribute("xmlns") =
            "http://schemas.openxmlformats.org/package/2006/relationships";
    pugi::xml_document types;
    ParseXml(types, RequirePart(parts, "[Content_Types].xml", Origin).Bytes, PartOrigin(Origin, "[Content_Types].xml"));

    std::set<std::string> takenIds;
    for (pugi::xml_node relation : rels.document_element().children())
        takenIds.insert(relation.attribute("Id").value());
    // New sheets take sheetIds above every existing one.
    unsigned maxSheetId = 0;
    pugi::xml_node sheets = ChildNamed(root, "sheets");
    std::map<std::string, pugi::xml_node> sheetByRelation;
    std::map<std::string, int> oldIndexByRelation;
    // Counts sheet entries in file order, the indices that a definedName's localSheetId uses.
    int oldIndex = 0;
    for (pugi::xml_node sheet = sheets.first_child(); sheet; sheet = sheet.next_sibling()) {
        if (LocalName(sheet) != "sheet")
            continue;
        maxSheetId = std::max(maxSheetId, AttributeNamed(sheet, "sheetId").as_uint(0));
        sheetByRelation[AttributeNamed(sheet, "id").value()] = sheet;
        oldIndexByRelation[AttributeNamed(sheet, "id").value()] = oldIndex++;
    }

    std::set<std::string> newParts;
    TPackageParts added;
    std::vector<pugi::xml_node> ordered;
    std::map<int, int> newIndexOfOld;
    for (std::size_t i = 0; i < Content.Sheets.size(); ++i) {
        const TWorkbookSheet& sheet = *Content.Sheets[i];
        pugi::xml_node entry;
        // A content sheet is matched to an existing entry by its relationship id; a sheet without
        // a match is new and gets its own part.
        if (!sheet.RelationshipId.empty() && sheetByRelation.contains(sheet.RelationshipId)) {
            entry = sheetByRelation[sheet.RelationshipId];
            newIndexOfOld[oldIndexByRelation[sheet.RelationshipId]] = static_cast<int>(i);
            // Only sheets with written areas have their part rewritten; the others keep their
            // bytes.
            if (!sheet.Written.empty()) {
                TPackagePart* part = FindPart(parts, sheet.PartName);
                if (!part)
                    throw plat::Exception("\"" + Origin + "\" is not a workbook: part " + sheet.PartName +
                                          " is missing");
                part->Bytes = PatchSheetPart(part->Bytes, sheet, Origin);
            }
        } else {
            const std::string partName = UnusedName(parts, newParts, "xl/worksheets/sheet", ".xml");
            newParts.insert(partName);
            added.push_back({partName, NewSheetPart(sheet)});
            std::string id;
            // Starts from an empty id and takes the first free rIdN: with rId1 to rId3 taken, it
            // gives rId4.
            for (int n = 1; id.empty() || takenIds.contains(id); ++n)
                id = "rId" + std::to_string(n);
            takenIds.insert(id);
            pugi::xml_node relation = rels.document_element().append_child("Relationship");
            relation.append_attribute("Id") = id.c_str();
            relation.append_attribute("Type") = std::string(kWorksheetType).c_str();
            relation.append_attribute("Target") = RelativeTarget(Content.WorkbookPart, partName).c_str();
            pugi::xml_node override = types.document_element().append_child("Override");
            override.append_attribute("PartName") = ("/" + partName).c_str();
            override.append_attribute("ContentType") = std::string(kWorksheetContentType).c_str();
            entry = sheets.append_child((prefix + "sheet").c_str());
            // Left empty here; the name is set below for new and existing entries alike.
            entry.append_attribute("name");
            entry.append_attribute("sheetId") = ++maxSheetId;
            entry.append_attribute("r:id") = id.c_str();
            // Declared because the new entry carries an r:id attribute.
            if (!root.attribute("xmlns:r"))
                root.append_attribute("xmlns:r") = std::string(kRelationshipsNamespace).c_str();
        }
        AttributeNamed(entry, "name").set_value(sheet.Name.c_str());
        ordered.push_back(entry);
    }
    // Tab order as the content has it: each entry moved to the end in turn.
    for (pugi::xml_node entry : ordered)
        sheets.append_move(entry);

    // Names scoped to a sheet follow their sheet to its new place.
    for (pugi::xml_node name : ChildNamed(root, "definedNames").children())
        if (pugi::xml_attribute local = name.attribute("localSheetId"))
            if (const auto moved = newIndexOfOld.find(local.as_int(-1)); moved != newIndexOfOld.end())
                local.set_value(moved->second);

    // The package's active sheet may have moved in the order.
    int activeTab = 0;
    // The index of the package's active sheet in the content's order; 0 when that sheet is not
    // found.
    for (std::size_t i = 0; i < Content.Sheets.size(); ++i)
        if (Content.Sheets[i].get() == Content.PackageActive)
            activeTab = static_cast<int>(i);
    pugi::xml_node view = ChildNamed(ChildNamed(root, "bookViews"), "workbookView");
    // A view is made only when a non-zero tab must be recorded, since a missing activeTab already
    // means 0. A new bookViews goes before sheets.
    if (!view && activeTab != 0) {
        pugi::xml_node bookViews = ChildNamed(root, "bookViews");
        if (!bookViews)
            bookViews = root.insert_child_before((prefix + "bookViews").c_str(), sheets);
        view = bookViews.append_child((prefix + "workbookView").c_str());
    }
    if (view) {
        if (!view.attribute("activeTab"))
            view.append_attribute("activeTab");
        view.attribute("activeTab").set_value(activeTab);
        // firstSheet, the first tab shown, is lowered when needed so that it is never past the
        // active tab.
        if (pugi::xml_attribute first = view.attribute("firstSheet"); first && first.as_int(0) > activeTab)
            first.set_value(activeTab);
    }

    workbookPart.Bytes = SaveXml(workbook);
    if (TPackagePart* relsPart = FindPart(parts, relsName))
        relsPart->Bytes = SaveXml(rels);
    else
        added.push_back({relsName, SaveXml(rels)});
    FindPart(parts, "[Content_Types].xml")->Bytes = SaveXml(types);
    // Appended last, once nothing still refers into parts, since growing the vector may move its
    // elements.
    for (TPackagePart& part : added)
        parts.push_back(std::move(part));
    return WritePackage(parts, Origin);
}

}  // namespace skelda::grid
