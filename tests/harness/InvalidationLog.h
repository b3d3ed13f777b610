// Records every Invalidate while it lives, from any thread.
#ifndef INVALIDATION_LOG_H
#define INVALIDATION_LOG_H

#include <Rect.h>

#include <mutex>
#include <string>
#include <vector>

class BView;

namespace harness {

class InvalidationLog {
public:
	InvalidationLog();
	~InvalidationLog();

	InvalidationLog(const InvalidationLog&) = delete;
	InvalidationLog& operator=(const InvalidationLog&) = delete;

	// The rectangles invalidated in one view, in order.
	std::vector<BRect> Rects(BView* view) const;
	// The same as text, so that a failed comparison shows them.
	std::vector<std::string> In(BView* view) const;
	// The rectangles of one view; everything recorded so far is forgotten.
	std::vector<BRect> Take(BView* view);
	void Clear();
	// Records nothing more; what was recorded stays readable.
	void Stop();

private:
	struct Call {
		BView* view;
		BRect rect;
	};

	// Invalidations come from the window's thread as well as from the test's.
	mutable std::mutex fLock;
	std::vector<Call> fCalls;
};

} // namespace harness

#endif
