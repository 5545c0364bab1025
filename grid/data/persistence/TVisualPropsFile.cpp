/*
 * Writes the grid's visual properties as "key=value" text and reads them back through
 * TPersistenceHost. One table, Props, lists each key with its kind and property id. Format walks
 * that table in its own order and asks the host for each value, while Apply walks ApplyOrder's
 * rearrangement of it. Reading goes through TStagedProps: the text is parsed into a map of
 * upper-cased keys, and each present key is converted and checked into a queued setter call. Only
 * after every row has been staged are the queued calls run, so a conversion error leaves the host
 * unchanged.
 */
#include "grid/data/persistence/TVisualPropsFile.h"

#include "grid/data/persistence/StoredValues.h"
#include "grid/data/persistence/TPersistenceHost.h"
#include "grid/painting/GridLookNames.h"
#include "platform/core/Exception.h"
#include "platform/core/TStream.h"
#include "platform/core/Utf8.h"
#include "platform/graphics/ColorLiterals.h"
#include "platform/graphics/TFont.h"
#include "platform/system/AtomicFile.h"

#include <array>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace skelda::grid {

namespace {

// Selects which host getter and setter an entry's Id is cast back for; a Font entry expands to
// four keys instead of one.
enum class TKind : std::uint8_t { Color, Flag, Number, Font, Choice };

// One table row: the key as written in the file, and the property's enum value stored as its
// underlying byte, so rows of every kind fit one array.
struct TProp {
    std::string_view Key;
    TKind Kind;
    std::uint8_t Id;
};

// Each maker pairs a key with exactly one enum type, so a row's Kind always matches the enum its
// Id came from, and the casts back in Stage and Format are sound.
constexpr TProp ColorProp(std::string_view Key, TVisualColor Id)
{
    return {Key, TKind::Color, static_cast<std::uint8_t>(Id)};
}
constexpr TProp FlagProp(std::string_view Key, TVisualFlag Id)
{
    return {Key, TKind::Flag, static_cast<std::uint8_t>(Id)};
}
constexpr TProp NumberProp(std::string_view Key, TVisualNumber Id)
{
    return {Key, TKind::Number, static_cast<std::uint8_t>(Id)};
}
constexpr TProp FontProp(std::string_view Key, TVisualFont Id)
{
    return {Key, TKind::Font, static_cast<std::uint8_t>(Id)};
}
constexpr TProp ChoiceProp(std::string_view Key, TVisualChoice Id)
{
    return {Key, TKind::Choice, static_cast<std::uint8_t>(Id)};
}

using C = TVisualColor;
using F = TVisualFlag;
using N = TVisualNumber;

// In the order of the file.
constexpr std::array Props{
    ColorProp("Color", C::Color),
    ColorProp("HintColor", C::HintColor),
    ColorProp("SelectionColor", C::SelectionColor),
    ColorProp("SelectionColorTo", C::SelectionColorTo),
    ColorProp("SelectionMirrorColor", C::SelectionMirrorColor),
    ColorProp("SelectionMirrorColorTo", C::SelectionMirrorColorTo),
    ColorProp("SelectionTextColor", C::SelectionTextColor),
    ColorProp("URLColor", C::URLColor),
    FlagProp("URLShow", F::URLShow),
    FlagProp("URLShowInText", F::URLShowInText),
    ColorProp("ScrollColor", C::ScrollColor),
    ColorProp("ActiveRowColor", C::ActiveRowColor),
    FlagProp("ActiveRowShow", F::ActiveRowShow),
    FlagProp("ActiveCellShow", F::ActiveCellShow),
    FontProp("Font", TVisualFont::Font),
    ColorProp("ActiveCellColor", C::ActiveCellColor),
    ColorProp("ActiveCellColorTo", C::ActiveCellColorTo),
    FontProp("ActiveCellFont", TVisualFont::ActiveCellFont),
    FontProp("FixedFont", TVisualFont::FixedFont),
    ColorProp("Balloon.BackgroundColor", C::BalloonBackgroundColor),
    ColorProp("Balloon.TextColor", C::BalloonTextColor),
    NumberProp("Balloon.Transparency", N::BalloonTransparency),
    ColorProp("Bands.PrimaryColor", C::BandsPrimaryColor),
    ColorProp("Bands.SecondaryColor", C::BandsSecondaryColor),
    FlagProp("Bands.Active", F::BandsActive),
    ColorProp("SortSettings.IndexColor", C::SortIndexColor),
    ColorProp("FloatingFooter.Color", C::FloatingFooterColor),
    NumberProp("ControlLook.CheckSize", N::ControlLookCheckSize),
    ColorProp("ControlLook.Color", C::ControlLookColor),
    ColorProp("ControlLook.CommentColor", C::ControlLookCommentColor),
    ChoiceProp("ControlLook.ControlStyle", TVisualChoice::ControlStyle),
    ColorProp("ControlLook.FixedGradientFrom", C::ControlLookFixedGradientFrom),
    ColorProp("ControlLook.FixedGradientTo", C::ControlLookFixedGradientTo),
    NumberProp("ControlLook.RadioSize", N::ControlLookRadioSize),
    FlagProp("ControlLook.FlatButton", F::ControlLookFlatButton),
    ColorProp("ControlLook.ProgressBorderColor", C::ControlLookProgressBorderColor),
    FlagProp("ControlLook.ProgressXP", F::ControlLookProgressXP),
    ChoiceProp("Look", TVisualChoice::Look),
    ColorProp("SearchFooter.Color", C::SearchFooterColor),
    ColorProp("SearchFooter.ColorTo", C::SearchFooterColorTo),
    ColorProp("Grouping.HeaderColor", C::GroupingHeaderColor),
    ColorProp("Grouping.HeaderColorTo", C::GroupingHeaderColorTo),
    ColorProp("Grouping.HeaderTextColor", C::GroupingHeaderTextColor),
    FlagProp("Grouping.HeaderUnderline", F::GroupingHeaderUnderline),
    ColorProp("Grouping.HeaderLineColor", C::GroupingHeaderLineColor),
    NumberProp("Grouping.HeaderLineWidth", N::GroupingHeaderLineWidth),
    ColorProp("Grouping.SummaryColor", C::GroupingSummaryColor),
    ColorProp("Grouping.SummaryColorTo", C::GroupingSummaryColorTo),
    ColorProp("Grouping.SummaryTextColor", C::GroupingSummaryTextColor),
    FlagProp("Grouping.SummaryLine", F::GroupingSummaryLine),
    ColorProp("Grouping.SummaryLineColor", C::GroupingSummaryLineColor),
    NumberProp("Grouping.SummaryLineWidth", N::GroupingSummaryLineWidth),
    ColorProp("GridLineColor", C::GridLineColor),
    ColorProp("GridFixedLineColor", C::GridFixedLineColor),
    NumberProp("BackGround.Top", N::BackGroundTop),
    NumberProp("BackGround.Left", N::BackGroundLeft),
    ChoiceProp("BackGround.Display", TVisualChoice::BackGroundDisplay),
    ChoiceProp("BackGround.Cells", TVisualChoice::BackGroundCells),
    ColorProp("BackGround.Color", C::BackGroundColor),
    ColorProp("BackGround.ColorTo", C::BackGroundColorTo),
};

// The grid-line colours go in before the grouping's keys, right after the search footer's.
std::vector<const TProp*> ApplyOrder()
{
    // Two passes. The first picks out the two grid-line rows. The second copies every other row
    // and splices those two in right after SearchFooter.ColorTo, giving SearchFooter.Color,
    // SearchFooter.ColorTo, GridLineColor, GridFixedLineColor, Grouping.HeaderColor, and so on.
    // The grid-line rows enter only through that splice, so they would never be read if the
    // SearchFooterColorTo row left the table.
    std::vector<const TProp*> Order;
    std::vector<const TProp*> GridLines;
    for (const TProp& Prop : Props)
        if (Prop.Kind == TKind::Color && (Prop.Id == static_cast<std::uint8_t>(C::GridLineColor) ||
                                          Prop.Id == static_cast<std::uint8_t>(C::GridFixedLineColor)))
            GridLines.push_back(&Prop);
    for (const TProp& Prop : Props) {
        if (std::find(GridLines.begin(), GridLines.end(), &Prop) != GridLines.end())
            continue;
        Order.push_back(&Prop);
        if (Prop.Kind == TKind::Color && Prop.Id == static_cast<std::uint8_t>(C::SearchFooterColorTo))
            Order.insert(Order.end(), GridLines.begin(), GridLines.end());
    }
    return Order;
}

struct TRange {
    int Min;
    int Max;
};

// Inclusive bounds a stored integer must lie within. The background offsets, and any value not
// listed, take the whole int range, so negative values are allowed there.
TRange NumberRange(TVisualNumber Which)
{
    switch (Which) {
    case N::BalloonTransparency:
        return {0, 255};
    case N::ControlLookCheckSize:
    case N::ControlLookRadioSize:
    case N::GroupingHeaderLineWidth:
    case N::GroupingSummaryLineWidth:
        return {0, INT_MAX};
    case N::BackGroundTop:
    case N::BackGroundLeft:
        break;
    }
    return {INT_MIN, INT_MAX};
}

// A name's position in the returned list is the ordinal written and read for that choice, so
// entries must stay in enumeration order. Look names come from LookToString over glStandard
// through glCustom. BackGroundCells, and anything unlisted, gets the bcNormal list.
std::vector<std::string> ChoiceNames(TVisualChoice Which)
{
    switch (Which) {
    case TVisualChoice::Look: {
        std::vector<std::string> Names;
        for (int Look = glStandard; Look <= glCustom; ++Look)
            Names.push_back(LookToString(static_cast<TGridLook>(Look)));
        return Names;
    }
    case TVisualChoice::ControlStyle:
        return {"csClassic", "csFlat", "csWinXP", "csBorland", "csZOR", "csGlyph", "csTheme"};
    case TVisualChoice::BackGroundDisplay:
        return {"bdTile", "bdFixed", "bdGradientHorz", "bdGradientVert"};
    case TVisualChoice::BackGroundCells:
        break;
    }
    return {"bcNormal", "bcFixed", "bcAll"};
}

constexpr std::array<std::pair<plat::TFontStyle, std::string_view>, 4> StyleNames{{
    {plat::fsBold, "fsBold"},
    {plat::fsItalic, "fsItalic"},
    {plat::fsUnderline, "fsUnderline"},
    {plat::fsStrikeOut, "fsStrikeOut"},
}};

// Joins the present styles with commas in StyleNames order; bold with italic gives
// "fsBold,fsItalic", and no style gives an empty text.
std::string StyleText(plat::TFontStyles Style)
{
    std::string Text;
    for (const auto& [Member, Name] : StyleNames)
        if (Style.Contains(Member)) {
            if (!Text.empty())
                Text += ',';
            Text += Name;
        }
    return Text;
}

// The file's lines split as a string list splits its text: at CR LF, LF or CR.
std::unordered_map<std::string, std::string> ReadValues(std::string_view Text)
{
    // Keys are upper-cased for lookup, and each value is taken verbatim after the first '=', so
    // "Font.Name=A=B" yields "A=B". Nothing is trimmed, so a blank before the '=' becomes part of
    // the key. Lines without '=' are skipped, and try_emplace keeps the first line of a repeated
    // key.
    std::unordered_map<std::string, std::string> Values;
    while (!Text.empty()) {
        const std::size_t End = Text.find_first_of("\r\n");
        const std::string_view Line = Text.substr(0, End);
        // A CR directly followed by LF counts as one break. "A=1\r\nB=2\rC=3" yields three lines,
        // while "\n\r" is two breaks with an empty line between them.
        std::size_t Next = End == std::string_view::npos ? Text.size() : End + 1;
        if (End != std::string_view::npos && Text[End] == '\r' && Next < Text.size() && Text[Next] == '\n')
            ++Next;
        Text.remove_prefix(Next);
        const std::size_t Equals = Line.find('=');
        if (Equals != std::string_view::npos)
            Values.try_emplace(plat::Utf8UpperCase(Line.substr(0, Equals)), Line.substr(Equals + 1));
    }
    return Values;
}

// Key only prefixes the error message. An empty value becomes clNone instead of reaching
// StringToColor.
plat::TColor ColorValue(std::string_view Key, const std::string& Text)
{
    if (Text.empty())
        return plat::clNone;
    try {
        return plat::StringToColor(Text);
    } catch (const plat::EConvertError& E) {
        throw plat::EConvertError(std::string(Key) + ": " + E.Message());
    }
}

// The values of a file, checked and turned into the setter calls that apply them.
class TStagedProps {
public:
    // Parses the whole text once, up front. The host is held by reference and captured by
    // reference in every queued call, so it must outlive Apply.
    TStagedProps(TPersistenceHost& AHost, std::string_view Text) : FHost(AHost), FValues(ReadValues(Text)) {}

