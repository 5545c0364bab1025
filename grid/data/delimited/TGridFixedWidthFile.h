#pragma once

#include <string>

namespace skelda::grid {

class TDelimitedHost;
class TIntList;

// The grid's cells as fixed-width text (FixedWidthText.h for the lines), in ANSI (Windows-1252).
class TGridFixedWidthFile {
public:
    explicit TGridFixedWidthFile(TDelimitedHost& AHost) : FHost(AHost) {}

    // Writes the save range (with SaveHiddenCells the hidden columns too), each text from the
    // grid's SaveCell, column i of the range at the width WidthsChars[i]. A column without a
    // width gets the longest line of its real column plus one, which is added to WidthsChars.
    // The file takes the place of the old one once whole; failing that, the grid's error
    // "Cannot Create file <name>". EDelimitedTextError for a width below 0.
    void SaveToFixed(const std::string& FileName, TIntList& WidthsChars);
    // Reads field i of each line from position PositionsChars[i] (1-based, any order) up to the
    // next one, into the save range's columns from its top-left cell, DoTrim taking blanks off
    // both ends; MaxRows -1 reads every line, another value that many lines and at least one.
    // ColCount becomes FixedCols and the fields' columns, and the grid grows to the rows read
    // before any is stored. The grid's error "File <name> not found" for a missing file, and
    // for one that cannot be opened the file stream's reason ("Cannot open file \"<name>\". Is
    // a directory"); EDelimitedTextError for fewer than two positions or one below 1, before anything
    // changes.
    void LoadFromFixed(const std::string& FileName, const TIntList& PositionsChars, bool DoTrim, int MaxRows);

private:
    TDelimitedHost& FHost;
};

}  // namespace skelda::grid
