/*
 * Checks TDbgList's bounds errors and AssignList; the list holds pointers to ints owned by the
 * test, and each failed read or write raises plat::EListError.
 */
#include "foundation/TDbgList.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace skelda::foundation {
namespace {

TEST(DbgListTest, AccessOutsideTheItemsRaisesAndLeavesTheList)
{
    TDbgList<int> list;
    // Runs Action and returns the EListError message, or "no error" if nothing was raised, so each
    // check compares text.
    const auto message = [](const std::function<void()>& Action) {
        try {
            Action();
        } catch (const plat::EListError& e) {
            return std::string(e.Message());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { list.GetItem(0); }), "Index out of bounds in list read access");
    int a = 1, b = 2;
    list.Add(&a);
    // With one item, index 1 is past the end for writing just as for reading.
    EXPECT_EQ(message([&] { list.Put(1, &b); }), "Index out of bounds in list write access");
    EXPECT_EQ(message([&] { list.GetItem(-1); }), "Index out of bounds in list read access");
    // Both failures left the single item in place.
    EXPECT_EQ(list.Count(), 1);
    list.Put(0, &b);
    EXPECT_EQ(list.GetItem(0), &b);
}

TEST(DbgListTest, AssignListTakesTheOtherItemsInOrderInPlaceOfItsOwn)
{
    int a = 1, b = 2, c = 3;
    TDbgList<int> source;
    source.Add(&a);
    source.Add(&b);
    TDbgList<int> list;
    list.Add(&c);
    list.AssignList(source);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetItem(0), &a);
    EXPECT_EQ(list.GetItem(1), &b);
    // Assigning a list to itself keeps its two items; assigning an empty temporary clears it.
    list.AssignList(list);
    EXPECT_EQ(list.Count(), 2);
    list.AssignList(TDbgList<int>());
    EXPECT_EQ(list.Count(), 0);
}

}  // namespace
}  // namespace skelda::foundation
