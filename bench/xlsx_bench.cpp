// A million cells (100,000 rows of ten columns: eight of texts of 6 to 12 characters, a number
// and a date) saved as a new .xlsx workbook, beside libxlsxwriter writing the same cells in its
// constant-memory mode in the same iteration. Besides the times, the heap each step holds at its
// peak above what was held before it (mallinfo2, sampled every millisecond while the step runs),
// so that the workbook's own cells, "the table", do not count. Then the same cells saved the way
// a workbook saves them: the file written, and the package read back and kept for the next save;
// and a grid of a million texts saved as a new workbook, the heap above the grid's own cells,
// beside libxlsxwriter writing the same texts.

#include "bench/ElapsedTime.h"
#include "bench/HeadlessBenchMain.h"
#include "bench/PairedTiming.h"
#include "bench/RandomTexts.h"
#include "grid/data/office/files/TFileSpreadsheet.h"
#include "grid/data/office/files/WorkbookContent.h"
#include "grid/data/office/files/XlsxNewWriter.h"
#include "grid/model/TVezEzuzorEvad.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace {

using skelda::grid::TSheetValue;
using skelda::grid::TWorkbookContent;
using skelda::grid::TWorkbookSheet;
using Clock = std::chrono::steady_clock;

constexpr int SheetRows = 100000;
constexpr int SheetCols = 10;
constexpr int TextCols = 8;

