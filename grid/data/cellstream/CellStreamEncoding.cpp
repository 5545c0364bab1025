/*
 * Writes and reads the binary records of a cell stream. A writer starts each record with the
 * signature and a class name. It then writes each property as a short name, a one-byte type tag
 * and a value; integers go as zigzag-mapped base-128 varints and doubles as eight little-endian
 * bytes. Names, identifiers and set members share one table: a text is written in full the first
 * time it appears and as a single reference byte after that. Reader and writer add the same texts
 * in the same order, so their indexes agree, and the reader throws ECellStreamError on short,
 * malformed or oversized input.
 */
#include "grid/data/cellstream/CellStreamEncoding.h"

#include <bit>
#include <cstring>

namespace skelda::grid {

namespace {

// Maps signed to unsigned so that small magnitudes give short varints: 0→0, -1→1, 1→2, -2→3. Value
// >> 63 is an arithmetic shift, all ones for a negative value and zero otherwise.
std::uint64_t ZigZag(std::int64_t Value)
{
    return (static_cast<std::uint64_t>(Value) << 1) ^ static_cast<std::uint64_t>(Value >> 63);
}

// Undoes ZigZag: 3 gives (3 >> 1) ^ -(3 & 1) = 1 ^ -1 = -2.
std::int64_t UnZigZag(std::uint64_t Value)
{
    return static_cast<std::int64_t>(Value >> 1) ^ -static_cast<std::int64_t>(Value & 1);
}

}  // namespace

void TStreamRecordWriter::Begin(std::string_view ClassName)
{
    Bytes(CellStreamSignature.data(), CellStreamSignature.size());
    ShortText(ClassName);
}

void TStreamRecordWriter::Int(std::string_view Name, std::int32_t Value)
{
    this->Name(Name, TStreamValueType::Int32);
    VarUInt(ZigZag(Value));
}

void TStreamRecordWriter::Int64(std::string_view Name, std::int64_t Value)
{
    this->Name(Name, TStreamValueType::Int64);
    VarUInt(ZigZag(Value));
}

void TStreamRecordWriter::Bool(std::string_view Name, bool Value)
{
    // A false value leaves no trace in the stream, so a reader must take a missing property as
    // false.
    if (Value)
        this->Name(Name, TStreamValueType::True);
}

void TStreamRecordWriter::Double(std::string_view Name, double Value)
{
    this->Name(Name, TStreamValueType::Double);
    const auto Bits = std::bit_cast<std::uint64_t>(Value);
    for (int Shift = 0; Shift < 64; Shift += 8)
        FOut.push_back(static_cast<std::uint8_t>(Bits >> Shift));
}

void TStreamRecordWriter::String(std::string_view Name, std::string_view Value)
{
    // An empty value is not written at all and reads back as an absent property.
    if (Value.empty())
        return;
    this->Name(Name, TStreamValueType::String);
    VarUInt(Value.size());
    Bytes(Value.data(), Value.size());
}

void TStreamRecordWriter::Ident(std::string_view Name, std::string_view Value)
{
    this->Name(Name, TStreamValueType::Ident);
    ShortText(Value);
}

void TStreamRecordWriter::Set(std::string_view Name, const std::vector<std::string_view>& Members)
{
    this->Name(Name, TStreamValueType::Set);
    FOut.push_back(static_cast<std::uint8_t>(Members.size()));
    for (std::string_view Member : Members)
        ShortText(Member);
}

void TStreamRecordWriter::Binary(std::string_view Name, std::span<const std::uint8_t> Value)
{
    this->Name(Name, TStreamValueType::Binary);
    VarUInt(Value.size());
    Bytes(Value.data(), Value.size());
}

void TStreamRecordWriter::List(std::string_view Name, const std::vector<std::string>& Items)
{
    this->Name(Name, TStreamValueType::List);
    VarUInt(Items.size());
    for (const std::string& Item : Items) {
        VarUInt(Item.size());
        Bytes(Item.data(), Item.size());
    }
}

void TStreamRecordWriter::Name(std::string_view Name, TStreamValueType Type)
{
    ShortText(Name);
    FOut.push_back(static_cast<std::uint8_t>(Type));
}

void TStreamRecordWriter::ShortText(std::string_view Text)
{
    // A text already in the table costs one byte, NameReferenceFlag plus its index.
    if (const int Entry = FindName(Text); Entry >= 0) {
        FOut.push_back(static_cast<std::uint8_t>(NameReferenceFlag + Entry));
        return;
    }
    // Every name the grid writes is one of its own constants; a longer one would break the
    // stream.
    if (Text.size() > MaxShortNameBytes)
        throw ECellStreamError();
    // The empty text is written as a single zero byte and never enters the table; NextProperty
    // reads an empty name as the end of a record.
    FOut.push_back(static_cast<std::uint8_t>(Text.size()));
    Bytes(Text.data(), Text.size());
    // Once the table holds MaxStreamNames texts it stops growing, and later texts are written in
    // full every time; the reader applies the same cap.
    if (FNames.size() < MaxStreamNames && !Text.empty())
        FNames.emplace_back(Text);
}

int TStreamRecordWriter::FindName(std::string_view Text)
{
    // A one-slot-per-address cache for names passed again from the same storage, as constants are.
    // A hit also compares the contents, because other text can reuse an address; on a miss the
    // table is searched linearly and the slot remembers the result.
    auto& Slot = FNameCache[(reinterpret_cast<std::uintptr_t>(Text.data()) >> 3) % FNameCache.size()];
    if (Slot.first == Text.data() && Slot.first != nullptr && FNames[static_cast<std::size_t>(Slot.second)] == Text)
        return Slot.second;
    for (std::size_t I = 0; I < FNames.size(); ++I) {
        if (FNames[I] == Text) {
            Slot = {Text.data(), static_cast<int>(I)};
            return static_cast<int>(I);
        }
    }
    return -1;
}

void TStreamRecordWriter::VarUInt(std::uint64_t Value)
{
    // Seven bits per byte, lowest first, with the high bit meaning that more bytes follow: 300 is
    // written as 0xAC 0x02.
    while (Value >= 0x80) {
        FOut.push_back(static_cast<std::uint8_t>(Value | 0x80));
        Value >>= 7;
    }
    FOut.push_back(static_cast<std::uint8_t>(Value));
}

void TStreamRecordWriter::Bytes(const void* Data, std::size_t Count)
{
    const auto* First = static_cast<const std::uint8_t*>(Data);
    FOut.insert(FOut.end(), First, First + Count);
}

std::string_view TStreamRecordReader::BeginRecord()
{
    // Take throws first if fewer bytes remain than the signature needs, so memcmp never reads past
    // the data.
    const std::span<const std::uint8_t> Signature = Take(CellStreamSignature.size());
    if (std::memcmp(Signature.data(), CellStreamSignature.data(), Signature.size()) != 0)
        throw ECellStreamError();
    return ShortText();
}

bool TStreamRecordReader::NextProperty(std::string_view& Name, TStreamValueType& Type)
{
    Name = ShortText();
    if (Name.empty())
        return false;
    const std::uint8_t Tag = U8();
    // Tags outside Int32..List are refused; this relies on the value types being numbered in one
    // run.
    if (Tag < static_cast<std::uint8_t>(TStreamValueType::Int32) || Tag > static_cast<std::uint8_t>(TStreamValueType::List))
        throw ECellStreamError();
    Type = static_cast<TStreamValueType>(Tag);
    return true;
}

std::int32_t TStreamRecordReader::Int(TStreamValueType Type)
{
    Expect(Type, TStreamValueType::Int32);
    // VarUInt(32) refuses anything wider than 32 bits, so the un-zigzagged value fits the
    // narrowing cast.
    return static_cast<std::int32_t>(UnZigZag(VarUInt(32)));
}

std::int64_t TStreamRecordReader::Int64(TStreamValueType Type)
{
    Expect(Type, TStreamValueType::Int64);
    return UnZigZag(VarUInt(64));
}

bool TStreamRecordReader::Bool(TStreamValueType Type)
{
    if (Type != TStreamValueType::True && Type != TStreamValueType::False)
        throw ECellStreamError();
    return Type == TStreamValueType::True;
}

double TStreamRecordReader::Double(TStreamValueType Type)
{
    Expect(Type, TStreamValueType::Double);
    return std::bit_cast<double>(U64());
}

std::string_view TStreamRecordReader::String(TStreamValueType Type, std::size_t MaxBytes)
{
    Expect(Type, TStreamValueType::String);
    // The returned view points into the reader's data and lasts only as long as that buffer.
    const std::uint64_t Count = VarUInt(32);
    if (Count > MaxBytes)
        throw ECellStreamError();
    const std::span<const std::uint8_t> Bytes = Take(Count);
    return {reinterpret_cast<const char*>(Bytes.data()), Bytes.size()};
}

std::string TStreamRecordReader::Ident(TStreamValueType Type)
{
    Expect(Type, TStreamValueType::Ident);
    return std::string(ShortText());
}

std::vector<std::string> TStreamRecordReader::Set(TStreamValueType Type)
{
    Expect(Type, TStreamValueType::Set);
    // The count is a single byte, matching the writer's one-byte count.
    const std::uint8_t Count = U8();
    std::vector<std::string> Members;
    Members.reserve(Count);
    for (std::uint8_t I = 0; I < Count; ++I)
        Members.emplace_back(ShortText());
    return Members;
}

std::span<const std::uint8_t> TStreamRecordReader::Binary(TStreamValueType Type, std::size_t MaxBytes)
{
    Expect(Type, TStreamValueType::Binary);
    const std::uint64_t Count = VarUInt(32);
    if (Count > MaxBytes)
        throw ECellStreamError();
    return Take(Count);
}

std::vector<std::string> TStreamRecordReader::List(TStreamValueType Type, std::size_t MaxItems,
                                                   std::size_t MaxItemBytes)
{
    Expect(Type, TStreamValueType::List);
    const std::uint64_t Count = VarUInt(32);
    // Every item takes at least its length byte, so the bytes left bound the count before any
    // item is reserved.
    if (Count > MaxItems || Count > Left())
        throw ECellStreamError();
    std::vector<std::string> Items;
    Items.reserve(Count);
    for (std::uint64_t I = 0; I < Count; ++I) {
        const std::uint64_t Size = VarUInt(32);
        if (Size > MaxItemBytes)
            throw ECellStreamError();
        const std::span<const std::uint8_t> Bytes = Take(Size);
        Items.emplace_back(reinterpret_cast<const char*>(Bytes.data()), Bytes.size());
    }
    return Items;
}

void TStreamRecordReader::Expect(TStreamValueType Type, TStreamValueType Wanted)
{
    if (Type != Wanted)
        throw ECellStreamError();
}

std::uint8_t TStreamRecordReader::U8()
{
    return Take(1)[0];
}

std::uint64_t TStreamRecordReader::VarUInt(int MaxBits)
{
    std::uint64_t Value = 0;
    for (int Shift = 0;; Shift += 7) {
        // For 32 bits the shifts run 0, 7, 14, 21 and 28; a sixth byte would reach shift 35 and
        // throws.
        if (Shift >= MaxBits)
            throw ECellStreamError();
        const std::uint8_t Byte = U8();
        const std::uint64_t Part = Byte & 0x7F;
        // The bits beyond MaxBits must be zero: one number has one encoding within its width.
        if (MaxBits - Shift < 7 && (Part >> (MaxBits - Shift)) != 0)
            throw ECellStreamError();
        Value |= Part << Shift;
        if ((Byte & 0x80) == 0)
            return Value;
    }
}

std::uint64_t TStreamRecordReader::U64()
{
    const std::span<const std::uint8_t> B = Take(8);
    std::uint64_t Value = 0;
    // Little-endian, the byte order Double writes.
    for (int I = 7; I >= 0; --I)
        Value = Value << 8 | B[static_cast<std::size_t>(I)];
    return Value;
}

std::span<const std::uint8_t> TStreamRecordReader::Take(std::size_t Count)
{
    // Comparing against the bytes left before advancing keeps FPos within the data, and FPos +
    // Count cannot overflow.
    if (Count > Left())
        throw ECellStreamError();
    const std::span<const std::uint8_t> Part = FData.subspan(FPos, Count);
    FPos += Count;
    return Part;
}

std::string_view TStreamRecordReader::ShortText()
{
    const std::uint8_t Lead = U8();
    if (Lead >= NameReferenceFlag) {
        const std::size_t Entry = Lead - NameReferenceFlag;
        // A reference must point at a text that has already been read; an index that is not yet in
        // the table fails the stream.
        if (Entry >= FNames.size())
            throw ECellStreamError();
        return FNames[Entry];
    }
    const std::span<const std::uint8_t> Bytes = Take(Lead);
    const std::string_view Text(reinterpret_cast<const char*>(Bytes.data()), Bytes.size());
    if (FNames.size() < MaxStreamNames && !Text.empty())
        FNames.push_back(Text);
    return Text;
}

}  // namespace skelda::grid
