/*
 * Builds the text forms and file transfer of a string list on top of a few virtual primitives:
 * descendants supply GetCount, Get, Insert, Delete and Clear, and every other member here reaches
 * the stored lines only through those and through Put, GetObject and PutObject. Text, CommaText
 * and DelimitedText are parsed into a vector first and then loaded inside one
 * BeginUpdate/EndUpdate block, so a descendant hears of the whole replacement once through
 * SetUpdateState. Files are decoded to UTF-8 by byte order mark or by the encoding asked for, and
 * encoded back with a mark for UTF-8 and UTF-16. Name lookups and IndexOf compare through
 * CompareStrings.
 */
#include "platform/core/TStrings.h"

#include "platform/core/Exception.h"
#include "platform/core/TFileContents.h"
#include "platform/core/Utf8.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <utility>
#include <vector>

namespace plat {

namespace {

// Marks that DecodeFileText strips and EncodeFileText writes; big endian UTF-16 is only ever read,
// since EncodeFileText writes little endian.
constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view Utf16LEBom = "\xFF\xFE";
constexpr std::string_view Utf16BEBom = "\xFE\xFF";
// GetText ends every line with this pair, the last line too. SplitLines adds no line for a break
// at the very end, so SetText(GetText()) gives back the same lines.
constexpr std::string_view LineBreak = "\r\n";

// Runs work between BeginUpdate and EndUpdate; an OnChange handler may raise, so the block is
// closed by hand rather than from a destructor.
template <typename Work>
void InUpdate(TStrings& strings, Work work)
{
    strings.BeginUpdate();
    try {
        work();
    } catch (...) {
        // Without this the update count would stay raised after a throw, and SetUpdateState(false)
        // would never be called.
        strings.EndUpdate();
        throw;
    }
    strings.EndUpdate();
}

bool IsSpaceOrControl(char c)
{
    // Every byte up to the space (0x20) counts, so tab, CR, LF and NUL are blanks; bytes of UTF-8
    // sequences are 0x80 and above and are not.
    return static_cast<unsigned char>(c) <= ' ';
}

// Reads a quoted item starting at the opening quote; a doubled quote stands for one. An item
// whose closing quote is missing runs to the end of the text.
std::string ExtractQuoted(std::string_view text, std::size_t& pos, char quote)
{
    std::string item;
    // Steps over the opening quote. For the text "a""b",c read from 0, the item is a"b and pos
    // ends on the comma.
    ++pos;
    while (pos < text.size()) {
        if (text[pos] == quote) {
            if (pos + 1 < text.size() && text[pos + 1] == quote) {
                item += quote;
                pos += 2;
                continue;
            }
            ++pos;
            return item;
        }
        item += text[pos++];
    }
    return item;
}

std::string JoinDelimited(const std::vector<std::string>& items, char delimiter, char quote, bool strict)
{
    // A lone empty item is written as two quote characters so that splitting gives it back; as
    // empty text it would split into no items at all. An empty list gives empty text.
    if (items.size() == 1 && items[0].empty())
        return std::string(2, quote);
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string& s = items[i];
        bool quoted = false;
        // NUL is quoted even under StrictDelimiter; blanks are quoted only when not strict,
        // because only the non-strict reader splits at them.
        for (char c : s)
            if (c == quote || c == delimiter || (!strict && IsSpaceOrControl(c)) || c == '\0')
                quoted = true;
        if (quoted) {
            out += quote;
            for (char c : s) {
                if (c == quote)
                    out += quote;
                out += c;
            }
            out += quote;
        } else {
            out += s;
        }
        if (i + 1 < items.size())
            out += delimiter;
    }
    return out;
}

std::vector<std::string> SplitDelimited(std::string_view text, char delimiter, char quote, bool strict)
{
    std::vector<std::string> items;
    std::size_t pos = 0;
    // A blank delimiter (a tab, a space) or quote character is no blank to skip: the one ends an
    // item, which may be empty, the other starts one.
    const auto skipSpaces = [&] {
        if (!strict)
            while (pos < text.size() && text[pos] != delimiter && text[pos] != quote && IsSpaceOrControl(text[pos]))
                ++pos;
    };
    skipSpaces();
    while (pos < text.size()) {
        if (text[pos] == quote) {
            items.push_back(ExtractQuoted(text, pos, quote));
        } else {
            const std::size_t start = pos;
            // An unquoted item ends at the delimiter or, when not strict, at the first blank: a
            // b,c gives a, b and c.
            while (pos < text.size() && text[pos] != delimiter && (strict || !IsSpaceOrControl(text[pos])))
                ++pos;
            items.emplace_back(text.substr(start, pos - start));
        }
        skipSpaces();
        // One delimiter is taken per item, so a,,b gives a, an empty item and b.
        if (pos < text.size() && text[pos] == delimiter) {
            // A delimiter as the last character stands for an empty last item: a,b, gives a, b and
            // an empty item.
            if (pos + 1 == text.size())
                items.emplace_back();
            ++pos;
            skipSpaces();
        }
    }
    return items;
}

// The 16-bit units of UTF-16 bytes in either order; an odd last byte stands for a unit that was
// cut off, so it reads as U+FFFD rather than vanishing.
std::string Utf16BytesToUtf8(std::string_view bytes, bool bigEndian)
{
    std::u16string units;
    units.reserve(bytes.size() / 2 + 1);
    // Little endian puts the second byte high, so FF 00 gives U+00FF; big endian puts the first
    // byte high.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        units.push_back(static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first));
    }
    if (bytes.size() % 2 != 0)
        units.push_back(u'\uFFFD');
    return Utf16ToUtf8(units);
}