std::size_t HeapBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// The most heap held above the level at its start while Step runs.
template <typename TStep>
std::size_t HeapPeakOf(TStep Step)
{
    const std::size_t before = HeapBytes();
    std::atomic<bool> done{false};
    std::atomic<std::size_t> peak{before};
    std::thread sampler([&] {
        while (!done.load()) {
            peak.store(std::max(peak.load(), HeapBytes()));
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    Step();
    peak.store(std::max(peak.load(), HeapBytes()));
    done.store(true);
    sampler.join();
    return peak.load() - before;
}

// Runs Step and gives the seconds it took; APeak keeps the most heap any run held above its start.
template <typename TStep>
double TimedWithPeak(std::size_t& APeak, TStep Step)
{
    double taken = 0;
    APeak = std::max(APeak, HeapPeakOf([&] {
                         const auto start = Clock::now();
                         Step();
                         taken = skelda::bench::SecondsSince(start);
                     }));
    return taken;
}

std::unique_ptr<TWorkbookContent> FilledContent()
{
    auto content = std::make_unique<TWorkbookContent>();
    auto sheet = std::make_unique<TWorkbookSheet>();
    sheet->Name = "Log";
    skelda::bench::TRandomTexts texts(20261214, 6, 12);
    for (int row = 1; row <= SheetRows; ++row) {
        for (int col = 1; col <= TextCols; ++col)
            sheet->Cells.Set(row, col, {TSheetValue::EKind::Text, texts.Next(), 0, false});
        sheet->Cells.Set(row, TextCols + 1, {TSheetValue::EKind::Number, {}, row * 1.25, false});
        sheet->Cells.Set(row, TextCols + 2, {TSheetValue::EKind::Date, {}, 45000 + row / 1000.0, false});
    }
    content->Sheets.push_back(std::move(sheet));
    return content;
}

// The same cells as libxlsxwriter writes them on its own, with the same formats.
void WritePlain(const TWorkbookContent& Content, const std::string& FileName)
{
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    lxw_workbook* workbook = workbook_new_opt(FileName.c_str(), &options);
    lxw_format* day = workbook_add_format(workbook);
    format_set_num_format(day, "yyyy-mm-dd");
    lxw_format* dayAndTime = workbook_add_format(workbook);
    format_set_num_format(dayAndTime, "yyyy-mm-dd hh:mm:ss");
    lxw_worksheet* worksheet = workbook_add_worksheet(workbook, Content.Sheets.front()->Name.c_str());
    Content.Sheets.front()->Cells.ForEach([&](int Row, int Col, const TSheetValue& Value) {
        const auto row = static_cast<lxw_row_t>(Row - 1);
        const auto col = static_cast<lxw_col_t>(Col - 1);
        if (Value.Kind == TSheetValue::EKind::Text)
            worksheet_write_string(worksheet, row, col, Value.Text.c_str(), nullptr);
        else if (Value.Kind == TSheetValue::EKind::Date)
            worksheet_write_number(worksheet, row, col, Value.Number,
                                   Value.Number == std::floor(Value.Number) ? day : dayAndTime);
        else
            worksheet_write_number(worksheet, row, col, Value.Number, nullptr);
    });
    workbook_close(workbook);
}

void Xlsx_SaveNewWorkbook_1M(benchmark::State& state)
{
    const std::unique_ptr<TWorkbookContent> content = FilledContent();
    const std::string plainFile = (std::filesystem::temp_directory_path() / "skelda-xlsx-bench-plain.xlsx").string();
    std::size_t peak = 0;
    std::size_t plainPeak = 0;
    std::size_t bytes = 0;
    TimeBesideReference(
        state, "save",
        [&] { return TimedWithPeak(peak, [&] { bytes = skelda::grid::WriteNewXlsx(*content, "bench.xlsx").Bytes.size(); }); },
        [&] { return TimedWithPeak(plainPeak, [&] { WritePlain(*content, plainFile); }); });
    state.counters["peakMB"] = static_cast<double>(peak) / 1e6;
    state.counters["plainPeakMB"] = static_cast<double>(plainPeak) / 1e6;
    state.counters["peakRatio"] = static_cast<double>(peak) / static_cast<double>(std::max<std::size_t>(plainPeak, 1));
    state.counters["fileMB"] = static_cast<double>(bytes) / 1e6;
    state.counters["plainFileMB"] = static_cast<double>(std::filesystem::file_size(plainFile)) / 1e6;
    std::remove(plainFile.c_str());
}

void Xlsx_SaveAsNewWorkbook_1M(benchmark::State& state)
{
    const std::unique_ptr<TWorkbookContent> content = FilledContent();
    skelda::grid::TSheetValues values(SheetRows);
    content->Sheets.front()->Cells.ForEach(
        [&](int Row, int, const TSheetValue& Value) { values[static_cast<std::size_t>(Row - 1)].push_back(Value); });
    const std::string file = (std::filesystem::temp_directory_path() / "skelda-xlsx-bench-saveas.xlsx").string();
    std::size_t peak = 0;
    for (auto _ : state) {
        skelda::grid::TFileSpreadsheet app;
        skelda::grid::IWorkbook& workbook = app.AddWorkbook();
        workbook.ActiveSheet().SetRangeValue("A1:J" + std::to_string(SheetRows), values);
        state.SetIterationTime(TimedWithPeak(peak, [&] { workbook.SaveAs(file); }));
        workbook.Close(false);
    }
    state.counters["peakMB"] = static_cast<double>(peak) / 1e6;
    std::remove(file.c_str());
}

void Xlsx_GridSaveToXLS_1M(benchmark::State& state)
{
    auto grid = std::make_unique<skelda::grid::TVezEzuzorEvad>(nullptr);
    grid->SetColCount(SheetCols);
    grid->SetRowCount(SheetRows);
    // The same texts for libxlsxwriter, held apart from the grid before either step starts.
    TWorkbookContent plain;
    plain.Sheets.push_back(std::make_unique<TWorkbookSheet>());
    plain.Sheets.front()->Name = "Sheet1";
    skelda::bench::TRandomTexts texts(20261214, 6, 12);
    for (int row = 0; row < SheetRows; ++row)
        for (int col = 0; col < SheetCols; ++col) {
            std::string text = texts.Next();
            plain.Sheets.front()->Cells.Set(row + 1, col + 1, {TSheetValue::EKind::Text, text, 0, false});
            grid->SetCells(col, row, std::move(text));
        }
    const std::string file = (std::filesystem::temp_directory_path() / "skelda-xlsx-bench-grid.xlsx").string();
    const std::string plainFile =
        (std::filesystem::temp_directory_path() / "skelda-xlsx-bench-grid-plain.xlsx").string();
    std::size_t peak = 0;
    std::size_t plainPeak = 0;
    TimeBesideReference(
        state, "save",
        [&] { return TimedWithPeak(peak, [&] { grid->SaveToXLS(file, true); }); },
        [&] { return TimedWithPeak(plainPeak, [&] { WritePlain(plain, plainFile); }); });
    state.counters["peakMB"] = static_cast<double>(peak) / 1e6;
    state.counters["plainPeakMB"] = static_cast<double>(plainPeak) / 1e6;
    state.counters["fileMB"] = static_cast<double>(std::filesystem::file_size(file)) / 1e6;
    state.counters["plainFileMB"] = static_cast<double>(std::filesystem::file_size(plainFile)) / 1e6;
    std::remove(file.c_str());
    std::remove(plainFile.c_str());
}

}  // namespace

BENCHMARK(Xlsx_SaveNewWorkbook_1M)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(Xlsx_SaveAsNewWorkbook_1M)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK(Xlsx_GridSaveToXLS_1M)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return skelda::bench::RunHeadlessBenchmarks(argc, argv);
}
