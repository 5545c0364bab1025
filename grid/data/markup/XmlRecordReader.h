#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace skelda::grid {

// What one XML file may make of a grid at most. Nested elements and attributes move the cells
// to the right and down without holding data, so a file of a few kilobytes could otherwise ask
// for a grid of a billion cells. The caps are far beyond what a grid is used for.
inline constexpr int MaxXmlColumns = 16384;
inline constexpr int MaxXmlRows = 10'000'000;
inline constexpr std::int64_t MaxXmlCells = std::int64_t{1} << 24;

// Where the records land and how their texts are taken.
struct TXmlReadOptions {
    int FirstCol = 0;
    int FirstRow = 0;
    // Each element with attributes or with elements inside starts a row of its own, its cells
    // indented by its depth; otherwise each child of the document element is one row.
    bool LevelToRow = false;
    // Offer the names of text elements as field names (attribute names are always offered).
    bool LoadFieldDescr = false;
    // Field names are offered at all: the grid saves its fixed rows.
    bool NamesInFirstRow = false;
    // A text of two double quotes is an empty cell.
    bool QuoteEmptyCells = true;
};

// Receives the cells of a walk in document order.
class TXmlRecordSink {
public:
    // The name of the field in column Col, for row 0 when that cell is empty.
    virtual void FieldName(int Col, std::string_view Name) = 0;
    virtual void StoreCell(int Col, int Row, std::string_view Text) = 0;

protected:
    ~TXmlRecordSink() = default;
};

// The largest column and row a walk stores at; (FirstCol, FirstRow) when it stores nothing.
struct TXmlExtent {
    int LastCol = 0;
    int LastRow = 0;
};

// An XML file read into records. Every element below the document element is visited in
// document order with an explicit stack, however deep the nesting: its attributes become cells
// side by side, an element holding exactly one node is a field whose text (all the text inside
// it) becomes a cell, an empty element of a record without attributes is an empty cell, an
// element holding more is visited node by node, and the cells of one child of the document
// element form a row. Text is decoded by the parser and then the control characters hidden by
// XmlControlChars.h are given back, nothing else. No cell is placed above row 0.
//
// The parser (pugixml) reads no DTD and expands no entity beyond the five of XML and character
// references, so a file cannot reach other files or grow by entity expansion.
class TXmlRecords {
public:
    // The file's bytes, their encoding told by a byte-order mark or the declaration
    // (TextOfXmlFileBytes); Origin names the file in messages. A file that does not parse
    // raises plat::Exception "XMLDOM Parsing error <pugixml status> on line <1-based line> of
    // <Origin>: <what is wrong>".
    TXmlRecords(std::string_view Bytes, const std::string& Origin);
    ~TXmlRecords();

    // The extent of the walk; beyond MaxXmlColumns, MaxXmlRows or MaxXmlCells it raises
    // plat::Exception "XML file <Origin> has more than ...", saying which cap.
    TXmlExtent Measure(const TXmlReadOptions& Options) const;
    // The walk that Measure measured, into Sink.
    void Read(const TXmlReadOptions& Options, TXmlRecordSink& Sink) const;

private:
    TXmlExtent Walk(const TXmlReadOptions& Options, TXmlRecordSink* Sink) const;

    struct TDocument;
    std::unique_ptr<TDocument> FDocument;
};

}  // namespace skelda::grid
