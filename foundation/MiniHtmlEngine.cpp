/*
 * Lays out and paints mini-HTML one line at a time. TMiniHtmlRun holds the state of one call. Each
 * line gets a first pass in Measure mode over the preprocessed text, which decides what the line
 * holds and records the markup it consumed. A second pass then runs over just that markup at the
 * placed rectangle, in Draw mode or, when locating, Measure mode. TFlowState is copied before the
 * first pass and restored before the second, so both passes apply the same tag effects. LayOut
 * keeps only the first passes in a TMiniHtmlLayout and Replay runs the second passes from one;
 * Begin and End save and give back the canvas state around every call.
 */
#include "foundation/MiniHtmlEngine.h"

#include "foundation/MiniHtmlMarkup.h"
#include "foundation/MiniHtmlGradients.h"
#include "foundation/MiniHtmlPictures.h"
#include "foundation/MiniHtmlPlainText.h"
#include "foundation/MiniHtmlControls.h"
#include "platform/graphics/CanvasFlags.h"
#include "platform/graphics/TCanvas.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace skelda::foundation {

using namespace minihtml;
using plat::TColor;
using plat::TRect;

// Starts from a default-constructed variant and turns on the grid's features; TrimLines,
// SpacedAmpersandRaw and HintTags keep the defaults.
TMiniHtmlVariant TMiniHtmlVariant::Grid()
{
    TMiniHtmlVariant v;
    v.FormControls = true;
    v.LinkTitles = true;
    v.GluedRuns = true;
    v.AllMarkers = true;
    v.RestorePen = true;
    v.SettableHighlight = true;
    return v;
}

// Starts from a default-constructed variant and turns on the hint's features; the grid's flags
// keep the defaults.
TMiniHtmlVariant TMiniHtmlVariant::Hint()
{
    TMiniHtmlVariant v;
    v.TrimLines = true;
    v.SpacedAmpersandRaw = true;
    v.HintTags = true;
    return v;
}

namespace {

// Shared by every call in the process; only the grid variant's <HI> reads them, and the hint
// always uses the system highlight colours.
TColor gHighlightBack = plat::clHighlight;
TColor gHighlightText = plat::clHighlightText;

// Bullets and list indentation are fixed pixel amounts, whatever the font.
constexpr int kListStepPx = 12;
// Number of colour bands that DrawGradientBands gets for a BGCOLORTO gradient.
constexpr int kGradientSteps = 64;
// Every markup number that becomes a size or an offset stays within what a canvas can take.
constexpr int kMaxExtentPx = 32767;

// Negative markup numbers become 0 and large ones become the canvas limit, so INDENT 40000 gives
// 32767.
int ClampExtent(int Value)
{
    return std::clamp(Value, 0, kMaxExtentPx);
}

// A clear brush counts as clNone, the same value that SetBrushColor turns back into a clear brush,
// so a saved colour can be restored through that pair.
TColor BrushColorOf(const plat::TCanvas& Canvas)
{
    return Canvas.Brush().GetStyle() == plat::bsClear ? plat::clNone : Canvas.Brush().GetColor();
}

void SetBrushColor(plat::TCanvas& Canvas, TColor Color)
{
    if (Color == plat::clNone)
        Canvas.Brush().SetStyle(plat::bsClear);
    else
        Canvas.Brush().SetColor(Color);
}

void SetFontStyle(plat::TCanvas& Canvas, plat::TFontStyle Style, bool On)
{
    plat::TFontStyles styles = Canvas.Font().GetStyle();
    if (On)
        styles.Include(Style);
    else
        styles.Exclude(Style);
    Canvas.Font().SetStyle(styles);
}

// Prefix must already be upper case, and At must not lie past the end of Text.
bool StartsWithUpper(std::string_view Text, std::size_t At, std::string_view Prefix)
{
    if (Text.size() - At < Prefix.size())
        return false;
    for (std::size_t i = 0; i < Prefix.size(); ++i)
        if (UpperChar(Text[At + i]) != Prefix[i])
            return false;
    return true;
}

bool IsTrimmed(char C)
{
    // Space and every control byte count as blank; the unsigned cast keeps UTF-8 bytes of 0x80 and
    // above from being trimmed.
    return static_cast<unsigned char>(C) <= ' ';
}

// What the tags of a line leave for the lines after it. Both passes of a line start from the
// same value: the first pass runs the line's tags, then the second pass runs them again from
// where the first began.
struct TFlowState {
    // The open link, which the first pass of a line gives back before the second, also when
    // only measuring.
    struct TLink {
        bool Open = false;
        std::string Target;
        std::string Title;
    };
    TLink Link;
    bool LinkPending = false;   // the point was found over the open link's text
    bool HoverApplied = false;  // the open link took the hover look
    // Counts the links opened so far in the call, so the open link is number LinkCounter, starting
    // at 1. It is compared with HoverLinkIndex and with FocusLinkIndex + 1, and ends as LinkTotal.
    int LinkCounter = 0;
    // Raised by an opening U-tag other than <U>, lowered by its closing tag while at least 1; it
    // gives bullet indentation and shape.
    int ListLevel = 0;
    // Numbers pictures in document order; because FFlow is restored between passes, a picture gets
    // the same number in both, which FHoverPicture relies on.
    int PictureCounter = 0;
    // Text inside <Z> still enters PlainText on the first pass but is neither measured nor drawn.
    bool Hidden = false;
    bool Shadow = false;
    bool Error = false;
    bool ParagraphBack = false;
    bool Rotated = false;
    // The font orientation from before the first <R…>, which </R…> puts back.
    int UnrotatedOrientation = 0;
    int NextLineOffset = 0;     // hint: offset set by <OF…> or </O…> for the lines after
};

// Whether the point can meet a line in its first pass, which lays the line out: a linked picture
// under it shows its ALT picture from then on. Lines start at the bounds' top and one pixel right
// of their left edge; runs placed from the right edge can be met from anywhere left of it.
bool PointMeetsFirstPasses(const TMiniHtmlRequest& Q)
{
    // Strictly below the top, because runs set the link under the point only when PointY >
    // LineRect.Top.
    return Q.PointY > Q.Bounds.Top && (Q.ReadingOrder == 1 || Q.PointX >= Q.Bounds.Left + 1);
}

// The state of one call and the line routine that both passes of every line run.
class TMiniHtmlRun {
public:
    // Holds references only: the variant, canvas, request and result must outlive the run.
    TMiniHtmlRun(const TMiniHtmlVariant& Variant, plat::TCanvas& Canvas, const TMiniHtmlRequest& Request,
                 TMiniHtmlResult& Result)
        : V(Variant), C(Canvas), Q(Request), R(Result)
    {
    }

    // Both passes of every line, one line after the other.
    void Run();
    // The first passes only, kept in Layout.
    void LayOut(TMiniHtmlLayout& Layout);
    // The second passes only, of the lines of Layout.
    void Replay(const TMiniHtmlLayout& Layout);

private:
    // Measure adds up widths and hit-tests runs without painting; Draw paints and moves FPen.
    enum class Mode { Measure, Draw };

    // markup is what the first pass consumed. supSpace and subSpace are the extra room that super-
    // and subscripts need, a quarter of the text height. pictureOffset raises the text for TOP or
    // MIDDLE pictures.
    struct Line {
        std::string markup;
        int width = 0;
        int height = 0;
        int supSpace = 0;
        int subSpace = 0;
        int pictureOffset = 0;
    };

    // The canvas state a call keeps and gives back.
    struct TSavedCanvas {
        TColor PenColor = plat::clBlack;
        int PenWidth = 1;
        plat::TBrushStyle BrushStyle = plat::bsSolid;
        TColor BrushColor = plat::clWhite;
    };

