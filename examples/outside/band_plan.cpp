// A band plan in a string grid, the first program of the guide (docs/guide/README.md), built as a
// plugin that band_plan_host.cpp loads.

#include "band_plan.h"

#include "foundation/FoundationUnits.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/controls/qt/ProductionServices.h"

#include <QApplication>

#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

using skelda::grid::TVezEzuzorEvad;

namespace {

// Builds a two-column grid of band names and their lower band edges in kHz, in no frequency order,
// and either shows it in a window or sorts it by frequency and checks the result. RunBandPlan
// starts Qt, the platform services and the foundation units, creates the form and lets
// MakeBandPlan fill the grid. It then runs the window or CheckSortedByFrequency, and afterwards
// frees the components before shutting the foundation units down.
struct TBand {
    const char* Name;
    int LowerEdgeKHz;
};
// Out of order on purpose: sorted by kHz (1810, 3500, 7000, 14000, 28000) they read 160m, 80m,
// 40m, 20m, 10m.
constexpr TBand Bands[] = {{"20m", 14000}, {"160m", 1810}, {"10m", 28000}, {"40m", 7000}, {"80m", 3500}};

TVezEzuzorEvad* MakeBandPlan(plat::TForm& Form)
{
    auto* Grid = new TVezEzuzorEvad(&Form);  // the form owns the grid and frees it
    Grid->SetParent(&Form);
    Grid->SetAlign(plat::alClient);
    Grid->SetColCount(2);
    // With no fixed column, the band names in column 0 are data and move with their kHz when the
    // rows are sorted.
    Grid->SetFixedCols(0);
    // One header row plus one row per band: 6 rows for the 5 bands.
    Grid->SetRowCount(1 + std::size(Bands));
    Grid->SetCells(0, 0, "Band");
    Grid->SetCells(1, 0, "kHz");
    int Row = 1;
    for (const TBand& Band : Bands) {
        Grid->SetCells(0, Row, Band.Name);
        Grid->SetCells(1, Row, std::to_string(Band.LowerEdgeKHz));
        ++Row;
    }
    Grid->SortSettings().SetShow(true);
    return Grid;
}

int CheckSortedByFrequency(TVezEzuzorEvad& Grid)
{
    Grid.SortByColumn(1);
    // A numeric order: sorted as text, "14000" would come before "1810" and 20m would stand first,
    // so this check passes only when the column sorts as numbers.
    const std::string_view Expected[] = {"160m", "80m", "40m", "20m", "10m"};
    for (int Row = 1; Row < Grid.GetRowCount(); ++Row)
        if (Grid.GetCells(0, Row) != Expected[Row - 1]) {
            std::cerr << "band plan: row " << Row << " holds " << Grid.GetCells(0, Row) << ", not "
                      << Expected[Row - 1] << '\n';
            return EXIT_FAILURE;
        }
    return EXIT_SUCCESS;
}

}  // namespace

int RunBandPlan(int argc, char** argv)
{
    // Read before QApplication is built, since Qt may take its own options out of argc and argv.
    const bool Check = argc > 1 && std::string_view(argv[1]) == "--check";
    QApplication QtApplication(argc, argv);
    plat::InstallProductionServices();
    skelda::foundation::StartUpFoundationUnits();

    auto* Form = plat::Application->CreateForm<plat::TForm>();
    Form->SetCaption("Band plan");
    Form->SetBounds(100, 100, 320, 240);
    TVezEzuzorEvad* Grid = MakeBandPlan(*Form);

    int Result = EXIT_SUCCESS;
    if (Check)
        Result = CheckSortedByFrequency(*Grid);
    else
        plat::Application->Run();

    // The form and grid are freed while the foundation units still run, in the reverse of the
    // start-up order.
    plat::Application->DestroyComponents();
    skelda::foundation::ShutDownFoundationUnits();
    return Result;
}