    // Converts one row's value now, throwing on bad input, and queues the matching setter call. A
    // row whose key is absent queues nothing. Fonts take their own path because each lives under
    // four sub-keys.
    void Stage(const TProp& Prop)
    {
        if (Prop.Kind == TKind::Font) {
            StageFont(Prop);
            return;
        }
        const std::string* Text = Find(Prop.Key);
        if (!Text)
            return;
        TPersistenceHost& Host = FHost;
        switch (Prop.Kind) {
        case TKind::Color: {
            const plat::TColor Value = ColorValue(Prop.Key, *Text);
            FCalls.emplace_back(
                [&Host, Prop, Value] { Host.SetVisualColor(static_cast<TVisualColor>(Prop.Id), Value); });
            break;
        }
        case TKind::Flag: {
            // Only "true", in any letter case, is true; any other present value, including an
            // empty one or "1", stages false.
            const bool Value = plat::Utf8UpperCase(*Text) == "TRUE";
            FCalls.emplace_back([&Host, Prop, Value] { Host.SetVisualFlag(static_cast<TVisualFlag>(Prop.Id), Value); });
            break;
        }
        case TKind::Number: {
            // StoredInteger receives the property's bounds and Prop.Key for its messages.
            const TRange Range = NumberRange(static_cast<TVisualNumber>(Prop.Id));
            const int Value = StoredInteger(Prop.Key, *Text, Range.Min, Range.Max);
            FCalls.emplace_back(
                [&Host, Prop, Value] { Host.SetVisualNumber(static_cast<TVisualNumber>(Prop.Id), Value); });
            break;
        }
        case TKind::Choice:
            StageChoice(Prop, *Text);
            break;
        case TKind::Font:
            break;
        }
    }

