// Time: a monotonic microsecond clock and sleeping.
#include <OS.h>

#include <chrono>
#include <thread>

// Sleeps are made in pieces no longer than this, so that even B_INFINITE_TIMEOUT
// never overflows the clock arithmetic of the standard library.
static const bigtime_t kLongestSleepPiece = 3600LL * 1000000LL;

status_t
snooze(bigtime_t microseconds)
{
	while (microseconds > 0) {
		bigtime_t piece =
			microseconds < kLongestSleepPiece ? microseconds : kLongestSleepPiece;
		std::this_thread::sleep_for(std::chrono::microseconds(piece));
		microseconds -= piece;
	}
	return B_OK;
}

bigtime_t
system_time()
{
	return std::chrono::duration_cast<std::chrono::microseconds>(
		std::chrono::steady_clock::now().time_since_epoch())
		.count();
}
