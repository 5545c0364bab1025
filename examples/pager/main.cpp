// The office pager filling a form: three pages, the first with two glow buttons, any page may be
// dragged off its tab into a window of its own and back.
//
// Run without arguments it opens the form and stays until the form is closed; with --check it
// drives the pager through its own methods and exits non-zero when an outcome is wrong.

#include "foundation/FoundationUnits.h"
#include "pager/glow/TVezGlowButton.h"
#include "pager/office/TVezOfficePage.h"
#include "pager/office/TVezOfficePager.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/controls/qt/ProductionServices.h"

#include <QApplication>

#include <iostream>
#include <string>
#include <vector>

namespace pg = skelda::pager;

namespace {

class TLogbookForm : public plat::TForm {
public:
    explicit TLogbookForm(plat::TComponent* AOwner) : plat::TForm(AOwner)
    {
        SetCaption("Logbook");
        SetClientWidth(500);
        SetClientHeight(300);

        Pager = new pg::TVezOfficePager(this);
        Pager->SetParent(this);
        Pager->SetAlign(plat::alClient);
        // A tab pulled off the strip floats its page; closing that window docks it again.
        Pager->SetAllowTabUndock(true);
        Bands = AddPage("Bands");
        Log = AddPage("Log");
        Map = AddPage("Map");
        Pager->SetActivePage(Bands);
        Pager->OnChange = [this](plat::TObject*) {
            Events.push_back("change to " + Pager->GetActivePage()->GetCaption());
        };
        Pager->OnTabUnDock = [this](plat::TObject*, pg::TVezOfficePage* Page) {
            Events.push_back("float " + Page->GetCaption());
        };
        Pager->OnTabDock = [this](plat::TObject*, pg::TVezOfficePage* Page) {
            Events.push_back("dock " + Page->GetCaption());
        };

        // Glow buttons are placed on a page as on any other parent.
        Predict = AddButton("Predict", 10);
        Clear = AddButton("Clear", 110);
        Predict->OnClick = [this](plat::TObject*) { ++Predictions; };
        Clear->OnClick = [this](plat::TObject*) { Predictions = 0; };
    }

    pg::TVezOfficePager* Pager = nullptr;
    pg::TVezOfficePage* Bands = nullptr;
    pg::TVezOfficePage* Log = nullptr;
    pg::TVezOfficePage* Map = nullptr;
    pg::TVezGlowButton* Predict = nullptr;
    pg::TVezGlowButton* Clear = nullptr;
    int Predictions = 0;
    std::vector<std::string> Events;

private:
    pg::TVezOfficePage* AddPage(const std::string& Caption)
    {
        // The form owns the page; AddVezPage makes the pager its parent.
        auto* page = new pg::TVezOfficePage(this);
        page->SetCaption(Caption);
        Pager->AddVezPage(page);
        return page;
    }

    pg::TVezGlowButton* AddButton(const std::string& Caption, int Left)
    {
        auto* button = new pg::TVezGlowButton(this);
        button->SetParent(Bands);
        button->SetBoundsRect(plat::Bounds(Left, 10, 90, 26));
        button->SetCaption(Caption);
        return button;
    }
};

int failures = 0;

void Expect(bool Condition, const std::string& What)
{
    if (!Condition) {
        std::cerr << "check failed: " << What << '\n';
        ++failures;
    }
}

void Check(TLogbookForm& Form)
{
    pg::TVezOfficePager& pager = *Form.Pager;
    Expect(pager.GetVezPageCount() == 3 && pager.VezPages(2) == Form.Map, "three pages in the order added");
    Expect(pager.GetActivePage() == Form.Bands, "the first page is active");

    pager.SetActivePageIndex(1);
    Expect(pager.GetActivePage() == Form.Log, "switching by index shows the page");
    Expect(Form.Log->GetVisible() && !Form.Bands->GetVisible(), "only the active page is visible");

    pager.FloatPage(Form.Map, 100, 100, 300, 200);
    Expect(Form.Map->GetFloating() && Form.Map->GetFloatingWindow() != nullptr, "the page floats in a window");
    Expect(pager.GetVezPageCount() == 2 && pager.FloatingPageCount() == 1, "a floating page leaves the tab strip");

    Form.Map->GetFloatingWindow()->Close();
    Expect(!Form.Map->GetFloating() && pager.FloatingPageCount() == 0, "closing the window docks the page back");
    Expect(pager.GetVezPageCount() == 3 && pager.GetActivePage() == Form.Map,
           "the docked page is on the strip again, and active");

    const std::vector<std::string> expected{"change to Log", "float Map", "change to Map", "dock Map"};
    Expect(Form.Events == expected,
           "the pager reported the switch, the float, and the docked page made active before the dock");

    pager.SetActivePage(Form.Bands);
    Form.Predict->Click();
    Form.Predict->Click();
    Expect(Form.Predictions == 2, "each click of the glow button ran its handler");
    Form.Clear->Click();
    Expect(Form.Predictions == 0, "the other button ran its own handler");
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication qtApplication(argc, argv);
    plat::InstallProductionServices();
    // GDI+, through which the pager and its buttons paint, before any control exists.
    skelda::foundation::StartUpFoundationUnits();
    auto* form = plat::Application->CreateForm<TLogbookForm>();
    if (argc > 1 && std::string(argv[1]) == "--check") {
        form->Show();
        Check(*form);
    } else {
        plat::Application->Run();
    }
    plat::Application->DestroyComponents();
    skelda::foundation::ShutDownFoundationUnits();
    return failures == 0 ? 0 : 1;
}