std::string Utf8ToUtf16LEBytes(std::string_view text)
{
    const std::u16string units = Utf8ToUtf16(text);
    std::string bytes;
    bytes.reserve(units.size() * 2);
    for (const char16_t unit : units) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

std::string DecodeFileText(std::string_view content, TTextEncoding encoding)
{
    if (content.starts_with(Utf8Bom))
        return Utf8Sanitize(content.substr(Utf8Bom.size()));
    if (content.starts_with(Utf16LEBom))
        return Utf16BytesToUtf8(content.substr(Utf16LEBom.size()), false);
    if (content.starts_with(Utf16BEBom))
        return Utf16BytesToUtf8(content.substr(Utf16BEBom.size()), true);
    switch (encoding) {
    case TTextEncoding::Utf8:
        return Utf8Sanitize(content);
    case TTextEncoding::Utf16LE:
        return Utf16BytesToUtf8(content, false);
    case TTextEncoding::Windows1252:
        break;
    }
    return Windows1252ToUtf8(content);
}

std::string EncodeFileText(std::string_view text, TTextEncoding encoding)
{
    switch (encoding) {
    case TTextEncoding::Utf8:
        // The text is already UTF-8, so only the mark is added; Windows-1252 output has no mark.
        return std::string(Utf8Bom) + std::string(text);
    case TTextEncoding::Utf16LE:
        return std::string(Utf16LEBom) + Utf8ToUtf16LEBytes(text);
    case TTextEncoding::Windows1252:
        break;
    }
    return Utf8ToWindows1252(text);
}

std::vector<std::string> SplitLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(pos));
            break;
        }
        lines.emplace_back(text.substr(pos, end - pos));
        // CR LF counts as one break, and a lone CR or LF as one each: a, CR, CR LF, b gives a, an
        // empty line and b.
        pos = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    return lines;
}

}  // namespace

int TStrings::Add(const std::string& S)
{
    // The returned index is the count before the call, the place where Insert put the line.
    const int index = Count();
    Insert(index, S);
    return index;
}

int TStrings::AddObject(const std::string& S, TObject* AObject)
{
    const int index = Add(S);
    // The base PutObject only checks the index and keeps nothing, so objects stick only in
    // descendants that override GetObject and PutObject.
    PutObject(index, AObject);
    return index;
}

void TStrings::InsertObject(int Index, const std::string& S, TObject* AObject)
{
    Insert(Index, S);
    PutObject(Index, AObject);
}

void TStrings::AddStrings(const TStrings& Strings)
{
    // Taken first: the source may be this very list, and a sorted list reorders as it grows.
    std::vector<std::pair<std::string, TObject*>> lines;
    lines.reserve(static_cast<std::size_t>(Strings.Count()));
    for (int i = 0; i < Strings.Count(); ++i)
        lines.emplace_back(Strings.Get(i), Strings.GetObject(i));
    InUpdate(*this, [&] {
        for (const auto& [s, object] : lines)
            AddObject(s, object);
    });
}

int TStrings::IndexOf(const std::string& S) const
{
    // Returns the first match or -1, comparing through CompareStrings, which ignores case unless a
    // descendant overrides it.
    for (int i = 0; i < Count(); ++i)
        if (CompareStrings(Get(i), S) == 0)
            return i;
    return -1;
}

int TStrings::IndexOfObject(const TObject* AObject) const
{
    for (int i = 0; i < Count(); ++i)
        if (GetObject(i) == AObject)
            return i;
    return -1;
}

std::string TStrings::Names(int Index) const
{
    const std::string s = Get(Index);
    // Splits at the first '=': a=b=c has the name a, and a line with no '=' has an empty name.
    const std::size_t separator = s.find('=');
    return separator == std::string::npos ? std::string() : s.substr(0, separator);
}

int TStrings::IndexOfName(const std::string& Name) const
{
    for (int i = 0; i < Count(); ++i) {
        const std::string s = Get(i);
        const std::size_t separator = s.find('=');
        // Lines without '=' never match, even for an empty Name; a line =x does match an empty
        // Name.
        if (separator != std::string::npos && CompareStrings(s.substr(0, separator), Name) == 0)
            return i;
    }
    return -1;
}

std::string TStrings::GetValues(const std::string& Name) const
{
    const int index = IndexOfName(Name);
    if (index < 0)
        return {};
    const std::string s = Get(index);
    // Everything after the first '=', so a=b=c gives b=c.
    return s.substr(s.find('=') + 1);
}

