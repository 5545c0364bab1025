// What every list kind shows and holds when the application deletes or inserts entries under the
// user's choice: the choice stays on the entry the user picked while entries before it come and
// go, and names nothing once that entry itself goes, so that the edit, ItemIndex and the selected value never
// name different entries.

#include "dropdowns/colorpicker/TVezColorPickerDropDown.h"
#include "dropdowns/detail/TVezDetailDropDown.h"
#include "dropdowns/imagepicker/TVezImagePickerDropDown.h"
#include "dropdowns/multicolumn/TVezMultiColumnDropDown.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/core/TCollection.h"
#include "platform/core/TStringList.h"
#include "platform/testing/UiTestEnvironment.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

using namespace plat;
using namespace skelda::dropdowns;
using skelda::dropdowns::multicolumn::TVezMultiColumnDropDown;

// Named apart: the suites of this folder are compiled together.
namespace item_removal {

struct TEntry {
    const char* Caption;
    TColor Color;
};

const std::vector<TEntry> Entries = {
    {"Alpha", 0x0000FF}, {"Bravo", 0x00FF00}, {"Charlie", 0xFF0000}, {"Delta", 0xFF00FF}, {"Echo", 0x00FFFF}};
constexpr int Chosen = 2;

// The caption of the fixture's entry of that colour; empty for none.
std::string CaptionOfColor(TColor Color)
{
    for (const TEntry& entry : Entries)
        if (entry.Color == Color)
            return entry.Caption;
    return {};
}

// One list kind as an application drives it: its items, its choice, what its edit shows and the
// value it holds.
struct TListKind {
    virtual ~TListKind() = default;
    virtual TCollection& Items() = 0;
    virtual int ItemIndex() const = 0;
    virtual void SetItemIndex(int Index) = 0;
    // What the edit shows.
    virtual std::string Shown() const = 0;
    // The entry the value names, by its caption; empty for none.
    virtual std::string Stored() const = 0;
    // What the edit shows once the chosen entry has gone.
    virtual std::string ShownWithoutChoice() const = 0;
    // The value held once the chosen entry has gone.
    virtual std::string StoredWithoutChoice() const = 0;
    virtual TVezCustomDropDown& Control() = 0;
    // Inserts an entry captioned "New" at Index, as the application does: through the list's own
    // class, or through the collection class it derives from.
    virtual void Insert(int Index, bool ThroughBase) = 0;
    // Sets the list's OnItemRemoved and OnItemInserted, as an application does, to write what they
    // hear into Heard.
    virtual void Listen(std::vector<std::string>& Heard) = 0;
};

template <typename TItems>
void ListenTo(TItems& Items, std::vector<std::string>& Heard)
{
    Items.OnItemRemoved = [&Heard](int Index) { Heard.push_back("removed " + std::to_string(Index)); };
    Items.OnItemInserted = [&Heard](int Index) { Heard.push_back("inserted " + std::to_string(Index)); };
}

// Inserts into Items at Index through its own class or through plat::TCollectionOf<item class>.
template <typename TItems>
auto& InsertInto(TItems& Items, int Index, bool ThroughBase)
{
    using TItem = std::remove_reference_t<decltype(Items.GetItem(0))>;
    TCollectionOf<TItem>& base = Items;
    return ThroughBase ? base.Insert(Index) : Items.Insert(Index);
}

// What every kind does the same way with its drop-down.
template <typename TDropDown>
struct TDropDownKind : TListKind {
    explicit TDropDownKind(TForm* Form) : DropDown(CreateDropDown<TDropDown>(Form)) {}
    int ItemIndex() const override { return DropDown->GetItemIndex(); }
    void SetItemIndex(int Index) override { DropDown->SetItemIndex(Index); }
    TVezCustomDropDown& Control() override { return *DropDown; }

