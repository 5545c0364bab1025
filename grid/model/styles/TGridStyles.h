#pragma once

#include "foundation/ColorTones.h"
#include "foundation/ZORStyle.h"
#include "grid/model/styles/TStylesHost.h"
#include "grid/painting/CellPaintTypes.h"

#include <array>

namespace skelda::grid {

// The drop-down editors a component style reaches, in the order they take it.
inline constexpr std::array StyledDropDowns{TDropDownKind::Color,      TDropDownKind::Image,
                                            TDropDownKind::Grid,       TDropDownKind::DetailPicker,
                                            TDropDownKind::Timepicker, TDropDownKind::Calculator,
                                            TDropDownKind::Memo};
// The drop-down editors the colour tones reach, in the order they take them.
inline constexpr std::array TonedDropDowns{TDropDownKind::Memo,       TDropDownKind::Trackbar,
                                           TDropDownKind::Timepicker, TDropDownKind::Calculator,
                                           TDropDownKind::VezGrid,    TDropDownKind::DetailPicker,
                                           TDropDownKind::Grid,       TDropDownKind::Color,
                                           TDropDownKind::Image};

// The names of the check and radio glyphs of the flat ("metro") look, among the resources.
inline constexpr const char* MetroCheckOnGlyph = "metrocheckon";
inline constexpr const char* MetroCheckOffGlyph = "metrocheckoff";
inline constexpr const char* MetroRadioOnGlyph = "metroradioon";
inline constexpr const char* MetroRadioOffGlyph = "metroradiooff";

// Dresses one grid: its look (Look), a component style with the colours of an office or desktop
// scheme, the flat colour tones, the desktop's colour scheme and office theme. It only assigns
// settings on its host; the painters use them. It keeps the current style, the tones last given
// and the office theme last followed.
class TGridStyles {
public:
    explicit TGridStyles(TStylesHost& AHost);

    // Look: nothing for the current look; otherwise the look's colours, where the look names a
    // style that style, and always the plain scroll bars and the single border.
    void SetLook(TGridLook Look);
    // The grid's SetStyle: what every style resets, the style's look, then its colours.
    void SetStyle(foundation::TZORStyle Style);
    // Records the style, applies it through the grid's SetStyle, passes it to the drop-down
    // editors at run time and leaves metro scrolling for any style but tsCustom.
    void SetComponentStyle(foundation::TZORStyle Style);
    void StyleDropDownEditors(foundation::TZORStyle Style);
    // The flat look of the tones: the classic look, flat cells, metro scroll bars, the tones'
    // colours on cells, lines, glyphs, editors and footers.
    void SetColorTones(const foundation::TColorTones& Tones);
    // The gradient colours of one of the desktop's colour schemes.
    void SetTheme(int Scheme);
    // Follows the desktop's office theme when it changed since the last call; not while designing.
    void UpdateOfficeTheme();

    foundation::TZORStyle GetStyle() const { return FStyle; }
    const foundation::TColorTones& GetColorTones() const { return FTones; }
    foundation::TOfficeTheme GetOfficeTheme() const { return FOfficeTheme; }

private:
    // The looks that name no style of their own.
    void ApplyPlainLook(TGridLook Look);
    void SetSortHeader(const std::array<plat::TColor, 4>& Colors);

    TStylesHost& FHost;
    foundation::TZORStyle FStyle = foundation::tsCustom;
    foundation::TColorTones FTones;
    foundation::TOfficeTheme FOfficeTheme = foundation::otUnknown;
};

}  // namespace skelda::grid
