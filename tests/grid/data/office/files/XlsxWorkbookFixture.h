/*
 * Builds a whole .xlsx package in memory: one sheet named Log, a shared-string table, and the date
 * system of the workbook, for tests that read a package end to end. Content types, relationships
 * and the workbook part are fixed text; only the strings, the rows and date1904 vary. WritePackage
 * then turns the list of parts into one package string.
 */
#pragma once

#include "grid/data/office/files/ZipPackage.h"

#include <string>
#include <vector>

namespace skelda::grid::testing {

// A minimal .xlsx package, as other programs write one: a sheet "Log" whose rows (the XML inside
// sheetData) the caller gives, cells naming texts of the shared-string table Shared, and the date
// system of the workbook.
inline std::string SharedStringWorkbook(const std::vector<std::string>& Shared, const std::string& Rows,
                                        bool Date1904 = false)
{
    const std::string main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    const std::string relations = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    // count is the number of texts; each goes in as given, with no escaping, so callers pass text
    // that is already valid inside XML.
    std::string strings = "<sst xmlns=\"" + main + "\" count=\"" + std::to_string(Shared.size()) + "\">";
    for (const std::string& text : Shared)
        strings += "<si><t xml:space=\"preserve\">" + text + "</t></si>";
    strings += "</sst>";
    // Each relationships part has its own ids: rId1 in _rels/.rels leads to the workbook, while
    // rId1 in the workbook's rels leads to the sheet that r:id names.
    const TPackageParts parts = {
        {"[Content_Types].xml",
         "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
         "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
         "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
         "<Override PartName=\"/xl/workbook.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
         "<Override PartName=\"/xl/worksheets/sheet1.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
         "<Override PartName=\"/xl/sharedStrings.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/></Types>"},
        {"_rels/.rels", "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                        "<Relationship Id=\"rId1\" Type=\"" + relations + "/officeDocument\" "
                        "Target=\"xl/workbook.xml\"/></Relationships>"},
        {"xl/workbook.xml", "<workbook xmlns=\"" + main + "\" xmlns:r=\"" + relations + "\">" +
                                (Date1904 ? "<workbookPr date1904=\"1\"/>" : "") +
                                "<sheets><sheet name=\"Log\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"" + relations + "/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
         "<Relationship Id=\"rId2\" Type=\"" + relations + "/sharedStrings\" Target=\"sharedStrings.xml\"/>"
         "</Relationships>"},
        {"xl/sharedStrings.xml", strings},
        {"xl/worksheets/sheet1.xml", "<worksheet xmlns=\"" + main + "\"><sheetData>" + Rows + "</sheetData></worksheet>"},
    };
    return WritePackage(parts, "fixture.xlsx");
}

}  // namespace skelda::grid::testing