    TDropDown* DropDown;
};

// A kind whose entries are captions.
template <typename TDropDown>
struct TCaptionedKind : TDropDownKind<TDropDown> {
    explicit TCaptionedKind(TForm* Form) : TDropDownKind<TDropDown>(Form)
    {
        for (const TEntry& entry : Entries)
            this->DropDown->GetItems().Add().SetCaption(entry.Caption);
    }
    TCollection& Items() override { return this->DropDown->GetItems(); }
    std::string Stored() const override
    {
        const int index = this->DropDown->GetItemIndex();
        return index < 0 ? std::string() : this->DropDown->GetItems().GetItem(index).GetCaption();
    }
    std::string StoredWithoutChoice() const override { return ""; }
    void Insert(int Index, bool ThroughBase) override
    {
        InsertInto(this->DropDown->GetItems(), Index, ThroughBase).SetCaption("New");
    }
    void Listen(std::vector<std::string>& Heard) override { ListenTo(this->DropDown->GetItems(), Heard); }
};

struct TDetailKind final : TCaptionedKind<TVezDetailDropDown> {
    using TCaptionedKind::TCaptionedKind;
    std::string Shown() const override { return DropDown->GetText(); }
    // The edit keeps the caption as typed text that names no entry.
    std::string ShownWithoutChoice() const override { return "Charlie"; }
};

struct TImageKind final : TCaptionedKind<TVezImagePickerDropDown> {
    using TCaptionedKind::TCaptionedKind;
    // The edit paints the chosen entry.
    std::string Shown() const override { return Stored(); }
    std::string ShownWithoutChoice() const override { return ""; }
};

struct TMultiColumnKind final : TDropDownKind<TVezMultiColumnDropDown> {
    explicit TMultiColumnKind(TForm* Form) : TDropDownKind(Form)
    {
        for (const TEntry& entry : Entries)
            SetLines(DropDown->GetItems().Add(), entry.Caption);
    }
    // The caption in the lookup column, a note beside it.
    static void SetLines(multicolumn::TDropDownItem& Item, const std::string& Caption)
    {
        TStringList lines;
        lines.Add(Caption);
        lines.Add(Caption + " notes");
        Item.SetText(lines);
    }
    TCollection& Items() override { return DropDown->GetItems(); }
    std::string Shown() const override { return DropDown->GetText(); }
    std::string Stored() const override
    {
        const int index = DropDown->GetItemIndex();
        return index < 0 ? std::string()
                         : DropDown->GetItems().GetItem(index).Line(DropDown->GetLookupColumn());
    }
    // The edit keeps the lookup text as typed text that names no entry.
    std::string ShownWithoutChoice() const override { return "Charlie"; }
    std::string StoredWithoutChoice() const override { return ""; }
    void Insert(int Index, bool ThroughBase) override
    {
        SetLines(InsertInto(DropDown->GetItems(), Index, ThroughBase), "New");
    }
    void Listen(std::vector<std::string>& Heard) override { ListenTo(DropDown->GetItems(), Heard); }
};

struct TColorKind final : TDropDownKind<TVezColorPickerDropDown> {
    explicit TColorKind(TForm* Form) : TDropDownKind(Form)
    {
        for (const TEntry& entry : Entries) {
            TColorItem& item = DropDown->Colors().Add();
            item.SetCaption(entry.Caption);
            item.SetColor(entry.Color);
        }
    }
    TCollection& Items() override { return DropDown->Colors(); }
    std::string Shown() const override { return DropDown->SelectedColorText(); }
    std::string Stored() const override { return CaptionOfColor(DropDown->GetSelectedColor()); }
    // The colour stays chosen without a name: the edit writes it as its text mode says (nothing
    // by default) beside its swatch.
    std::string ShownWithoutChoice() const override { return ""; }
    std::string StoredWithoutChoice() const override { return "Charlie"; }
    void Insert(int Index, bool ThroughBase) override
    {
        TColorItem& item = InsertInto(DropDown->Colors(), Index, ThroughBase);
        item.SetCaption("New");
        item.SetColor(0x808080);
    }
    void Listen(std::vector<std::string>& Heard) override { ListenTo(DropDown->Colors(), Heard); }
};

struct TKindCase {
    const char* Name;
    std::function<std::unique_ptr<TListKind>(TForm*)> Make;
};

const std::vector<TKindCase> Kinds = {
    {"detail", [](TForm* Form) { return std::make_unique<TDetailKind>(Form); }},
    {"image", [](TForm* Form) { return std::make_unique<TImageKind>(Form); }},
    {"multi-column", [](TForm* Form) { return std::make_unique<TMultiColumnKind>(Form); }},
    {"colour", [](TForm* Form) { return std::make_unique<TColorKind>(Form); }},
};

struct TDeletion {
    const char* What;
    std::function<void(TCollection&)> Delete;
    bool ChoiceGoes;
    // The index of "Charlie" afterwards while it stays.
    int IndexAfter;
};

const std::vector<TDeletion> Deletions = {
    {"the first entry", [](TCollection& Items) { Items.Delete(0); }, false, 1},
    {"the entry just before the choice", [](TCollection& Items) { Items.Delete(1); }, false, 1},
    {"both entries before the choice, leaving fewer than its old index",
     [](TCollection& Items) {
         Items.Delete(0);
         Items.Delete(0);
         Items.Delete(1);
         Items.Delete(1);
     },
     false, 0},
    {"the chosen entry", [](TCollection& Items) { Items.Delete(Chosen); }, true, -1},
    {"an entry before and then the chosen one",
     [](TCollection& Items) {
         Items.Delete(0);
         Items.Delete(1);
     },
     true, -1},
    {"the entry just after the choice", [](TCollection& Items) { Items.Delete(3); }, false, 2},
    {"the last entry", [](TCollection& Items) { Items.Delete(4); }, false, 2},
    {"every entry", [](TCollection& Items) { Items.Clear(); }, true, -1},
};

class ItemRemovalTest : public ::testing::Test {
protected:
    ItemRemovalTest()
    {
        form->SetBounds(100, 100, 400, 300);
        form->Show();
    }

