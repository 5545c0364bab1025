/*
 * Answers the WM_NOTIFY messages the grid's child windows send. A date picker's change goes to the
 * owner's OnDateTimeChange with the current cell. A tooltip's request for text is filled from the
 * cell under the mouse, the cell's own balloon data and OnCellBalloon. The answered text and title
 * stay in members, so the pointers handed to the tooltip point at live strings until the next
 * request. Once the owner has freed the grid, each path returns without touching this object.
 */
#include "grid/model/frame/TGridNotifications.h"

#include "grid/model/frame/BalloonText.h"
#include "platform/controls/core/Notifications.h"

namespace skelda::grid {

namespace {

constexpr int BalloonMaxWidthPx = 300;

// The picked date and time; 0 without a whole date, as for a date the calendar cannot hold.
plat::TDateTime PickedDateTime(const plat::TSystemTime& Time)
{
    plat::TDateTime Date = 0;
    // A zero year, month or day means no date. TryEncodeDate also refuses a day the month lacks,
    // such as 31 February, and either case gives 0.
    if (Time.Year == 0 || Time.Month == 0 || Time.Day == 0 || !plat::TryEncodeDate(Time.Year, Time.Month, Time.Day, Date))
        return 0;
    // An out-of-range time keeps the date instead of failing: 25:00 on a valid day gives that day
    // at midnight.
    if (Time.Hour >= 24 || Time.Minute >= 60 || Time.Second >= 60 || Time.Milliseconds >= 1000)
        return Date;
    return Date + plat::EncodeTime(Time.Hour, Time.Minute, Time.Second, Time.Milliseconds);
}

}  // namespace

bool TGridNotifications::WMNotify(plat::TMessage& Message)
{
    plat::TNMHdr* Header = plat::TWMNotify(Message).Header();
    if (!Header)
        return false;
    switch (Header->Code) {
    case plat::DTN_DATETIMECHANGE:
        // The result is inverted: a grid that lives answers false, so the default handling runs
        // too; a freed grid answers true, so nothing else runs.
        return !DateTimeChange(*reinterpret_cast<plat::TNMDateTimeChange*>(Header));
    case plat::TTN_GETDISPINFO:
        if (!FHost.BalloonEnabled())
            return false;
        // A freed grid returns at once, leaving Message.Result as it was.
        if (!BalloonText(*reinterpret_cast<plat::TNMTTDispInfo*>(Header)))
            return true;
        Message.Result = 0;
        return true;
    case plat::TTN_SHOW:
    // Show and pop are claimed with result 0, so the default handling does not run for them.
    case plat::TTN_POP:
        Message.Result = 0;
        return true;
    default:
        return false;
    }
}

bool TGridNotifications::DateTimeChange(const plat::TNMDateTimeChange& Change)
{
    // The event gets the current cell's real column but its shown row.
    return FHost.DateTimeChangeEvent(FHost.ToReal(FHost.CurrentCol()), FHost.CurrentRow(), PickedDateTime(Change.Time));
}

bool TGridNotifications::BalloonText(plat::TNMTTDispInfo& Info)
{
    const std::optional<TShownCell> Cell = FHost.CellUnderMouse();
    TCellBalloon Balloon;
    // Outside the cells the balloon keeps its defaults (icon 1, a title of one space, no text),
    // and no event fires.
    if (Cell) {
        Balloon.Text = BalloonPlainText(FHost.DisplayCellText(Cell->Col, Cell->Row), FHost.EnableHTML());
        FHost.CellBalloonData(Cell->Col, Cell->Row, Balloon);
        if (!FHost.CellBalloonEvent(Cell->Col, Cell->Row, Balloon))
            return false;
    }
    // Set only after OnCellBalloon, once the grid is known to live.
    FHost.SetLastBalloonPos(Cell);
    // The owner's text is held to the same cut as the cell's.
    FBalloonText = CutBalloonText(Balloon.Text, BalloonTextLimit);
    FBalloonTitle = CutBalloonText(Balloon.Title, BalloonTitleLimit);
    // Info holds pointers into the members, which is why they must outlive this call.
    Info.Text = FBalloonText.c_str();
    Info.Title = FBalloonTitle.c_str();
    Info.Icon = Balloon.Icon;
    Info.MaxWidthPx = BalloonMaxWidthPx;
    Info.TextColor = FHost.BalloonTextColor();
    Info.BackgroundColor = FHost.BalloonBackgroundColor();
    return true;
}

}  // namespace skelda::grid
