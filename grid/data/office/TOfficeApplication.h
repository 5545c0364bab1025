#pragma once

#include <memory>

namespace skelda::grid {

// An office program for the length of one operation: one found running is borrowed and keeps
// running; one started for the operation is quit when it ends, on every path. Finish quits and
// lets the program's error through; an operation left by an error quits without a word, so that
// the caller sees the error that stopped the work.
template <typename TApp>
class TOfficeApplication {
public:
    TOfficeApplication(TApp* ARunning, std::unique_ptr<TApp> AStarted)
        : FStarted(std::move(AStarted)), FApp(ARunning ? ARunning : FStarted.get())
    {
    }
    ~TOfficeApplication() { Abandon(); }
    TOfficeApplication(const TOfficeApplication&) = delete;
    TOfficeApplication& operator=(const TOfficeApplication&) = delete;

    // False when there was no program to borrow or start.
    explicit operator bool() const { return FApp != nullptr; }
    TApp* operator->() const { return FApp; }

    void Finish()
    {
        if (const std::unique_ptr<TApp> Started = std::move(FStarted))
            Started->Quit();
    }
    // Quits a started program on the way out of an error, which stays the one reported.
    void Abandon() noexcept
    {
        if (const std::unique_ptr<TApp> Started = std::move(FStarted)) {
            try {
                Started->Quit();
            } catch (...) {
            }
        }
    }

private:
    std::unique_ptr<TApp> FStarted;
    TApp* FApp;
};

}  // namespace skelda::grid
