#pragma once

namespace skelda::pager {

// What a floating window asks of a pager it holds. The pager answers in the program; knowing no
// more of it than this keeps the window beneath the pager that makes it.
class IFloatingWindowClient {
public:
    // The window is closing: a clone of another pager docks its pages back into that one, as
    // dropping their tab there does; false when this pager is no clone.
    virtual bool DockPagesBack() = 0;

protected:
    ~IFloatingWindowClient() = default;
};

}  // namespace skelda::pager
