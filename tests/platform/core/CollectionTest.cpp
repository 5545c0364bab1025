/*
 * Checks a typed collection of named items. Items are kept in order and owned by the collection;
 * bad indexes raise EListError with the index in the message; a renamed item makes the collection
 * fire OnChange. Assign copies every item through the item's own Assign, and when a copy throws,
 * or the source is another collection class, the target keeps its old items. A logging subclass
 * overrides Notify to record each addition and removal, with the index and the Count at that
 * moment, for each way items come and go.
 */
#include "platform/core/Exception.h"
#include "platform/core/TCollection.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace plat;

namespace {

// SetName calls Changed, which is how a rename reaches the owning collection's OnChange.
class TNamedItem : public TCollectionItem {
public:
    std::string ClassName() const override { return "TNamedItem"; }
    const std::string& GetName() const { return FName; }
    void SetName(const std::string& Value)
    {
        FName = Value;
        Changed();
    }
    // Any source that is not a TNamedItem goes to the base class; the name "poison" throws
    // EConvertError before anything is copied, which gives the tests a copy that fails.
    void Assign(const TPersistent& Source) override
    {
        const auto* item = dynamic_cast<const TNamedItem*>(&Source);
        if (!item)
            return TCollectionItem::Assign(Source);
        if (item->FName == "poison")
            throw EConvertError("cannot copy");
        FName = item->FName;
    }

private:
    std::string FName;
};

// These two classes share an item type; an Assign between them still raises EConvertError, so the
// collection class itself is checked.
class TNames : public TCollectionOf<TNamedItem> {};
class TOtherNames : public TCollectionOf<TNamedItem> {};

std::string Names(const TNames& Names)
{
    std::string all;
    for (int i = 0; i < Names.Count(); ++i)
        all += (i ? "," : "") + Names.GetItem(i).GetName();
    return all;
}

TEST(CollectionTest, ItemsAreOwnedInOrderAndBadIndexesRaise)
{
    TNames names;
    names.Add().SetName("b");
    names.Insert(0).SetName("a");
    names.Add().SetName("c");
    EXPECT_EQ(Names(names), "a,b,c");
    EXPECT_EQ(names.GetItem(1).Collection(), &names);
    names.Delete(1);
    EXPECT_EQ(Names(names), "a,c");
    // After the delete the Count is 2, so -1 and 2 both fall out of range.
    for (const int bad : {-1, 2}) {
        try {
            names.GetItem(bad);
            ADD_FAILURE() << bad;
        } catch (const EListError& e) {
            EXPECT_EQ(e.Message(), "List index out of bounds (" + std::to_string(bad) + ")");
        }
    }
    // Index 3 lies beyond the Count of 2.
    EXPECT_THROW(names.Insert(3), EListError);
    EXPECT_THROW(names.Delete(2), EListError);
    names.Clear();
    EXPECT_EQ(names.Count(), 0);
}

TEST(CollectionTest, ItemChangesAreReportedAndAssignCopiesOrKeepsEverything)
{
    TNames names;
    int changes = 0;
    names.OnChange = [&](TObject* Sender) {
        EXPECT_EQ(Sender, &names);
        ++changes;
    };
    names.Add().SetName("x");
    // Add followed by SetName makes one notice in all.
    EXPECT_EQ(changes, 1);

    TNames source;
    source.Add().SetName("p");
    source.Add().SetName("q");
    names.Assign(source);
    EXPECT_EQ(Names(names), "p,q");
    // The copies belong to the target, not the source.
    EXPECT_EQ(names.GetItem(0).Collection(), &names);

    source.Add().SetName("poison");
    EXPECT_THROW(names.Assign(source), EConvertError);
    // A copy that fails leaves "p,q" as it was.
    EXPECT_EQ(Names(names), "p,q");
    EXPECT_THROW(names.Assign(TOtherNames()), EConvertError);
    EXPECT_EQ(Names(names), "p,q");
}

// Every notice of the items coming and going, with the index and the count the list had by then.
class TLoggedNames : public TCollectionOf<TNamedItem> {
public:
    std::vector<std::string> Log;

protected:
    void Notify(int Index, TCollectionNotification Action) override
    {
        // The logged Count is the list's Count at the moment of the notice.
        Log.push_back((Action == cnAdded ? "+" : "-") + std::to_string(Index) + "/" + std::to_string(Count()));
    }
};

TEST(CollectionTest, EveryWayItemsComeAndGoTellsTheCollectionOnceTheListHoldsIt)
{
    TLoggedNames source;
    source.Add();
    source.Add();
    TLoggedNames poisoned;
    poisoned.Add().SetName("poison");
    struct Case {
        const char* What;
        std::function<void(TLoggedNames&)> Change;
        std::vector<std::string> Log;
    } const cases[] = {
        {"Add", [](TLoggedNames& Names) { Names.Add(); }, {"+3/4"}},
        {"Insert", [](TLoggedNames& Names) { Names.Insert(1); }, {"+1/4"}},
        {"Add through the base class",
         [](TLoggedNames& Names) { static_cast<TCollectionOf<TNamedItem>&>(Names).Add(); }, {"+3/4"}},
        {"Insert through the base class",
         [](TLoggedNames& Names) { static_cast<TCollectionOf<TNamedItem>&>(Names).Insert(0); }, {"+0/4"}},
        {"Delete", [](TLoggedNames& Names) { static_cast<TCollection&>(Names).Delete(1); }, {"-1/2"}},
        {"Clear, from the first item on", [](TLoggedNames& Names) { Names.Clear(); }, {"-0/0", "-0/0", "-0/0"}},
        {"Assign: the items that go, then the copies",
         [&source](TLoggedNames& Names) { Names.Assign(source); }, {"-0/2", "-0/2", "-0/2", "+0/2", "+1/2"}},
        {"an Assign whose copy fails",
         [&poisoned](TLoggedNames& Names) { EXPECT_THROW(Names.Assign(poisoned), EConvertError); }, {}},
        {"a bad index", [](TLoggedNames& Names) { EXPECT_THROW(Names.Delete(3), EListError); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TLoggedNames names;
        for (int i = 0; i < 3; ++i)
            names.Add();
        names.Log.clear();
        c.Change(names);
        EXPECT_EQ(names.Log, c.Log);
    }
}

}  // namespace
