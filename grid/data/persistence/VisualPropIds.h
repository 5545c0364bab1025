#pragma once

#include <cstdint>

namespace skelda::grid {

// The grid's properties that the visual-properties file keeps, by kind; the file's table
// (TVisualPropsFile) names each once.

enum class TVisualColor : std::uint8_t {
    Color,
    HintColor,
    SelectionColor,
    SelectionColorTo,
    SelectionMirrorColor,
    SelectionMirrorColorTo,
    SelectionTextColor,
    URLColor,
    ScrollColor,
    ActiveRowColor,
    ActiveCellColor,
    ActiveCellColorTo,
    BalloonBackgroundColor,
    BalloonTextColor,
    BandsPrimaryColor,
    BandsSecondaryColor,
    SortIndexColor,
    FloatingFooterColor,
    ControlLookColor,
    ControlLookCommentColor,
    ControlLookFixedGradientFrom,
    ControlLookFixedGradientTo,
    ControlLookProgressBorderColor,
    SearchFooterColor,
    SearchFooterColorTo,
    GroupingHeaderColor,
    GroupingHeaderColorTo,
    GroupingHeaderTextColor,
    GroupingHeaderLineColor,
    GroupingSummaryColor,
    GroupingSummaryColorTo,
    GroupingSummaryTextColor,
    GroupingSummaryLineColor,
    GridLineColor,
    GridFixedLineColor,
    BackGroundColor,
    BackGroundColorTo,
};

enum class TVisualFlag : std::uint8_t {
    URLShow,
    URLShowInText,
    ActiveRowShow,
    ActiveCellShow,
    BandsActive,
    ControlLookFlatButton,
    ControlLookProgressXP,
    GroupingHeaderUnderline,
    GroupingSummaryLine,
};

// Integers; each kept within the range its property can hold (TVisualPropsFile).
enum class TVisualNumber : std::uint8_t {
    BalloonTransparency,
    ControlLookCheckSize,
    ControlLookRadioSize,
    GroupingHeaderLineWidth,
    GroupingSummaryLineWidth,
    BackGroundTop,
    BackGroundLeft,
};

enum class TVisualFont : std::uint8_t { Font, ActiveCellFont, FixedFont };

// Enumerations, passed as the ordinal of TGridLook, TControlStyle, TBackGroundDisplay and
// TBackGroundCells.
enum class TVisualChoice : std::uint8_t { Look, ControlStyle, BackGroundDisplay, BackGroundCells };

}  // namespace skelda::grid
