/*
 * Writes print settings as the keys of one INI section and reads them back. TSectionWriter turns
 * each setting into text: integers, Y/N flags, texts with their line breaks escaped and quoted
 * where the file would trim them, and each font as four keys. TSectionReader undoes this, calls a
 * setter only for keys the section holds, and throws plat::EConvertError for a non-integer or
 * out-of-range integer. Read works on a copy of the settings and assigns it back only after every
 * key has been read, so a failing key leaves the caller's settings as they were.
 */
#include "grid/data/persistence/TPrintSettingsSection.h"

#include "grid/data/persistence/StoredValues.h"
#include "grid/settings/TPrintSettings.h"
#include "platform/core/TStringList.h"
#include "platform/graphics/TFont.h"
#include "platform/system/TIniFile.h"

#include <array>
#include <climits>
#include <optional>

namespace skelda::grid {

namespace {

// The order of this array fixes each style's bit: bold 1, italic 2, underline 4, strike-out 8.
// Both conversions below use it.
constexpr std::array<plat::TFontStyle, 4> StyleBits{plat::fsBold, plat::fsItalic, plat::fsUnderline, plat::fsStrikeOut};

// Example: bold and underline give 1 | 4 = 5.
int StyleBitSet(plat::TFontStyles Style)
{
    int Bits = 0;
    for (std::size_t I = 0; I < StyleBits.size(); ++I)
        if (Style.Contains(StyleBits[I]))
            Bits |= 1 << I;
    return Bits;
}

// Bits above the four style bits are ignored; Read limits the value to 0 .. 15 anyway.
plat::TFontStyles StyleOfBits(int Bits)
{
    plat::TFontStyles Style;
    for (std::size_t I = 0; I < StyleBits.size(); ++I)
        if (Bits & (1 << I))
            Style.Include(StyleBits[I]);
    return Style;
}

bool IsBlank(char Ch)
{
    // Every control character and the space count as blank.
    return static_cast<unsigned char>(Ch) <= ' ';
}

bool IsQuoted(std::string_view Text)
{
    // A lone quote character does not count as quoted; at least two characters are needed.
    return Text.size() >= 2 && Text.front() == '"' && Text.back() == '"';
}

// The INI file trims its values: a text that would lose its blanks, or its quotes on reading,
// goes in quotes.
std::string QuotedIfNeeded(const std::string& Text)
{
    // Example: the text space, a, b is written as " ab" with added quotes. A text that already
    // starts and ends with a quote gets a second pair, so Unquoted strips only the added one.
    if (!Text.empty() && (IsBlank(Text.front()) || IsBlank(Text.back()) || IsQuoted(Text)))
        return '"' + Text + '"';
    return Text;
}

std::string Unquoted(const std::string& Text)
{
    // Strips exactly one pair of outer quotes and leaves any inner ones.
    return IsQuoted(Text) ? Text.substr(1, Text.size() - 2) : Text;
}

// Every line break of a one-line text kept as it was (CR LF, LF or a lone CR), each "\" doubled as
// in the title lines.
std::string EscapeLineBreaks(std::string_view Text)
{
    std::string Escaped;
    // Example: the two characters CR LF become the four characters \r\n, and a single backslash
    // becomes two.
    for (const char Ch : Text) {
        if (Ch == '\\')
            Escaped += "\\\\";
        else if (Ch == '\r')
            Escaped += "\\r";
        else if (Ch == '\n')
            Escaped += "\\n";
        else
            Escaped += Ch;
    }
    return Escaped;
}

// Other backslashes stay as they are: a text of older writers reads as it did unless it holds
// "\\", "\n" or "\r".
std::string UnescapeLineBreaks(std::string_view Text)
{
    std::string Plain;
    for (std::size_t I = 0; I < Text.size(); ++I) {
        // Next is '\0' past the end, so a trailing lone backslash is kept as it is.
        const char Next = I + 1 < Text.size() ? Text[I + 1] : '\0';
        if (Text[I] != '\\' || (Next != '\\' && Next != 'n' && Next != 'r')) {
            Plain += Text[I];
            continue;
        }
        Plain += Next == 'n' ? '\n' : Next == 'r' ? '\r' : '\\';
        ++I;
    }
    return Plain;
}

class TSectionWriter {
public:
    TSectionWriter(plat::TIniFile& AIni, const std::string& ASection) : FIni(AIni), FSection(ASection) {}