void TStrings::SetValues(const std::string& Name, const std::string& Value)
{
    const int index = IndexOfName(Name);
    // An empty Value deletes the line instead of storing Name=. The rewritten line spells Name as
    // given, so its case replaces the stored one.
    if (!Value.empty()) {
        if (index < 0)
            Add(Name + "=" + Value);
        else
            Put(index, Name + "=" + Value);
    } else if (index >= 0) {
        Delete(index);
    }
}

std::string TStrings::GetText() const
{
    std::string text;
    for (int i = 0; i < Count(); ++i) {
        text += Get(i);
        text += LineBreak;
    }
    return text;
}

void TStrings::SetText(const std::string& Value)
{
    const std::vector<std::string> lines = SplitLines(Value);
    InUpdate(*this, [&] {
        Clear();
        for (const std::string& line : lines)
            Add(line);
    });
}

std::string TStrings::GetDelimitedText() const
{
    std::vector<std::string> items;
    for (int i = 0; i < Count(); ++i)
        items.push_back(Get(i));
    return JoinDelimited(items, FDelimiter, FQuoteChar, FStrictDelimiter);
}

void TStrings::SetDelimitedText(const std::string& Value)
{
    const std::vector<std::string> items = SplitDelimited(Value, FDelimiter, FQuoteChar, FStrictDelimiter);
    InUpdate(*this, [&] {
        Clear();
        for (const std::string& item : items)
            Add(item);
    });
}

std::string TStrings::GetCommaText() const
{
    std::vector<std::string> items;
    for (int i = 0; i < Count(); ++i)
        items.push_back(Get(i));
    return JoinDelimited(items, ',', '"', false);
}

void TStrings::SetCommaText(const std::string& Value)
{
    const std::vector<std::string> items = SplitDelimited(Value, ',', '"', false);
    InUpdate(*this, [&] {
        Clear();
        for (const std::string& item : items)
            Add(item);
    });
}

void TStrings::LoadFromFile(const std::string& FileName, TTextEncoding Encoding)
{
    // TFileContents reads the whole file or raises; the decoded text then replaces the lines
    // through SetText.
    SetText(DecodeFileText(TFileContents(FileName).Bytes(), Encoding));
}

void TStrings::SaveToFile(const std::string& FileName, TTextEncoding Encoding) const
{
    const std::string bytes = EncodeFileText(GetText(), Encoding);
    // Binary mode writes CR LF pairs and UTF-16 bytes unchanged.
    std::ofstream out(FileName, std::ios::binary | std::ios::trunc);
    if (!out)
        throw EFCreateError("Cannot create file \"%s\". %s", {FileName, std::strerror(errno)});
    out << bytes;
    out.close();
    // close flushes the buffer, so write errors appear here; the reason is taken from errno.
    if (!out)
        throw EWriteError("Cannot write file \"%s\". %s", {FileName, std::strerror(errno)});
}

void TStrings::BeginUpdate()
{
    // Only the outermost pair reaches SetUpdateState: Begin, Begin, End, End calls it once with
    // true and once with false.
    if (FUpdateCount == 0)
        SetUpdateState(true);
    ++FUpdateCount;
}

void TStrings::EndUpdate()
{
    // An unmatched EndUpdate is ignored, so the count never goes below zero.
    if (FUpdateCount == 0)
        return;
    --FUpdateCount;
    if (FUpdateCount == 0)
        SetUpdateState(false);
}

void TStrings::Assign(const TPersistent& Source)
{
    const auto* source = dynamic_cast<const TStrings*>(&Source);
    if (!source) {
        TPersistent::Assign(Source);
        return;
    }
    // Self-assignment returns early, because Clear would empty the source before AddStrings copied
    // it.
    if (source == this)
        return;
    InUpdate(*this, [&] {
        Clear();
        FDelimiter = source->FDelimiter;
        FQuoteChar = source->FQuoteChar;
        FStrictDelimiter = source->FStrictDelimiter;
        AddStrings(*source);
    });
}

void TStrings::Put(int Index, const std::string& S)
{
    // The object is read before Delete removes it, and it goes back on the new line at the same
    // index.
    TObject* object = GetObject(Index);
    Delete(Index);
    InsertObject(Index, S, object);
}

TObject* TStrings::GetObject(int Index) const
{
    // IndexError never returns, so nullptr comes back only for a valid index; the base stores no
    // objects.
    if (Index < 0 || Index >= Count())
        IndexError(Index);
    return nullptr;
}

void TStrings::PutObject(int Index, TObject*)
{
    if (Index < 0 || Index >= Count())
        IndexError(Index);
}

void TStrings::SetUpdateState(bool) {}

int TStrings::CompareStrings(const std::string& S1, const std::string& S2) const
{
    // Ignores case by comparing the lower-case mappings of code points.
    return Utf8CompareText(S1, S2);
}

void TStrings::IndexError(int Index)
{
    throw EStringListError("List index out of bounds (%d)", {Index});
}

}  // namespace plat
