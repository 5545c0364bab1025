// One form with each kind of drop-down: the band in a detail list, a mode as an image, a colour,
// the power worked out on a calculator, a gain on a track bar, a note in a memo, the time of a
// contact on a clock, a station picked from a list in columns, and an earlier contact picked from
// a string grid.
//
// Run without arguments it opens the form and stays until the form is closed; with --check it
// sets and reads each value through the control's own methods, opens and closes a popup, and
// exits non-zero when an outcome is wrong.

#include "dropdowns/base/TVezCustomDropDown.h"
#include "dropdowns/calculator/TVezCalculatorDropdown.h"
#include "dropdowns/colorpicker/TVezColorPickerDropDown.h"
#include "dropdowns/detail/TDetailItems.h"
#include "dropdowns/detail/TVezDetailDropDown.h"
#include "dropdowns/imagepicker/TVezImagePickerDropDown.h"
#include "dropdowns/memo/TVezMemoDropDown.h"
#include "dropdowns/multicolumn/TDropDownColumns.h"
#include "dropdowns/multicolumn/TDropDownItems.h"
#include "dropdowns/multicolumn/TVezMultiColumnDropDown.h"
#include "dropdowns/timepicker/TVezTimePickerDropDown.h"
#include "dropdowns/trackbar/TVezTrackBarDropDown.h"
#include "foundation/FoundationUnits.h"
#include "grid/griddropdown/TCustomVezGridDropDown.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/controls/qt/ProductionServices.h"
#include "platform/core/TStringList.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TImageList.h"
#include "platform/system/DateTime.h"

#include <QApplication>

#include <cmath>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace dd = skelda::dropdowns;
namespace mc = skelda::dropdowns::multicolumn;
namespace gd = skelda::grid;

