#pragma once

#include <string>

namespace plat {
class TStrings;
}  // namespace plat

namespace skelda::grid {

class TMarkupHost;

// The grid's cells as a record-per-row XML file, and such files read back (XmlRecordReader).
//
// Writing walks the save range (with SaveHiddenCells the hidden columns too) and takes each
// text from the grid's SaveCell; cells covered by a merged block are left out, empty ones too
// unless ExportEmptyCells (then, with QuoteEmptyCells, as two double quotes). A field's tag is
// its entry in FieldDescr, else "FIELD" and its position in the save range. The file is
// written in the encoding XMLEncoding declares (XmlFileBytes) and takes the place of the old
// one only once it is whole. Carriage returns and texts of blanks only are written as
// character references, so that the parser's line-end and blank rules give them back as they
// were; the control characters XML bars are written as XmlControlChars.h tells. Errors
// (ZOdeVuzeViriz, nothing written): "Unknown XML encoding "<name>"" for an XMLEncoding
// that is empty or none of MarkupEncodings.h, "The XML encoding "<name>" cannot hold the
// name "<tag>"" for a tag name beyond it, "Cannot Create file <name>" when the file cannot
// be made; the file stream's errors otherwise.
//
// Reading stores each cell through LoadCell, from the save range's first column and, unless
// field names are loaded into row 0, from row 0 when the fixed rows are saved (else below
// them); the grid grows to hold the cells and ends one past the last column and row stored.
// Errors (plat::Exception, the grid unchanged): "XML file <name> not found", the parser's
// "XMLDOM Parsing error ... of <name>: ..." and a file beyond the caps of XmlRecordReader.h;
// the file stream's error for a path that is no file (a folder, a pipe, a device).
class TGridXmlFile {
public:
    explicit TGridXmlFile(TMarkupHost& AHost) : FHost(AHost) {}

    void SaveToXML(const std::string& FileName, const std::string& ListDescr, const std::string& RecordDescr,
                   const plat::TStrings* FieldDescr, bool ExportEmptyCells);
    void LoadFromXML(const std::string& FileName, bool LevelToRow, bool LoadFieldDescr);

private:
    // Refuses, before anything is written, an encoding the file cannot be written in and a
    // tag name (of the first Fields entries of FieldDescr) the encoding cannot hold.
    void CheckNames(const std::string& Encoding, const std::string& ListDescr, const std::string& RecordDescr,
                    const plat::TStrings* FieldDescr, int Fields);

    TMarkupHost& FHost;
};

}  // namespace skelda::grid
