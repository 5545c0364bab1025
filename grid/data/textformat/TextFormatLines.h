#pragma once

#include <string>
#include <string_view>

namespace skelda::grid {

// The lines of the grid's own text format, as UTF-8 texts. A file or stream holds line 1, the
// counts "<columns>,<rows>"; width lines "cw <column>,<width in pixels>"; and cell lines
// "<column>,<row>,<text>", whose text has its line breaks encoded (EncodeCellText), so that
// every cell is one line. Numbers are written as decimal integers without sign or leading zeros.
//
// The file form reads numbers leniently: leading blanks and a sign are allowed, reading stops at
// the first character that belongs to no number, and what was read counts (0 for nothing; beyond
// the int range it stops at the int's limit). The stream form reads them strictly and raises
// plat::EConvertError for a text that is not a whole number.

// Line 1.
struct TTextFormatCounts {
    int Cols = 0;
    int Rows = 0;
};

// A line after line 1.
struct TTextFormatLine {
    enum TKind { lkWidth, lkCell, lkNone };
    // lkNone: a line that places nothing (the file form skips it, the stream form stops there).
    TKind Kind = lkNone;
    int Col = 0;
    int Row = 0;
    int WidthPx = 0;
    // The cell line's text as written, its line breaks still encoded.
    std::string_view Text;
};

// Each appends one line and its CR LF to Out; a number below 0 is written as 0.
void AppendCountsLine(std::string& Out, int Cols, int Rows);
void AppendWidthLine(std::string& Out, int Col, int WidthPx);
void AppendCellLine(std::string& Out, int Col, int Row, std::string_view Text);

// The text as a cell line carries it. A packed wide text (TextKinds.h) becomes the characters
// it carries. A text holding a CR or an LF has every CR turned into character 9, every LF into
// character 8 and every NUL into character 1; any other text stays as it is.
std::string EncodeCellText(std::string_view Text);
// The inverse as far as it goes (DecodeLineBreaks): only a text holding character 8 is decoded,
// 9, 8 and 1 becoming CR, LF and NUL, and without MultiLine only its first line is kept. A tab
// of a multi-line text therefore reads back as a CR, and a text broken by CRs alone keeps its
// characters 9.
std::string DecodeCellText(std::string_view Text, bool MultiLine);

// Line 1 read leniently: the number before the first "," and the number after it.
TTextFormatCounts ReadFileCounts(std::string_view Line);
// Line 1 read strictly: raises plat::EConvertError unless both fields are whole numbers.
TTextFormatCounts ReadStreamCounts(std::string_view Line);

// A line of the file form, read leniently. A width line ("cw" first) needs a "," after its
// column; a cell line needs two. Anything else is lkNone.
TTextFormatLine ReadFileLine(std::string_view Line);
// A line of the stream form: lkNone when the first or second field of a cell line is empty (no
// "," left). Numbers are strict: a width line "cw <column>,<width>" or a cell line whose fields
// are not whole numbers raises plat::EConvertError.
TTextFormatLine ReadStreamLine(std::string_view Line);

// A number read as the file form reads it.
int ReadLenientInt(std::string_view Text);

}  // namespace skelda::grid
