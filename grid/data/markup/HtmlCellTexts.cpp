#include "grid/data/markup/HtmlCellTexts.h"

#include "foundation/HtmlEntities.h"
#include "platform/core/Utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace skelda::grid {

namespace {

constexpr int MaxShownLinkChars = 255;

// The tags the grid's mini-HTML draws.
constexpr std::array<std::string_view, 23> MiniHtmlTags = {
    "A", "B", "BLINK", "BR", "CONTROL", "E", "FONT", "HI", "HR", "I", "IMG", "IND",
    "LI", "OL", "P", "R", "S", "SHAD", "SUB", "SUP", "U", "UL", "Z"};

// The tags that hold nothing and have no closing tag.
constexpr std::array<std::string_view, 5> EmptyMiniHtmlTags = {"BR", "CONTROL", "HR", "IMG", "IND"};

bool IsAsciiLetter(char C) { return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z'); }
bool IsAsciiDigit(char C) { return C >= '0' && C <= '9'; }
bool IsSpace(char C) { return C == ' ' || C == '\t' || C == '\r' || C == '\n' || C == '\f'; }
char LowerAscii(char C) { return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C; }

std::string Lower(std::string_view Text)
{
    std::string Lowered(Text);
    std::transform(Lowered.begin(), Lowered.end(), Lowered.begin(), LowerAscii);
    return Lowered;
}

// A mini-HTML tag at the start of a text: "<NAME attributes>", "</NAME>" or "<NAME/>".
struct TMiniHtmlTag {
    std::string_view Name;      // as written
    std::string UpperName;
    bool Closing = false;
    std::string_view Attributes;
    std::size_t Length = 0;
};

// The mini-HTML tag starting at Text[0] ("<"); none when there is none.
std::optional<TMiniHtmlTag> MiniHtmlTagAt(std::string_view Text)
{
    TMiniHtmlTag Tag;
    std::size_t End = 1;
    if (End < Text.size() && Text[End] == '/') {
        Tag.Closing = true;
        ++End;
    }
    const std::size_t NameStart = End;
    while (End < Text.size() && IsAsciiLetter(Text[End]))
        Tag.UpperName += static_cast<char>(Text[End++] & ~0x20);
    const std::size_t Close = Text.find('>', End);
    if (Tag.UpperName.empty() || Close == std::string_view::npos ||
        (Text[End] != '>' && Text[End] != ' ' && Text[End] != '/'))
        return std::nullopt;
    if (std::find(MiniHtmlTags.begin(), MiniHtmlTags.end(), Tag.UpperName) == MiniHtmlTags.end())
        return std::nullopt;
    if (Text.substr(1, Close - 1).find('<') != std::string_view::npos)
        return std::nullopt;
    Tag.Name = Text.substr(NameStart, End - NameStart);
    Tag.Attributes = Text.substr(End, Close - End);
    Tag.Length = Close + 1;
    return Tag;
}

// The value of the digit C in Base (10 or 16), -1 when it is none.
int DigitValue(char C, int Base)
{
    if (IsAsciiDigit(C))
        return C - '0';
    const char L = LowerAscii(C);
    return Base == 16 && L >= 'a' && L <= 'f' ? L - 'a' + 10 : -1;
}

// The value of an attribute as the browser takes it: character references decoded once.
std::string DecodedValue(std::string_view Value)
{
    static constexpr std::array<std::pair<std::string_view, char>, 5> Named = {
        {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}}};
    std::string Decoded;
    for (std::size_t I = 0; I < Value.size();) {
        const std::string_view Rest = Value.substr(I);
        if (Rest.starts_with("&#")) {
            const bool Hex = Rest.size() > 2 && (Rest[2] == 'x' || Rest[2] == 'X');
            std::size_t End = Hex ? 3 : 2;
            std::uint32_t Code = 0;
            for (int Digit; End < Rest.size() && (Digit = DigitValue(Rest[End], Hex ? 16 : 10)) >= 0; ++End)
                Code = std::min<std::uint32_t>(0x110000, Code * (Hex ? 16 : 10) + static_cast<std::uint32_t>(Digit));
            if (End > (Hex ? 3u : 2u)) {
                Decoded += plat::CodePointToUtf8(Code < 0x110000 ? Code : 0xFFFD);
                I += End + (End < Rest.size() && Rest[End] == ';' ? 1 : 0);
                continue;
            }
        }
        const auto It = std::find_if(Named.begin(), Named.end(), [&](const auto& N) { return Rest.starts_with(N.first); });
        if (It != Named.end()) {
            Decoded += It->second;
            I += It->first.size();
            continue;
        }
        Decoded += Value[I++];
    }
    return Decoded;
}

// An address that runs script when followed: a "javascript:" or "vbscript:" link, however its
// letters are written (references, letter case, blanks and line breaks the browser drops, and
// the other control characters, which the table leaves out of what it writes), or one whose
// scheme hides behind a named reference ("javascript&colon;").
bool IsScriptAddress(std::string_view Value)
{
    std::string Address;
    for (const char C : DecodedValue(Value))
        if (static_cast<unsigned char>(C) > 0x20 || (C == ' ' && !Address.empty()))
            Address += LowerAscii(C);
    const std::size_t SchemeEnd = Address.find_first_of(":/?#");
    const std::string_view Scheme = std::string_view(Address).substr(0, SchemeEnd);
    for (std::size_t At = Scheme.find('&'); At != std::string_view::npos; At = Scheme.find('&', At + 1)) {
        std::size_t End = At + 1;
        while (End < Scheme.size() && (IsAsciiLetter(Scheme[End]) || IsAsciiDigit(Scheme[End])))
            ++End;
        if (End > At + 1 && End < Scheme.size() && Scheme[End] == ';')
            return true;
    }
    if (SchemeEnd == std::string::npos || Address[SchemeEnd] != ':')
        return false;
    return Scheme == "javascript" || Scheme == "vbscript";
}

// A code point that XML 1.0 allows in a document: tab, line feed, carriage return and the
// characters from the blank up, but for surrogates and the two noncharacters U+FFFE and U+FFFF.
bool IsXmlChar(std::uint32_t Code)
{
    if (Code < 0x20)
        return Code == '\t' || Code == '\n' || Code == '\r';
    return (Code < 0xD800 || Code > 0xDFFF) && Code != 0xFFFE && Code != 0xFFFF && Code < 0x110000;
}

// A character reference at the start of Text ("&..."), as an XML reader needs it: a name XML
// or the XHTML writer knows, or a number. Length 0 when there is none.
struct TCharReference {
    std::size_t Length = 0;
    bool Allowed = true;  // a number that names a character XML allows
};

TCharReference CharReferenceAt(std::string_view Text)
{
    const std::size_t End = Text.find(';');
    if (End == std::string_view::npos || End < 2)
        return {};
    const std::string_view Body = Text.substr(1, End - 1);
    if (Body.front() != '#') {
        static constexpr std::array<std::string_view, 6> XmlNames = {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;",
                                                                     "&nbsp;"};
        const std::string_view Whole = Text.substr(0, End + 1);
        const foundation::THtmlEntity* Table = foundation::HtmlEntityTable();
        const bool Known = std::find(XmlNames.begin(), XmlNames.end(), Whole) != XmlNames.end() ||
                           std::any_of(Table, Table + foundation::HtmlEntityCount,
                                       [&](const foundation::THtmlEntity& E) { return E.Name == Whole; });
        return Known ? TCharReference{End + 1, true} : TCharReference{};
    }
    const bool Hex = Body.size() > 1 && Body[1] == 'x';
    const std::string_view Digits = Body.substr(Hex ? 2 : 1);
    std::uint32_t Code = 0;
    for (const char C : Digits) {
        const int Digit = DigitValue(C, Hex ? 16 : 10);
        if (Digit < 0)
            return {};
        Code = std::min<std::uint32_t>(0x110000, Code * (Hex ? 16 : 10) + static_cast<std::uint32_t>(Digit));
    }
    return Digits.empty() ? TCharReference{} : TCharReference{End + 1, IsXmlChar(Code)};
}

// The characters of a text between the kept tags, or of an attribute value, as XHTML holds
// them: a "&" that starts no reference an XML reader knows as "&amp;" ("Smith & Sons",
// "&bogus;"), ">" as "&gt;" (a "]]>" ends no text), and a reference to a character XML bars
// ("&#1;") left out, as the table leaves out the control characters themselves.
void AppendXmlText(std::string& Out, std::string_view Text, std::size_t& I)
{
    if (Text[I] == '>') {
        Out += "&gt;";
        ++I;
        return;
    }
    if (Text[I] != '&') {
        Out += Text[I++];
        return;
    }
    const TCharReference Reference = CharReferenceAt(Text.substr(I));
    if (Reference.Length == 0) {
        Out += "&amp;";
        ++I;
        return;
    }
    if (Reference.Allowed)
        Out += Text.substr(I, Reference.Length);
    I += Reference.Length;
}

// A tag's attributes again, each value quoted, without event handlers ("on...") and links to
// script. With XHTML the names are lower case and an attribute without value gets its name.
std::string SafeAttributes(std::string_view Attributes, bool XHTML)
{
    std::string Out;
    std::vector<std::string> Seen;
    std::size_t I = 0;
    while (I < Attributes.size()) {
        if (IsSpace(Attributes[I]) || Attributes[I] == '/') {
            ++I;
            continue;
        }
        const std::size_t NameStart = I;
        while (I < Attributes.size() && !IsSpace(Attributes[I]) && Attributes[I] != '=' && Attributes[I] != '/')
            ++I;
        const std::string_view Name = Attributes.substr(NameStart, I - NameStart);
        while (I < Attributes.size() && IsSpace(Attributes[I]))
            ++I;
        std::optional<std::string_view> Value;
        if (I < Attributes.size() && Attributes[I] == '=') {
            ++I;
            while (I < Attributes.size() && IsSpace(Attributes[I]))
                ++I;
            std::size_t ValueStart = I;
            if (I < Attributes.size() && (Attributes[I] == '"' || Attributes[I] == '\'')) {
                const char Quote = Attributes[I];
                ValueStart = ++I;
                I = std::min(Attributes.find(Quote, I), Attributes.size());
                Value = Attributes.substr(ValueStart, I - ValueStart);
                I = std::min(I + 1, Attributes.size());
            } else {
                while (I < Attributes.size() && !IsSpace(Attributes[I]))
                    ++I;
                Value = Attributes.substr(ValueStart, I - ValueStart);
            }
        }
        const std::string Key = Lower(Name);
        // A name starts with a letter or "_", as XML wants it: "<IND x=4 1>" keeps only x. In
        // XHTML a ":" would make the name a prefix no namespace declares ("javascript:").
        const bool WellNamed = !Name.empty() && (IsAsciiLetter(Name.front()) || Name.front() == '_') &&
                               std::all_of(Name.begin(), Name.end(), [XHTML](char C) {
                                   return IsAsciiLetter(C) || IsAsciiDigit(C) || C == '-' || C == '_' ||
                                          (C == ':' && !XHTML);
                               });
        // XHTML writes a bare attribute with its name as value: that is the value to check.
        const std::string_view Written = Value ? *Value : std::string_view(Key);
        if (!WellNamed || Key.starts_with("on") || IsScriptAddress(Written) ||
            std::find(Seen.begin(), Seen.end(), Key) != Seen.end())
            continue;
        Seen.push_back(Key);
        Out += " " + (XHTML ? Key : std::string(Name));
        if (!Value && !XHTML)
            continue;
        Out += "=\"";
        for (std::size_t At = 0; At < Written.size();) {
            const char C = Written[At];
            // A line break or tab as a reference: written as it stands, a reader turns it into a
            // blank (and the table's line breaks would put a BR tag into the value).
            if (C == '"' || C == '<' || C == '\r' || C == '\n' || C == '\t') {
                Out += C == '"' ? "&quot;" : C == '<' ? "&lt;" : "&#" + std::to_string(C) + ";";
                ++At;
            } else if (XHTML) {
                AppendXmlText(Out, Written, At);
            } else {
                Out += C;
                ++At;
            }
        }
        Out += "\"";
    }
    return Out;
}

std::string QuotedAddress(std::string_view Text)
{
    std::string Quoted = "\"";
    for (const char C : Text) {
        switch (C) {
        case '<': Quoted += "&lt;"; break;
        case '>': Quoted += "&gt;"; break;
        case '"': Quoted += "&quot;"; break;
        default: Quoted += C;
        }
    }
    return Quoted + "\"";
}

// The shown part of a link: at most MaxShownLinkChars characters of the cell's HTML, cut
// before a tag or a character reference that the limit would split, since "<b" or "&am"
// before the anchor's end makes the page unreadable (XHTML to every XML reader).
std::string ShownLinkText(std::string_view Html)
{
    std::string Shown = plat::Utf8Copy(Html, 1, MaxShownLinkChars);
    if (Shown.size() == Html.size())
        return Shown;
    if (const std::size_t Tag = Shown.rfind('<'); Tag != std::string::npos && Shown.find('>', Tag) == std::string::npos)
        Shown.resize(Tag);
    if (const std::size_t Ref = Shown.rfind('&'); Ref != std::string::npos && Shown.find(';', Ref) == std::string::npos)
        Shown.resize(Ref);
    return Shown;
}

}  // namespace

