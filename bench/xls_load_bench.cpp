// The load of legacy .xls workbooks, each file in a process of its own so that its peak memory
// is its own: the workbook read as the spreadsheet answers it (TFileSpreadsheet::OpenWorkbook),
// the whole load of its active sheet into a string grid (LoadFromXLS), and beside it the plainest
// code for that load's job: the workbook read and each cell of its active sheet copied into a
// text of its own. For each file and each of the three: the file's size, the time, the process's
// peak resident size above the one it had before the load, and what the load gave (cells, or the
// refusal's message). A load that takes longer than the time-out is ended and reported as such.
//
//   xls_load_bench [-t SECONDS] FILE...

#include "grid/data/office/files/TFileSpreadsheet.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "platform/controls/qt/ProductionServices.h"
#include "platform/core/Exception.h"
#include "platform/system/ChildProcess.h"

#include <QApplication>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

long PeakResidentKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// What Load gave ("12 cells", or the refusal), measured: one line for the parent to show.
template <typename TLoad>
int Measure(TLoad Load)
{
    const long residentBefore = PeakResidentKb();
    const auto start = Clock::now();
    std::string outcome;
    try {
        outcome = Load();
    } catch (const plat::Exception& error) {
        outcome = "refused: " + error.Message();
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("%.3f %ld %s\n", seconds, PeakResidentKb() - residentBefore, outcome.c_str());
    return 0;
}

int LoadWorkbook(const std::string& File)
{
    return Measure([&] {
        skelda::grid::TFileSpreadsheet app;
        skelda::grid::IWorkbook& book = app.OpenWorkbook(File);
        std::size_t cells = 0;
        for (int i = 1; i <= book.SheetCount(); ++i)
            cells += static_cast<skelda::grid::TFileSheet&>(book.Sheet(i)).Data().Cells.Count();
        return std::to_string(book.SheetCount()) + " sheets, " + std::to_string(cells) + " cells";
    });
}

int LoadTexts(const std::string& File)
{
    return Measure([&] {
        skelda::grid::TFileSpreadsheet app;
        skelda::grid::IWorkbook& book = app.OpenWorkbook(File);
        std::vector<std::string> texts;
        static_cast<skelda::grid::TFileSheet&>(book.ActiveSheet())
            .Data()
            .Cells.ForEach([&](int, int, const skelda::grid::TSheetValue& Value) {
                texts.push_back(Value.Kind == skelda::grid::TSheetValue::EKind::Text ? Value.Text
                                                                                     : std::to_string(Value.Number));
            });
        return std::to_string(texts.size()) + " texts";
    });
}

int LoadGrid(int argc, char** argv, const std::string& File)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    plat::InstallProductionServices();
    auto grid = std::make_unique<skelda::grid::TVezEzuzorEvad>(nullptr);
    return Measure([&] {
        grid->LoadFromXLS(File);
        return std::to_string(grid->GetRowCount()) + " rows of " + std::to_string(grid->GetColCount()) + " columns";
    });
}

std::string Megabytes(double Bytes)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MB", Bytes / 1e6);
    return text;
}

// The child's line as the table shows it.
std::string Row(const plat::TChildResult& Result, const plat::TChildLimits& Limits)
{
    double seconds = 0;
    long residentKb = 0;
    int read = 0;
    if (!Result.Succeeded() || std::sscanf(Result.Output.c_str(), "%lf %ld %n", &seconds, &residentKb, &read) < 2)
        return "                         " + plat::DescribeChildEnd(Result, Limits);
    std::string outcome = Result.Output.substr(static_cast<std::size_t>(read));
    outcome.erase(outcome.find_last_not_of('\n') + 1);
    char line[64];
    std::snprintf(line, sizeof line, "%9.3f s %12s  ", seconds, Megabytes(residentKb * 1e3).c_str());
    return line + outcome.substr(0, 140);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--workbook")
        return LoadWorkbook(argv[2]);
    if (argc == 3 && std::string(argv[1]) == "--grid")
        return LoadGrid(argc, argv, argv[2]);
    if (argc == 3 && std::string(argv[1]) == "--texts")
        return LoadTexts(argv[2]);
    plat::TChildLimits limits;
    limits.Timeout = std::chrono::seconds(120);
    int first = 1;
    if (argc > 2 && std::string(argv[1]) == "-t") {
        limits.Timeout = std::chrono::seconds(std::atoi(argv[2]));
        first = 3;
    }
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::printf("%-34s %10s %8s %11s %12s  %s\n", "file", "size", "load", "time", "RSS peak", "result");
    for (int i = first; i < argc; ++i) {
        const std::string file = argv[i];
        const auto size = std::filesystem::file_size(file);
        for (const char* load : {"--workbook", "--grid", "--texts"}) {
            const plat::TChildResult result = plat::RunChildProcess(self, {load, file}, limits);
            std::printf("%-34s %10s %8s %s\n", std::filesystem::path(file).filename().c_str(),
                        (std::to_string(size) + " B").c_str(), load + 2, Row(result, limits).c_str());
            std::fflush(stdout);
        }
    }
    return 0;
}
