// An ordered list of untyped pointers.
#ifndef _LIST_H
#define _LIST_H

#include <SupportDefs.h>

class KIT_EXPORT BList {
public:
	BList(int32 blockSize = 20);
	BList(const BList& other);
	virtual ~BList();

	BList& operator=(const BList& other);

	bool AddItem(void* item);
	bool AddItem(void* item, int32 index); // false outside 0 .. count
	bool AddList(const BList* list);
	bool AddList(const BList* list, int32 index);
	bool RemoveItem(void* item); // the first occurrence
	void* RemoveItem(int32 index); // the item, or NULL outside the list
	bool RemoveItems(int32 index, int32 count);
	bool ReplaceItem(int32 index, void* item);
	// Puts newCount items in place of the count items from index on, moving the
	// items after them once; false (nothing changed) when the run is not inside
	// the list.
	bool ReplaceItems(int32 index, int32 count, void* const* items, int32 newCount);
	void MakeEmpty();

	// qsort contract: the comparison receives pointers to two entries.
	void SortItems(int (*compare)(const void*, const void*));
	bool SwapItems(int32 indexA, int32 indexB);
	bool MoveItem(int32 fromIndex, int32 toIndex);

	void* ItemAt(int32 index) const; // NULL outside the list
	void* ItemAtFast(int32 index) const { return fItems[index]; }
	void* FirstItem() const;
	void* LastItem() const;
	void* Items() const { return fItems; }

	bool HasItem(void* item) const;
	int32 IndexOf(void* item) const; // -1 when absent
	int32 CountItems() const { return fCount; }
	bool IsEmpty() const { return fCount == 0; }

	void DoForEach(bool (*func)(void* item));
	void DoForEach(bool (*func)(void* item, void* data), void* data);

private:
	bool Reserve(int32 count);

	void** fItems;
	int32 fCount;
	int32 fCapacity;
	int32 fBlockSize;
};

#endif
