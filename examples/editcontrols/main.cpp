// The edit controls on one form: a spin edit for a transmitter's power, a caption panel that holds
// a note field, and a button with an HTML caption that reads the power.
//
// Run without arguments it opens the form and stays until the form is closed; with --check it
// drives the controls through their own methods and exits non-zero when an outcome is wrong.

#include "editcontrols/button/TKvHTButton.h"
#include "editcontrols/panel/TKvCaptionPanel.h"
#include "editcontrols/spin/TKvSpinEdit.h"
#include "editcontrols/support/SupportUnits.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/controls/qt/ProductionServices.h"
#include "platform/controls/standard/TEdit.h"

#include <QApplication>

#include <iostream>
#include <string>

namespace ec = skelda::editcontrols;

namespace {

class TStationForm : public plat::TForm {
public:
    explicit TStationForm(plat::TComponent* AOwner) : plat::TForm(AOwner)
    {
        SetCaption("Station");
        SetClientWidth(320);
        SetClientHeight(200);

        // A whole number of watts from 5 to 2500, stepped by 5 with the buttons, the arrow keys
        // and the wheel.
        Power = new ec::TKvSpinEdit(this);
        Power->SetParent(this);
        Power->SetBoundsRect(plat::Bounds(10, 10, 120, 21));
        Power->SetMinValue(5);
        Power->SetMaxValue(2500);
        Power->SetIncrement(5);
        Power->SetValue(100);
        Power->OnChange = [this](plat::TObject*) { ++PowerChanges; };

        // The caption runs down the bar on the left; the note field fills the rest.
        Notes = new ec::TKvCaptionPanel(this);
        Notes->SetParent(this);
        Notes->SetBoundsRect(plat::Bounds(10, 45, 300, 100));
        Notes->SetCaption("Notes");
        Notes->SetCaptionPosition(ec::dpLeft);
        Note = new plat::TEdit(this);
        Note->SetParent(Notes);
        Note->SetAlign(plat::alClient);

        Compute = new ec::TKvHTButton(this);
        Compute->SetParent(this);
        Compute->SetBoundsRect(plat::Bounds(10, 160, 120, 27));
        Compute->SetCaption("<B>Compute</B>");
        Compute->OnClick = [this](plat::TObject*) { LastComputedPower = Power->GetAsInteger(); };
    }

    ec::TKvSpinEdit* Power = nullptr;
    ec::TKvCaptionPanel* Notes = nullptr;
    plat::TEdit* Note = nullptr;
    ec::TKvHTButton* Compute = nullptr;
    int PowerChanges = 0;
    int LastComputedPower = 0;
};

int failures = 0;

void Expect(bool Condition, const std::string& What)
{
    if (!Condition) {
        std::cerr << "check failed: " << What << '\n';
        ++failures;
    }
}

void Check(TStationForm& Form)
{
    ec::TKvSpinEdit& power = *Form.Power;
    power.StepUp();
    Expect(power.GetAsInteger() == 105 && power.GetText() == "105", "a step up adds the increment");
    Expect(Form.PowerChanges == 1, "a step that changes the text fires OnChange");
    power.StepDown();
    power.StepDown();
    Expect(power.GetAsInteger() == 95, "a step down subtracts the increment");

    power.SetValue(2498);
    power.StepUp();
    Expect(power.GetText() == "2500", "a step beyond the upper limit stops at the limit");
    power.SetValue(3);
    Expect(power.GetAsInteger() == 5, "a value below the lower limit is held to it");

    ec::TKvCaptionPanel& notes = *Form.Notes;
    Expect(notes.GetCaption() == "Notes", "the panel keeps its caption");
    Expect(notes.GetText().empty(), "the caption shows only in the bar, not as the control's text");
    Expect(Form.Note->GetLeft() >= notes.CaptionRect().Right, "the note field is laid out beside the bar");

    power.SetValue(400);
    Form.Compute->Click();
    Expect(Form.LastComputedPower == 400, "the button's click handler read the power");
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication qtApplication(argc, argv);
    plat::InstallProductionServices();
    ec::StartUpSupportUnits();
    auto* form = plat::Application->CreateForm<TStationForm>();
    if (argc > 1 && std::string(argv[1]) == "--check") {
        form->Show();
        Check(*form);
    } else {
        plat::Application->Run();
    }
    plat::Application->DestroyComponents();
    ec::ShutDownSupportUnits();
    return failures == 0 ? 0 : 1;
}
