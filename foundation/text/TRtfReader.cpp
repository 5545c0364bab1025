#include "foundation/text/TRtfReader.h"

#include "platform/core/Utf8.h"

#include <algorithm>
#include <cctype>

namespace skelda::foundation {

namespace {

bool IsLetter(char C)
{
    return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z');
}

bool IsDigit(char C)
{
    return C >= '0' && C <= '9';
}

// The bytes after the first of a UTF-8 character.
bool IsContinuationByte(char C)
{
    // Continuation bytes have the bit pattern 10xxxxxx.
    return (static_cast<unsigned char>(C) & 0xC0) == 0x80;
}

int HexValue(char C)
{
    if (IsDigit(C))
        return C - '0';
    // The cast keeps a negative char out of tolower, where it would be undefined.
    const char Lower = static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
    return Lower >= 'a' && Lower <= 'f' ? Lower - 'a' + 10 : -1;
}

}  // namespace

std::string TRtfText::PlainText() const
{
    std::string Text;
    // CR LF stands only between lines; no lines give "".
    for (std::size_t I = 0; I < Lines.size(); ++I) {
        if (I > 0)
            Text += "\r\n";
        for (const TRtfRun& Run : Lines[I])
            Text += Run.Text;
    }
    return Text;
}

TRtfText TRtfReader::Read(std::string_view Rtf)
{
    return TRtfReader(Rtf).Parse();
}

TRtfText TRtfReader::Parse()
{
    // An open line exists from the start, so Append can always use Lines.back().
    FText.Lines.emplace_back();
    while (FPos < FRtf.size()) {
        const char C = FRtf[FPos];
        switch (C) {
        case '{':
            FFallbackLeft = 0;
            FStack.push_back(FState);
            ++FPos;
            break;
        case '}':
            FFallbackLeft = 0;
            // An unmatched "}" is ignored and the state stays as it is.
            if (!FStack.empty()) {
                FState = FStack.back();
                FStack.pop_back();
            }
            ++FPos;
            break;
        case '\\':
            ReadControl();
            break;
        case '\r':
        case '\n':
            ++FPos;
            break;
        default:
            ReadPlain();
            break;
        }
    }
    FlushSurrogate();
    // Rich edits end their text with a paragraph mark that starts no visible line.
    if (FText.Lines.size() > 1 && FText.Lines.back().empty())
        FText.Lines.pop_back();
    return std::move(FText);
}

void TRtfReader::ReadPlain()
{
    if (FFallbackLeft > 0) {
        // One whole character of the fallback.
        --FFallbackLeft;
        ++FPos;
        // Each fallback count consumes one whole UTF-8 character, not one byte.
        while (FPos < FRtf.size() && IsContinuationByte(FRtf[FPos]))
            ++FPos;
        return;
    }
    // Plain characters up to the next brace, escape or line end, as they stand.
    const std::size_t Start = FPos;
    while (FPos < FRtf.size() && std::string_view("{}\\\r\n").find(FRtf[FPos]) == std::string_view::npos)
        ++FPos;
    Append(FRtf.substr(Start, FPos - Start));
}

void TRtfReader::ReadControl()
{
    ++FPos;
    // A backslash at the very end reads as nothing.
    if (FPos >= FRtf.size())
        return;
    // A control inside the fallback of \u is skipped whole, as one character.
    const bool Fallback = FFallbackLeft > 0;
    if (Fallback)
        --FFallbackLeft;
    const char C = FRtf[FPos];
    if (C == '{' || C == '}' || C == '\\') {
        if (!Fallback)
            Append(FRtf.substr(FPos, 1));
        ++FPos;
        return;
    }
    if (C == '\'') {
        const int High = FPos + 1 < FRtf.size() ? HexValue(FRtf[FPos + 1]) : -1;
        const int Low = FPos + 2 < FRtf.size() ? HexValue(FRtf[FPos + 2]) : -1;
        // A cut-off or non-hex \' ends the read with the text gathered so far.
        if (High < 0 || Low < 0) {
            FPos = FRtf.size();
            return;
        }
        // \'e9 gives High 14 and Low 9, so byte 0xE9, which is converted as Windows-1252.
        const char Byte = static_cast<char>(High * 16 + Low);
        if (!Fallback)
            Append(plat::Windows1252ToUtf8(std::string_view(&Byte, 1)));
        FPos += 3;
        return;
    }
    if (C == '*') {
        // The flag lives in the group state, so the group's "}" clears it again.
        if (!Fallback)
            FState.Skip = true;
        ++FPos;
        return;
    }
    if (!IsLetter(C)) {
        // The non-breaking space and hyphen are text; other symbols (the optional hyphen, ...)
        // show nothing.
        if (!Fallback && C == '~')
            Append("\u00A0");
        else if (!Fallback && C == '_')
            Append("-");
        // A symbol beyond ASCII goes as a whole character, so that no part of it is left as text.
        ++FPos;
        while (FPos < FRtf.size() && IsContinuationByte(FRtf[FPos]))
            ++FPos;
        return;
    }
    const std::size_t Start = FPos;
    while (FPos < FRtf.size() && IsLetter(FRtf[FPos]))
        ++FPos;
    const std::string_view Word = FRtf.substr(Start, FPos - Start);
    bool Negative = false;
    if (FPos < FRtf.size() && FRtf[FPos] == '-') {
        Negative = true;
        ++FPos;
    }
    bool HasParam = false;
    long long Param = 0;
    while (FPos < FRtf.size() && IsDigit(FRtf[FPos])) {
        HasParam = true;
        // Once Param reaches 1000000000, later digits are still consumed but no longer added.
        if (Param < 1000000000)
            Param = Param * 10 + (FRtf[FPos] - '0');
        ++FPos;
    }
    // A single blank ends the control word and belongs to it.
    if (FPos < FRtf.size() && FRtf[FPos] == ' ')
        ++FPos;
    if (!Fallback)
        ControlWord(Word, HasParam, static_cast<int>(Negative ? -Param : Param));
}

void TRtfReader::ControlWord(std::string_view Word, bool HasParam, int Param)
{
    // "\b" and "\b1" turn bold on; "\b0" turns it off.
    const bool On = !HasParam || Param != 0;
    // Half-points of the vertical offsets, 6 by default, kept to a 16-bit range.
    const int HalfPoints = HasParam ? std::clamp(Param, -32767, 32767) : 6;
    if (Word == "fonttbl" || Word == "colortbl" || Word == "stylesheet" || Word == "info")
        FState.Skip = true;
    else if (Word == "par" || Word == "line")
        NewLine();
    else if (Word == "tab")
        Append("\t");
    else if (Word == "b")
        SetStyle(plat::fsBold, On);
    else if (Word == "i")
        SetStyle(plat::fsItalic, On);
    else if (Word == "ul")
        SetStyle(plat::fsUnderline, On);
    else if (Word == "ulnone")
        SetStyle(plat::fsUnderline, false);
    else if (Word == "plain")
        FState = {{}, 0, FState.FallbackCount, FState.Skip};
    else if (Word == "up")
        FState.OffsetTwips = HalfPoints * 10;
    else if (Word == "dn")
        FState.OffsetTwips = -HalfPoints * 10;
    else if (Word == "super")
        FState.OffsetTwips = kScriptOffsetTwips;
    else if (Word == "sub")
        FState.OffsetTwips = -kScriptOffsetTwips;
    else if (Word == "nosupersub")
        FState.OffsetTwips = 0;
    else if (Word == "uc" && HasParam)
        FState.FallbackCount = std::max(Param, 0);
    else if (Word == "u" && HasParam)
        UnicodeUnit(Param);
}

void TRtfReader::UnicodeUnit(int Param)
{
    // Set even in a skipped group, so the fallback there is consumed too.
    FFallbackLeft = FState.FallbackCount;
    if (FState.Skip)
        return;
    // A negative unit counts from 65536: -10179 gives 55357 (0xD83D), a high surrogate.
    const int Unit = Param < 0 ? Param + 65536 : Param;
    if (Unit >= 0xD800 && Unit <= 0xDBFF) {
        // A second high surrogate turns the first into U+FFFD.
        FlushSurrogate();
        FHighSurrogate = static_cast<char16_t>(Unit);
    } else if (Unit >= 0xDC00 && Unit <= 0xDFFF && FHighSurrogate != 0) {
        // 0xD83D followed by 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        const char32_t CodePoint = 0x10000 + ((static_cast<char32_t>(FHighSurrogate) - 0xD800) << 10) + (Unit - 0xDC00);
        FHighSurrogate = 0;
        AppendCodePoint(CodePoint);
    } else if (Unit < 0 || Unit > 0xFFFF || (Unit >= 0xDC00 && Unit <= 0xDFFF)) {
        AppendCodePoint(0xFFFD);
    } else {
        AppendCodePoint(static_cast<char32_t>(Unit));
    }
}

void TRtfReader::SetStyle(plat::TFontStyle Style, bool On)
{
    if (On)
        FState.Style.Include(Style);
    else
        FState.Style.Exclude(Style);
}

void TRtfReader::Append(std::string_view Utf8)
{
    // Skip is checked first, so text in a skipped group leaves a pending surrogate waiting.
    if (FState.Skip || Utf8.empty())
        return;
    // A character after an unpaired high surrogate comes out after its U+FFFD.
    FlushSurrogate();
    std::vector<TRtfRun>& Line = FText.Lines.back();
    // Text joins the last run only when both style and offset match it.
    if (Line.empty() || Line.back().Style != FState.Style || Line.back().OffsetTwips != FState.OffsetTwips)
        Line.push_back({std::string(), FState.Style, FState.OffsetTwips});
    Line.back().Text += Utf8;
}

void TRtfReader::AppendCodePoint(char32_t CodePoint)
{
    Append(plat::CodePointToUtf8(CodePoint));
}

void TRtfReader::FlushSurrogate()
{
    if (FHighSurrogate == 0)
        return;
    FHighSurrogate = 0;
    AppendCodePoint(0xFFFD);
}

void TRtfReader::NewLine()
{
    // A \par inside a skipped destination adds no line.
    if (FState.Skip)
        return;
    FlushSurrogate();
    FText.Lines.emplace_back();
}

}  // namespace skelda::foundation
