#pragma once

#include <memory>
#include <string>

namespace skelda::grid {

class IWordProcessor;
class TOfficeHost;

// The grid as a table in a word processor's document, through the word processor of the
// grid's office programs (OfficeServers.h); the hourglass shows while it works.
//
// A running word processor is borrowed, else one is started (and quit when done). The grid's
// own text is typed at the selection and a paragraph follows; then a table of all the grid's
// rows and (shown) columns takes each cell's SaveCell text, right-aligned or centred as the
// grid aligns the cell, between the export notices; the document is saved under FileName.
//
// Errors: "Word OLE server not found" (the grid's error); the word processor's own errors,
// opening and saving the document included, as it raised them. A word processor started here is
// quit on every path.
class TGridWordDocument {
public:
    explicit TGridWordDocument(TOfficeHost& AHost) : FHost(AHost) {}

    // The table at the start of a new document, or without CreateNewDocument of the running
    // word processor's active document when one is open.
    void SaveToDOC(const std::string& FileName, bool CreateNewDocument);
    // The table at the bookmark of the document FileName, or after a new last paragraph when
    // the document has no such bookmark (or Bookmark is empty).
    void AppendToDoc(const std::string& FileName, const std::string& Bookmark);

private:
    void WriteDOC(const std::string& FileName, const std::string& Bookmark, bool Append, bool CreateNewDocument);
    std::unique_ptr<IWordProcessor> StartWordProcessor();

    TOfficeHost& FHost;
};

}  // namespace skelda::grid
