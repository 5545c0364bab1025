#pragma once

namespace skelda::grid {

// The grid a metro bar scrolls: its lines along one direction at a time, vertical for rows.
class TScrollControlHost {
public:
    virtual int LineCount(bool AVertical) const = 0;
    virtual int FixedLines(bool AVertical) const = 0;
    virtual int FooterLines(bool AVertical) const = 0;
    virtual int FirstLine(bool AVertical) const = 0;
    virtual void SetFirstLine(bool AVertical, int ALine) = 0;
    virtual int VisibleLines(bool AVertical) const = 0;
    virtual int LineSizePx(bool AVertical, int ALine) const = 0;

protected:
    ~TScrollControlHost() = default;
};

}  // namespace skelda::grid
