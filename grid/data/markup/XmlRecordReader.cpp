/*
 * Reads an XML file's bytes into a pugixml document, which is kept behind TXmlRecords, and walks
 * that document into grid cells. Measure and Read run the same TXmlWalk, and Measure has no sink.
 * With equal options, Measure therefore meets any cap before Read stores a cell, and it reports
 * the extent the grid must grow to. Records takes each child of the document element as a record
 * and visits its nodes through an explicit stack. ReadXMLNode stores attributes and field texts or
 * pushes an element's children. Store turns the column and row offsets into a cell, checks the
 * caps and hands the cell to the sink.
 */
#include "grid/data/markup/XmlRecordReader.h"

#include "grid/data/markup/MarkupEncodings.h"
#include "grid/data/markup/XmlControlChars.h"
#include "platform/core/Exception.h"

#include <pugixml.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace skelda::grid {

// Origin is kept for the messages of later walks, which raise cap errors long after the
// constructor has returned.
struct TXmlRecords::TDocument {
    pugi::xml_document Document;
    std::string Origin;
};

namespace {

int LineOfOffset(std::string_view Text, std::ptrdiff_t Offset)
{
    const std::string_view Before = Text.substr(0, static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(
                                                       Offset, 0, static_cast<std::ptrdiff_t>(Text.size()))));
    int Line = 1;
    for (std::size_t I = 0; I < Before.size(); ++I)
        if (Before[I] == '\n' || (Before[I] == '\r' && (I + 1 >= Text.size() || Text[I + 1] != '\n')))
            ++Line;
    return Line;
}

bool IsText(const pugi::xml_node& Node)
{
    return Node.type() == pugi::node_pcdata || Node.type() == pugi::node_cdata;
}

// All the text inside Node, in document order, walked without recursion.
std::string InnerText(const pugi::xml_node& Node)
{
    if (IsText(Node))
        return Node.value();
    std::string Text;
    pugi::xml_node At = Node.first_child();
    // A pre-order walk without recursion: go down to the first child, else climb until a sibling
    // exists, and stop on getting back to Node. Nodes that are not text add nothing.
    while (At && At != Node) {
        if (IsText(At))
            Text += At.value();
        if (At.first_child()) {
            At = At.first_child();
            continue;
        }
        while (At != Node && !At.next_sibling())
            At = At.parent();
        if (At != Node)
            At = At.next_sibling();
    }
    return Text;
}

// The walk's position and what it has reached, checked against the caps at every cell.
class TXmlWalk {
public:
    // The extent starts at the first cell, so a walk that stores nothing reports (FirstCol,
    // FirstRow).
    TXmlWalk(const TXmlReadOptions& AOptions, TXmlRecordSink* ASink, const std::string& AOrigin)
        : FOptions(AOptions)
        , FSink(ASink)
        , FOrigin(AOrigin)
        , FExtent{AOptions.FirstCol, AOptions.FirstRow}
    {
    }

    void Records(const pugi::xml_node& Root);
    TXmlExtent Extent() const { return FExtent; }

private:
    void ReadXMLNode(const pugi::xml_node& Node, std::vector<pugi::xml_node>& Pending);
    void Store(std::string_view Name, bool OfferName, std::string_view Text);
    [[noreturn]] void FailCap(std::int64_t Cap, const char* What) const;

    const TXmlReadOptions& FOptions;
    TXmlRecordSink* FSink;
    const std::string& FOrigin;
    TXmlExtent FExtent;
    pugi::xml_node FRoot;
    // The offsets are 64-bit so that deep nesting or many records reach the caps in Store before
    // any int conversion.
    std::int64_t FColOffset = 0;
    std::int64_t FRowOffset = 0;
    std::int64_t FLevel = 1;
};

void TXmlWalk::Records(const pugi::xml_node& Root)
{
    FRoot = Root;
    std::vector<pugi::xml_node> Pending;
    bool First = true;
    for (const pugi::xml_node& Child : Root.children()) {
        FColOffset = 0;
        // The first record's attributes move it down a row; one without them starts a row up.
        if (First && FOptions.LevelToRow && !Child.first_attribute())
            FRowOffset = -1;
        First = false;
        Pending.push_back(Child);
        // The stack is taken from the back, and children are pushed in reverse, so nodes are
        // visited in document order.
        while (!Pending.empty()) {
            const pugi::xml_node Node = Pending.back();
            Pending.pop_back();
            ReadXMLNode(Node, Pending);
        }
        // Without LevelToRow each record is one row. With it, rows advance only inside
        // ReadXMLNode.
        if (!FOptions.LevelToRow)
            ++FRowOffset;
    }
}

