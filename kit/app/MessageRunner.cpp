// BMessageRunner: one thread per runner waits out each interval on a condition
// variable, so that the destructor ends it at once instead of after a sleep.
#include <MessageRunner.h>

#include <condition_variable>
#include <mutex>

struct BMessageRunner::Shared {
	std::mutex lock;
	std::condition_variable wake;
	bool stopping = false;
	BMessenger target;
	BMessage message;
	bigtime_t interval = 0;
	int32 count = -1;
};

BMessageRunner::BMessageRunner(BMessenger target, const BMessage* message,
	bigtime_t interval, int32 count)
	: fShared(std::make_shared<Shared>()),
	  fThread(-1),
	  fStatus(B_BAD_VALUE)
{
	if (message == NULL || interval <= 0 || count == 0)
		return;
	fShared->target = target;
	fShared->message = *message;
	fShared->interval = interval;
	fShared->count = count;
	// The thread holds a reference of its own to the shared record.
	std::shared_ptr<Shared>* reference = new std::shared_ptr<Shared>(fShared);
	fThread = spawn_thread(Run, "message runner", B_NORMAL_PRIORITY, reference);
	if (fThread < 0) {
		delete reference;
		fStatus = fThread;
		return;
	}
	fStatus = resume_thread(fThread);
}

BMessageRunner::~BMessageRunner()
{
	if (fThread < 0)
		return;
	{
		std::lock_guard<std::mutex> guard(fShared->lock);
		fShared->stopping = true;
	}
	fShared->wake.notify_all();
	status_t result;
	wait_for_thread(fThread, &result);
}

int32
BMessageRunner::Run(void* data)
{
	std::shared_ptr<Shared>* reference = static_cast<std::shared_ptr<Shared>*>(data);
	std::shared_ptr<Shared> shared = *reference;
	delete reference;
	std::unique_lock<std::mutex> guard(shared->lock);
	for (int32 sent = 0; shared->count < 0 || sent < shared->count; sent++) {
		if (shared->wake.wait_for(guard, std::chrono::microseconds(shared->interval),
				[&shared] { return shared->stopping; })) {
			break;
		}
		BMessage copy(shared->message);
		copy.AddInt64("when", system_time());
		// Posting takes no lock of the target's, so it may be done while the
		// destructor, in the target's thread, waits for this one.
		if (shared->target.SendMessage(&copy) != B_OK)
			break;
	}
	return 0;
}