    // Saves the pen and brush, copies the font into FBaseFont, clears the result's outputs and
    // builds FFormat; every entry calls it first.
    TSavedCanvas Begin();
    void End(const TSavedCanvas& Saved);
    void Preprocess();
    // Whether text is left from Pos on; the hint's copy trims what is left first.
    bool LineLeft(std::size_t& Pos);
    // The first pass of the line at Pos of FText (consuming it), from the measuring font.
    void FirstPass(std::size_t& Pos, plat::TFont& MeasureFont, Line& L, int& GhHeight);
    // Where a measured line stands in the working rectangle.
    TRect PlaceLine(const Line& L) const;
    // The second pass of a placed line over the markup its first pass took, from the drawing
    // font; sets the result's hit.
    void SecondPass(const std::string& Markup, const Line& L, const TRect& LineRect, int GhHeight,
                    plat::TFont& DrawFont);
    // Moves the working rectangle below the line; false when the next line would not fit.
    bool NextLineFits(const Line& L, int GhHeight);
    // Lays out one line of Text from Pos on (consuming it), in the given mode.
    void LineRoutine(const std::string& Text, std::size_t& Pos, TRect LineRect, Mode M, Line& L);
    void ApplyTag(std::string_view Text, std::size_t Pos, std::size_t TagEnd, TRect LineRect, Mode M, Line& L);
    void TextRun(const std::string& Text, std::size_t& Pos, std::size_t RunEnd, TRect LineRect, Mode M, Line& L);
    void OpenLink(std::string_view Tag, std::string_view Upper, const TRect& LineRect, Mode M, Line& L);
    void CloseLink(const TRect& LineRect, Mode M, Line& L);
    void Font(std::string_view Tag, std::string_view Upper, Mode M);
    void CloseFont(Mode M);
    void Paragraph(std::string_view Upper, const TRect& LineRect, Mode M);
    void Body(std::string_view Tag, std::string_view Upper, const TRect& LineRect, Mode M);
    void ListItem(std::string_view Upper, const TRect& LineRect, Mode M, Line& L);
    void Picture(std::string_view Tag, std::string_view Upper, const TRect& LineRect, Mode M, Line& L);
    void Control(std::string_view Tag, const TRect& LineRect, Mode M, Line& L);
    void Rule(std::string_view Upper, const TRect& LineRect, Mode M);
    void Rotate(std::string_view Upper);
    // Draws a run, or holds it to be drawn with the runs after it.
    void DrawRun(const std::string& Shown, const TRect& LineRect, Line& L, int& WidthPx);
    // Draws the runs held so far; every tag and the line's end come after it.
    void DrawHeldRuns();
    // One text with its shadow.
    void DrawText(const std::string& Shown, TRect Run, unsigned Format);
    // The hint draws without DT_EXTERNALLEADING, and RunWidth caches widths per format, so the two
    // formats never share an entry.
    unsigned RunFormat() const { return V.HintTags ? (FFormat & ~plat::DT_EXTERNALLEADING) : FFormat; }
    void DrawZigzag(int FromX, int ToX, int Bottom);
    void DrawFocus(TRect Rect);
    bool Drawing(Mode M) const { return M == Mode::Draw; }
    // The measurements of the canvas font: a layout's when it has them, else this call's own.
    const TMiniHtmlFontMetrics& Metrics();
    TMiniHtmlFontMetrics& OwnMetrics();
    // The height of "gh" in the current font, the least height a line has.
    int GhHeight() { return Metrics().TextHeightPx; }
    // An empty run returns 0 so it never raises the line.
    int TextHeight(const std::string& Text) { return Text.empty() ? 0 : Metrics().TextHeightPx; }
    int RunWidth(const std::string& Shown, unsigned Format);
    // Only the first pass of a line decides what the line holds; the second, over an aligned and
    // so narrower rectangle, takes all of it, so that drawing and locating see the same line.
    // Runs are placed from the right edge leftwards only where their alignment is mirrored too;
    // right-to-left reading alone keeps them moving right, so they never pile up at one place.
    bool MirroredRuns() const { return Q.ReadingOrder == 1; }
    // The first pass compares the accumulated line width, offset included, with this.
    int Available(const TRect& LineRect) const { return LineRect.Width(); }
    // What one run or picture alone may take: a line that continues at an offset has less.
    int RoomForOne(const TRect& LineRect) const { return LineRect.Width() - FLineOffset; }

    const TMiniHtmlVariant& V;
    plat::TCanvas& C;
    const TMiniHtmlRequest& Q;
    TMiniHtmlResult& R;

    std::string FText;
    // DrawText flags built by Begin; Run, LayOut and Replay may add DT_NOPREFIX.
    unsigned FFormat = 0;
    plat::TFont FBaseFont;
    // The canvas brush colour at the start, or clNone when it was clear; blinking text that is off
    // is painted in it, and pictures receive it as their background.
    TColor FBackground = plat::clNone;
    TColor FBaseColor = plat::clBlack;
    TRect FWork;

    // Per line.
    int FPen = 0;
    // While drawing right-to-left, runs are drawn into [FPen, FRightEdge] and FRightEdge moves
    // left by each run's width, while FPen stays put.
    int FRightEdge = 0;  // with right-to-left reading runs are placed from here leftwards
    // The width of one space when the last run ended in a literal space; it is taken off the line
    // width at the line's end, so alignment ignores it.
    int FTrailingSpace = 0;
    // FLineDone ends the line after the current token, and a run that ended it moves to the next
    // line. FLineFull means a token did not fit, so Pos stays on it for the next line.
    bool FLineDone = false;
    bool FLineFull = false;
    bool FItemSeen = false;
    bool FLinkTextHit = false;
    bool FPictureHit = false;
    bool FControlHit = false;
    bool FFirstPass = true;
    // Text shown on the line so far; empty means no run yet. Glued runs look at its last
    // character.
    std::string FVisible;
    int FLineOffset = 0;  // hint: continuation offset in force for this line
    // Runs drawn as one when the next tag or the line's end comes.
    struct THeldRuns {
        std::string Text;
        TRect Rect;
        int WidthPx = 0;
        int LineBottom = 0;
    };
    THeldRuns FHeld;