namespace {

class TContactForm : public plat::TForm {
public:
    explicit TContactForm(plat::TComponent* AOwner) : plat::TForm(AOwner)
    {
        SetCaption("Contact");
        SetClientWidth(360);
        SetClientHeight(330);

        // A drop-down is made in two steps, which CreateDropDown runs; one made with new alone
        // has no button and no popup.
        Band = Place(dd::CreateDropDown<dd::TVezDetailDropDown>(this), "Band", 0);
        // Every item is ItemHeight pixels high (22 by default): room for the caption and one
        // line of notes below it.
        Band->SetItemHeight(38);
        for (const auto& [caption, notes] :
             {std::pair{"20 m", "14.000 - 14.350 MHz"}, std::pair{"40 m", "7.000 - 7.200 MHz"}}) {
            dd::TDetailItem& item = Band->GetItems().Add();
            item.SetCaption(caption);
            item.SetNotes(notes);
        }
        Band->OnSelect = [this](plat::TObject*) { Events.push_back("band " + Band->GetText()); };

        // The image picker shows pictures of its image list, one item per picture.
        Modes = new plat::TImageList(this);
        for (plat::TColor color : {plat::clRed, plat::clGreen, plat::clBlue}) {
            plat::TBitmap swatch;
            swatch.SetSize(16, 16);
            swatch.Canvas().Brush().SetColor(color);
            swatch.Canvas().FillRect({0, 0, 16, 16});
            Modes->Add(swatch, nullptr);
        }
        Mode = Place(dd::CreateDropDown<dd::TVezImagePickerDropDown>(this), "Mode", 1);
        Mode->SetImages(Modes);
        Mode->AddImagesFromImageList();
        Mode->OnSelect = [this](plat::TObject*) { Events.push_back("mode " + std::to_string(Mode->GetImageIndex())); };

        Colour = Place(dd::CreateDropDown<dd::TVezColorPickerDropDown>(this), "Colour", 2);
        Colour->AddDefaultColors();
        Colour->OnSelect = [this](plat::TObject*) { Events.push_back("colour " + Colour->SelectedColorText()); };

        Power = Place(dd::CreateDropDown<dd::TVezCalculatorDropdown>(this), "Power", 3);

        Gain = Place(dd::CreateDropDown<dd::TVezTrackBarDropDown>(this), "Gain", 4);
        Gain->SetMin(0);
        Gain->SetMax(20);
        Gain->OnTrackChange = [this](plat::TObject*) {
            Events.push_back("gain " + std::to_string(Gain->GetPosition()));
        };

        Note = Place(dd::CreateDropDown<dd::TVezMemoDropDown>(this), "Note", 5);

        Time = Place(dd::CreateDropDown<dd::TVezTimePickerDropDown>(this), "Time", 6);
        Time->OnTimeChange = [this](plat::TObject*) { Events.push_back("time " + Time->GetText()); };

        Station = Place(dd::CreateDropDown<mc::TVezMultiColumnDropDown>(this), "Station", 7);
        Station->GetColumns().Add().SetHeader("Call");
        Station->GetColumns().Add().SetHeader("Locator");
        // Between BeginUpdate and EndUpdate the completion's lookup lines are taken once.
        Station->BeginUpdate();
        for (const auto& [call, locator] : {std::pair{"F6ABC", "JN18"}, std::pair{"DL1XYZ", "JO62"}}) {
            mc::TDropDownItem& item = Station->GetItems().Add();
            item.Text().Add(call);
            item.Text().Add(locator);
        }
        Station->EndUpdate();

        // The grid drop-down's popup is a whole string grid. Without UseItems the program writes
        // the grid's cells itself: row 0 is the header, column 0 the lookup column.
        Previous = Place(dd::CreateDropDown<gd::TCustomVezGridDropDown>(this), "Previous", 8);
        Previous->SetUseItems(false);
        gd::TVezColGrid& grid = *Previous->GetGrid();
        grid.SetColCount(2);
        grid.SetRowCount(3);
        grid.SetCells(0, 0, "Date");
        grid.SetCells(1, 0, "Band");
        grid.SetCells(0, 1, "2026-11-02");
        grid.SetCells(1, 1, "20 m");
        grid.SetCells(0, 2, "2026-12-01");
        grid.SetCells(1, 2, "40 m");
    }

