/*
 * Exercises TObjectList<Tracked> with Tracked objects that append their id to the fixture's freed
 * vector when destroyed. Each test can then check which items the list deleted and in what order.
 * An owning list should free items on shrink, delete, remove, replace and clear, and a non-owning
 * list should free none of them. Any index outside the list should throw EListError and leave the
 * list as it was.
 */
#include "object_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exceptions.h"

namespace {

// Records the order in which objects are freed.
struct Tracked {
    Tracked(int id, std::vector<int>& freed) : id(id), freed(freed) {}
    ~Tracked() { freed.push_back(id); }
    int id;
    std::vector<int>& freed;
};

class ObjectList : public ::testing::Test {
protected:
    std::unique_ptr<Tracked> Make(int id) { return std::make_unique<Tracked>(id, freed); }
    void Fill(TObjectList<Tracked>& list, int count)
    {
        for (int i = 0; i < count; ++i)
            list.Add(Make(i));
    }
    std::vector<int> freed;
};

}  // namespace

TEST_F(ObjectList, SmallerCountFreesExactlyTheItemsBeyondItLastFirst)
{
    TObjectList<Tracked> list;
    Fill(list, 5);
    // Shrinking from 5 items to 2 frees ids 4, 3 and 2, highest index first.
    list.SetCount(2);
    EXPECT_EQ(freed, (std::vector<int>{4, 3, 2}));
    EXPECT_EQ(list.Count(), 2);
    // Growing fills the new slots 2 and 3 with null pointers, not new objects.
    list.SetCount(4);
    EXPECT_EQ(list.GetItem(3), nullptr);
    EXPECT_THROW(list.SetCount(-1), EListError);
}

TEST_F(ObjectList, NonOwningListFreesNothing)
{
    std::vector<std::unique_ptr<Tracked>> owners;
    {
        TObjectList<Tracked> list;
        list.SetOwnValues(false);
        for (int i = 0; i < 3; ++i) {
            owners.push_back(Make(i));
            // owners also holds each pointer, so the list must release it rather than delete it.
            // freed is checked before owners destroys the objects at the end of the test.
            list.Add(std::unique_ptr<Tracked>(owners.back().get()));
        }
        list.SetCount(1);
        list.Delete(0);
        list.Add(std::unique_ptr<Tracked>(owners[1].get()));
    }
    EXPECT_TRUE(freed.empty());
}

TEST_F(ObjectList, EveryWayOutFreesAnOwnedItem)
{
    TObjectList<Tracked> list;
    Fill(list, 4);
    list.Delete(1);
    EXPECT_EQ(freed, (std::vector<int>{1}));
    Tracked* last = list.Last();
    // After Delete(1) the list holds ids 0, 2 and 3, so the last item is at index 2. Remove frees
    // it and returns that index, and a pointer no longer in the list gives -1.
    EXPECT_EQ(list.Remove(last), 2);
    EXPECT_EQ(list.Remove(last), -1);
    list.SetItem(0, Make(9));
    EXPECT_EQ(freed, (std::vector<int>{1, 3, 0}));
    // Storing the pointer a slot already holds must not free it, or id 9 would be destroyed while
    // still in the list.
    list.SetItem(0, std::unique_ptr<Tracked>(list.GetItem(0)));  // the same object stays
    EXPECT_EQ(list.First()->id, 9);
    // Inserting at index Count appends, giving ids 9, 2, 7, which Clear then frees from the last
    // index down.
    list.Insert(2, Make(7));
    list.Clear();
    EXPECT_EQ(freed, (std::vector<int>{1, 3, 0, 7, 2, 9}));
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(ObjectList, IndexesOutsideTheListFailAndChangeNothing)
{
    TObjectList<Tracked> list;
    Fill(list, 2);
    try {
        list.GetItem(2);
        FAIL();
    } catch (const EListError& e) {
        EXPECT_STREQ(e.what(), "List index out of bounds (2)");
    }
    EXPECT_THROW(list.Delete(-1), EListError);
    // Insert accepts indexes up to Count, which is 2 here, so 3 is the first index it refuses.
    EXPECT_THROW(list.Insert(3, Make(5)), EListError);
    EXPECT_THROW(list.Exchange(0, 2), EListError);
    EXPECT_THROW(list.Move(2, 0), EListError);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetItem(0)->id, 0);
    TObjectList<Tracked> empty;
    EXPECT_THROW(empty.First(), EListError);
}

TEST_F(ObjectList, ExchangeMoveAndSort)
{
    TObjectList<Tracked> list;
    for (int id : {5, 3, 9, 1, 7, 3})
        list.Add(Make(id));
    list.Exchange(0, 1);
    EXPECT_EQ(list[0]->id, 3);
    // Starting from 3, 5, 9, 1, 7, 3, moving index 0 to index 5 shifts the others left and gives
    // 5, 9, 1, 7, 3, 3.
    list.Move(0, 5);
    EXPECT_EQ(list[5]->id, 3);
    EXPECT_EQ(list[0]->id, 5);
    list.Sort([](const Tracked* a, const Tracked* b) { return a->id - b->id; });
    std::vector<int> ids;
    for (int i = 0; i < list.Count(); ++i)
        ids.push_back(list[i]->id);
    EXPECT_EQ(ids, (std::vector<int>{1, 3, 3, 5, 7, 9}));
    // A comparison that is no order may leave any order, but stays inside the list.
    list.Sort([](const Tracked*, const Tracked*) { return -1; });
    list.Sort([](const Tracked*, const Tracked*) { return 1; });
    EXPECT_EQ(list.Count(), 6);
    EXPECT_TRUE(freed.empty());
}
