/*
 * Installs an observer that appends each reported view and rectangle to one list under fLock; the
 * reading methods filter copies from that list by view.
 */
#include "InvalidationLog.h"

#include "TestHarness.h"

#include <KitTesting.h>

namespace harness {

InvalidationLog::InvalidationLog()
{
	kit_testing::SetInvalidateObserver([this](BView* view, BRect rect) {
		std::lock_guard<std::mutex> hold(fLock);
		fCalls.push_back(Call {view, rect});
	});
}

InvalidationLog::~InvalidationLog()
{
	// The observer captures this object, so it must be removed before the members go.
	Stop();
}

void
InvalidationLog::Stop()
{
	kit_testing::SetInvalidateObserver(NULL);
}

std::vector<BRect>
InvalidationLog::Rects(BView* view) const
{
	std::lock_guard<std::mutex> hold(fLock);
	std::vector<BRect> rects;
	for (const Call& call : fCalls) {
		if (call.view == view)
			rects.push_back(call.rect);
	}
	return rects;
}

std::vector<std::string>
InvalidationLog::In(BView* view) const
{
	std::vector<std::string> texts;
	for (const BRect& rect : Rects(view))
		texts.push_back(Str(rect));
	return texts;
}

std::vector<BRect>
InvalidationLog::Take(BView* view)
{
	// Rects and Clear each lock fLock, which is not recursive, so it must not be held here.
	std::vector<BRect> rects = Rects(view);
	Clear();
	return rects;
}

void
InvalidationLog::Clear()
{
	std::lock_guard<std::mutex> hold(fLock);
	fCalls.clear();
}

} // namespace harness
