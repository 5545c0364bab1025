// A task dialog that asks for the station's call sign, and a line of mini-HTML that shows it with
// a link, drawn on a paint box and hit-tested under the mouse.
//
// Run without arguments it opens the form and stays until the form is closed; with --check it
// answers the dialog through the dialog's own calls, draws the mini-HTML into a bitmap and exits
// non-zero when an outcome is wrong.

#include "foundation/FoundationUnits.h"
#include "foundation/MiniHtmlEngine.h"
#include "foundation/TVezInputTaskDialog.h"
#include "foundation/TVezMessageForm.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/controls/forms/TScreen.h"
#include "platform/controls/qt/ProductionServices.h"
#include "platform/controls/services/DialogService.h"
#include "platform/controls/standard/TButton.h"
#include "platform/controls/standard/TEdit.h"
#include "platform/controls/standard/TPaintBox.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"

#include <QApplication>

#include <iostream>
#include <string>

namespace fd = skelda::foundation;

namespace {

// The note's text: the link first, then the call sign in bold.
std::string NoteText(const std::string& CallSign)
{
    return "<A href=\"bandplan\">Band plan</A> for <B>" + CallSign + "</B>";
}

// Draws the note into Canvas within Bounds; with Locate, draws nothing and reports what lies
// under (X, Y) instead.
fd::TMiniHtmlResult RunNote(plat::TCanvas& Canvas, const std::string& Text, plat::TRect Bounds, bool Locate = false,
                            int X = -1, int Y = -1)
{
    fd::TMiniHtmlRequest request;
    request.Text = Text;
    request.Bounds = Bounds;
    request.LocateOnly = Locate;
    request.PointX = X;
    request.PointY = Y;
    fd::TMiniHtmlResult result;
    fd::RunMiniHtml(fd::TMiniHtmlVariant::Hint(), Canvas, request, result);
    return result;
}

class TStationForm : public plat::TForm {
public:
    explicit TStationForm(plat::TComponent* AOwner) : plat::TForm(AOwner)
    {
        SetCaption("Station");
        SetClientWidth(320);
        SetClientHeight(90);

        Ask = new plat::TButton(this);
        Ask->SetParent(this);
        Ask->SetBoundsRect(plat::Bounds(10, 10, 100, 25));
        Ask->SetCaption("Call sign...");
        Ask->OnClick = [this](plat::TObject*) { AskCallSign(); };

        Note = new plat::TPaintBox(this);
        Note->SetParent(this);
        Note->SetBoundsRect(plat::Bounds(10, 50, 300, 30));
        Note->OnPaint = [this](plat::TObject*) {
            RunNote(Note->Canvas(), NoteText(CallSign), Note->GetClientRect());
        };
        Note->OnMouseDown = [this](plat::TObject*, plat::TMouseButton, plat::TShiftState, int X, int Y) {
            const fd::TMiniHtmlResult hit =
                RunNote(Note->Canvas(), NoteText(CallSign), Note->GetClientRect(), true, X, Y);
            if (hit.Hit)
                SetCaption("Station - " + hit.LinkUnderPoint);
        };

        // The input dialog is always the emulated form, so it looks the same on every platform.
        Dialog = new fd::TVezInputTaskDialog(this);
        Dialog->SetTitle("Station");
        Dialog->SetInstruction("Your call sign");
        Dialog->SetContent("It is shown in the note below the button.");
        Dialog->SetCommonButtons({fd::cbOK, fd::cbCancel});
    }

    // Shows the dialog with the current call sign in its field; OK takes what the field holds.
    int AskCallSign()
    {
        Dialog->SetInputText(CallSign);
        const int result = Dialog->Execute();
        if (result == plat::IDOK) {
            CallSign = Dialog->GetInputText();
            Note->Invalidate();
        }
        return result;
    }

