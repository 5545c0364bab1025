// The editors over fixed cells: made by a grid they know it; leaving one validates and writes
// the cell, a refused value keeps it open; Enter does nothing in it.

#include "grid/cells/TBaseGrid.h"
#include "grid/editing/mouse/TGridTransCombo.h"
#include "grid/editing/mouse/TGridTransEdit.h"
#include "platform/testing/UiTestEnvironment.h"
#include "tests/grid/support/FakeGridLines.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace skelda::grid::testing {
namespace {

// Checks the fixed-cell editors' StopEdit and key handling against FakeFixedCellGrid, a host that
// logs each call as a string such as "Validate 2,0 Name". ValidateFixedCell copies Accept into the
// validity flag and swaps in Replacement when it is set. FixedCellEditingDone logs first and then
// runs OnDone, so a test can free the editor's owner partway through StopEdit. A refusal leaves
// the editor open and makes the cell current. An acceptance hides the editor, reports done and
// writes the value, and with no host StopEdit only hides.
class FakeFixedCellGrid : public TFixedCellEditHost, public TFakeGridLines {
public:
    FakeFixedCellGrid() : TFakeGridLines(4, 4) {}

    bool Accept = true;
    // A non-empty Replacement overwrites Value during validation, so the later write carries it
    // instead of the typed text.
    std::string Replacement;
    std::function<void()> OnDone;
    std::vector<std::string> Log;

    void ValidateFixedCell(TStoredCell ACell, std::string& Value, bool& Valid) override
    {
        Log.push_back("Validate " + Name(ACell) + " " + Value);
        Valid = Accept;
        if (!Replacement.empty())
            Value = Replacement;
    }
    void FixedCellEditingDone() override
    {
        Log.push_back("Done");
        if (OnDone)
            OnDone();
    }
    void WriteFixedCell(TStoredCell ACell, const std::string& Value) override
    {
        Log.push_back("Write " + Name(ACell) + " " + Value);
    }
    void MakeCurrent(TStoredCell ACell) override { Log.push_back("Current " + Name(ACell)); }

private:
    static std::string Name(TStoredCell ACell)
    {
        // Formats a cell as "col,row" from the two indexes, e.g. column 2 row 0 gives "2,0",
        // matching the expected log strings.
        return std::to_string(ACell.Col.Index()) + "," + std::to_string(ACell.Row.Index());
    }
};

// Runs the refuse, accept and no-host sequence on any editor type that takes a grid as owner; the
// test never deletes the editor itself.
template <typename T>
void ExpectStops()
{
    plat::testing::UiTestEnvironment Env;
    TBaseGrid Grid(nullptr);
    auto* Editor = new T(&Grid);
    FakeFixedCellGrid Host;
    Editor->SetHost(&Host);
    Editor->SetCell({TRealCol(2), TShownRow(0)});
    Editor->SetVisible(true);
    Editor->SetText("Name");

    Host.Accept = false;
    EXPECT_FALSE(Editor->StopEdit());
    EXPECT_TRUE(Editor->GetVisible());
    EXPECT_EQ(Host.Log, (std::vector<std::string>{"Validate 2,0 Name", "Current 2,0"}));

    Host.Log.clear();
    Host.Accept = true;
    Host.Replacement = "Title";
    EXPECT_TRUE(Editor->StopEdit());
    EXPECT_FALSE(Editor->GetVisible());
    // Done is logged before Write, and the write carries the replacement Title rather than the
    // typed Name.
    EXPECT_EQ(Host.Log, (std::vector<std::string>{"Validate 2,0 Name", "Done", "Write 2,0 Title"}));

    // Without a grid behind it the editor only hides.
    Editor->SetHost(nullptr);
    Editor->SetVisible(true);
    EXPECT_TRUE(Editor->StopEdit());
    EXPECT_FALSE(Editor->GetVisible());
}

TEST(FixedCellEditorsTest, StopValidatesWritesOrStaysOpen)
{
    ExpectStops<TGridTransEdit>();
    ExpectStops<TGridTransCombo>();
}

TEST(FixedCellEditorsTest, EditorFreedByTheDoneEventWritesNothing)
{
    plat::testing::UiTestEnvironment Env;
    auto Owner = std::make_unique<plat::TComponent>(nullptr);
    auto* Editor = new TGridTransEdit(Owner.get());
    FakeFixedCellGrid Host;
    Host.OnDone = [&Owner] { Owner.reset(); };
    Editor->SetHost(&Host);
    EXPECT_TRUE(Editor->StopEdit());
    // No cell or text was set, so validation logs cell 0,0 with empty text; the owner freed in
    // OnDone leaves no Write, yet StopEdit still returns true.
    EXPECT_EQ(Host.Log, (std::vector<std::string>{"Validate 0,0 ", "Done"}));
}

TEST(FixedCellEditorsTest, EnterIsSwallowed)
{
    plat::testing::UiTestEnvironment Env;
    TBaseGrid Grid(nullptr);
    // Only widens access to the protected KeyPress and takes over the base constructors.
    struct TProbe : TGridTransEdit {
        using TGridTransEdit::KeyPress;
        using TGridTransEdit::TGridTransEdit;
    };
    auto* Editor = new TProbe(&Grid);
    char32_t Key = U'\r';
    Editor->KeyPress(Key);
    // Enter comes back zeroed, while an ordinary key such as 'a' passes through unchanged.
    EXPECT_EQ(Key, 0u);
    Key = U'a';
    Editor->KeyPress(Key);
    EXPECT_EQ(Key, U'a');
}

}  // namespace
}  // namespace skelda::grid::testing