    std::unique_ptr<TListKind> Place(const TKindCase& Kind)
    {
        std::unique_ptr<TListKind> list = Kind.Make(form);
        list->Control().SetParent(form);
        list->Control().SetBounds(20, 20, 200, 21);
        return list;
    }

    plat::testing::UiTestEnvironment ui;
    TForm* form = new TForm(Application);
};

TEST_F(ItemRemovalTest, TheEditItemIndexAndValueNameTheSameEntryAfterEveryDeletion)
{
    for (const TKindCase& kind : Kinds) {
        for (const TDeletion& deletion : Deletions) {
            SCOPED_TRACE(std::string(kind.Name) + ": deleting " + deletion.What);
            std::unique_ptr<TListKind> list = Place(kind);
            list->SetItemIndex(Chosen);
            ASSERT_EQ(list->Shown(), "Charlie");
            ASSERT_EQ(list->Stored(), "Charlie");

            deletion.Delete(list->Items());
            list->Control().Repaint();

            EXPECT_EQ(list->ItemIndex(), deletion.IndexAfter);
            if (deletion.ChoiceGoes) {
                EXPECT_EQ(list->Shown(), list->ShownWithoutChoice());
                EXPECT_EQ(list->Stored(), list->StoredWithoutChoice());
            } else {
                EXPECT_EQ(list->Shown(), "Charlie");
                EXPECT_EQ(list->Stored(), "Charlie");
            }
            delete &list->Control();
        }
    }
}

TEST_F(ItemRemovalTest, TheChoiceStaysOnItsEntryWhenEntriesAreInserted)
{
    const struct {
        const char* What;
        int Index;
        int IndexAfter;
    } insertions[] = {
        {"first", 0, 3}, {"at the choice", Chosen, 3}, {"just after the choice", 3, 2}, {"last", 5, 2}};
    for (const TKindCase& kind : Kinds) {
        for (const auto& insertion : insertions) {
            for (const bool throughBase : {false, true}) {
                SCOPED_TRACE(std::string(kind.Name) + ": inserting " + insertion.What +
                             (throughBase ? " through the base collection" : ""));
                std::unique_ptr<TListKind> list = Place(kind);
                list->SetItemIndex(Chosen);

                list->Insert(insertion.Index, throughBase);
                EXPECT_EQ(list->ItemIndex(), insertion.IndexAfter);
                EXPECT_EQ(list->Shown(), "Charlie");
                EXPECT_EQ(list->Stored(), "Charlie");

                // The list knows where the new entry stands: deleting it puts the choice back.
                list->Items().Delete(insertion.Index);
                EXPECT_EQ(list->ItemIndex(), Chosen);
                EXPECT_EQ(list->Shown(), "Charlie");
                delete &list->Control();
            }
        }
    }
}

TEST_F(ItemRemovalTest, TheApplicationsOwnHandlersHearEveryChangeAndTheChoiceStillFollows)
{
    for (const TKindCase& kind : Kinds) {
        SCOPED_TRACE(kind.Name);
        std::unique_ptr<TListKind> list = Place(kind);
        list->SetItemIndex(Chosen);
        std::vector<std::string> heard;
        list->Listen(heard);

        list->Items().Delete(0);
        list->Insert(4, false);
        EXPECT_EQ(heard, (std::vector<std::string>{"removed 0", "inserted 4"}));
        EXPECT_EQ(list->ItemIndex(), Chosen - 1);
        EXPECT_EQ(list->Shown(), "Charlie");
        EXPECT_EQ(list->Stored(), "Charlie");
        delete &list->Control();
    }
}

// The following of a list's entries is the drop-down's: an application that follows them too,
// in any form, would take it over (the choice would stay at its index, on another entry), so
// FollowEntries asks for what only a drop-down makes.
template <typename TItems>
concept ApplicationCanFollowEntries =
    requires(TItems& Items, int& Index, std::function<void()> Repaint) { Items.FollowEntries(Index, Index, Repaint); } ||
    requires(TItems& Items, int& Index, std::function<void()> Repaint) {
        Items.FollowEntries({}, Index, Index, Repaint);
    };
static_assert(!ApplicationCanFollowEntries<TDetailItems> && !ApplicationCanFollowEntries<TImageItems> &&
              !ApplicationCanFollowEntries<multicolumn::TDropDownItems> &&
              !ApplicationCanFollowEntries<TColorItems>);

}  // namespace item_removal