    dd::TVezDetailDropDown* Band = nullptr;
    plat::TImageList* Modes = nullptr;
    dd::TVezImagePickerDropDown* Mode = nullptr;
    dd::TVezColorPickerDropDown* Colour = nullptr;
    dd::TVezCalculatorDropdown* Power = nullptr;
    dd::TVezTrackBarDropDown* Gain = nullptr;
    dd::TVezMemoDropDown* Note = nullptr;
    dd::TVezTimePickerDropDown* Time = nullptr;
    mc::TVezMultiColumnDropDown* Station = nullptr;
    gd::TCustomVezGridDropDown* Previous = nullptr;
    std::vector<std::string> Events;

private:
    // Parents the drop-down in row Row, with its label on the left.
    template <typename T>
    T* Place(T* DropDown, const std::string& Label, int Row)
    {
        DropDown->SetParent(this);
        DropDown->SetBounds(120, 10 + Row * 35, 200, 21);
        DropDown->SetLabelPosition(dd::lpLeftCenter);
        DropDown->SetLabelCaption(Label);
        return DropDown;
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

void Check(TContactForm& Form)
{
    Form.Band->SetItemIndex(1);
    Expect(Form.Band->GetText() == "40 m", "the detail list shows the caption of the chosen item");

    Form.Mode->SetItemIndex(2);
    Expect(Form.Mode->GetImageIndex() == 2, "the image picker's item shows the third picture");

    Form.Colour->SetSelectedColor(plat::clRed);
    Expect(Form.Colour->GetSelectedColor() == plat::clRed && Form.Colour->SelectedColorText() == "Red",
           "the colour picker chose the list's entry of that colour");

    // A colour that no entry has shows no text until the picker is told how to write it.
    Form.Colour->SetSelectedColor(0x00804000);
    Expect(Form.Colour->SelectedColorText().empty(), "a colour no entry has shows no text by default");
    Form.Colour->SetColorValueText(dd::cvtHTML);
    Expect(Form.Colour->SelectedColorText() == "#004080", "the colour written as a web colour");

    Form.Power->SetValue(100);
    Expect(Form.Power->GetValue() == 100, "the calculator holds its value");

    Form.Gain->SetPosition(25);
    Expect(Form.Gain->GetPosition() == 20 && Form.Gain->GetText() == "20",
           "the track bar holds its position to its range, and the edit shows it");

    plat::TStringList lines;
    lines.Add("Good signal");
    lines.Add("QSL via bureau");
    Form.Note->SetMemoText(lines);
    Expect(Form.Note->GetMemoText().Count() == 2, "the memo keeps every line");
    Expect(Form.Note->GetText() == "Good signal...", "the edit shows the first line and that more follow");

    Form.Time->SetTime(plat::EncodeTime(14, 30, 0, 0));
    Form.Time->ChangeHour(15);
    Expect(std::fabs(Form.Time->GetTime() - plat::EncodeTime(15, 30, 0, 0)) < 1e-9,
           "the time picker changed the hour");

    Form.Station->SetItemIndex(1);
    Expect(Form.Station->GetText() == "DL1XYZ", "the list in columns shows the lookup column of the chosen row");
    Expect(Form.Station->GetItemIndex("F6ABC") == 0, "a lookup text finds its row");

    Form.Previous->SetItemIndex(1);
    Expect(Form.Previous->GetText() == "2026-12-01", "the grid drop-down shows the lookup cell of the second data row");

    // A popup opened and closed by code: OnDropUp tells whether it was cancelled, and a cancel
    // puts back the item of the opening.
    bool cancelled = false;
    Form.Band->OnDropUp = [&](plat::TObject*, bool Cancelled) { cancelled = Cancelled; };
    Form.Band->ShowDropDown();
    Expect(Form.Band->GetDroppedDown(), "the popup is open");
    Form.Band->SetItemIndex(0);
    Form.Band->HideDropDown(true);
    Expect(!Form.Band->GetDroppedDown() && cancelled, "the popup closed, cancelled");
    Expect(Form.Band->GetItemIndex() == 1 && Form.Band->GetText() == "40 m", "the cancel put back the item");

    // The cancel puts back the item through SetItemIndex, so OnSelect fires for it as well.
    const std::vector<std::string> expected{"band 40 m", "mode 2", "colour Red", "gain 20",
                                            "time 15:30:00", "band 20 m", "band 40 m"};
    Expect(Form.Events == expected, "each kind reported its change");

    // The list in columns puts back its item without an event.
    int stationSelects = 0;
    Form.Station->OnSelect = [&](plat::TObject*) { ++stationSelects; };
    Form.Station->ShowDropDown();
    Form.Station->SetItemIndex(0);
    Form.Station->HideDropDown(true);
    Expect(Form.Station->GetItemIndex() == 1 && stationSelects == 0,
           "the list in columns put back its item without OnSelect");

    // DropDownEnabled does not keep a popup shut; OnDropDown does.
    Form.Power->SetDropDownEnabled(false);
    Form.Power->ShowDropDown();
    Expect(Form.Power->GetDroppedDown(), "a popup opens with DropDownEnabled off");
    Form.Power->HideDropDown(true);
    Form.Power->OnDropDown = [](plat::TObject*, bool& AcceptDrop) { AcceptDrop = false; };
    Form.Power->ShowDropDown();
    Expect(!Form.Power->GetDroppedDown(), "OnDropDown refused the popup");
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication qtApplication(argc, argv);
    plat::InstallProductionServices();
    skelda::foundation::StartUpFoundationUnits();
    auto* form = plat::Application->CreateForm<TContactForm>();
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
