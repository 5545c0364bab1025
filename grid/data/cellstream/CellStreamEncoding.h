#pragma once

#include "platform/core/Exception.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace skelda::grid {

// The encoding of one record of a cell stream (docs/cell-stream.md): the signature "SKC1", the
// class name, then named and typed properties, each as its name, a type tag and the value, and a
// zero byte after the last. Integers are variable-length (zigzag, seven bits a byte, low bits
// first), doubles 8 bytes little-endian, texts UTF-8 after their length. An empty text and a
// false Boolean are left out: absent, they read as empty and false. A record is self-describing,
// so a reader can refuse what it does not know without guessing.
//
// Names (class and property names, enumeration values) are spelled out the first time a stream
// uses them and from then on named by their number in the stream's name table, one byte: a
// stream of a million plain cells is then little more than their texts and positions.

// The type tags of the property values.
enum class TStreamValueType : std::uint8_t {
    Int32 = 1,
    Int64 = 2,
    False = 3,
    True = 4,
    Double = 5,
    String = 6,
    Ident = 7,
    Set = 8,
    Binary = 9,
    List = 10,
};

inline constexpr std::string_view CellStreamSignature = "SKC1";

// A name byte below NameReferenceFlag is the length of a name that follows; one with the flag
// set names entry (byte - NameReferenceFlag) of the table. A name is at most MaxShortNameBytes
// long, and a stream's table holds at most MaxStreamNames names: later ones are spelled out.
inline constexpr std::uint8_t NameReferenceFlag = 0x80;
inline constexpr std::size_t MaxShortNameBytes = 127;
inline constexpr std::size_t MaxStreamNames = 128;

// A stream that breaks the encoding, a cap or the record sequence. Nothing of such a stream
// reaches a grid. The message is "Invalid stream format", followed by what is wrong where that
// is told (": <cause>"); a file's load names the file ("Invalid stream format in <file>").
class ECellStreamError : public plat::Exception {
public:
    explicit ECellStreamError(std::string ACause = {}) : plat::Exception(MessageOf({}, ACause)), FCause(std::move(ACause)) {}

    void NameFile(const std::string& FileName) { SetMessage(MessageOf(FileName, FCause)); }

private:
    static std::string MessageOf(const std::string& FileName, const std::string& Cause)
    {
        return "Invalid stream format" + (FileName.empty() ? "" : " in " + FileName) + (Cause.empty() ? "" : ": " + Cause);
    }

    std::string FCause;
};

// Appends records to a byte buffer; one writer writes one stream, whose name table it keeps.
class TStreamRecordWriter {
public:
    explicit TStreamRecordWriter(std::vector<std::uint8_t>& Out) : FOut(Out) {}

    void Begin(std::string_view ClassName);
    void End() { FOut.push_back(0); }

    void Int(std::string_view Name, std::int32_t Value);
    void Int64(std::string_view Name, std::int64_t Value);
    // Only a true value is written.
    void Bool(std::string_view Name, bool Value);
    void Double(std::string_view Name, double Value);
    // An empty text is left out, as the reader takes an absent text for an empty one.
    void String(std::string_view Name, std::string_view Value);
    void Ident(std::string_view Name, std::string_view Value);
    void Set(std::string_view Name, const std::vector<std::string_view>& Members);
    void Binary(std::string_view Name, std::span<const std::uint8_t> Value);
    void List(std::string_view Name, const std::vector<std::string>& Items);

private:
    void Name(std::string_view Name, TStreamValueType Type);
    void ShortText(std::string_view Text);
    void VarUInt(std::uint64_t Value);
    void Bytes(const void* Data, std::size_t Count);
    // The table entry of Text, or -1 when it has none.
    int FindName(std::string_view Text);

    std::vector<std::uint8_t>& FOut;
    std::vector<std::string> FNames;
    // Names are mostly the same few constants over and over: their addresses find their entries
    // without comparing texts. A slot holds an address and its entry.
    std::array<std::pair<const char*, int>, 256> FNameCache{};
};

// Reads records from bytes; every read is checked against the bytes left and raises
// ECellStreamError when they do not hold it, when a value is not of the type asked for, or when
// a name refers to no entry of the name table.
class TStreamRecordReader {
public:
    explicit TStreamRecordReader(std::span<const std::uint8_t> Data) : FData(Data) {}

    std::size_t Position() const { return FPos; }
    std::size_t Left() const { return FData.size() - FPos; }

    // Reads the signature and the class name of the next record; the names read view the bytes.
    std::string_view BeginRecord();
    // The next property's name and type, or false at the record's end.
    [[nodiscard]] bool NextProperty(std::string_view& Name, TStreamValueType& Type);

    std::int32_t Int(TStreamValueType Type);
    std::int64_t Int64(TStreamValueType Type);
    [[nodiscard]] bool Bool(TStreamValueType Type);
    double Double(TStreamValueType Type);
    // At most MaxBytes; the text views the bytes.
    std::string_view String(TStreamValueType Type, std::size_t MaxBytes);
    std::string Ident(TStreamValueType Type);
    std::vector<std::string> Set(TStreamValueType Type);
    std::span<const std::uint8_t> Binary(TStreamValueType Type, std::size_t MaxBytes);
    // At most MaxItems of at most MaxItemBytes each.
    std::vector<std::string> List(TStreamValueType Type, std::size_t MaxItems, std::size_t MaxItemBytes);

private:
    static void Expect(TStreamValueType Type, TStreamValueType Wanted);
    std::uint8_t U8();
    // At most MaxBits bits; longer or larger encodings raise.
    std::uint64_t VarUInt(int MaxBits);
    std::uint64_t U64();
    std::span<const std::uint8_t> Take(std::size_t Count);
    std::string_view ShortText();

    std::span<const std::uint8_t> FData;
    std::size_t FPos = 0;
    std::vector<std::string_view> FNames;
};

}  // namespace skelda::grid