    // Runs the queued setters in staging order, which is ApplyOrder's order. It belongs after a
    // complete staging pass, so that every conversion has already succeeded.
    void Apply() const
    {
        for (const std::function<void()>& Call : FCalls)
            Call();
    }

private:
    // Upper-cases the requested key the same way ReadValues upper-cased the file's keys, which
    // makes lookup case-insensitive. The returned pointer points into FValues and stays valid
    // while this object lives.
    const std::string* Find(std::string_view Key) const
    {
        const auto It = FValues.find(plat::Utf8UpperCase(Key));
        return It == FValues.end() ? nullptr : &It->second;
    }

    // Names are compared without regard to case, and the matching index is queued as the ordinal.
    // A name matching no value queues nothing and raises nothing, so the property keeps its
    // setting.
    void StageChoice(const TProp& Prop, const std::string& Text)
    {
        const std::vector<std::string> Names = ChoiceNames(static_cast<TVisualChoice>(Prop.Id));
        const std::string Upper = plat::Utf8UpperCase(Text);
        for (std::size_t Ordinal = 0; Ordinal < Names.size(); ++Ordinal)
            if (plat::Utf8UpperCase(Names[Ordinal]) == Upper) {
                TPersistenceHost& Host = FHost;
                FCalls.emplace_back([&Host, Prop, Ordinal] {
                    Host.SetVisualChoice(static_cast<TVisualChoice>(Prop.Id), static_cast<int>(Ordinal));
                });
                return;
            }
    }