    // Per call.
    TFlowState FFlow;
    // Set by <P ALIGN=…> and kept for the lines after, until another paragraph changes it.
    int FAlign = 0;  // 0 left, 1 right, 2 centre
    int FIndent = 0;
    int FLinkStartX = 0;
    int FLinkStartTop = 0;
    bool FLinkStartedHere = false;
    TRect FFocus;
    // -1 until the point is found over a linked picture; from then on a picture with that number
    // shows its ALT source.
    int FHoverPicture = -1;
    bool FSub = false;
    bool FSup = false;
    TColor FHoverBrush = plat::clNone;
    TColor FHoverText = plat::clBlack;
    TColor FFontBrush = plat::clNone;
    TColor FHiText = plat::clBlack;
    TColor FHiBrush = plat::clNone;
    TColor FParagraphBrush = plat::clNone;
    std::vector<TMiniHtmlFontMetrics> FMetrics;
    // A layout's metrics, consulted before FMetrics during Replay.
    const std::vector<TMiniHtmlFontMetrics>* FKnownMetrics = nullptr;
    // Turns false when a first pass meets a picture that is not a system icon; LayOut copies it
    // into the layout.
    bool FReusable = true;
    bool FThemed = false;
};

// The first entry whose Describes accepts the canvas font wins; with no layout, or no matching
// entry there, the call's own list answers.
const TMiniHtmlFontMetrics& TMiniHtmlRun::Metrics()
{
    if (FKnownMetrics)
        for (const TMiniHtmlFontMetrics& m : *FKnownMetrics)
            if (m.Describes(C.Font()))
                return m;
    return OwnMetrics();
}

// Adds one measured entry ("gh" height, space width, empty width cache) when none describes the
// canvas font, so each distinct font is measured on the canvas once per call.
TMiniHtmlFontMetrics& TMiniHtmlRun::OwnMetrics()
{
    const plat::TFont& font = C.Font();
    for (TMiniHtmlFontMetrics& m : FMetrics)
        if (m.Describes(font))
            return m;
    FMetrics.push_back({font.GetName(), font.GetHeight(), font.GetStyle(), C.TextHeight("gh"), C.TextWidth(" "), {}});
    return FMetrics.back();
}

int TMiniHtmlRun::RunWidth(const std::string& Shown, unsigned Format)
{
    // The last byte keeps widths apart with and without prefix processing, since "a&b" draws
    // narrower when & marks an underlined letter.
    std::string key = Shown + ((Format & plat::DT_NOPREFIX) != 0 ? '\1' : '\2');
    const TMiniHtmlFontMetrics& known = Metrics();
    if (auto found = known.RunWidthsPx.find(key); found != known.RunWidthsPx.end())
        return found->second;
    // Runs measured in this call go into the call's own cache, never into the layout's.
    auto& widths = OwnMetrics().RunWidthsPx;
    if (auto found = widths.find(key); found != widths.end())
        return found->second;
    int width = 0;
    // Only prefixes and tabs make the drawn width differ from the text's own extent.
    if (Shown.find('\t') == std::string::npos &&
        ((Format & plat::DT_NOPREFIX) != 0 || Shown.find('&') == std::string::npos)) {
        width = C.TextWidth(Shown);
    } else {
        TRect measured{0, 0, 0, 0};
        C.DrawText(Shown, measured, Format | plat::DT_CALCRECT);
        width = measured.Width();
    }
    widths.emplace(std::move(key), width);
    return width;
}

// Expands entities, unwraps "<#…>" markers and normalises line ends into FText, which every first
// pass reads.
void TMiniHtmlRun::Preprocess()
{
    std::string text = ExpandEntities(Q.Text);
    // "<#…>" markers lose their brackets; the hint's copy only handles the first.
    for (std::size_t from = 0;;) {
        const std::size_t at = text.find("<#", from);
        if (at == std::string::npos)
            break;
        // The '<' and the next '>' are removed, so "<#x>" becomes the plain text "#x" and is never
        // taken for a tag.
        text.erase(at, 1);
        const std::size_t close = text.find('>', at);
        if (close != std::string::npos)
            text.erase(close, 1);
        if (!V.AllMarkers)
            break;
        // Scanning goes on from where the '<' was, since later text has shifted one place left.
        from = at;
    }
    FText.clear();
    FText.reserve(text.size());
    // A CR becomes a <BR> tag and an LF is dropped, so "\r\n" and a lone "\r" each give exactly
    // one break and a lone "\n" gives none.
    for (char c : text) {
        if (c == '\r')
            FText += "<BR>";
        else if (c != '\n')
            FText += c;
    }
}

bool TMiniHtmlRun::LineLeft(std::size_t& Pos)
{
    // The hint trims blanks before Pos and at the end of the whole text on every call, so a line
    // never starts with blanks and trailing blanks never form a line.
    if (V.TrimLines) {
        while (Pos < FText.size() && IsTrimmed(FText[Pos]))
            ++Pos;
        std::size_t end = FText.size();
        while (end > Pos && IsTrimmed(FText[end - 1]))
            --end;
        FText.resize(end);
    }
    return Pos < FText.size();
}

TMiniHtmlRun::TSavedCanvas TMiniHtmlRun::Begin()
{
    const TSavedCanvas saved{C.Pen().GetColor(), C.Pen().GetWidth(), C.Brush().GetStyle(), C.Brush().GetColor()};
    FBaseFont.Assign(C.Font());
    FBaseColor = FBaseFont.GetColor();
    FBackground = saved.BrushStyle == plat::bsClear ? plat::clNone : saved.BrushColor;

    SetBrushColor(C, plat::clNone);
    FThemed = V.FormControls && MiniHtmlControlsThemed();

    // When locating, ControlId is input: it names the control to find, so it is kept.
    if (V.FormControls && !Q.LocateOnly)
        R.ControlId.clear();
    R.ControlRect = {};
    R.ControlValue.clear();
    R.ControlType.clear();
    R.Hit = false;
    R.ContentWidth = 0;
    R.ContentHeight = 0;
    R.LinkTotal = 0;
    R.PlainText.clear();
    R.FocusedLinkTarget.clear();
    R.TitleUnderPoint.clear();
    R.LinkIndexUnderPoint = -1;

    FWork = Q.Bounds;
    // Text starts one pixel in from the left edge of the bounds.
    FWork.Left += 1;
    C.SetBkMode(plat::TRANSPARENT);

    // Single-line, bottom-aligned drawing puts runs of different heights on the same bottom edge.
    FFormat = plat::DT_SINGLELINE | plat::DT_BOTTOM | plat::DT_EXPANDTABS | plat::DT_EXTERNALLEADING;
    // ReadingOrder 1 right-aligns with right-to-left reading and mirrors run placement; 2 and 3
    // only set the reading direction.
    if (Q.ReadingOrder == 1)
        FFormat |= plat::DT_RIGHT | plat::DT_RTLREADING;
    else if (Q.ReadingOrder == 2 || Q.ReadingOrder == 3)
        FFormat |= plat::DT_RTLREADING;
    // Without word wrap, a line too long for the bounds is cut with an ellipsis.
    if (!Q.WrapWords)
        FFormat |= plat::DT_END_ELLIPSIS;
    return saved;
}

void TMiniHtmlRun::End(const TSavedCanvas& Saved)
{
    // Empty text still reports one text height, so a caller never sizes to zero.
    if (R.ContentHeight == 0)
        R.ContentHeight = GhHeight();
    R.LinkTotal = FFlow.LinkCounter;
    // Only the grid restores the pen; the hint leaves it as rules and bullets set it.
    if (V.RestorePen) {
        C.Pen().SetColor(Saved.PenColor);
        C.Pen().SetWidth(Saved.PenWidth);
    }
    C.Brush().SetColor(Saved.BrushColor);
    C.Brush().SetStyle(Saved.BrushStyle);
    // The base font comes back whole, so an unclosed <R…> leaves nothing rotated.
    C.Font().Assign(FBaseFont);
}

// The line starts from MeasureFont, the font the previous line's first pass left, and that font is
// stored back afterwards, so <B> on one line carries to the next.
void TMiniHtmlRun::FirstPass(std::size_t& Pos, plat::TFont& MeasureFont, Line& L, int& GhHeightPx)
{
    C.Font().Assign(MeasureFont);
    // Sub- and superscript never carry over from one line to the next.
    FSub = FSup = false;
    L.height = GhHeight();
    GhHeightPx = L.height;
    // A continued line starts further right in both passes, also when the text is only
    // measured, so that a hint is sized for the lines it then draws.
    FLineOffset = V.HintTags ? FFlow.NextLineOffset : 0;
    const TFlowState::TLink link = FFlow.Link;
    FFirstPass = true;
    const std::size_t lineStart = Pos;
    LineRoutine(FText, Pos, FWork, Mode::Measure, L);
    if (Pos == lineStart) {
        // Every line takes at least its first run or tag; a line that took nothing would
        // repeat for ever, so the text ends here instead.
        Pos = FText.size();
    }
    MeasureFont.Assign(C.Font());
    // The link goes back to its state at the line's start even when no second pass follows
    // (SizeOnly or LayOut), where the second pass would otherwise reopen it.
    FFlow.Link = link;
    if (V.HintTags)
        L.height += Q.LineGap;
}

// Right alignment moves Left only when that shifts it right, and centring only when the line is
// narrower. For example, a 200 px wide FWork with a 120 px line centres at Left + 40. The
// paragraph indent is added after either.
TRect TMiniHtmlRun::PlaceLine(const Line& L) const
{
    TRect lineRect = FWork;
    if (FAlign == 1) {
        if (FWork.Right - L.width > lineRect.Left)
            lineRect.Left = FWork.Right - L.width;
    } else if (FAlign == 2) {
        if (FWork.Width() - L.width > 0)
            lineRect.Left = FWork.Left + (FWork.Width() - L.width) / 2;
    }
    lineRect.Left += FIndent;
    lineRect.Bottom = lineRect.Top + L.height + L.supSpace + L.subSpace;
    return lineRect;
}

void TMiniHtmlRun::SecondPass(const std::string& Markup, const Line& L, const TRect& LineRect, int GhHeightPx,
                              plat::TFont& DrawFont)
{
    C.Font().Assign(DrawFont);
    FSub = FSup = false;
    FFirstPass = false;
    std::size_t markupPos = 0;
    // The second pass starts from the first pass's measurements and records no markup.
    Line second{{}, L.width, L.height, L.supSpace, L.subSpace, L.pictureOffset};
    // When only locating, the second pass measures at the placed position instead of drawing, so
    // hit tests use the same coordinates as painting.
    LineRoutine(Markup, markupPos, LineRect, Q.LocateOnly ? Mode::Measure : Mode::Draw, second);
    DrawFont.Assign(C.Font());
    const int bottom = LineRect.Bottom - L.pictureOffset;
    // Link text counts as hit only when PointY also lies within one text height above the text's
    // bottom, which pictureOffset raises.
    if (FLinkTextHit && Q.PointY > bottom - GhHeightPx && Q.PointY < bottom)
        R.Hit = true;
    if (FPictureHit || FControlHit)
        R.Hit = true;
}

// Always moves below the line and adds its height. For example, Top 90 after the move, gh 16 and
// Bottom 100 give 106 > 100, so the text stops; SizeOnly never stops.
bool TMiniHtmlRun::NextLineFits(const Line& L, int GhHeightPx)
{
    const int height = L.height + L.supSpace + L.subSpace;
    FWork.Top += height;
    R.ContentHeight += height;
    return Q.SizeOnly || FWork.Top + GhHeightPx <= FWork.Bottom;
}

void TMiniHtmlRun::Run()
{
    const TSavedCanvas saved = Begin();
    plat::TFont measureFont;
    plat::TFont drawFont;
    measureFont.Assign(C.Font());
    drawFont.Assign(C.Font());
    Preprocess();
    // With " & " anywhere in the hint's text, every '&' is drawn as written rather than
    // underlining the next letter.
    if (V.SpacedAmpersandRaw && FText.find(" & ") != std::string::npos)
        FFormat |= plat::DT_NOPREFIX;

    std::size_t pos = 0;
    while (LineLeft(pos)) {
        // The flow state from before the first pass is restored for the second pass, which repeats
        // the line's tags from the same start. When only sizing, the first pass's effects stay for
        // the next line.
        const TFlowState lineStart = FFlow;
        Line line;
        int ghHeight = 0;
        FirstPass(pos, measureFont, line, ghHeight);
        if (!Q.SizeOnly) {
            FFlow = lineStart;
            SecondPass(line.markup, line, PlaceLine(line), ghHeight, drawFont);
        }
        if (!NextLineFits(line, ghHeight))
            break;
    }
    End(saved);
}

// Runs the first passes only and stores, per line, the consumed markup, its slice of PlainText,
// its sizes and the alignment and indent in force. There is no fit check, so every line is kept
// whatever the bounds' height.
void TMiniHtmlRun::LayOut(TMiniHtmlLayout& Layout)
{
    const TSavedCanvas saved = Begin();
    plat::TFont measureFont;
    measureFont.Assign(C.Font());
    Preprocess();
    Layout = {};
    Layout.RawAmpersands = V.SpacedAmpersandRaw && FText.find(" & ") != std::string::npos;
    if (Layout.RawAmpersands)
        FFormat |= plat::DT_NOPREFIX;

    std::size_t pos = 0;
    while (LineLeft(pos)) {
        const std::size_t plainBefore = R.PlainText.size();
        Line line;
        int ghHeight = 0;
        FirstPass(pos, measureFont, line, ghHeight);
        Layout.Lines.push_back({std::move(line.markup), R.PlainText.substr(plainBefore), line.width, line.height,
                                line.supSpace, line.subSpace, line.pictureOffset, ghHeight, FAlign, FIndent});
        R.ContentHeight += line.height + line.supSpace + line.subSpace;
    }
    End(saved);
    Layout.ContentWidthPx = R.ContentWidth;
    Layout.ContentHeightPx = R.ContentHeight;
    Layout.LinkTotal = R.LinkTotal;
    Layout.Metrics = std::move(FMetrics);
    Layout.Reusable = FReusable;
}

// FKnownMetrics is set before Begin, so widths the layout measured are not measured on the canvas
// again.
void TMiniHtmlRun::Replay(const TMiniHtmlLayout& Layout)
{
    FKnownMetrics = &Layout.Metrics;
    const TSavedCanvas saved = Begin();
    if (Layout.RawAmpersands)
        FFormat |= plat::DT_NOPREFIX;
    // Sizing is answered from the layout's totals without running any pass.
    if (Q.SizeOnly) {
        for (const TMiniHtmlLine& line : Layout.Lines)
            R.PlainText += line.PlainText;
        R.ContentWidth = Layout.ContentWidthPx;
        R.ContentHeight = Layout.ContentHeightPx;
        FFlow.LinkCounter = Layout.LinkTotal;
        End(saved);
        return;
    }
    plat::TFont drawFont;
    drawFont.Assign(C.Font());
    for (const TMiniHtmlLine& laid : Layout.Lines) {
        // The second passes run one after the other as they do in a whole run, where each starts
        // from the state the previous one left; only what the first passes add comes from the
        // layout.
        FLineOffset = V.HintTags ? FFlow.NextLineOffset : 0;
        FAlign = laid.Align;
        FIndent = laid.IndentPx;
        R.PlainText += laid.PlainText;
        R.ContentWidth = std::max(R.ContentWidth, laid.WidthPx);
        const Line line{{}, laid.WidthPx, laid.HeightPx, laid.SupSpacePx, laid.SubSpacePx, laid.PictureOffsetPx};
        SecondPass(laid.Markup, line, PlaceLine(line), laid.GhHeightPx, drawFont);
        if (!NextLineFits(line, laid.GhHeightPx))
            break;
    }
    End(saved);
}

void TMiniHtmlRun::LineRoutine(const std::string& Text, std::size_t& Pos, TRect LineRect, Mode M, Line& L)
{
    // Only the first pass takes the line's markup; the second runs over it.
    if (FFirstPass)
        L.markup.clear();
    FVisible.clear();
    // Runs are drawn above the subscript room, which DrawRun adds back for <SUB> text.
    LineRect.Bottom -= L.subSpace;
    FPen = LineRect.Left + FLineOffset;
    FRightEdge = LineRect.Right;
    L.width = FLineOffset;
    FTrailingSpace = 0;
    FLineDone = FLineFull = FItemSeen = false;
    FLinkTextHit = FPictureHit = FControlHit = false;
    FLinkStartedHere = false;

    // While a paragraph background is on, every drawn line first fills its height across the whole
    // width of the bounds.
    if (Drawing(M) && FFlow.ParagraphBack) {
        C.Pen().SetColor(BrushColorOf(C) == plat::clNone ? C.Pen().GetColor() : BrushColorOf(C));
        C.FillRect(TRect{Q.Bounds.Left, LineRect.Top, Q.Bounds.Right, LineRect.Top + L.height});
    }

    while (Pos < Text.size() && !FLineDone && !FLineFull) {
        const std::size_t lt = Text.find('<', Pos);
        std::size_t runEnd = lt == std::string::npos ? Text.size() : lt;
        // With wrapping, a run ends just after the next space, so each word is placed on its own.
        // For example, "ab cd<B>" gives the runs "ab " and "cd".
        if (Q.WrapWords) {
            const std::size_t space = Text.find(' ', Pos);
            if (space != std::string::npos && space < runEnd)
                runEnd = space + 1;
        }
        if (runEnd > Pos)
            TextRun(Text, Pos, runEnd, LineRect, M, L);

        const std::size_t left = Text.size() - Pos;
        // A '<' with two or fewer characters left cannot form a tag, so it and the rest are
        // dropped.
        if (Pos < Text.size() && Text[Pos] == '<' && left <= 2) {
            Pos = Text.size();
            break;
        }
        if (FLineDone || Pos >= Text.size() || Text[Pos] != '<' || left < 3)
            continue;
        const std::size_t close = Text.find('>', Pos);
        ApplyTag(Text, Pos, close, LineRect, M, L);
        // A tag that did not fit (FLineFull) is left at Pos and starts the next line.
        if (close == std::string::npos || FLineFull) {
            if (!FLineFull) {
                // The unclosed tag goes with the line, so that both passes apply it (a link it
                // opens counts whether the text is only measured or drawn too).
                if (FFirstPass)
                    L.markup.append(Text, Pos);
                Pos = Text.size();
            }
        } else {
            if (FFirstPass)
                L.markup.append(Text, Pos, close + 1 - Pos);
            Pos = close + 1;
        }
    }

    // Runs still held must be drawn before the line's end, or they would be lost.
    if (Drawing(M))
        DrawHeldRuns();
    L.width -= FTrailingSpace;
    R.ContentWidth = std::max(R.ContentWidth, L.width);

    // The focused link continues on the next line: its focus rectangle is drawn up to the pen and
    // restarted at the next line's left edge.
    if (Drawing(M) && FFlow.Link.Open && FFlow.LinkCounter == Q.FocusLinkIndex + 1) {
        FFocus.Right = FPen;
        FFocus.Bottom = LineRect.Bottom;
        DrawFocus(FFocus);
        FFocus.Left = LineRect.Left + 1;
        FFocus.Top = FFocus.Bottom;
    }
}

// Adds one text run to the line: it raises the line for the run's height, hit-tests it against the
// point while measuring, or draws it, then decides whether it stays on this line.
void TMiniHtmlRun::TextRun(const std::string& Text, std::size_t& Pos, std::size_t RunEnd, TRect LineRect, Mode M,
                           Line& L)
{
    const std::string_view raw(Text.data() + Pos, RunEnd - Pos);
    const std::string shown = ExpandRunEntities(raw);
    const int h = TextHeight(shown);
    // A 16 px run in <SUB> or <SUP> reserves 4 px below or above the line.
    if (FSub)
        L.subSpace = std::max(L.subSpace, h / 4);
    if (FSup)
        L.supSpace = std::max(L.supSpace, h / 4);
    L.height = std::max(L.height, h);
    // A run enters the plain text when the line takes it: one that wraps is taken, and
    // counted, on the next line only.
    if (FFlow.Hidden) {
        if (FFirstPass)
            R.PlainText += shown;
        Pos = RunEnd;
        return;
    }
    const bool linkText = FFlow.Link.Open;
    int w = 0;
    if (!Drawing(M)) {
        w = RunWidth(shown, FFormat);
        L.width += w;
        // The point is taken relative to the line's left edge, or to its right edge when runs are
        // mirrored. For example, with the line left at 10 and the point at 50, a 20 px run after
        // 30 px spans x 30 to 50 and 40 lies within it.
        const int x = MirroredRuns() ? LineRect.Right - Q.PointX : Q.PointX - LineRect.Left;
        if (L.width - w <= x && x <= L.width && linkText) {
            FLinkTextHit = true;
            if (Q.PointY > LineRect.Top) {
                R.LinkUnderPoint = FFlow.Link.Target;
                if (V.LinkTitles)
                    R.TitleUnderPoint = FFlow.Link.Title;
                FFlow.LinkPending = true;
            }
        }
    } else {
        DrawRun(shown, LineRect, L, w);
        if (linkText && FFlow.LinkCounter == Q.FocusLinkIndex + 1)
            R.FocusedLinkTarget = FFlow.Link.Target;
    }

    // The second pass always takes what the first took. In the first pass a run fits while the
    // line stays narrower than the rectangle, and is taken anyway when it alone is at least as
    // wide as a line can hold, since wrapping it would never help.
    bool fits = !FFirstPass || L.width < Available(LineRect) || w >= RoomForOne(LineRect);
    // The grid keeps a run glued to the previous one when no space separates them, so "ab<B>cd" is
    // never split between lines.
    if (!fits && V.GluedRuns && !FVisible.empty() && FVisible.back() != ' ')
        fits = true;
    const bool onlyRun = FVisible.empty();
    FVisible += shown;
    if (fits || !Q.WrapWords) {
        if (FFirstPass)
            R.PlainText += shown;
        if (FFirstPass)
            L.markup.append(raw);
        Pos = RunEnd;
        // Without wrapping, a first run that overflows ends the whole text on this line; the
        // ellipsis format cuts it.
        if (FFirstPass && !fits && onlyRun)
            Pos = Text.size();
        // Only a literal trailing space counts: a run changed by entity expansion leaves no
        // trailing space.
        FTrailingSpace = (!raw.empty() && raw.back() == ' ' && raw == shown) ? Metrics().SpaceWidthPx : 0;
    } else {
        // The run is left for the next line and its width taken back; Pos stays on it.
        FLineDone = true;
        L.width -= w;
    }
}

void TMiniHtmlRun::DrawRun(const std::string& Shown, const TRect& LineRect, Line& L, int& WidthPx)
{
    // Superscript raises the bottom by supSpace, subscript lowers it by subSpace, and
    // pictureOffset raises all text on a line with a TOP or MIDDLE picture.
    int bottom = LineRect.Bottom;
    if (FSup)
        bottom -= L.supSpace;
    if (FSub)
        bottom += L.subSpace;
    bottom -= L.pictureOffset;
    const unsigned format = RunFormat();
    WidthPx = RunWidth(Shown, format);
    // The hint's copy drops a run starting within a letter "w" of the right edge when lines are
    // not wrapped, unless all of it fits before the edge.
    if (V.HintTags && !Q.WrapWords && FPen > LineRect.Right - C.TextWidth("w") && FPen + WidthPx > LineRect.Right) {
        DrawHeldRuns();
        return;
    }
    if (MirroredRuns()) {
        // Placed from the right edge leftwards, each run on its own.
        TRect run{FPen, LineRect.Top, FRightEdge, bottom};
        if (V.HintTags)
            run.Left = std::max(run.Left, run.Right - WidthPx);
        DrawText(Shown, run, format);
        if (FFlow.Error)
            DrawZigzag(FRightEdge - WidthPx, FRightEdge, LineRect.Bottom);
        FRightEdge -= WidthPx;
        return;
    }
    // Runs that no tag parts have one look and one place to stand on: they are drawn as one text,
    // as a whole line of plain words is.
    if (FHeld.Text.empty())
        FHeld = {{}, TRect{FPen, LineRect.Top, LineRect.Right, bottom}, 0, LineRect.Bottom};
    FHeld.Text += Shown;
    FHeld.WidthPx += WidthPx;
    FPen += WidthPx;
}

void TMiniHtmlRun::DrawHeldRuns()
{
    if (FHeld.Text.empty())
        return;
    TRect run = FHeld.Rect;
    const unsigned format = RunFormat();
    // The hint's copy draws runs into their own measured box.
    if (V.HintTags)
        run.Right = std::min(run.Right, run.Left + std::max(FHeld.WidthPx, RunWidth(FHeld.Text, format)));
    DrawText(FHeld.Text, run, format);
    if (FFlow.Error)
        DrawZigzag(run.Left, run.Left + FHeld.WidthPx, FHeld.LineBottom);
    FHeld.Text.clear();
}

void TMiniHtmlRun::DrawText(const std::string& Shown, TRect Run, unsigned Format)
{
    // Blanks alone show nothing on a transparent background unless a line runs under them.
    const plat::TFontStyles style = C.Font().GetStyle();
    if (C.GetBkMode() == plat::TRANSPARENT && !style.Contains(plat::fsUnderline) &&
        !style.Contains(plat::fsStrikeOut) && Shown.find_first_not_of(' ') == std::string::npos)
        return;
    // The shadow is drawn first, shifted ShadowShift pixels right and down in ShadowTextColor, so
    // the text covers it.
    if (FFlow.Shadow) {
        const TColor color = C.Font().GetColor();
        C.Font().SetColor(Q.ShadowTextColor);
        TRect shadow{Run.Left + Q.ShadowShift, Run.Top + Q.ShadowShift, Run.Right + Q.ShadowShift,
                     Run.Bottom + Q.ShadowShift};
        C.DrawText(Shown, shadow, Format);
        C.Font().SetColor(color);
    }
    C.DrawText(Shown, Run, Format);
}

void TMiniHtmlRun::DrawZigzag(int FromX, int ToX, int Bottom)
{
    const TColor pen = C.Pen().GetColor();
    C.Pen().SetColor(plat::clRed);
    // x starts on an even pixel and y swaps between one pixel below and one pixel above Bottom at
    // every 2 px step: x 0 at Bottom-1, 2 at Bottom+1, 4 at Bottom-1.
    int x = FromX & ~1;
    auto yAt = [&](int px) { return (px & 2) ? Bottom + 1 : Bottom - 1; };
    C.MoveTo(x, yAt(x));
    while (x < ToX) {
        x += 2;
        C.LineTo(x, yAt(x));
    }
    C.Pen().SetColor(pen);
}

void TMiniHtmlRun::DrawFocus(TRect Rect)
{
    // The focus rectangle stands one pixel outside the link on every side.
    Rect.Left -= 1;
    Rect.Top -= 1;
    Rect.Right += 1;
    Rect.Bottom += 1;
    C.DrawFocusRect(Rect);
}

void TMiniHtmlRun::ApplyTag(std::string_view Text, std::size_t Pos, std::size_t TagEnd, TRect LineRect, Mode M,
                            Line& L)
{
    // An unclosed tag runs to the end of Text.
    const std::size_t end = TagEnd == std::string_view::npos ? Text.size() : TagEnd + 1;
    const std::string_view tag = Text.substr(Pos, end - Pos);
    const std::string upper = UpperAscii(tag);
    // kind is the first letter after "<" or "</", and next the letter after it, both upper-cased;
    // "<BR>" gives B and R, "</B>" gives B and '>'.
    const bool closing = Text.size() - Pos > 3 && Text[Pos + 1] == '/';
    const std::size_t kindAt = Pos + (closing ? 2 : 1);
    const char kind = kindAt < Text.size() ? UpperChar(Text[kindAt]) : '\0';
    const char next = kindAt + 1 < Text.size() ? UpperChar(Text[kindAt + 1]) : '\0';
    const bool draw = Drawing(M);
    LineRect.Bottom -= L.subSpace;
    // Held runs are drawn before any tag takes effect, since tags change the font, colours or pen.
    if (draw)
        DrawHeldRuns();

    if (closing) {
        switch (kind) {
        case 'A':
            CloseLink(LineRect, M, L);
            break;
        case 'B':
            // </B> turns bold off; any other closing B-tag, such as one ending blinking text,
            // restores the base colour when drawing.
            if (next == '>')
                SetFontStyle(C, plat::fsBold, false);
            else if (draw)
                C.Font().SetColor(FBaseColor);
            break;
        case 'E':
            FFlow.Error = false;
            break;
        case 'F':
            CloseFont(M);
            break;
        case 'H':
            if (draw) {
                // Puts back the colours saved by <HI>.
                C.Font().SetColor(FHiText);
                SetBrushColor(C, FHiBrush);
            }
            break;
        case 'I':
            SetFontStyle(C, plat::fsItalic, false);
            break;
        case 'L':
            FLineDone = true;
            break;
        case 'O':
            if (V.HintTags)
                FFlow.NextLineOffset = 0;
            break;
        case 'P':
            FLineDone = true;
            FFlow.ParagraphBack = false;
            if (draw)
                SetBrushColor(C, FParagraphBrush);
            break;
        case 'R':
            if (FFlow.Rotated) {
                C.Font().SetOrientation(FFlow.UnrotatedOrientation);
                FFlow.Rotated = false;
            }
            break;
        case 'S':
            if (next == 'H')
                FFlow.Shadow = false;
            else if (next == 'U')
                FSub = FSup = false;
            else
                SetFontStyle(C, plat::fsStrikeOut, false);
            break;
        case 'U':
            // </U> turns underline off; a longer closing U-tag ends one list level, or also turns
            // underline off when no list is open.
            if (next == '>' || FFlow.ListLevel < 1)
                SetFontStyle(C, plat::fsUnderline, false);
            else
                --FFlow.ListLevel;
            break;
        case 'Z':
            FFlow.Hidden = false;
            break;
        default:
            break;
        }
        return;
    }

    switch (kind) {
    case 'A':
        OpenLink(tag, upper, LineRect, M, L);
        break;
    case 'B':
        if (next == '>') {
            SetFontStyle(C, plat::fsBold, true);
        } else if (next == 'R') {
            // <BR> ends the line and adds a CR to the plain text, on the first pass only so it is
            // added once.
            FLineDone = true;
            if (FFirstPass)
                R.PlainText += '\r';
        } else if (next == 'L') {
            // Blinking text in its off phase is painted in the background colour, so it keeps its
            // space.
            if (draw && !Q.BlinkVisible)
                C.Font().SetColor(FBackground);
        } else if (next == 'O') {
            Body(tag, upper, LineRect, M);
        }
        break;
    case 'C':
        if (V.FormControls)
            Control(tag, LineRect, M, L);
        break;
    case 'E':
        FFlow.Error = true;
        break;
    case 'F':
        // An unclosed font tag is ignored.
        if (TagEnd != std::string_view::npos)
            Font(tag, upper, M);
        break;
    case 'H':
        if (next == 'I') {
            if (draw) {
                // The colours in force are kept for </HI>.
                FHiText = C.Font().GetColor();
                FHiBrush = BrushColorOf(C);
                SetBrushColor(C, V.SettableHighlight ? gHighlightBack : plat::clHighlight);
                C.Font().SetColor(V.SettableHighlight ? gHighlightText : plat::clHighlightText);
            }
        } else if (next == 'R') {
            FLineDone = true;
            Rule(upper, LineRect, M);
        }
        break;
    case 'I':
        if (next == '>') {
            SetFontStyle(C, plat::fsItalic, true);
        } else if (next == 'M') {
            Picture(tag, upper, LineRect, M, L);
        } else if (next == 'N') {
            // The indent number follows the first 'X' after the tag name; for example, <IND
            // X="30"> moves the pen to the line's left edge + 30. It only moves forwards, never
            // back over text already placed.
            const std::size_t x = upper.find('X', 3);
            if (x != std::string::npos) {
                std::string_view value = std::string_view(upper).substr(x + 1);
                while (!value.empty() && (value.front() == '=' || value.front() == '"' || value.front() == ' '))
                    value.remove_prefix(1);
                const std::size_t stop = value.find_first_of("\">");
                const TNumber n = ReadNumber(value.substr(0, stop));
                if (n.Valid) {
                    const int indent = ClampExtent(n.Value);
                    if (indent > L.width) {
                        FPen = LineRect.Left + indent;
                        L.width = indent;
                    }
                }
            }
        }
        break;
    case 'L':
        ListItem(upper, LineRect, M, L);
        break;
    case 'O':
        // The hint's <OF X="n"> moves this line to n and keeps that offset for the lines after
        // until </O…>; for example, <OF X="20"> starts continuation lines at 20.
        if (V.HintTags && next == 'F') {
            const std::size_t x = upper.find('X', 3);
            if (x != std::string::npos) {
                const std::string_view rest = std::string_view(upper).substr(x + 1);
                const std::size_t q = rest.find('"');
                const int offset = ClampExtent(q == std::string_view::npos ? 0 : LeadingInt(rest.substr(q + 1)));
                FFlow.NextLineOffset = offset;
                FPen = LineRect.Left + offset;
                L.width = offset;
            }
        }
        break;
    case 'P':
        if (TagEnd != std::string_view::npos)
            Paragraph(upper, LineRect, M);
        break;
    case 'R':
        Rotate(upper);
        break;
    case 'S':
        if (next == '>')
            SetFontStyle(C, plat::fsStrikeOut, true);
        else if (next == 'H')
            FFlow.Shadow = true;
        else if (StartsWithUpper(Text, Pos, "<SUB>"))
            FSub = true;
        else if (StartsWithUpper(Text, Pos, "<SUP>"))
            FSup = true;
        break;
    case 'U':
        if (next == '>') {
            SetFontStyle(C, plat::fsUnderline, true);
        } else {
            // Any other U-tag, such as <UL>, opens a list level and ends the line.
            ++FFlow.ListLevel;
            FLineDone = true;
        }
        break;
    case 'Z':
        FFlow.Hidden = true;
        break;
    default:
        break;
    }
}

void TMiniHtmlRun::OpenLink(std::string_view Tag, std::string_view Upper, const TRect& LineRect, Mode M, Line& L)
{
    // The counter has not been raised yet, so this link becomes number FocusLinkIndex + 1, the
    // focused one.
    if (Drawing(M) && FFlow.LinkCounter == Q.FocusLinkIndex) {
        FFocus.Left = FPen;
        FFocus.Top = LineRect.Top;
    }
    FLinkStartX = L.width;
    FLinkStartTop = LineRect.Top;
    FLinkStartedHere = true;
    ++FFlow.LinkCounter;
    const bool hovered = FFlow.LinkCounter == Q.HoverLinkIndex;
    // Links take the hover look either always or, with HoverOnlyLinks, only the hovered one;
    // CloseLink undoes it only when it was applied.
    FFlow.HoverApplied = !Q.HoverOnlyLinks || hovered;
    if (FFlow.HoverApplied) {
        SetFontStyle(C, plat::fsUnderline, true);
        if (Drawing(M)) {
            FHoverBrush = BrushColorOf(C);
            FHoverText = C.Font().GetColor();
            if (Q.HoverBackColor != plat::clNone)
                SetBrushColor(C, Q.HoverBackColor);
            if (Q.HoverTextColor != plat::clNone)
                C.Font().SetColor(Q.HoverTextColor);
        }
    }
    // Link colour applies unless the text is selected or a hovered-only link already has its own
    // hover text colour.
    if (Drawing(M) && !Q.SelectedText && !(Q.HoverOnlyLinks && hovered && Q.HoverTextColor != plat::clNone))
        C.Font().SetColor(Q.LinkTextColor);
    // The hint takes the first quoted string of the tag as the target and keeps no title; it opens
    // the link even without quotes, with an empty target. The grid opens a link only when HREF is
    // found.
    if (V.HintTags) {
        const std::size_t open = Tag.find('"');
        std::string target;
        if (open != std::string_view::npos) {
            const std::size_t close = Tag.find('"', open + 1);
            target = std::string(Tag.substr(open + 1, close == std::string_view::npos ? std::string_view::npos : close - open - 1));
        }
        FFlow.Link.Open = true;
        FFlow.Link.Target = target;
        return;
    }
    const TAttribute href = ReadAttributeKeepCase(Tag, Upper, "HREF");
    if (href.Found) {
        FFlow.Link.Open = true;
        FFlow.Link.Target = href.Value;
    }
    const TAttribute title = ReadAttributeKeepCase(Tag, Upper, "TITLE");
    if (title.Found)
        FFlow.Link.Title = title.Value;
}

void TMiniHtmlRun::CloseLink(const TRect& LineRect, Mode M, Line& L)
{
    SetFontStyle(C, plat::fsUnderline, false);
    if (FFlow.HoverApplied && Drawing(M)) {
        SetBrushColor(C, FHoverBrush);
        C.Font().SetColor(FHoverText);
    }
    FFlow.HoverApplied = false;
    if (Drawing(M) && !Q.SelectedText)
        C.Font().SetColor(FBaseColor);
    // The link rectangle starts where the link opened if that was on this line, otherwise at the
    // line's left edge, and ends at the width reached so far.
    if (FFlow.LinkPending) {
        const TRect start = FLinkStartedHere ? TRect{FLinkStartX + LineRect.Left, FLinkStartTop, 0, 0}
                                             : TRect{LineRect.Left, LineRect.Top, 0, 0};
        R.LinkRectUnderPoint = {start.Left, start.Top, LineRect.Left + L.width, LineRect.Bottom};
        R.LinkIndexUnderPoint = FFlow.LinkCounter;
        FFlow.LinkPending = false;
    }
    if (FFlow.LinkCounter == Q.FocusLinkIndex + 1 && Drawing(M)) {
        FFocus.Right = FPen;
        FFocus.Bottom = LineRect.Bottom - L.pictureOffset;
        FFocus.Top = FFocus.Bottom - GhHeight();
        DrawFocus(FFocus);
    }
    FFlow.Link.Open = false;
    FFlow.Link.Target.clear();
    FFlow.Link.Title.clear();
}

void TMiniHtmlRun::Font(std::string_view Tag, std::string_view Upper, Mode M)
{
    (void)Tag;
    const TAttribute face = ReadAttribute(Upper, "FACE");
    if (face.Found)
        C.Font().SetName(face.Value);
    // The leading space keeps BGCOLOR from matching as COLOR.
    const TAttribute color = ReadAttribute(Upper, " COLOR");
    if (color.Found && Drawing(M) && !Q.SelectedText)
        C.Font().SetColor(ReadColor(color.Value));
    const TAttribute back = ReadAttribute(Upper, "BGCOLOR");
    if (back.Found && Drawing(M) && !Q.SelectedText) {
        // The brush before this font's background, which </FONT> restores.
        FFontBrush = BrushColorOf(C);
        SetBrushColor(C, ReadColor(back.Value));
    }
    const std::size_t size = Upper.find("SIZE");
    if (size != std::string_view::npos) {
        const std::size_t eq = Upper.find('=', size);
        if (eq != std::string_view::npos) {
            std::string_view value = Upper.substr(eq + 1);
            const std::size_t quote = value.find('"');
            if (quote != std::string_view::npos)
                value.remove_prefix(quote + 1);
            // SIZE 1 to 5 picks 8, 10, 12, 14 or 16 points; any other number is taken as the size
            // itself, so SIZE="3" gives 12 and SIZE="20" gives 20. Face and size change in both
            // modes because they change widths.
            const int n = LeadingInt(value);
            static constexpr int kSizes[] = {8, 10, 12, 14, 16};
            const int points = (n >= 1 && n <= 5) ? kSizes[n - 1] : n;
            C.Font().SetSize(std::clamp(points, -1000, 1000));
        }
    }
}

void TMiniHtmlRun::CloseFont(Mode M)
{
    // Only face and size return; bold, italic and the other styles set inside the font stay.
    C.Font().SetName(FBaseFont.GetName());
    C.Font().SetSize(FBaseFont.GetSize());
    if (Drawing(M) && !Q.SelectedText) {
        C.Font().SetColor(FBaseColor);
        SetBrushColor(C, FFontBrush);
    }
}

void TMiniHtmlRun::Paragraph(std::string_view Upper, const TRect& LineRect, Mode M)
{
    const TAttribute align = ReadAttribute(Upper, "ALIGN");
    if (align.Found) {
        // Tested in order, so a value containing several keywords ends on the last one that
        // matches.
        if (align.Value.find("RIGHT") != std::string::npos)
            FAlign = 1;
        if (align.Value.find("LEFT") != std::string::npos)
            FAlign = 0;
        if (align.Value.find("CENTER") != std::string::npos)
            FAlign = 2;
    }
    const TAttribute indent = ReadAttribute(Upper, "INDENT");
    if (indent.Found)
        FIndent = ClampExtent(LeadingInt(indent.Value));
    const TAttribute back = ReadAttribute(Upper, "BGCOLOR");
    if (!back.Found || !Drawing(M))
        return;
    // An empty BGCOLOR value gives no fill, but later lines still repaint the brush colour in
    // force.
    const TColor from = back.Value.empty() ? plat::clNone : ReadColor(back.Value);
    const TAttribute to = V.HintTags ? ReadAttribute(Upper, "BGCOLORTO") : TAttribute{};
    FFlow.ParagraphBack = true;
    FParagraphBrush = BrushColorOf(C);
    if (to.Found) {
        // The gradient covers the whole width of the bounds and reaches 2 px below the line.
        DrawGradientBands(C, from, ReadColor(to.Value), kGradientSteps, true,
                          TRect{Q.Bounds.Left, LineRect.Top, Q.Bounds.Right, LineRect.Bottom + 2});
        SetBrushColor(C, plat::clNone);
        return;
    }
    SetBrushColor(C, from);
    if (from != plat::clNone) {
        C.Pen().SetColor(from);
        C.FillRect(TRect{Q.Bounds.Left, LineRect.Top, Q.Bounds.Right, LineRect.Bottom});
    }
}

void TMiniHtmlRun::Body(std::string_view Tag, std::string_view Upper, const TRect& LineRect, Mode M)
{
    // Backgrounds are only painted when drawing; the hint skips them for selected text.
    if (!Drawing(M) || (V.HintTags && Q.SelectedText))
        return;
    TMiniHtmlPictureSources sources{Q.ImageList, Q.Pictures, Q.PictureCache};
    // Picture names and addresses keep their case, as SRC does: paths need not be upper case.
    auto picture = [&](std::string_view keyword) {
        const TAttribute a = ReadAttributeKeepCase(Tag, Upper, keyword);
        return a.Found ? sources.Resolve(a.Value) : TMiniHtmlPicture{};
    };
    const TMiniHtmlPicture background = picture("BACKGROUND");
    if (background.IsHtmlPicture())
        background.Tile(C, Q.Bounds);
    else if (V.HintTags && background.Valid())
        background.DrawAt(C, LineRect.Left, LineRect.Top, Q.PrintMode, Q.PrintScale);
    if (V.HintTags) {
        const TMiniHtmlPicture topLeft = picture("BGTOPLEFT");
        if (topLeft.IsHtmlPicture())
            topLeft.DrawClipped(C, Q.Bounds.Left, Q.Bounds.Top, Q.Bounds);
        else if (topLeft.Valid())
            topLeft.DrawAt(C, LineRect.Left, LineRect.Top, Q.PrintMode, Q.PrintScale);
        const TMiniHtmlPicture topRight = picture("BGTOPRIGHT");
        if (topRight.IsHtmlPicture())
            topRight.DrawClipped(C, Q.Bounds.Right - topRight.Width(), Q.Bounds.Top, Q.Bounds);
        else if (topRight.Valid())
            topRight.DrawAt(C, LineRect.Right - topRight.Width(), LineRect.Top, Q.PrintMode, Q.PrintScale);
    }
    const TAttribute color = ReadAttribute(Upper, "BGCOLOR");
    if (!color.Found)
        return;
    TColor fill = plat::clBlack;
    // The grid accepts only clXxx names and #hex values and fills black otherwise; the hint reads
    // every value with ReadColor.
    if (V.HintTags)
        fill = ReadColor(color.Value);
    else if (color.Value.find("CL") != std::string::npos)
        fill = ColorByName(color.Value);
    else if (color.Value.find('#') != std::string::npos)
        fill = ReadHexColor(color.Value.substr(color.Value.find('#')));
    const TAttribute to = V.HintTags ? ReadAttribute(Upper, "BGCOLORTO") : TAttribute{};
    if (to.Found) {
        const TAttribute dir = ReadAttribute(Upper, "DIR");
        const bool horizontal = !dir.Found || dir.Value == "H";
        DrawGradientBands(C, fill, ReadColor(to.Value), kGradientSteps, horizontal, Q.Bounds);
        SetBrushColor(C, plat::clNone);
        return;
    }
    // </FONT> brings back the body's colour in the grid's copy, the brush before it in the hint's.
    FFontBrush = V.HintTags ? BrushColorOf(C) : fill;
    const TColor pen = C.Pen().GetColor();
    SetBrushColor(C, fill);
    C.Pen().SetColor(fill);
    TRect all = Q.Bounds;
    if (V.HintTags)
        all.Left -= 2;
    C.FillRect(all);
    C.Pen().SetColor(pen);
}

void TMiniHtmlRun::ListItem(std::string_view Upper, const TRect& LineRect, Mode M, Line& L)
{
    // A second <LI> on one line ends the line before it, so it starts the next line.
    if (FItemSeen) {
        FLineFull = true;
        return;
    }
    FItemSeen = true;
    const int level = std::max(FFlow.ListLevel, 0);
    // At level 2 the width grows by 24 and the bullet is drawn 12 px in; the text then follows 12
    // px later, at 24.
    L.width += level * kListStepPx;
    FPen += std::max(level - 1, 0) * kListStepPx;
    if (Drawing(M) && !FFlow.Hidden) {
        TColor bulletColor = plat::clNone;
        std::string type;
        if (V.HintTags) {
            const TAttribute c = ReadAttribute(Upper, "COLOR");
            if (c.Found)
                bulletColor = ReadColor(c.Value);
            const TAttribute t = ReadAttribute(Upper, "TYPE");
            if (t.Found)
                type = t.Value;
        }
        // The hint draws SQUARE and CIRCLE as 8 px shapes 2 px below the line's top, filled with
        // the bullet colour or black; any other TYPE draws no bullet.
        if (type == "SQUARE" || type == "CIRCLE") {
            const TColor brush = BrushColorOf(C);
            const TColor fill = bulletColor == plat::clNone ? plat::clBlack : bulletColor;
            C.Pen().SetColor(fill);
            SetBrushColor(C, fill);
            const TRect box{FPen, LineRect.Top + 2, FPen + 8, LineRect.Top + 10};
            if (type == "SQUARE")
                C.Rectangle(box);
            else
                C.Ellipse(box);
            SetBrushColor(C, brush);
        } else if (type.empty()) {
            const std::string name = C.Font().GetName();
            const TColor color = C.Font().GetColor();
            C.Font().SetName("Symbol");
            if (bulletColor != plat::clNone)
                C.Font().SetColor(bulletColor);
            // The symbol font's bullet is drawn as the Unicode bullet, which every face has.
            TRect box{FPen, LineRect.Top, LineRect.Right, LineRect.Bottom};
            // Odd levels get a bullet dot, even levels an "o".
            C.DrawText(level % 2 == 1 ? "\xE2\x80\xA2" : "o", box, plat::DT_SINGLELINE | plat::DT_NOPREFIX);
            C.Font().SetName(name);
            C.Font().SetColor(color);
        }
    }
    FPen += kListStepPx;
}

void TMiniHtmlRun::Rule(std::string_view Upper, const TRect& LineRect, Mode M)
{
    if (!Drawing(M))
        return;
    TColor color = plat::clBlack;
    if (V.HintTags) {
        const TAttribute c = ReadAttribute(Upper, "COLOR");
        if (c.Found)
            color = ReadColor(c.Value);
    }
    const TColor pen = C.Pen().GetColor();
    C.Pen().SetColor(color);
    // The rule lies one pixel below the line across the line's rectangle.
    C.MoveTo(LineRect.Left, LineRect.Bottom + 1);
    C.LineTo(LineRect.Right, LineRect.Bottom + 1);
    if (!V.HintTags)
        C.Pen().SetColor(pen);
}

void TMiniHtmlRun::Rotate(std::string_view Upper)
{
    // The search starts after "<R", so the angle is read from the first 'A' after that.
    const std::size_t a = Upper.find('A', 2);
    if (a == std::string_view::npos)
        return;
    const TAttribute angle = ReadAttribute(Upper.substr(a), "A");
    // The angle is taken modulo 360, and orientation is set in tenths of a degree.
    const int degrees = LeadingInt(angle.Value) % 360;
    // Only the first <R…> saves the orientation, so nested rotations still restore the original.
    if (!FFlow.Rotated)
        FFlow.UnrotatedOrientation = C.Font().GetOrientation();
    FFlow.Rotated = true;
    C.Font().SetOrientation(degrees * 10);
}

void TMiniHtmlRun::Picture(std::string_view Tag, std::string_view Upper, const TRect& LineRect, Mode M, Line& L)
{
    ++FFlow.PictureCounter;
    // Both copies keep SRC and ALT as written: names and paths need not be upper case.
    const TAttribute src = ReadAttributeKeepCase(Tag, Upper, "SRC");
    const TAttribute alt = ReadAttributeKeepCase(Tag, Upper, "ALT");
    const int widthAttr = ClampExtent(LeadingInt(ReadAttribute(Upper, "WIDTH").Value));
    const int heightAttr = ClampExtent(LeadingInt(ReadAttribute(Upper, "HEIGHT").Value));
    std::string source = src.Value;
    // The picture under the point shows its ALT source, if it has one, on later passes and lines.
    if (alt.Found && FFlow.PictureCounter == FHoverPicture)
        source = alt.Value;

    TMiniHtmlPictureSources sources{Q.ImageList, Q.Pictures, Q.PictureCache};
    const TMiniHtmlPicture picture = sources.Resolve(source);
    if (FFirstPass && !picture.IsSystemIcon())
        FReusable = false;
    const plat::TSize size = picture.LayoutSize(widthAttr, heightAttr);
    const int w = size.cx;
    const int h = size.cy;

    if (Drawing(M) && picture.Valid())
        picture.Draw(C, FPen, LineRect.Top, widthAttr, heightAttr, Q.PrintMode, Q.PrintScale, FBackground,
                     !V.HintTags);

    // The point is tested against the picture's box from the line's top, and only counts inside an
    // open link.
    const int x = Q.PointX - LineRect.Left;
    if (L.width < x && x < L.width + w && LineRect.Top < Q.PointY && Q.PointY < LineRect.Top + h && FFlow.Link.Open) {
        FPictureHit = true;
        R.LinkUnderPoint = FFlow.Link.Target;
        if (V.LinkTitles)
            R.TitleUnderPoint = FFlow.Link.Title;
        FHoverPicture = FFlow.PictureCounter;
    }

    // A picture that does not fit goes to the next line unless it is too wide for any line; the
    // next first pass then sees it again and raises the counter once more.
    if (FFirstPass && L.width + w > Available(LineRect) && w < RoomForOne(LineRect)) {
        FLineFull = true;
    } else {
        L.width += w;
        FPen += w;
        L.height = std::max(L.height, h);
    }
    const int gh = GhHeight();
    // For a 40 px picture with 16 px text, TOP raises the text by 24 and MIDDLE by 12.
    if (Upper.find("\"TOP") != std::string_view::npos)
        L.pictureOffset = L.height - gh;
    else if (Upper.find("\"MIDDLE") != std::string_view::npos)
        L.pictureOffset = (L.height - gh) / 2;
    // The hint's WRAP keeps the line at text height, so the picture does not raise it.
    if (V.HintTags && Upper.find("WRAP") != std::string_view::npos) {
        L.height = gh;
        L.pictureOffset = 0;
    }
}

void TMiniHtmlRun::Control(std::string_view Tag, const TRect& LineRect, Mode M, Line& L)
{
    const TMiniHtmlControl control = ParseMiniHtmlControl(Tag);
    if (!control.Valid())
        return;
    TMiniHtmlControlPlace place;
    place.X = FPen;
    place.Bottom = LineRect.Bottom;
    const plat::TSize size = control.Size(C);
    L.height = std::max(control.MinimumLineHeight(), L.height);
    L.height = std::max(L.height, control.LineHeight(size));
    place.LineHeight = L.height;
    // The hover look is tested against the control's absolute position with a 2 px margin; the hit
    // test below is relative to the line's left edge.
    const bool over = place.X - 2 < Q.PointX && Q.PointX < place.X + size.cx - 2 &&
                      place.Bottom - control.HitHeight(size) - 2 < Q.PointY && Q.PointY < place.Bottom - 2;
    if (Drawing(M))
        control.Draw(C, place, over, Q.MouseIsDown, FThemed, Q.ThemeWindow);

    const int x = Q.PointX - LineRect.Left;
    const bool byPoint = L.width < x && x < L.width + size.cx && LineRect.Top < Q.PointY && Q.PointY < LineRect.Top + size.cy;
    // When locating, a control can also be found by the id in ControlIdInOut.
    const bool byId = Q.LocateOnly && !R.ControlId.empty() && R.ControlId == control.Id;
    if (byPoint || byId) {
        FControlHit = true;
        // "ctrl" in LinkUnderPoint tells callers that a form control was hit.
        R.LinkUnderPoint = "ctrl";
        R.ControlRect = TRect{LineRect.Left + L.width, LineRect.Top, LineRect.Left + L.width + size.cx, LineRect.Top + size.cy};
        R.ControlValue = control.Value;
        R.ControlId = control.Id;
        R.ControlType = control.Type;
    }
    // A control that does not fit moves to the next line, with its hit, if any, already recorded.
    if (FFirstPass && L.width + size.cx > Available(LineRect) && size.cx < RoomForOne(LineRect)) {
        FLineFull = true;
        return;
    }
    L.width += size.cx;
    FPen += size.cx;
    L.height = std::max(L.height, size.cy);
}

}  // namespace