    void Int(const char* Key, int Value) { FIni.WriteInteger(FSection, Key, Value); }
    void YesNo(const char* Key, bool Value) { FIni.WriteString(FSection, Key, Value ? "Y" : "N"); }
    // A text may hold line breaks, which an INI line cannot: escaped as the title lines are.
    void Text(const char* Key, const std::string& Value) { Raw(Key, EscapeLineBreaks(Value)); }
    // Raw skips the line-break escape; TitleLines is written through it after EscapeTitleLines has
    // escaped it.
    void Raw(const char* Key, const std::string& Value) { FIni.WriteString(FSection, Key, QuotedIfNeeded(Value)); }
    void Font(const std::string& Prefix, const plat::TFont& Font)
    {
        Text((Prefix + "Name").c_str(), Font.GetName());
        Int((Prefix + "Size").c_str(), Font.GetSize());
        Int((Prefix + "Style").c_str(), StyleBitSet(Font.GetStyle()));
        // The color is stored as its int value and read back through the same cast.
        Int((Prefix + "Color").c_str(), static_cast<int>(Font.GetColor()));
    }

private:
    plat::TIniFile& FIni;
    // The writer holds a reference to the caller's section name, so it must not outlive that
    // string.
    const std::string& FSection;
};

// Each read sets the staged settings only when the key is there.
class TSectionReader {
public:
    TSectionReader(const plat::TIniFile& AIni, const std::string& ASection) : FIni(AIni), FSection(ASection) {}

    std::optional<std::string> Raw(const std::string& Key) const
    {
        if (!FIni.ValueExists(FSection, Key))
            return std::nullopt;
        // The default passed to ReadString never applies, because ValueExists was checked first.
        return Unquoted(FIni.ReadString(FSection, Key, ""));
    }
    std::optional<std::string> Text(const std::string& Key) const
    {
        const std::optional<std::string> Value = Raw(Key);
        if (!Value)
            return std::nullopt;
        return UnescapeLineBreaks(*Value);
    }
    std::optional<int> Int(const std::string& Key, int Min = INT_MIN, int Max = INT_MAX) const
    {
        const std::optional<std::string> Value = Raw(Key);
        if (!Value)
            return std::nullopt;
        // A key that is present but holds no integer, or holds one outside Min .. Max, throws
        // rather than being skipped.
        return StoredInteger(Key, *Value, Min, Max);
    }
    std::optional<bool> YesNo(const std::string& Key) const
    {
        const std::optional<std::string> Value = Raw(Key);
        if (!Value)
            return std::nullopt;
        // Only an exact "Y" reads as true; any other text, "y" and "Yes" included, reads as false.
        return *Value == "Y";
    }

