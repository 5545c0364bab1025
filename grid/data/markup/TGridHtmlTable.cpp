/*
 * Builds the HTML or XHTML text of the grid's table. Each SaveToHTMLString call creates a
 * THtmlTableRun. Its Build writes the TABLE tag, an optional header row and each body row into
 * FLines, registers each cell's look in FStyles to get a class number, and writes the cells'
 * pictures through FImages. The style block and, for XHTML, the prologue, head and body are
 * wrapped around FLines only after every row is done, because FStyles fills while cells are
 * written. A cell's text passes through CellText, and CellContent then adds picture tags.
 */
#include "grid/data/markup/TGridHtmlTable.h"

#include "foundation/HtmlEntities.h"
#include "grid/data/markup/HtmlCellTexts.h"
#include "grid/data/markup/TCellImageExport.h"
#include "grid/data/markup/THtmlStyles.h"
#include "grid/data/markup/TMarkupHost.h"
#include "grid/settings/THTMLSettings.h"
#include "grid/support/TCellGraphic.h"
#include "grid/support/TIntList.h"
#include "foundation/text/TextKinds.h"
#include "foundation/text/TextTrim.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TBrush.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TFont.h"
#include "platform/graphics/TImageList.h"
#include "platform/graphics/TPicture.h"

#include <charconv>
#include <optional>