    plat::TButton* Ask = nullptr;
    plat::TPaintBox* Note = nullptr;
    fd::TVezInputTaskDialog* Dialog = nullptr;
    std::string CallSign = "F6ABC";
};

int failures = 0;

void Expect(bool Condition, const std::string& What)
{
    if (!Condition) {
        std::cerr << "check failed: " << What << '\n';
        ++failures;
    }
}

void CheckDialog(TStationForm& Form)
{
    // Nobody is there to type: the dialog's own timer (doTimer) calls back while the dialog is
    // shown, and the handler fills the field and presses OK through the dialog.
    fd::TVezInputTaskDialog& dialog = *Form.Dialog;
    dialog.SetOptions(dialog.GetOptions() + fd::TTaskDialogOptions{fd::doTimer});
    bool fieldFound = false;
    dialog.OnDialogTimer = [&](plat::TObject*) {
        auto* shown = dynamic_cast<fd::TVezMessageForm*>(plat::Screen->ActiveForm());
        auto* field = shown ? dynamic_cast<plat::TEdit*>(shown->InputControl()) : nullptr;
        fieldFound = field && field->GetText() == "F6ABC";
        if (field)
            field->SetText("DL1XYZ");
        dialog.ClickButton(plat::IDOK);
    };
    Expect(Form.AskCallSign() == plat::IDOK, "the dialog closed with OK");
    Expect(fieldFound, "the field showed the input text when the dialog opened");
    Expect(dialog.GetInputText() == "DL1XYZ" && Form.CallSign == "DL1XYZ", "the field's text came back as InputText");

    dialog.OnDialogTimer = [&](plat::TObject*) { dialog.ClickButton(plat::IDCANCEL); };
    Expect(Form.AskCallSign() == plat::IDCANCEL && Form.CallSign == "DL1XYZ", "Cancel keeps the call sign");
}

void CheckMiniHtml()
{
    plat::TBitmap bitmap;
    bitmap.SetSize(300, 30);
    plat::TCanvas& canvas = bitmap.Canvas();
    canvas.Brush().SetColor(plat::clWhite);
    canvas.FillRect({0, 0, 300, 30});
    const plat::TRect bounds{0, 0, 300, 30};
    const std::string text = NoteText("DL1XYZ");

    fd::TMiniHtmlResult size = RunNote(canvas, text, bounds);
    Expect(size.PlainText == "Band plan for DL1XYZ", "the plain text is the text without its tags");
    Expect(size.LinkTotal == 1, "one link");
    Expect(size.ContentWidth > canvas.TextWidth("Band plan for ") && size.ContentHeight > 0,
           "the text was measured");

    bool painted = false;
    for (int x = 0; x < size.ContentWidth && !painted; ++x)
        for (int y = 0; y < size.ContentHeight && !painted; ++y)
            painted = canvas.GetPixels(x, y) != plat::clWhite;
    Expect(painted, "the text was drawn into the bitmap");

    const fd::TMiniHtmlResult onLink = RunNote(canvas, text, bounds, true, 5, size.ContentHeight / 2);
    Expect(onLink.Hit && onLink.LinkUnderPoint == "bandplan", "a point on the link finds its target");
    Expect(onLink.LinkRectUnderPoint.Left <= 5 && onLink.LinkRectUnderPoint.Right > 5, "and the link's rectangle");
    const fd::TMiniHtmlResult offLink =
        RunNote(canvas, text, bounds, true, size.ContentWidth - 2, size.ContentHeight / 2);
    Expect(!offLink.Hit && offLink.LinkUnderPoint.empty(), "a point on the call sign finds no link");
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication qtApplication(argc, argv);
    plat::InstallProductionServices();
    fd::StartUpFoundationUnits();
    auto* form = plat::Application->CreateForm<TStationForm>();
    if (argc > 1 && std::string(argv[1]) == "--check") {
        form->Show();
        CheckDialog(*form);
        CheckMiniHtml();
    } else {
        plat::Application->Run();
    }
    plat::Application->DestroyComponents();
    fd::ShutDownFoundationUnits();
    return failures == 0 ? 0 : 1;
}
