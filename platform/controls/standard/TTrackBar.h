#pragma once

#include "platform/controls/core/TCustomControl.h"

namespace plat {

// A horizontal slider: a thumb that runs along a channel from Min (left) to Max (right), with a
// tick every Frequency units below it. Position stays between Min and Max; a Min above Max or a
// Max below Min is refused and the old value kept, so the range is never empty.
//
// Left and Up move the thumb LineSize units toward Min, Right and Down LineSize units toward Max,
// Page Up and Page Down by PageSize, Home and End to the ends. A press on the channel beside the
// thumb pages toward the press, and held it pages again, after 400 ms and then every 100 ms,
// until the thumb reaches the pointer; a press on the thumb drags it, the position following the
// mouse.
// OnChange runs after every change of Position, by code as well as by the user.
//
// Geometry (client pixels): the channel runs between ChannelInsetPx from either side; the thumb
// is ThumbWidthPx wide and centred over its position.
class TTrackBar : public TCustomControl {
public:
    static constexpr int ChannelInsetPx = 12;
    static constexpr int ThumbWidthPx = 11;
    static constexpr int ThumbHeightPx = 20;
    static constexpr int ThumbTopPx = 8;

    explicit TTrackBar(TComponent* AOwner);

    std::string ClassName() const override { return "TTrackBar"; }

    int GetMin() const { return FMin; }
    void SetMin(int Value);
    int GetMax() const { return FMax; }
    void SetMax(int Value);
    int GetPosition() const { return FPosition; }
    // Clamped to Min .. Max.
    void SetPosition(int Value);
    // A tick every Frequency units from Min; 0 or less draws the ticks at both ends only.
    int GetFrequency() const { return FFrequency; }
    void SetFrequency(int Value);
    // The step of Page Up, Page Down and of a press on the channel.
    int GetPageSize() const { return FPageSize; }
    void SetPageSize(int Value) { FPageSize = Value; }
    // The step of the arrow keys.
    int GetLineSize() const { return FLineSize; }
    void SetLineSize(int Value) { FLineSize = Value; }

    // The thumb's rectangle and the channel's, in client pixels.
    TRect ThumbRect() const;
    TRect ChannelRect() const;
    // The horizontal client position of a value along the channel.
    int PositionToX(int Value) const;

    void Dispatch(TMessage& Message) override;

    TNotifyEvent OnChange;

protected:
    void Paint() override;
    void KeyDown(unsigned& Key, TShiftState Shift) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    virtual void Changed();

private:
    // The value nearest to a horizontal client position, clamped to the range.
    int XToPosition(int X) const;
    int ChannelLengthPx() const;
    void DrawTicks(TCanvas& Canvas);
    void DrawThumb(TCanvas& Canvas);
    // One page toward the held pointer; false once the thumb has reached it.
    bool PageTowardPointer();
    void StopPaging();

    int FMin = 0;
    int FMax = 10;
    int FPosition = 0;
    int FFrequency = 1;
    int FPageSize = 2;
    int FLineSize = 1;
    // While the channel is held: where the pointer is, in client pixels.
    bool FPaging = false;
    // Toward Max, else toward Min, as the press began it.
    bool FPagingUp = false;
    int FPagingX = 0;
    bool FDragging = false;
    // Where in the thumb the drag took hold, from its centre.
    int FDragOffsetPx = 0;
};

}  // namespace plat
