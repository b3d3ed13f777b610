// BList: an array of pointers that grows in blocks. Every operation checks its
// indexes and leaves the list unchanged when it fails.
#include <List.h>

#include <stdlib.h>
#include <string.h>

// Used when a caller asks for a block size that cannot grow the list.
static const int32 kDefaultBlockSize = 20;

BList::BList(int32 blockSize)
	: fItems(NULL),
	  fCount(0),
	  fCapacity(0),
	  fBlockSize(blockSize > 0 ? blockSize : kDefaultBlockSize)
{
}

// fItems and fCount must be set before the assignment runs, since it reads them. If the allocation
// fails, the new list is simply empty.
BList::BList(const BList& other)
	: fItems(NULL),
	  fCount(0),
	  fCapacity(0),
	  fBlockSize(other.fBlockSize)
{
	*this = other;
}

BList::~BList()
{
	// Only the array is freed; the objects the items point to stay the caller's.
	free(fItems);
}

// Copies the pointers, not what they point to, and keeps this list's own block size. When memory
// runs out the old items stay, and the caller can tell only by comparing the lists.
BList&
BList::operator=(const BList& other)
{
	if (this == &other)
		return *this;
	if (!Reserve(other.fCount))
		return *this;
	if (other.fCount > 0)
		memcpy(fItems, other.fItems, other.fCount * sizeof(void*));
	fCount = other.fCount;
	return *this;
}

// Makes room for at least `count` items without touching fCount, and never shrinks the array. With
// blocks of 20, a full list of 40 asked for 41 gets 60, as half of 40 is not above 20; a full list
// of 60 asked for 61 aims at 90 and is rounded up to 100.
bool
BList::Reserve(int32 count)
{
	if (count < 0)
		return false;
	if (count <= fCapacity)
		return true;
	// The block size is a hint for small lists; a large list grows by half its
	// capacity at a time, so that appending many items stays linear.
	int64 wanted = count;
	int64 grown = (int64)fCapacity + fCapacity / 2;
	if (fCapacity / 2 > fBlockSize && count < grown)
		wanted = grown < INT32_MAX ? grown : count;
	int32 capacity = (int32)((wanted + fBlockSize - 1) / fBlockSize * fBlockSize);
	// The result goes to a local first: a failed realloc leaves the old block allocated, and
	// fItems must still point to it.
	void** items = (void**)realloc(fItems, capacity * sizeof(void*));
	if (items == NULL)
		return false;
	fItems = items;
	fCapacity = capacity;
	return true;
}

bool
BList::AddItem(void* item)
{
	return AddItem(item, fCount);
}

bool
BList::AddItem(void* item, int32 index)
{
	// Reserve comes last, so a bad index never grows the array.
	if (index < 0 || index > fCount || !Reserve(fCount + 1))
		return false;
	memmove(fItems + index + 1, fItems + index, (fCount - index) * sizeof(void*));
	fItems[index] = item;
	fCount++;
	return true;
}

bool
BList::AddList(const BList* list)
{
	return AddList(list, fCount);
}

bool
BList::AddList(const BList* list, int32 index)
{
	if (list == NULL || index < 0 || index > fCount)
		return false;
	int32 added = list->fCount;
	if (added == 0)
		return true;
	if (!Reserve(fCount + added))
		return false;
	// The list may be this list: its items are read only after the gap is made,
	// from where they then lie.
	memmove(fItems + index + added, fItems + index, (fCount - index) * sizeof(void*));
	// Inserting [a, b, c] into itself at 1 leaves b and c at 4 and 5 after the move; a is copied
	// to 1, then b and c from 4 to 2, giving a a b c b c.
	if (list == this) {
		memcpy(fItems + index, fItems, index * sizeof(void*));
		memcpy(fItems + 2 * index, fItems + index + added,
			(added - index) * sizeof(void*));
	} else
		memcpy(fItems + index, list->fItems, added * sizeof(void*));
	fCount += added;
	return true;
}

// Removes only the first occurrence of a pointer that is in the list more than once.
bool
BList::RemoveItem(void* item)
{
	int32 index = IndexOf(item);
	if (index < 0)
		return false;
	RemoveItem(index);
	return true;
}