    void StageFont(const TProp& Prop)
    {
        // Any one of the four sub-keys is enough to stage the font.
        const std::string Key(Prop.Key);
        const std::string* ColorText = Find(Key + ".Color");
        const std::string* StyleText = Find(Key + ".Style");
        const std::string* SizeText = Find(Key + ".Size");
        const std::string* NameText = Find(Key + ".Name");
        if (!ColorText && !StyleText && !SizeText && !NameText)
            return;
        // Starts from a copy of the host's current font, so absent sub-keys keep their present
        // values. The font sits behind a shared pointer because std::function needs a copyable
        // closure; copies of that closure then share this one staged font.
        auto Font = std::make_shared<plat::TFont>();
        Font->Assign(FHost.VisualFont(static_cast<TVisualFont>(Prop.Id)));
        if (ColorText)
            Font->SetColor(ColorValue(Key + ".Color", *ColorText));
        if (StyleText) {
            plat::TFontStyles Style;
            // Styles are found by case-sensitive substring search, and separators are never
            // checked. "fsItalic fsBold" gives bold and italic, and an empty text clears every
            // style.
            for (const auto& [Member, Name] : StyleNames)
                if (StyleText->find(Name) != std::string::npos)
                    Style.Include(Member);
            Font->SetStyle(Style);
        }
        // Unlike the other sizes, a font size is given the whole int range as bounds, with no
        // lower limit of 0.
        if (SizeText)
            Font->SetSize(StoredInteger(Key + ".Size", *SizeText, INT_MIN, INT_MAX));
        if (NameText)
            Font->SetName(*NameText);
        TPersistenceHost& Host = FHost;
        FCalls.emplace_back([&Host, Prop, Font] { Host.SetVisualFont(static_cast<TVisualFont>(Prop.Id), *Font); });
    }

