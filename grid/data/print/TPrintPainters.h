#pragma once

#include <memory>

namespace skelda::grid {

class IPrintCells;
class IPrintLayout;
class IPrintPageFrame;
class TPrintCellHost;
class TPrintPageHost;
struct TPrintRun;

// Makes what draws one pass of a print command: the cell painter and the page's header and
// footer, both over the pass's run.
class IPrintPainters {
public:
    virtual ~IPrintPainters() = default;
    virtual std::unique_ptr<IPrintCells> MakeCells(TPrintRun& Run, IPrintLayout& Layout) = 0;
    virtual std::unique_ptr<IPrintPageFrame> MakePageFrame(TPrintRun& Run) = 0;
};

// The grid's own: TPrintCells and TPrintPageFrame over the grid's hosts.
class TGridPrintPainters final : public IPrintPainters {
public:
    TGridPrintPainters(TPrintCellHost& ACellHost, TPrintPageHost& APageHost);

    std::unique_ptr<IPrintCells> MakeCells(TPrintRun& Run, IPrintLayout& Layout) override;
    std::unique_ptr<IPrintPageFrame> MakePageFrame(TPrintRun& Run) override;

private:
    TPrintCellHost& FCellHost;
    TPrintPageHost& FPageHost;
};

}  // namespace skelda::grid