// NULL means a bad index, but also a stored NULL.
void*
BList::RemoveItem(int32 index)
{
	if (index < 0 || index >= fCount)
		return NULL;
	void* item = fItems[index];
	RemoveItems(index, 1);
	return item;
}

bool
BList::RemoveItems(int32 index, int32 count)
{
	// Comparing with fCount - index avoids the sum index + count, which could overflow.
	if (index < 0 || count < 0 || index > fCount || count > fCount - index)
		return false;
	if (count == 0)
		return true;
	memmove(fItems + index, fItems + index + count,
		(fCount - index - count) * sizeof(void*));
	fCount -= count;
	return true;
}

bool
BList::ReplaceItem(int32 index, void* item)
{
	if (index < 0 || index >= fCount)
		return false;
	fItems[index] = item;
	return true;
}

bool
BList::ReplaceItems(int32 index, int32 count, void* const* items, int32 newCount)
{
	if (index < 0 || count < 0 || index > fCount || count > fCount - index || newCount < 0
		|| (newCount > 0 && items == NULL) || newCount - count > INT32_MAX - fCount)
		return false;
	// Room is made before any item moves, so a failure changes nothing. Replacing 2 items at 1 by
	// 3 in a list of 5 then moves the last two from 3 to 4.
	if (!Reserve(fCount - count + newCount))
		return false;
	if (newCount != count) {
		memmove(fItems + index + newCount, fItems + index + count,
			(fCount - index - count) * sizeof(void*));
	}
	if (newCount > 0)
		memcpy(fItems + index, items, newCount * sizeof(void*));
	fCount += newCount - count;
	return true;
}

void
BList::MakeEmpty()
{
	// The array keeps its capacity for later additions.
	fCount = 0;
}

void
BList::SortItems(int (*compare)(const void*, const void*))
{
	if (compare == NULL || fCount < 2)
		return;
	// The comparison gets pointers to the array's slots, so it must dereference them once to reach
	// the items. Equal items may end in any order.
	qsort(fItems, fCount, sizeof(void*), compare);
}

bool
BList::SwapItems(int32 indexA, int32 indexB)
{
	if (indexA < 0 || indexA >= fCount || indexB < 0 || indexB >= fCount)
		return false;
	void* item = fItems[indexA];
	fItems[indexA] = fItems[indexB];
	fItems[indexB] = item;
	return true;
}

// `toIndex` is the item's place in the finished list: moving 0 to 2 in a b c d gives b c a d.
bool
BList::MoveItem(int32 fromIndex, int32 toIndex)
{
	if (fromIndex < 0 || fromIndex >= fCount || toIndex < 0 || toIndex >= fCount)
		return false;
	void* item = fItems[fromIndex];
	if (fromIndex < toIndex) {
		memmove(fItems + fromIndex, fItems + fromIndex + 1,
			(toIndex - fromIndex) * sizeof(void*));
	} else {
		memmove(fItems + toIndex + 1, fItems + toIndex,
			(fromIndex - toIndex) * sizeof(void*));
	}
	fItems[toIndex] = item;
	return true;
}

void*
BList::ItemAt(int32 index) const
{
	if (index < 0 || index >= fCount)
		return NULL;
	return fItems[index];
}

void*
BList::FirstItem() const
{
	return ItemAt(0);
}

void*
BList::LastItem() const
{
	// An empty list asks for index -1, which ItemAt answers with NULL.
	return ItemAt(fCount - 1);
}

bool
BList::HasItem(void* item) const
{
	return IndexOf(item) >= 0;
}

int32
BList::IndexOf(void* item) const
{
	for (int32 i = 0; i < fCount; i++) {
		if (fItems[i] == item)
			return i;
	}
	return -1;
}

// Stops at the first call that returns true. The count is read again at each step, so a function
// that removes the current item makes the loop skip the one that slides into its place.
void
BList::DoForEach(bool (*func)(void* item))
{
	if (func == NULL)
		return;
	for (int32 i = 0; i < fCount; i++) {
		if (func(fItems[i]))
			break;
	}
}

void
BList::DoForEach(bool (*func)(void* item, void* data), void* data)
{
	if (func == NULL)
		return;
	for (int32 i = 0; i < fCount; i++) {
		if (func(fItems[i], data))
			break;
	}
}