    TPersistenceHost& FHost;
    std::unordered_map<std::string, std::string> FValues;
    std::vector<std::function<void()>> FCalls;
};

}  // namespace

// Writes every row in table order, not in ApplyOrder's, and ends each line with a single LF. A
// font row gives four lines, in the order Color, Style, Size, Name.
std::string TVisualPropsFile::Format() const
{
    std::string Text;
    const auto Line = [&Text](std::string_view Key, const std::string& Value) {
        Text.append(Key).append("=").append(Value).append("\n");
    };
    for (const TProp& Prop : Props) {
        switch (Prop.Kind) {
        case TKind::Color:
            Line(Prop.Key, plat::ColorToString(FHost.VisualColor(static_cast<TVisualColor>(Prop.Id))));
            break;
        case TKind::Flag:
            Line(Prop.Key, FHost.VisualFlag(static_cast<TVisualFlag>(Prop.Id)) ? "true" : "false");
            break;
        case TKind::Number:
            Line(Prop.Key, std::to_string(FHost.VisualNumber(static_cast<TVisualNumber>(Prop.Id))));
            break;
        case TKind::Font: {
            const plat::TFont& Font = FHost.VisualFont(static_cast<TVisualFont>(Prop.Id));
            const std::string Key(Prop.Key);
            Line(Key + ".Color", plat::ColorToString(Font.GetColor()));
            Line(Key + ".Style", StyleText(Font.GetStyle()));
            Line(Key + ".Size", std::to_string(Font.GetSize()));
            Line(Key + ".Name", Font.GetName());
            break;
        }
        case TKind::Choice: {
            const std::vector<std::string> Names = ChoiceNames(static_cast<TVisualChoice>(Prop.Id));
            const int Ordinal = FHost.VisualChoice(static_cast<TVisualChoice>(Prop.Id));
            // An ordinal outside the name list is written as an empty value. On reading, that
            // matches no name, so the property is then left as it is.
            Line(Prop.Key, Ordinal >= 0 && Ordinal < static_cast<int>(Names.size())
                               ? Names[static_cast<std::size_t>(Ordinal)]
                               : std::string());
            break;
        }
        }
    }
    return Text;
}

// Every row is staged before any setter runs, so an exception from a bad value leaves the host
// exactly as it was.
void TVisualPropsFile::Apply(std::string_view Text)
{
    TStagedProps Staged(FHost, Text);
    for (const TProp* Prop : ApplyOrder())
        Staged.Stage(*Prop);
    Staged.Apply();
}

void TVisualPropsFile::SaveToFile(const std::string& FileName) const
{
    std::string Error;
    // The reason returned in Error is discarded; the failure surfaces only as EFCreateError naming
    // the file.
    if (!plat::WriteFileAtomically(FileName, Format(), Error))
        throw plat::EFCreateError("Cannot Create " + FileName);
}

void TVisualPropsFile::LoadFromFile(const std::string& FileName)
{
    // Only stream errors during opening and reading become EFOpenError. Apply runs outside the
    // try, so a bad value still surfaces as EConvertError.
    std::string Text;
    try {
        plat::TFileStream File(FileName, plat::fmOpenRead);
        // The whole file is read as raw bytes into one string with a single ReadBuffer call.
        Text.resize(static_cast<std::size_t>(File.GetSize()));
        File.ReadBuffer(Text.data(), static_cast<std::int64_t>(Text.size()));
    } catch (const plat::EStreamError&) {
        throw plat::EFOpenError("Cannot open file " + FileName);
    }
    Apply(Text);
}

}  // namespace skelda::grid
