// A control of every component of the package on one form: a log grid, a grid drop-down and a
// calculator drop-down, a pager whose page holds a glow button, a spin edit and a task dialog.
// With --check it opens no window: it checks what the window shows at start, drives each control
// through its own methods and exits with 1 and a message on stderr for each outcome that is wrong.

#include "dropdowns/base/TVezCustomDropDown.h"
#include "dropdowns/calculator/TVezCalculatorDropdown.h"
#include "editcontrols/spin/TKvSpinEdit.h"
#include "editcontrols/support/SupportUnits.h"
#include "foundation/FoundationUnits.h"
#include "foundation/TCustomVezTaskDialog.h"
#include "grid/griddropdown/TCustomVezGridDropDown.h"
#include "grid/griddropdown/TVezColGrid.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "pager/glow/TVezGlowButton.h"
#include "pager/office/TVezOfficePage.h"
#include "pager/office/TVezOfficePager.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/controls/qt/ProductionServices.h"

#include <QApplication>

#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

namespace dd = skelda::dropdowns;
namespace ec = skelda::editcontrols;
namespace gd = skelda::grid;
namespace pg = skelda::pager;

namespace {

// Puts one of each control on a form and keeps a pointer to each in a public field, so that Check
// can drive and read them directly. main starts Qt, the platform services, then the foundation and
// support units, and creates the form. With --check it shows the form and runs Check, which sets
// values through each control's own methods and reads them back. Each wrong outcome is printed and
// counted in Failures, and main turns that count into the exit status; the units shut down in the
// reverse order after the components are freed.
class TStationForm : public plat::TForm {
public:
    explicit TStationForm(plat::TComponent* AOwner) : plat::TForm(AOwner)
    {
        SetCaption("Station");
        SetClientWidth(480);
        SetClientHeight(360);

        // Each control is owned by the form through AOwner and placed on it through SetParent, so
        // DestroyComponents frees them all.
        Log = new gd::TVezEzuzorEvad(this);
        Log->SetParent(this);
        Log->SetBoundsRect(plat::Bounds(10, 10, 220, 120));
        Log->SetColCount(2);
        Log->SetRowCount(2);
        Log->SetCells(0, 0, "Call");
        Log->SetCells(1, 0, "Band");
        Log->SetCells(0, 1, "DL1XYZ");
        Log->SetCells(1, 1, "20m");

        Previous = dd::CreateDropDown<gd::TCustomVezGridDropDown>(this);
        Previous->SetParent(this);
        Previous->SetBounds(250, 10, 200, 21);
        Previous->SetUseItems(false);
        // Row 0 of the drop-down's grid is the "Date" header and row 1 the one data row, the text
        // Check expects after selecting item 0.
        gd::TVezColGrid& dates = *Previous->GetGrid();
        dates.SetColCount(1);
        dates.SetRowCount(2);
        dates.SetCells(0, 0, "Date");
        dates.SetCells(0, 1, "2026-11-02");

        Power = dd::CreateDropDown<dd::TVezCalculatorDropdown>(this);
        Power->SetParent(this);
        Power->SetBounds(250, 45, 200, 21);

        Pager = new pg::TVezOfficePager(this);
        Pager->SetParent(this);
        Pager->SetBoundsRect(plat::Bounds(10, 150, 300, 150));
        Bands = new pg::TVezOfficePage(this);
        Bands->SetCaption("Bands");
        // Adding the page does not show it; Check expects it active and its button showing at
        // start, which rests on the next line.
        Pager->AddVezPage(Bands);
        // A page added is not shown until it is made the active one.
        Pager->SetActivePage(Bands);
        Predict = new pg::TVezGlowButton(this);
        // The button's parent is the page, so it is shown only while that page is the active one.
        Predict->SetParent(Bands);
        Predict->SetBoundsRect(plat::Bounds(10, 10, 90, 26));
        Predict->SetCaption("Predict");
        // Counts clicks in Predictions, which Check expects to be 1 after one Click().
        Predict->OnClick = [this](plat::TObject*) { ++Predictions; };

        Gain = new ec::TKvSpinEdit(this);
        Gain->SetParent(this);
        Gain->SetBoundsRect(plat::Bounds(330, 150, 120, 21));
        // The range is 0 to 20: Check sets 25 and expects 20 back, the value held to the maximum.
        Gain->SetMinValue(0);
        Gain->SetMaxValue(20);

        Warning = new skelda::foundation::TVezTaskDialog(this);
        Warning->SetTitle("Station");
    }

    gd::TVezEzuzorEvad* Log = nullptr;
    gd::TCustomVezGridDropDown* Previous = nullptr;
    dd::TVezCalculatorDropdown* Power = nullptr;
    pg::TVezOfficePager* Pager = nullptr;
    pg::TVezOfficePage* Bands = nullptr;
    pg::TVezGlowButton* Predict = nullptr;
    ec::TKvSpinEdit* Gain = nullptr;
    skelda::foundation::TVezTaskDialog* Warning = nullptr;
    int Predictions = 0;
};

int Failures = 0;

// Reports and counts a failure without stopping, so every check runs and each wrong outcome gets
// its own line.
void Expect(bool Condition, const std::string& What)
{
    if (!Condition) {
        std::cerr << "station: " << What << '\n';
        ++Failures;
    }
}

void Check(TStationForm& Form)
{
    // What the window shows before anything is clicked.
    Expect(Form.Pager->GetActivePage() == Form.Bands, "the pager opens without its page");
    // Showing() needs the form itself on screen, which is why main shows the form before calling
    // Check.
    Expect(Form.Predict->Showing(), "the glow button on the page is not shown at start");
    Expect(Form.Log->GetCells(0, 1) == "DL1XYZ", "the grid does not hold the call sign written");
    // Item 0 is the first data row, not the header, so the text expected is "2026-11-02".
    Form.Previous->SetItemIndex(0);
    Expect(Form.Previous->GetText() == "2026-11-02", "the grid drop-down does not show its first data row");
    Form.Power->SetValue(100);
    Expect(Form.Power->GetValue() == 100, "the calculator does not hold its value");
    Form.Predict->Click();
    Expect(Form.Pager->GetVezPageCount() == 1 && Form.Predictions == 1, "the glow button on the page did not click");
    Form.Gain->SetValue(25);
    // 25 lies above the maximum of 20 set in the constructor.
    Expect(Form.Gain->GetValue() == 20, "the spin edit does not hold its value to its range");
    Expect(Form.Warning->GetTitle() == "Station", "the task dialog lost its title");
}

}  // namespace

int main(int argc, char** argv)
{
    const bool CheckOnly = argc > 1 && std::string_view(argv[1]) == "--check";
    QApplication QtApplication(argc, argv);
    plat::InstallProductionServices();
    skelda::foundation::StartUpFoundationUnits();
    // Started after the foundation units and shut down before them.
    ec::StartUpSupportUnits();

    auto* Form = plat::Application->CreateForm<TStationForm>();
    // Without --check the window runs until closed and Failures stays 0, so the program exits with
    // success.
    if (CheckOnly) {
        Form->Show();
        Check(*Form);
    } else {
        plat::Application->Run();
    }

    plat::Application->DestroyComponents();
    ec::ShutDownSupportUnits();
    skelda::foundation::ShutDownFoundationUnits();
    // EXIT_FAILURE when any expectation failed, whatever their number.
    return Failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