void TXmlWalk::ReadXMLNode(const pugi::xml_node& Node, std::vector<pugi::xml_node>& Pending)
{
    bool Moved = false;
    if (Node.first_attribute()) {
        for (const pugi::xml_attribute& Attribute : Node.attributes())
            Store(Attribute.name(), true, Attribute.value());
        // The attributes stay on the current row. The element's later cells go on the next row,
        // starting at column FLevel.
        if (FOptions.LevelToRow) {
            ++FRowOffset;
            FColOffset = FLevel;
            Moved = true;
        }
    }
    const pugi::xml_node First = Node.first_child();
    if (!First) {
        // An empty field of a record ("<FIELD1></FIELD1>") is an empty cell, so that the
        // fields after it keep their columns.
        if (!Node.first_attribute() && Node.parent().parent() == FRoot)
            Store(Node.name(), FOptions.LoadFieldDescr, {});
        return;
    }
    // An element with several child nodes holds data only in them, so its children are queued.
    // With LevelToRow it starts a new row unless its attributes have already moved it.
    if (First.next_sibling()) {
        if (FOptions.LevelToRow && !Moved)
            ++FRowOffset;
        ++FLevel;
        const std::size_t Mark = Pending.size();
        for (const pugi::xml_node& Child : Node.children())
            Pending.push_back(Child);
        std::reverse(Pending.begin() + static_cast<std::ptrdiff_t>(Mark), Pending.end());
        return;
    }
    // With a single child node, all the text inside it is the cell: first as the parser decoded
    // it, then with the hidden control characters given back.
    std::string Text = RestoreXmlControlChars(InnerText(First));
    if (FOptions.QuoteEmptyCells && Text == "\"\"")
        Text.clear();
    Store(Node.name(), FOptions.LoadFieldDescr, Text);
}

void TXmlWalk::Store(std::string_view Name, bool OfferName, std::string_view Text)
{
    const std::int64_t Col = FOptions.FirstCol + FColOffset;
    // The row is clamped at 0, so no cell lands above the first row.
    const std::int64_t Row = std::max<std::int64_t>(0, FOptions.FirstRow + FRowOffset);
    if (Col >= MaxXmlColumns)
        FailCap(MaxXmlColumns, "columns");
    if (Row >= MaxXmlRows)
        FailCap(MaxXmlRows, "rows");
    FExtent.LastCol = std::max(FExtent.LastCol, static_cast<int>(Col));
    FExtent.LastRow = std::max(FExtent.LastRow, static_cast<int>(Row));
    // The cap applies to the rectangle from column 0 and row 0, e.g. 16384 columns by 1024 rows is
    // exactly 2^24 and passes, while one more row fails.
    if (std::int64_t{FExtent.LastCol + 1} * (FExtent.LastRow + 1) > MaxXmlCells)
        FailCap(MaxXmlCells, "cells");
    // Measure passes no sink, so only the extent and the caps are worked out.
    if (FSink) {
        if (OfferName && FOptions.NamesInFirstRow)
            FSink->FieldName(static_cast<int>(Col), Name);
        FSink->StoreCell(static_cast<int>(Col), static_cast<int>(Row), Text);
    }
    ++FColOffset;
}

}  // namespace

void TXmlWalk::FailCap(std::int64_t Cap, const char* What) const
{
    throw plat::Exception("XML file " + FOrigin + " has more than " + std::to_string(Cap) + " " + What);
}

TXmlRecords::TXmlRecords(std::string_view Bytes, const std::string& Origin)
    : FDocument(std::make_unique<TDocument>())
{
    FDocument->Origin = Origin;
    // The bytes are first turned into UTF-8 text, so the parser always reads UTF-8. The error
    // offset then counts bytes of that text, not of the file.
    const std::string Text = TextOfXmlFileBytes(Bytes);
    const pugi::xml_parse_result Result =
        FDocument->Document.load_buffer(Text.data(), Text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!Result)
        throw plat::Exception("XMLDOM Parsing error " + std::to_string(static_cast<int>(Result.status)) +
                              " on line " + std::to_string(LineOfOffset(Text, Result.offset)) + " of " + Origin +
                              ": " + Result.description());
}

TXmlRecords::~TXmlRecords() = default;

TXmlExtent TXmlRecords::Measure(const TXmlReadOptions& Options) const { return Walk(Options, nullptr); }

void TXmlRecords::Read(const TXmlReadOptions& Options, TXmlRecordSink& Sink) const { Walk(Options, &Sink); }

TXmlExtent TXmlRecords::Walk(const TXmlReadOptions& Options, TXmlRecordSink* Sink) const
{
    TXmlWalk Walk(Options, Sink, FDocument->Origin);
    Walk.Records(FDocument->Document.document_element());
    return Walk.Extent();
}

}  // namespace skelda::grid
