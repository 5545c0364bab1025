// The string grid's printing: counting the pages of 100,000 rows of ten columns (the preview's
// counting pass, asked for a page beyond the last so that nothing is drawn), and one page
// printed to a PDF file, counting pass and file included.

#include "bench/HeadlessBenchMain.h"
#include "bench/RandomTexts.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TCanvasBackend.h"
#include "platform/graphics/TPrinter.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using skelda::grid::TVezEzuzorEvad;

std::unique_ptr<TVezEzuzorEvad> FilledGrid(int Cols, int Rows)
{
    auto Grid = std::make_unique<TVezEzuzorEvad>(nullptr);
    Grid->SetColCount(Cols);
    Grid->SetRowCount(Rows);
    skelda::bench::TRandomTexts Texts(20261213, 6, 12);
    for (int Row = 0; Row < Rows; ++Row)
        for (int Col = 0; Col < Cols; ++Col)
            Grid->SetCells(Col, Row, Texts.Next());
    return Grid;
}

void BM_CountPages100kRows(benchmark::State& State)
{
    const std::unique_ptr<TVezEzuzorEvad> Grid = FilledGrid(10, 100000);
    QImage Image(210, 297, QImage::Format_RGB32);
    plat::TCanvas Canvas(plat::MakeImageCanvasBackend(Image));
    Grid->SetPreviewPage(1000000);
    for (auto _ : State)
        Grid->PrintPreview(Canvas, plat::TRect{0, 0, 210, 297});
    State.counters["pages"] = Grid->GetPrintNrOfPages();
}
BENCHMARK(BM_CountPages100kRows)->Unit(benchmark::kMillisecond);

void BM_OnePageToPdf(benchmark::State& State)
{
    // Six columns and 40 rows fill most of one A4 page.
    const std::unique_ptr<TVezEzuzorEvad> Grid = FilledGrid(6, 40);
    const std::string FileName = QDir::tempPath().toStdString() + "/print_bench_page.pdf";
    std::unique_ptr<plat::TPrinter> Previous = plat::SetPrinter(plat::MakePdfPrinter(FileName));
    for (auto _ : State)
        Grid->Print();
    State.counters["pages"] = Grid->GetPrintNrOfPages();
    plat::SetPrinter(std::move(Previous));
    QFile::remove(QString::fromStdString(FileName));
}
BENCHMARK(BM_OnePageToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return skelda::bench::RunHeadlessBenchmarks(argc, argv);
}
