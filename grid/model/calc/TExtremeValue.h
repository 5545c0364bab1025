#pragma once

namespace skelda::grid {

// The running minimum or maximum of a walk over cells: the first cell taken sets it and must be
// a number, else the walk has failed; later cells that are no number are passed over. 0 when
// no cell was taken.
class TExtremeValue {
public:
    explicit TExtremeValue(bool AMax) : FMax(AMax) {}

    void Take(bool IsNumber, double Value)
    {
        if (FFailed)
            return;
        if (!FTaken) {
            FFailed = !IsNumber;
            FTaken = true;
            FValue = Value;
        } else if (IsNumber && (FMax ? Value > FValue : Value < FValue)) {
            FValue = Value;
        }
    }
    bool Failed() const { return FFailed; }
    double Result() const { return FValue; }

private:
    bool FMax;
    bool FTaken = false;
    bool FFailed = false;
    double FValue = 0;
};

}  // namespace skelda::grid