namespace skelda::grid {

using namespace foundation;

namespace {

constexpr std::string_view CRLF = "\r\n";

constexpr std::string_view XhtmlPrologue =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
    "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\"\r\n"
    "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\r\n"
    "<html xmlns=\"http://www.w3.org/1999/xhtml\" xml:lang=\"en\" lang=\"en\">\r\n";

std::string ReplaceAll(std::string Text, std::string_view From, std::string_view To)
{
    // The next search starts past the inserted To, so a To that contains From is not replaced
    // again. For example, replacing "\"" with "&quot;" ends after one pass.
    for (std::size_t At = Text.find(From); At != std::string::npos; At = Text.find(From, At + To.size()))
        Text.replace(At, From.size(), To);
    return Text;
}

// Named entities as character references, for an XML reader that knows only the five of XML.
std::string NumericEntities(std::string Text)
{
    // A text without '&' holds no entity, so the table scan is skipped.
    if (Text.find('&') == std::string::npos)
        return Text;
    // "&nbsp;" is replaced directly first. Then each table name is replaced by the decimal
    // reference of its character, so a name for U+00E9 becomes "&#233;".
    Text = ReplaceAll(std::move(Text), "&nbsp;", "&#160;");
    const foundation::THtmlEntity* Table = foundation::HtmlEntityTable();
    for (int I = 0; I < foundation::HtmlEntityCount; ++I)
        Text = ReplaceAll(std::move(Text), Table[I].Name,
                          "&#" + std::to_string(static_cast<std::uint32_t>(Table[I].Character)) + ";");
    return Text;
}

std::string Attribute(bool XHTML, std::string_view Name, const std::string& Value)
{
    std::string Written(Name);
    // Only ASCII capitals are lowered, and only for XHTML. For example, "CELLSPACING" is written
    // as "cellspacing", while HTML keeps the capitals.
    if (XHTML)
        for (char& C : Written)
            C = static_cast<char>(C >= 'A' && C <= 'Z' ? C - 'A' + 'a' : C);
    return " " + Written + "=\"" + Value + "\"";
}

// Every blank of the text as a non-breaking space; the blanks inside the kept tags stay, for
// "<font&nbsp;color=...>" is no tag.
std::string NonBreakingSpaces(std::string_view Text)
{
    std::string Out;
    Out.reserve(Text.size());
    bool InTag = false;
    for (const char C : Text) {
        // InTag switches at every '<' and '>', so "a <b>x y</b>" becomes "a&nbsp;<b>x&nbsp;y</b>".
        // Escaped text holds "&lt;" rather than '<', so it does not switch the flag.
        if (C == '<' || C == '>')
            InTag = C == '<';
        if (C == ' ' && !InTag)
            Out += "&nbsp;";
        else
            Out += C;
    }
    return Out;
}

// U+FFFE and U+FFFF in UTF-8: no characters at all (a byte-order mark read the wrong way
// round), which XML bars like the control characters.
bool IsNonCharacterAt(std::string_view Text, std::size_t I)
{
    // The bytes EF BF BE encode U+FFFE, and EF BF BF encode U+FFFF. The length check keeps Text[I
    // + 2] inside the text.
    return Text.substr(I, 2) == "\xEF\xBF" && I + 2 < Text.size() &&
           (Text[I + 2] == '\xBE' || Text[I + 2] == '\xBF');
}

// Each line break (CR LF, CR or LF alone) as a BR tag, as the grid shows it, and the control
// characters and noncharacters that neither HTML nor XML allows left out.
std::string HtmlLineBreaks(std::string_view Text, bool XHTML)
{
    const std::string_view Break = XHTML ? "<br />" : "<br>";
    std::string Out;
    Out.reserve(Text.size());
    for (std::size_t I = 0; I < Text.size(); ++I) {
        const auto C = static_cast<unsigned char>(Text[I]);
        if (IsNonCharacterAt(Text, I)) {
            I += 2;
        } else if (C == '\r') {
            Out += Break;
            // CR LF gives a single break that keeps its LF: "a\r\nb" becomes "a<br>\nb". A lone CR
            // becomes only the break, and a lone LF becomes the break followed by LF.
            if (I + 1 < Text.size() && Text[I + 1] == '\n')
                Out += Text[++I];
        } else if (C == '\n') {
            Out += Break;
            Out += '\n';
        } else if (C >= 0x20 || C == '\t') {
            Out += Text[I];
        }
    }
    return Out;
}

std::optional<int> IndexOfText(std::string_view Text)
{
    // The text is trimmed and must parse whole. " 3 " gives 3, while "3a" and "" give nullopt.
    // "-1" parses, and the callers' range checks then reject it.
    Text = TrimText(Text);
    int Index = 0;
    const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Index);
    if (Error != std::errc() || End != Text.data() + Text.size() || Text.empty())
        return std::nullopt;
    return Index;
}

// One export's run over the table: its style classes, its pictures and its settings.
class THtmlTableRun {
public:
    // FXHTML is read once for the whole run. FImages starts its numbering at img1 for each run.
    THtmlTableRun(TMarkupHost& AHost, const std::string& Dir)
        : FHost(AHost)
        , FSettings(AHost.HTMLSettings())
        , FXHTML(FSettings.GetXHTML())
        , FImages(Dir)
    {
    }

    std::string Build();

private:
    void WriteRow(TShownRow ARow, bool Header);
    // One cell's line, for the block it starts as the grid shows it: its class, spans, width and
    // content.
    void WriteCellTD(TShownCol ACol, TShownRow ARow, const plat::TGridRect& ABlock, bool Header);
    // The text of a cell as the table shows it, before its objects are added.
    std::string CellText(const std::string& Value, bool Body) const;
    std::string CellContent(TRealCol ACol, TShownRow ARow, const std::string& Value, const std::string& Text);
    std::string ImageTag(const plat::TGraphic& Graphic);
    std::string ListImageTag(const plat::TImageList& List, int Index);
    std::string TableTag() const;

