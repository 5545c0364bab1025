#pragma once

#include <string>

namespace skelda::grid {

class TGridHtmlTable;
class TMarkupHost;

// The grid's HTML table as a file (WriteHTMLFile): the existing file's text when appending
// (a file that cannot be read is taken as empty), HeaderFile's text, the table with its images
// beside the file (TGridHtmlTable, the file's folder made absolute so that the pictures' links
// lead to them from anywhere) and FooterFile's text. The files read are UTF-8 or UTF-16 by their
// byte-order mark and Windows-1252 otherwise.
//
// The file holds what it declares: XHTML is UTF-8, as its declaration says; otherwise UTF-16
// little endian after its byte-order mark with Unicode, and 7-bit ASCII without, every other
// character as a character reference ("&#233;"). It takes the place of the old file only once
// it is whole. With Show or AutoPreview the file is then opened with the desktop's shell.
// Errors: a header or footer file that cannot be read, the images folder, the file stream's.
class TGridHtmlFile {
public:
    TGridHtmlFile(TMarkupHost& AHost, TGridHtmlTable& ATable) : FHost(AHost), FTable(ATable) {}

    void SaveToHTML(const std::string& FileName, bool Show, bool Unicode);
    void AppendToHTML(const std::string& FileName, bool Show, bool Unicode);

private:
    void WriteHTMLFile(const std::string& FileName, bool Append, bool Unicode, bool Show);

    TMarkupHost& FHost;
    TGridHtmlTable& FTable;
};

}  // namespace skelda::grid
