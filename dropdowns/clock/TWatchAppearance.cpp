/*
 * Holds the clock's look as plain value fields (colours, sizes, shapes, mark and pointer settings)
 * plus two owned fonts and a picture, and reports changes through a single OnChange. Each value
 * setter passes through Store, which calls Changed only when the field actually changes. The fonts
 * and picture report their own edits through callbacks wired in the constructor. Bulk operations
 * (Assign, SetDefaults, AssignPart) raise FUpdating with a scoped restore, so those callbacks are
 * swallowed while they run. Assign and AssignPart then send one Changed once the flag is back
 * down.
 */
#include "dropdowns/clock/TWatchAppearance.h"

#include "platform/core/ChangeValue.h"
#include "platform/core/ScopedRestore.h"
#include "platform/graphics/TFont.h"
#include "platform/graphics/TPicture.h"

namespace skelda::dropdowns {

namespace {

constexpr int kHourFontSize = 8;
constexpr int kAMPMFontSize = 10;

// Assigning a freshly made font first drops every earlier attribute, such as colour or style. A
// reset font therefore has only the default attributes plus this name and size.
void ResetFont(plat::TFont& Font, int Size)
{
    Font.Assign(plat::TFont());
    Font.SetName("Tahoma");
    Font.SetSize(Size);
}

}  // namespace

TWatchAppearance::TWatchAppearance()
    : FHourFont(std::make_unique<plat::TFont>()),
      FAMPMFont(std::make_unique<plat::TFont>()),
      FPicture(std::make_unique<plat::TPicture>())
{
    // The fonts are reset before their OnChange callbacks are attached, so construction sends no
    // notification. The callbacks capture this, and each watched object is owned by this
    // appearance through a unique_ptr.
    ResetFont(*FHourFont, kHourFontSize);
    ResetFont(*FAMPMFont, kAMPMFontSize);
    FHourFont->OnChange = [this](plat::TObject*) { Changed(); };
    FAMPMFont->OnChange = [this](plat::TObject*) { Changed(); };
    FPicture->OnChange = [this](plat::TObject*) { Changed(); };
}

TWatchAppearance::~TWatchAppearance() = default;

// Copies the value fields only; the fonts and the picture are owned objects that callers assign
// separately. This method sends no notification itself.
void TWatchAppearance::CopyValues(const TWatchAppearance& Source)
{
    FSize = Source.FSize;
    FHourPointer = Source.FHourPointer;
    FBackgroundColor = Source.FBackgroundColor;
    FMinutePointerShadow = Source.FMinutePointerShadow;
    FBackgroundColorTo = Source.FBackgroundColorTo;
    FHourPointerShadow = Source.FHourPointerShadow;
    FSecondPointerShadow = Source.FSecondPointerShadow;
    FSecondPointer = Source.FSecondPointer;
    FBorderColor = Source.FBorderColor;
    FMinutePointer = Source.FMinutePointer;
    FAMPMFrame = Source.FAMPMFrame;
    FWatchShape = Source.FWatchShape;
    FPointerStyle = Source.FPointerStyle;
    FBorderStyle = Source.FBorderStyle;
    FHourPointerSize = Source.FHourPointerSize;
    FSecondPointerSize = Source.FSecondPointerSize;
    FMinutePointerSize = Source.FMinutePointerSize;
    FHourColor = Source.FHourColor;
    FMinuteColor = Source.FMinuteColor;
    FCenterPointSize = Source.FCenterPointSize;
    FCenterPointColor = Source.FCenterPointColor;
    FCenterPointBorderColor = Source.FCenterPointBorderColor;
    FBackgroundGradient = Source.FBackgroundGradient;
    FRounding = Source.FRounding;
    FHourMarkLength = Source.FHourMarkLength;
    FHourMarkWidth = Source.FHourMarkWidth;
    FMinuteMarkLength = Source.FMinuteMarkLength;
    FMinuteMarkWidth = Source.FMinuteMarkWidth;
    FBorderWidth = Source.FBorderWidth;
    FAMPMColor = Source.FAMPMColor;
    FAMPMBorderColor = Source.FAMPMBorderColor;
    FCenterPointOuterBorderColor = Source.FCenterPointOuterBorderColor;
    FTickMarks = Source.FTickMarks;
    FHourMarkStyle = Source.FHourMarkStyle;
}

void TWatchAppearance::Assign(const plat::TPersistent& Source)
{
    // Any source that is not a TWatchAppearance goes to the base TPersistent::Assign unchanged.
    const auto* source = dynamic_cast<const TWatchAppearance*>(&Source);
    if (!source) {
        plat::TPersistent::Assign(Source);
        return;
    }
    // Assigning to itself returns without a notification.
    if (source == this)
        return;
    {
        plat::TScopedRestore updating(FUpdating, true);
        CopyValues(*source);
        FHourFont->Assign(*source->FHourFont);
        FAMPMFont->Assign(*source->FAMPMFont);
        FPicture->Assign(*source->FPicture);
    }
    Changed();
}

void TWatchAppearance::SetDefaults()
{
    // FUpdating stays raised for the whole body and nothing calls Changed afterwards. SetDefaults
    // therefore never fires OnChange, and a caller that needs a repaint must trigger one itself.
    plat::TScopedRestore updating(FUpdating, true);
    // A temporary default-constructed appearance supplies the initial field values.
    CopyValues(TWatchAppearance());
    ResetFont(*FHourFont, kHourFontSize);
    ResetFont(*FAMPMFont, kAMPMFontSize);
    // A null graphic leaves the picture empty.
    FPicture->SetGraphic(nullptr);
}

void TWatchAppearance::Changed()
{
    // While FUpdating is true, every change, including those from the fonts and picture, is
    // dropped rather than queued.
    if (!FUpdating && OnChange)
        OnChange(this);
}

template <typename T>
void TWatchAppearance::Store(T& Field, T Value)
{
    // Changed runs only when plat::ChangeValue reports a change, so setting a field to its present
    // value sends nothing.
    if (plat::ChangeValue(Field, Value))
        Changed();
}

void TWatchAppearance::AssignPart(plat::TPersistent& Part, const plat::TPersistent& Value)
{
    {
        // Part may fire its own OnChange several times while it is assigned. Those calls are
        // silenced here and replaced by one Changed, which is sent even if Value equalled the old
        // part.
        plat::TScopedRestore updating(FUpdating, true);
        Part.Assign(Value);
    }
    Changed();
}

// Each of these copies Value into the appearance's own object instead of keeping a reference to
// the caller's font or picture.
void TWatchAppearance::SetHourFont(const plat::TFont& Value) { AssignPart(*FHourFont, Value); }
void TWatchAppearance::SetAMPMFont(const plat::TFont& Value) { AssignPart(*FAMPMFont, Value); }
void TWatchAppearance::SetPicture(const plat::TPicture& Value) { AssignPart(*FPicture, Value); }

// Every value setter below follows the same pattern: it stores through Store and notifies only
// when the value changes.
void TWatchAppearance::SetSize(int Value) { Store(FSize, Value); }
void TWatchAppearance::SetHourPointer(plat::TColor Value) { Store(FHourPointer, Value); }
void TWatchAppearance::SetBackgroundColor(plat::TColor Value) { Store(FBackgroundColor, Value); }
void TWatchAppearance::SetMinutePointerShadow(plat::TColor Value) { Store(FMinutePointerShadow, Value); }
void TWatchAppearance::SetBackgroundColorTo(plat::TColor Value) { Store(FBackgroundColorTo, Value); }
void TWatchAppearance::SetHourPointerShadow(plat::TColor Value) { Store(FHourPointerShadow, Value); }
void TWatchAppearance::SetSecondPointerShadow(plat::TColor Value) { Store(FSecondPointerShadow, Value); }
void TWatchAppearance::SetSecondPointer(plat::TColor Value) { Store(FSecondPointer, Value); }
void TWatchAppearance::SetBorderColor(plat::TColor Value) { Store(FBorderColor, Value); }
void TWatchAppearance::SetMinutePointer(plat::TColor Value) { Store(FMinutePointer, Value); }
void TWatchAppearance::SetAMPMFrame(TAMPMFrame Value) { Store(FAMPMFrame, Value); }
void TWatchAppearance::SetShape(TWatchShape Value) { Store(FWatchShape, Value); }
void TWatchAppearance::SetPointerStyle(TPointerStyle Value) { Store(FPointerStyle, Value); }
void TWatchAppearance::SetBorderStyle(TWatchBorderStyle Value) { Store(FBorderStyle, Value); }
void TWatchAppearance::SetHourPointerSize(std::uint8_t Value) { Store(FHourPointerSize, Value); }
void TWatchAppearance::SetSecondPointerSize(std::uint8_t Value) { Store(FSecondPointerSize, Value); }
void TWatchAppearance::SetMinutePointerSize(std::uint8_t Value) { Store(FMinutePointerSize, Value); }
void TWatchAppearance::SetHourColor(plat::TColor Value) { Store(FHourColor, Value); }
void TWatchAppearance::SetMinuteColor(plat::TColor Value) { Store(FMinuteColor, Value); }
void TWatchAppearance::SetCenterPointSize(std::uint8_t Value) { Store(FCenterPointSize, Value); }
void TWatchAppearance::SetCenterPointColor(plat::TColor Value) { Store(FCenterPointColor, Value); }
void TWatchAppearance::SetCenterPointBorderColor(plat::TColor Value) { Store(FCenterPointBorderColor, Value); }
void TWatchAppearance::SetBackgroundGradient(TWatchGradient Value) { Store(FBackgroundGradient, Value); }
void TWatchAppearance::SetRounding(int Value) { Store(FRounding, Value); }
void TWatchAppearance::SetHourMarkLength(std::uint8_t Value) { Store(FHourMarkLength, Value); }
void TWatchAppearance::SetHourMarkWidth(std::uint8_t Value) { Store(FHourMarkWidth, Value); }
void TWatchAppearance::SetMinuteMarkLength(std::uint8_t Value) { Store(FMinuteMarkLength, Value); }
void TWatchAppearance::SetMinuteMarkWidth(std::uint8_t Value) { Store(FMinuteMarkWidth, Value); }
void TWatchAppearance::SetBorderWidth(int Value) { Store(FBorderWidth, Value); }
void TWatchAppearance::SetCenterPointOuterBorderColor(plat::TColor Value)
{
    Store(FCenterPointOuterBorderColor, Value);
}
void TWatchAppearance::SetTickMarks(TTickMarks Value) { Store(FTickMarks, Value); }
void TWatchAppearance::SetHourMarkStyle(THourMarkStyle Value) { Store(FHourMarkStyle, Value); }

}  // namespace skelda::dropdowns
