#pragma once

#include "grid/support/GridLines.h"
#include "platform/graphics/Colors.h"

#include <string>

namespace skelda::grid {

class TCellObjectStore;

// What a cell carries besides a control: rotated text, comment corners and error markers.
// A marker lives in fields of its own on whatever object the cell has (a ctEmpty object when
// it has none), so marking never changes another kind's values. Nothing happens outside the
// grid; readers answer false or 0 there.
class TCellMarks {
public:
    explicit TCellMarks(TCellObjectStore& AStore) : FStore(AStore) {}

    // ctRotated with the angle (brought into 0 .. 359), then s as the cell text.
    void AddRotated(TRealCol ACol, TShownRow ARow, int AAngle, const std::string& s);
    // The angle of the cell's object, which becomes ctRotated (made when the cell has none).
    void SetRotated(TRealCol ACol, TShownRow ARow, int AAngle);
    bool IsRotated(TRealCol ACol, TShownRow ARow, int& aAngle) const;
    void RemoveRotated(TRealCol ACol, TShownRow ARow);

    // In the control look's comment colour.
    void AddComment(TRealCol ACol, TShownRow ARow, const std::string& Comment);
    void AddColorComment(TRealCol ACol, TShownRow ARow, const std::string& Comment, plat::TColor Color);
    bool IsComment(TRealCol ACol, TShownRow ARow, std::string& comment) const;
    void RemoveComment(TRealCol ACol, TShownRow ARow);
    void RemoveAllComments();

    // Repaints.
    void AddMarker(TRealCol ACol, TShownRow ARow, int ErrPos, int ErrLen);
    // A ctEmpty object goes; any other object keeps itself with an empty marker.
    void RemoveMarker(TRealCol ACol, TShownRow ARow);
    void RemoveAllMarkers();
    void GetMarker(TRealCol ACol, TShownRow ARow, int& ErrPos, int& ErrLen) const;

private:
    TCellObjectStore& FStore;
};

}  // namespace skelda::grid