std::string EscapeHtmlText(std::string_view Text)
{
    std::string Escaped;
    Escaped.reserve(Text.size());
    for (const char C : Text) {
        switch (C) {
        case '&': Escaped += "&amp;"; break;
        case '<': Escaped += "&lt;"; break;
        case '>': Escaped += "&gt;"; break;
        default: Escaped += C;
        }
    }
    return Escaped;
}

std::string KeepMiniHtmlTags(std::string_view Text, bool XHTML)
{
    std::string Kept;
    Kept.reserve(Text.size());
    // The elements open in XHTML, lower case, innermost last.
    std::vector<std::string> Open;
    for (std::size_t I = 0; I < Text.size();) {
        if (Text[I] != '<') {
            if (XHTML)
                AppendXmlText(Kept, Text, I);
            else
                Kept += Text[I++];
            continue;
        }
        const std::optional<TMiniHtmlTag> Tag = MiniHtmlTagAt(Text.substr(I));
        if (!Tag) {
            Kept += "&lt;";
            ++I;
            continue;
        }
        I += Tag->Length;
        const bool Empty =
            std::find(EmptyMiniHtmlTags.begin(), EmptyMiniHtmlTags.end(), Tag->UpperName) != EmptyMiniHtmlTags.end();
        if (!XHTML) {
            Kept += (Tag->Closing ? "</" : "<") + std::string(Tag->Name);
            if (!Tag->Closing)
                Kept += SafeAttributes(Tag->Attributes, false);
            Kept += Tag->Attributes.ends_with('/') ? "/>" : ">";
            continue;
        }
        const std::string Name = Lower(Tag->Name);
        if (!Tag->Closing) {
            Kept += "<" + Name + SafeAttributes(Tag->Attributes, true) + (Empty ? " />" : ">");
            if (!Empty)
                Open.push_back(Name);
            continue;
        }
        // A closing tag closes what was opened inside its element; one without an open
        // element is left out.
        const auto Match = std::find(Open.rbegin(), Open.rend(), Name);
        if (Match == Open.rend())
            continue;
        const std::size_t Keep = static_cast<std::size_t>(Open.rend() - Match) - 1;
        while (Open.size() > Keep) {
            Kept += "</" + Open.back() + ">";
            Open.pop_back();
        }
    }
    while (!Open.empty()) {
        Kept += "</" + Open.back() + ">";
        Open.pop_back();
    }
    return Kept;
}

std::string LinkURLText(std::string_view Text, bool URLFull)
{
    if (Text.find("</") != std::string_view::npos || IsScriptAddress(Text))
        return std::string(Text);
    std::size_t ShownFrom = Text.find("://");
    if (ShownFrom != std::string_view::npos)
        ShownFrom += 3;
    else if ((ShownFrom = Text.find("mailto:")) != std::string_view::npos)
        ShownFrom += 7;
    else
        return std::string(Text);
    const std::string Shown = URLFull ? std::string(Text) : ShownLinkText(Text.substr(ShownFrom));
    return "<a href=" + QuotedAddress(Text) + ">" + Shown + "</a>";
}

}  // namespace skelda::grid
