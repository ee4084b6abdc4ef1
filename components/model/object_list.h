#pragma once
// TObjectList: an ordered list of objects that, while OwnValues is set, frees every object that
// leaves it (deleted, removed, replaced, cut off by a smaller Count, cleared, or with the list),
// always from the last index to the first. Without OwnValues it only forgets them: whoever put
// them in still owns them.

#include <memory>
#include <utility>
#include <vector>

#include "dax_const.h"

template <class T>
class TObjectList {
public:
    TObjectList() = default;
    TObjectList(const TObjectList&) = delete;
    TObjectList& operator=(const TObjectList&) = delete;
    ~TObjectList() { Clear(); }

    bool OwnValues() const { return fOwnValues; }
    void SetOwnValues(bool value) { fOwnValues = value; }

    int Count() const { return static_cast<int>(fList.size()); }
    // A smaller count frees the items beyond it (last first); a larger one appends empty entries.
    void SetCount(int count)
    {
        RequireFmt<EListError>(count >= 0, "List count out of bounds (%d)", count);
        while (Count() > count) {
            Let(fList.back());
            fList.pop_back();
        }
        fList.resize(count);
    }

    int Add(std::unique_ptr<T> item)
    {
        fList.push_back(std::move(item));
        return Count() - 1;
    }

    void Insert(int index, std::unique_ptr<T> item)
    {
        RequireFmt<EListError>(index >= 0 && index <= Count(), "List index out of bounds (%d)", index);
        fList.insert(fList.begin() + index, std::move(item));
    }

    T* GetItem(int index) const { return fList[CheckIndex(index)].get(); }
    T* operator[](int index) const { return GetItem(index); }

    // Replacing an item with itself keeps it.
    void SetItem(int index, std::unique_ptr<T> item)
    {
        std::unique_ptr<T>& slot = fList[CheckIndex(index)];
        if (slot.get() == item.get()) {
            (void)item.release();
            return;
        }
        Let(slot);
        slot = std::move(item);
    }

    void Delete(int index)
    {
        Let(fList[CheckIndex(index)]);
        fList.erase(fList.begin() + index);
    }

    // Removes the first entry holding item; its former index, or -1 when absent.
    int Remove(const T* item)
    {
        const int index = IndexOf(item);
        if (index >= 0)
            Delete(index);
        return index;
    }

    void Clear()
    {
        if (fOwnValues) {
            DaxConst::FreeObjects(fList);
            return;
        }
        for (std::unique_ptr<T>& slot : fList)
            (void)slot.release();
        fList.clear();
    }

    int IndexOf(const T* item) const
    {
        for (int i = 0; i < Count(); ++i)
            if (fList[i].get() == item)
                return i;
        return -1;
    }

    void Exchange(int i, int j) { std::swap(fList[CheckIndex(i)], fList[CheckIndex(j)]); }

    void Move(int from, int to)
    {
        CheckIndex(from);
        CheckIndex(to);
        std::unique_ptr<T> item = std::move(fList[from]);
        fList.erase(fList.begin() + from);
        fList.insert(fList.begin() + to, std::move(item));
    }

    T* First() const { return GetItem(0); }
    T* Last() const { return GetItem(Count() - 1); }

    // The classic quick sort (not stable): compare(a, b) is negative, zero or positive.
    template <class Compare>
    void Sort(Compare compare)
    {
        if (Count() > 1)
            QuickSort(0, Count() - 1, compare);
    }

private:
    int CheckIndex(int index) const
    {
        RequireFmt<EListError>(index >= 0 && index < Count(), "List index out of bounds (%d)", index);
        return index;
    }

    // An item leaves the list: freed when owning, otherwise left to its owner.
    void Let(std::unique_ptr<T>& slot)
    {
        if (fOwnValues)
            slot.reset();
        else
            (void)slot.release();
    }

    template <class Compare>
    void QuickSort(int left, int right, Compare& compare)
    {
        // The scans stop at the bounds as well, so a comparison that is not a consistent order
        // cannot run them off the list.
        int i;
        do {
            i = left;
            int j = right;
            T* pivot = fList[(left + right) / 2].get();
            do {
                while (i < right && compare(fList[i].get(), pivot) < 0)
                    ++i;
                while (j > left && compare(fList[j].get(), pivot) > 0)
                    --j;
                if (i <= j) {
                    if (i != j)
                        std::swap(fList[i], fList[j]);
                    ++i;
                    --j;
                }
            } while (i <= j);
            if (left < j)
                QuickSort(left, j, compare);
            left = i;
        } while (i < right);
    }

    bool fOwnValues = true;
    std::vector<std::unique_ptr<T>> fList;
};