    TMarkupHost& FHost;
    const THTMLSettings& FSettings;
    const bool FXHTML;
    TCellImageExport FImages;
    THtmlStyleList FStyles;
    // FLines holds only the table itself. Build adds the prefix, the style block and the XHTML
    // frame around it at the end.
    std::string FLines;
    // FFirstCol is the first written column, and also the origin of the ColWidths index.
    TShownCol FFirstCol;
    bool FHeaderRow = false;
};

std::string THtmlTableRun::Build()
{
    // For example, with FixedCols 1 and no fixed cells saved, FFirstCol is 1. With FixedRows 2 and
    // fixed rows saved, row 0 is the header and rows 1 and on are body rows. With FixedRows 0,
    // FHeaderRow stays false.
    const bool FixedColsSaved = FHost.SaveFixedCells() || FHost.SaveFixedCols();
    const bool FixedRowsSaved = FHost.SaveFixedCells() || FHost.SaveFixedRows();
    FFirstCol = TShownCol(FixedColsSaved ? 0 : FHost.FixedCols());
    const TShownRow FirstRow(FixedRowsSaved ? 0 : FHost.FixedRows());
    FHeaderRow = FHost.FixedRows() > 0 && FixedRowsSaved;

    FLines = TableTag();
    const TShownRow HeaderRow(0);
    if (FHeaderRow)
        WriteRow(HeaderRow, true);
    const TShownRow FirstBodyRow = FHeaderRow ? HeaderRow + 1 : FirstRow;
    // The header row gets no notification. The start notice gets the first body row, each body row
    // gets a next-row notice, and the end notice is sent with -1.
    FHost.ExportNotification(esExportStart, FirstBodyRow.Index());
    for (TShownRow R = FirstBodyRow; R.Index() < FHost.RowCount(); ++R) {
        FHost.ExportNotification(esExportNextRow, R.Index());
        WriteRow(R, false);
    }
    FHost.ExportNotification(esExportDone, -1);
    FLines += FXHTML ? "</table>\r\n" : "</TABLE>\r\n";
    if (!FSettings.GetSuffixTag().empty())
        FLines += FSettings.GetSuffixTag() + std::string(CRLF);

    const std::string Prefix = FSettings.GetPrefixTag().empty() ? std::string()
                                                                : FSettings.GetPrefixTag() + std::string(CRLF);
    // StyleBlock is read only now, after every cell has added its style.
    if (!FXHTML)
        return Prefix + FStyles.StyleBlock() + FLines;
    return std::string(XhtmlPrologue) + "<head>\r\n" + FStyles.StyleBlock() + "</head>\r\n<body>\r\n" + Prefix +
           FLines + "</body>\r\n</html>\r\n";
}

std::string THtmlTableRun::TableTag() const
{
    std::string Tag = FXHTML ? "<table" : "<TABLE";
    // With border size 1, this writes ` BORDER="1"`, or ` border="1"` for XHTML.
    Tag += Attribute(FXHTML, "BORDER", std::to_string(FSettings.GetBorderSize()));
    Tag += Attribute(FXHTML, "CELLSPACING", std::to_string(FSettings.GetCellSpacing()));
    Tag += Attribute(FXHTML, "CELLPADDING", std::to_string(FSettings.GetCellPadding()));
    if (!FSettings.GetSummary().empty())
        Tag += Attribute(FXHTML, "SUMMARY", ReplaceAll(EscapeHtmlText(FSettings.GetSummary()), "\"", "&quot;"));
    if (!FSettings.GetTableStyle().empty())
        Tag += " " + FSettings.GetTableStyle();
    Tag += Attribute(FXHTML, "WIDTH", std::to_string(FSettings.GetWidth()) + "%");
    return Tag + ">\r\n";
}

void THtmlTableRun::WriteRow(TShownRow ARow, bool Header)
{
    FLines += FXHTML ? "<tr>\r\n" : "<TR>\r\n";
    for (TShownCol C = FFirstCol; C.Index() < FHost.ColCount(); ++C) {
        // A merged block is written once, with its first shown cell, over the columns it shows in:
        // a hidden column leaves it standing in its shown ones.
        const plat::TGridRect Block = FHost.ShownBlock(C, ARow);
        // Only the top-left shown cell of a block writes the TD. For a block spanning columns 2 to
        // 3, column 3 is skipped, because the COLSPAN already covers it.
        if (Block.Left == C.Index() && Block.Top == ARow.Index())
            WriteCellTD(C, ARow, Block, Header);
    }
    FLines += FXHTML ? "</tr>\r\n" : "</TR>\r\n";
}

void THtmlTableRun::WriteCellTD(TShownCol ACol, TShownRow ARow, const plat::TGridRect& ABlock, bool Header)
{
    // The block's content is its base's, stored at its real column.
    const TRealCol Real = FHost.BaseCell(FHost.ToReal(ACol), ARow).Col;
    const TIntList& Widths = FSettings.ColWidths();
    std::string Line = FXHTML ? "<td" : "<TD";

    std::string Value;
    FHost.SaveCell(Real, ARow, Value);
    std::string Text = CellText(Value, !Header);

    plat::TFont Font;
    plat::TBrush Brush;
    // clNone and empty styles are the starting values. A colour or style that VisualProperties
    // leaves unset stays out of the cell's style.
    Font.SetColor(plat::clNone);
    Font.SetStyle({});
    Brush.SetColor(plat::clNone);
    TCellVisualProperties Visual;
    plat::TGridDrawState State;
    FHost.VisualProperties(Real, ARow, Visual, Font, Brush, false, false, State);
    // Header cells always take the fixed colour. A body cell whose brush equals GridColor is given
    // clNone, so it gets no background.
    plat::TColor Background = Header ? FHost.FixedColor() : Brush.GetColor();
    if (!Header && Background == FHost.GridColor())
        Background = plat::clNone;
    // The number that AppendStyleItem returns becomes the cell's class, for example "c3".
    const int Class = FStyles.AppendStyleItem(
        CellStyleText(Background, Font, Visual.HAlign, Visual.VAlign, FSettings.GetSaveColor()));
    Line += " class=\"c" + std::to_string(Class) + "\"";

    // Block bounds are inclusive. Left 2 and Right 4 give Span.X 2 and COLSPAN="3", and a single
    // cell gets no span attribute.
    const plat::TPoint Span{ABlock.Right - ABlock.Left, ABlock.Bottom - ABlock.Top};
    if (Span.X > 0)
        Line += Attribute(FXHTML, "COLSPAN", std::to_string(Span.X + 1));
    if (Span.Y > 0)
        Line += Attribute(FXHTML, "ROWSPAN", std::to_string(Span.Y + 1));
    if (!Visual.WordWrap)
        Line += FXHTML ? " nowrap=\"nowrap\"" : " nowrap";
    // The width index counts from FFirstCol, so ColWidths entry 0 is the first written column.
    // When a header row exists, only header cells get widths.
    const int WidthIndex = ACol - FFirstCol;
    if ((Header || !FHeaderRow) && WidthIndex < Widths.Count())
        Line += Attribute(FXHTML, Header ? "WIDTH" : "width", std::to_string(Widths.GetValue(WidthIndex)));

    // A blank cell gets a non-breaking space. XHTML uses "&#160;" because "&nbsp;" needs the DTD.
    if (TrimText(Text).empty())
        Text = FXHTML ? "&#160;" : "&nbsp;";
    FLines += Line + ">" + CellContent(Real, ARow, Value, Text) + "</td>\r\n";
}

std::string THtmlTableRun::CellText(const std::string& Value, bool Body) const
{
    const std::string Shown = IsPackedWideText(Value) ? UnpackWideTextUtf8(Value) : Value;
    std::string Text;
    // The header's texts never use ConvertSpecialChars or NonBreakingText. Without entity
    // conversion, mini-HTML keeps its own tags and any other text is escaped.
    if (Body && FSettings.GetConvertSpecialChars())
        Text = foundation::EncodeHtmlEntities(Shown);
    else if (GetTextKind(Shown, true) == tkHtml)
        Text = KeepMiniHtmlTags(Shown, FXHTML);
    else
        Text = EscapeHtmlText(Shown);
    if (Body && FSettings.GetNonBreakingText())
        Text = NonBreakingSpaces(Text);
    // Line breaks are added after escaping and after spacing, so the inserted "<br />" is neither
    // escaped nor has its blank replaced.
    Text = HtmlLineBreaks(Text, FXHTML);
    if (FHost.URLShow())
        Text = LinkURLText(Text, FHost.URLFull());
    // Entities are converted last, so that the entities added by every earlier step become
    // references.
    return FXHTML ? NumericEntities(std::move(Text)) : Text;
}

std::string THtmlTableRun::CellContent(TRealCol ACol, TShownRow ARow, const std::string& Value, const std::string& Text)
{
    // Without ExportImages, no picture lookup happens and the cell holds only its text.
    const TCellGraphic* Object = FSettings.GetExportImages() ? FHost.CellGraphic(ACol, ARow) : nullptr;
    if (!Object)
        return Text;
    plat::TImageList* List = FHost.GridImages(ACol, ARow);
    // Bitmaps and pictures go after the text, and image-list pictures go before it. ctDataImage
    // replaces the text with the picture, and a node cell gets a "+" in front.
    switch (Object->GetCellType()) {
    case ctBitmap:
        if (const auto* Bitmap = Object->CellBitmap().As<plat::TBitmap>())
            return Text + ImageTag(*Bitmap);
        break;
    case ctImageList:
        if (List && Object->GetCellIndex() >= 0 && Object->GetCellIndex() < List->GetCount())
            return ListImageTag(*List, Object->GetCellIndex()) + Text;
        break;
    case ctDataImage: {
        const std::optional<int> Index = IndexOfText(Value);
        if (List && Index && *Index >= 0 && *Index < List->GetCount())
            return ListImageTag(*List, *Index);
        // A data-image cell whose value is no index into the list shows nothing, not even the
        // blank-cell placeholder.
        return {};
    }
    case ctNode:
        return "+" + Text;
    case ctImages:
        if (const auto* Indexes = Object->CellBitmap().As<TIntList>(); List && Indexes) {
            std::string Images;
            // List indexes out of range are skipped one by one, while the valid ones are still
            // written.
            for (int I = 0; I < Indexes->Count(); ++I)
                if (const int Index = Indexes->GetValue(I); Index >= 0 && Index < List->GetCount())
                    Images += ListImageTag(*List, Index);
            return Images + Text;
        }
        break;
    case ctPicture:
        if (const auto* Picture = Object->CellBitmap().As<plat::TPicture>(); Picture && Picture->GetGraphic())
            return Text + ImageTag(*Picture->GetGraphic());
        break;
    default:
        break;
    }
    return Text;
}

std::string THtmlTableRun::ListImageTag(const plat::TImageList& List, int Index)
{
    // The list entry is drawn into a white 24-bit bitmap of the list's size, then exported like
    // any other graphic.
    plat::TBitmap Image;
    Image.SetPixelFormat(plat::pf24bit);
    Image.SetSize(List.GetWidth(), List.GetHeight());
    Image.Canvas().Brush().SetColor(plat::clWhite);
    Image.Canvas().FillRect(plat::Rect(0, 0, List.GetWidth(), List.GetHeight()));
    List.GetBitmap(Index, Image);
    return ImageTag(Image);
}

std::string THtmlTableRun::ImageTag(const plat::TGraphic& Graphic)
{
    const std::string FileName = FImages.ExportCellImage(Graphic);
    // A picture without pixels gives no file, so no img tag is written.
    if (FileName.empty())
        return {};
    std::string Source = "file://" + EscapeHtmlText(FileName);
    Source = ReplaceAll(std::move(Source), "\"", "&quot;");
    return FXHTML ? "<img src=\"" + Source + "\" />" : "<img src= \"" + Source + "\">";
}

}  // namespace

std::string TGridHtmlTable::SaveToHTMLString(const std::string& Dir)
{
    // Each call starts a new run, with its own styles, lines and picture numbers starting at img1.
    THtmlTableRun Run(FHost, Dir);
    return Run.Build();
}

}  // namespace skelda::grid
