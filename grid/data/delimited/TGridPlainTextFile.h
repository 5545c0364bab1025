#pragma once

#include <string>

namespace skelda::grid {

class TDelimitedHost;

// The grid's cells as plain text in padded columns (PlainTextLayout.h for the lines): the whole
// grid but the leading fixed lines left out by the save settings (fixed right columns and
// footers included), with SaveHiddenCells the hidden columns too. Each column is as wide as its
// longest text (MaxColumnTextLength) and one blank; texts are aligned as their cells are, and
// with Multilinecells further lines go into continuation lines under their column. A file is
// ANSI (Windows-1252) or, with Unicode, UTF-16 little endian after its byte-order mark; it takes
// the place of the old one once whole.
class TGridPlainTextFile {
public:
    explicit TGridPlainTextFile(TDelimitedHost& AHost) : FHost(AHost) {}

    void SaveToASCII(const std::string& FileName, bool Unicode);
    // After the lines of an existing file; a missing file is written new. Without Unicode the file
    // keeps its own encoding.
    void AppendToASCII(const std::string& FileName, bool Unicode);

private:
    void WriteASCII(const std::string& FileName, bool Append, bool Unicode);

    TDelimitedHost& FHost;
};

}  // namespace skelda::grid
