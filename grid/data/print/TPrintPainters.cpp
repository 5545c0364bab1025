/*
 * Builds the grid's painters for one print pass: each call returns a new cell painter or
 * header-and-footer frame over the given run and the hosts kept at construction.
 */
#include "grid/data/print/TPrintPainters.h"

#include "grid/data/print/TPrintCells.h"
#include "grid/data/print/TPrintPageFrame.h"

namespace skelda::grid {

TGridPrintPainters::TGridPrintPainters(TPrintCellHost& ACellHost, TPrintPageHost& APageHost)
    : FCellHost(ACellHost)
    , FPageHost(APageHost)
{
}

std::unique_ptr<IPrintCells> TGridPrintPainters::MakeCells(TPrintRun& Run, IPrintLayout& Layout)
{
    return std::make_unique<TPrintCells>(FCellHost, Run, Layout);
}

std::unique_ptr<IPrintPageFrame> TGridPrintPainters::MakePageFrame(TPrintRun& Run)
{
    // The frame keeps references to the page host and Run, so both must outlive it; it measures a
    // top mini-HTML title's room only once, so each new frame measures anew.
    return std::make_unique<TPrintPageFrame>(FPageHost, Run);
}

}  // namespace skelda::grid
