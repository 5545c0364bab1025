#pragma once

#include <array>
#include <optional>
#include <string>

namespace plat {
class TCanvas;
class TFont;
struct TRect;
}  // namespace plat

namespace skelda::grid {

class TPrintPageHost;
class TPrintSettings;
struct TPrintRun;

// What the page layout asks of the page's header and footer at the top of every page.
class IPrintPageFrame {
public:
    virtual ~IPrintPageFrame() = default;
    // Draws the header and footer when the run draws this page; returns the room a mini-HTML
    // title at the top takes (with its pad), on every page, drawn or not; 0 without one.
    virtual int PrintHeaderFooter() = 0;
};

// The page's header and footer: time, date, page number and title in their slots, further title
// lines and a mini-HTML title.
//
// The six slots sit on the header line (HeaderSize below the page's top) and the footer line
// (FooterSize, a pad and a line above the page's bottom); the header's texts are in HeaderFont,
// the footer's in FooterFont, both scaled with the run's FitScale. A title's further lines go
// below its slot line; at the bottom the footer line rises by them, into the room the layout
// keeps for them, so that none leaves the page. Lengths are the run's tenths of a millimetre.
//
// Nothing is drawn while the run counts or its page lies outside the page range; a mini-HTML
// title at the top is laid out all the same, as its room decides where rows go: once a pass, at
// a fixed printer resolution, so that every pass and every canvas give the same room.
// The canvas's font, brush and mapping mode and the run's FontScale are as they were when a
// call returns.
class TPrintPageFrame final : public IPrintPageFrame {
public:
    TPrintPageFrame(TPrintPageHost& AHost, TPrintRun& ARun);
    ~TPrintPageFrame() override;
    TPrintPageFrame(const TPrintPageFrame&) = delete;
    TPrintPageFrame& operator=(const TPrintPageFrame&) = delete;

    int PrintHeaderFooter() override;
    // The current page's number as printed.
    std::string GetPrintPageNumberText();

private:
    struct TTitle;
    // Top-left, top-right, top-centre, bottom-left, bottom-right, bottom-centre.
    using TSlots = std::array<std::string, 6>;

    int DrawHeaderFooter();
    TTitle ReadTitle(const TPrintSettings& Settings) const;
    TSlots SlotTexts(const TPrintSettings& Settings, const TTitle& Title);
    // The header's slots (Top) or the footer's, on the line at Y.
    void DrawSlots(const TSlots& Slots, bool Top, int Y, const TPrintSettings& Settings);
    // Lines 2, 3, ... of a title of several lines, each a line lower than the one before, from
    // the slot line at Y.
    void DrawFurtherTitleLines(const TTitle& Title, int Y, const TPrintSettings& Settings);
    void SelectFont(plat::TCanvas& Canvas, const plat::TFont& Font);
    // X of a text in the slot column Column (0 left, 1 right, 2 centre).
    int SlotX(int Column, const std::string& Text, const TPrintSettings& Settings);
    // The room a mini-HTML title at the top takes with its pad, the same on every page and
    // canvas; laid out once.
    int TopTitleRoom(const std::string& Html, const plat::TFont& Font, int Left, int Top);
    // Lays a mini-HTML title out on Canvas in Box (as far down as it reaches when Box has no
    // height), in the font scaled like the other texts; draws it when Draw. Returns its height.
    int LayOutHtml(plat::TCanvas& Canvas, const std::string& Html, const plat::TFont& Font, const plat::TRect& Box,
                   bool Draw);

    TPrintPageHost& FHost;
    TPrintRun& FRun;
    std::optional<int> FTopTitleRoom;
};

// b when a is empty, a when b is empty, else a, a space and b.
std::string JoinWithSpace(const std::string& A, const std::string& B);

}  // namespace skelda::grid
