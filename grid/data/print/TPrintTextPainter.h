#pragma once

#include <string>
#include <vector>

namespace skelda::grid {

class TPrintCellHost;
struct TPrintCellContext;
struct TPrintRun;

// Puts a printed cell's text on the page by its kind: mini-HTML and rich text through their
// renderers in the page's pixels, wrapped text within the cell, several lines one under the
// other, one line aligned in the cell, turned text about its place. The text never leaves the
// cell, and a cell reaching past the page's width is cut at the band's right edge.
class TPrintTextPainter {
public:
    TPrintTextPainter(TPrintCellHost& AHost, TPrintRun& ARun)
        : FHost(AHost)
        , FRun(ARun)
    {
    }

    // In the canvas's font, which is the cell's; the canvas's font and brush are the caller's to
    // put back.
    void Draw(TPrintCellContext& C);

private:
    void DrawHtml(const TPrintCellContext& C);
    void DrawRtf(const TPrintCellContext& C);
    void DrawWrapped(const TPrintCellContext& C);
    void DrawLines(const TPrintCellContext& C, const std::vector<std::string>& Lines);
    void DrawOneLine(const TPrintCellContext& C, const std::string& Line);
    void DrawRotated(const TPrintCellContext& C, const std::string& Line);
    // The indent of aligned text on its side(s).
    void Indent(const TPrintCellContext& C, int& Left, int& Right) const;
    unsigned HAlignFormat(const TPrintCellContext& C) const;

    TPrintCellHost& FHost;
    TPrintRun& FRun;
};

}  // namespace skelda::grid