    template <typename Setter>
    void SetInt(const std::string& Key, Setter Set) const
    {
        if (const std::optional<int> Value = Int(Key))
            Set(*Value);
    }
    template <typename Setter>
    void SetYesNo(const std::string& Key, Setter Set) const
    {
        if (const std::optional<bool> Value = YesNo(Key))
            Set(*Value);
    }
    template <typename Setter>
    void SetText(const std::string& Key, Setter Set) const
    {
        if (const std::optional<std::string> Value = Text(Key))
            Set(*Value);
    }
    template <typename Setter>
    void SetRaw(const std::string& Key, Setter Set) const
    {
        if (const std::optional<std::string> Value = Raw(Key))
            Set(*Value);
    }
    // An ordinal outside 0 .. Last leaves the setting as it is.
    template <typename Enum, typename Setter>
    void SetOrdinal(const std::string& Key, Enum Last, Setter Set) const
    {
        const std::optional<int> Value = Int(Key);
        // The first enumerator is taken as 0. Example: a stored -1 is ignored, not rejected.
        if (Value && *Value >= 0 && *Value <= static_cast<int>(Last))
            Set(static_cast<Enum>(*Value));
    }
    template <typename Setter>
    void SetPosition(const std::string& Key, Setter Set) const
    {
        if (const std::optional<int> Value = Int(Key))
            Set(*Value >= ppTopLeft && *Value <= ppBottomCenter ? static_cast<TPrintPosition>(*Value) : ppNone);
    }
    void SetFont(const std::string& Prefix, plat::TFont& Font) const
    {
        SetText(Prefix + "Name", [&](const std::string& V) { Font.SetName(V); });
        SetInt(Prefix + "Size", [&](int V) { Font.SetSize(V); });
        // The style is range-checked to the four style bits, so a value of 16 or more throws.
        if (const std::optional<int> Bits = Int(Prefix + "Style", 0, 15))
            Font.SetStyle(StyleOfBits(*Bits));
        SetInt(Prefix + "Color", [&](int V) { Font.SetColor(static_cast<plat::TColor>(V)); });
    }

private:
    const plat::TIniFile& FIni;
    const std::string& FSection;
};

}  // namespace

std::string EscapeTitleLines(std::string_view Text)
{
    // Title lines are kept on one line: each CR becomes \n and each LF is dropped, so a CR LF
    // break turns into one \n.
    std::string Escaped;
    for (const char Ch : Text) {
        if (Ch == '\\')
            Escaped += "\\\\";
        else if (Ch == '\r')
            Escaped += "\\n";
        else if (Ch != '\n')
            Escaped += Ch;
    }
    return Escaped;
}

std::string UnescapeTitleLines(std::string_view Text)
{
    std::string Lines;
    for (std::size_t I = 0; I < Text.size(); ++I) {
        const bool Escape = Text[I] == '\\' && I + 1 < Text.size() && (Text[I + 1] == '\\' || Text[I + 1] == 'n');
        if (!Escape) {
            Lines += Text[I];
            continue;
        }
        // Each \n reads back as a lone CR.
        Lines += Text[I + 1] == 'n' ? '\r' : '\\';
        ++I;
    }
    return Lines;
}

void TPrintSettingsSection::Write(const TPrintSettings& S, plat::TIniFile& Ini, const std::string& Section)
{
    TSectionWriter W(Ini, Section);
    // Every setting is written each time, whatever its value, under the same keys that Read looks
    // up.
    W.Int("ColumnSpacing", S.GetColumnSpacing());
    W.Int("RowSpacing", S.GetRowSpacing());
    W.Int("TitleSpacing", S.GetTitleSpacing());
    W.Int("FixedHeight", S.GetFixedHeight());
    W.Int("FixedWidth", S.GetFixedWidth());
    W.YesNo("Centered", S.GetCentered());
    W.YesNo("NoAutoSize", S.GetNoAutoSize());
    W.YesNo("UseFixedHeight", S.GetUseFixedHeight());
    W.YesNo("UseFixedWidth", S.GetUseFixedWidth());
    W.YesNo("RepeatFixedRows", S.GetRepeatFixedRows());
    W.YesNo("RepeatFixedCols", S.GetRepeatFixedCols());
    W.YesNo("UseDisplFont", S.GetUseDisplayFont());
    W.YesNo("UseDefOrientation", S.GetUseDefaultOrientation());
    W.Int("Borders", S.GetBorders());
    W.Int("BorderColor", static_cast<int>(S.GetBorderColor()));
    W.Int("BorderStyle", S.GetBorderStyle());
    W.Int("Date", S.GetDate());
    W.Int("PageNr", S.GetPageNr());
    W.Int("Title", S.GetTitle());
    W.Int("Time", S.GetTime());
    W.Text("DateFormat", S.GetDateFormat());
    W.Text("TitleText", S.GetTitleText());
    W.Int("FooterSize", S.GetFooterSize());
    W.Int("HeaderSize", S.GetHeaderSize());
    W.Int("LeftSize", S.GetLeftSize());
    W.Int("RightSize", S.GetRightSize());
    W.Int("FitToPage", S.GetFitToPage());
    W.Font("Font", S.Font());
    W.Font("HeaderFont", S.HeaderFont());
    W.Font("FooterFont", S.FooterFont());
    W.Text("PageNumSep", S.GetPageNumSep());
    W.Text("PageSuffix", S.GetPageSuffix());
    W.Text("PagePrefix", S.GetPagePrefix());
    W.Int("Orientation", S.GetOrientation());
    // Title lines use their own escape and go through Raw, because escaping them again with Text
    // would double each backslash.
    W.Raw("TitleLines", EscapeTitleLines(S.TitleLines().GetText()));
    W.YesNo("PrintGraphics", S.GetPrintGraphics());
}

void TPrintSettingsSection::Read(TPrintSettings& Settings, const plat::TIniFile& Ini, const std::string& Section)
{
    // S is a copy: a key that throws leaves Settings untouched, because Settings.Assign runs only
    // after the last key.
    TPrintSettings S;
    S.Assign(Settings);
    const TSectionReader R(Ini, Section);
    R.SetInt("ColumnSpacing", [&](int V) { S.SetColumnSpacing(V); });
    R.SetInt("RowSpacing", [&](int V) { S.SetRowSpacing(V); });
    R.SetInt("TitleSpacing", [&](int V) { S.SetTitleSpacing(V); });
    R.SetInt("FixedHeight", [&](int V) { S.SetFixedHeight(V); });
    R.SetInt("FixedWidth", [&](int V) { S.SetFixedWidth(V); });
    R.SetYesNo("Centered", [&](bool V) { S.SetCentered(V); });
    R.SetYesNo("NoAutoSize", [&](bool V) { S.SetNoAutoSize(V); });
    R.SetYesNo("UseFixedHeight", [&](bool V) { S.SetUseFixedHeight(V); });
    R.SetYesNo("UseFixedWidth", [&](bool V) { S.SetUseFixedWidth(V); });
    R.SetYesNo("RepeatFixedRows", [&](bool V) { S.SetRepeatFixedRows(V); });
    R.SetYesNo("RepeatFixedCols", [&](bool V) { S.SetRepeatFixedCols(V); });
    R.SetYesNo("UseDisplFont", [&](bool V) { S.SetUseDisplayFont(V); });
    R.SetYesNo("UseDefOrientation", [&](bool V) { S.SetUseDefaultOrientation(V); });
    // Each ordinal is checked against the last value of its enumeration.
    R.SetOrdinal("Borders", pbCustom, [&](TPrintBorders V) { S.SetBorders(V); });
    R.SetInt("BorderColor", [&](int V) { S.SetBorderColor(static_cast<plat::TColor>(V)); });
    R.SetOrdinal("BorderStyle", plat::psInsideFrame, [&](plat::TPenStyle V) { S.SetBorderStyle(V); });
    R.SetPosition("Date", [&](TPrintPosition V) { S.SetDate(V); });
    R.SetPosition("PageNr", [&](TPrintPosition V) { S.SetPageNr(V); });
    R.SetPosition("Title", [&](TPrintPosition V) { S.SetTitle(V); });
    R.SetPosition("Time", [&](TPrintPosition V) { S.SetTime(V); });
    R.SetText("DateFormat", [&](const std::string& V) { S.SetDateFormat(V); });
    R.SetText("TitleText", [&](const std::string& V) { S.SetTitleText(V); });
    R.SetInt("FooterSize", [&](int V) { S.SetFooterSize(V); });
    R.SetInt("HeaderSize", [&](int V) { S.SetHeaderSize(V); });
    R.SetInt("LeftSize", [&](int V) { S.SetLeftSize(V); });
    R.SetInt("RightSize", [&](int V) { S.SetRightSize(V); });
    R.SetOrdinal("FitToPage", fpCustom, [&](TFitToPage V) { S.SetFitToPage(V); });
    // SetFont changes the copy's fonts in place, through the references that Font() returns.
    R.SetFont("Font", S.Font());
    R.SetFont("HeaderFont", S.HeaderFont());
    R.SetFont("FooterFont", S.FooterFont());
    R.SetText("PageNumSep", [&](const std::string& V) { S.SetPageNumSep(V); });
    R.SetText("PageSuffix", [&](const std::string& V) { S.SetPageSuffix(V); });
    R.SetText("PagePrefix", [&](const std::string& V) { S.SetPagePrefix(V); });
    R.SetOrdinal("Orientation", poLandscape, [&](TPrinterOrientation V) { S.SetOrientation(V); });
    // TitleLines is read with Raw so that UnescapeTitleLines, not UnescapeLineBreaks, undoes its
    // escape.
    R.SetRaw("TitleLines", [&](const std::string& V) { S.TitleLines().SetText(UnescapeTitleLines(V)); });
    R.SetYesNo("PrintGraphics", [&](bool V) { S.SetPrintGraphics(V); });
    Settings.Assign(S);
}

}  // namespace skelda::grid