void RunMiniHtml(const TMiniHtmlVariant& Variant, plat::TCanvas& Canvas, const TMiniHtmlRequest& Request,
                 TMiniHtmlResult& Result)
{
    // Text that the plain-text measurement can answer skips the engine.
    if (MeasurePlainMiniHtml(Variant, Canvas, Request, Result))
        return;
    TMiniHtmlRun(Variant, Canvas, Request, Result).Run();
}

void LayOutMiniHtml(const TMiniHtmlVariant& Variant, plat::TCanvas& Canvas, const TMiniHtmlRequest& Request,
                    TMiniHtmlLayout& Layout, TMiniHtmlResult& Result)
{
    TMiniHtmlRun(Variant, Canvas, Request, Result).LayOut(Layout);
}

void RunMiniHtml(const TMiniHtmlVariant& Variant, plat::TCanvas& Canvas, const TMiniHtmlRequest& Request,
                 const TMiniHtmlLayout& Layout, TMiniHtmlResult& Result)
{
    // When the point could meet a first pass, the whole run is repeated, since a first pass can
    // switch a linked picture to its ALT source and change the line's layout; otherwise the layout
    // is replayed.
    if (PointMeetsFirstPasses(Request))
        TMiniHtmlRun(Variant, Canvas, Request, Result).Run();
    else
        TMiniHtmlRun(Variant, Canvas, Request, Result).Replay(Layout);
}

// Affects every later <HI> drawn by the grid variant in the process.
void SetMiniHtmlHighlightColors(TColor BackColor, TColor TextColor)
{
    gHighlightBack = BackColor;
    gHighlightText = TextColor;
}

TColor MiniHtmlHighlightTextColor()
{
    return gHighlightText;
}

TColor MiniHtmlHighlightBackColor()
{
    return gHighlightBack;
}

}  // namespace skelda::foundation
