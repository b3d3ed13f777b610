// Feeds arbitrary bytes to BMessage::Unflatten. Whatever comes in, the call must
// stay inside the bytes and allocate no more than they justify (AddressSanitizer
// and the fuzzer's memory limit watch that), and the result must be one of two: a
// refusal that leaves the message empty, or a well-formed message, one that
// flattens back to exactly the bytes it was read from.
#include <Message.h>

#include <stdlib.h>
#include <string.h>

#include <string>

extern "C" int
LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	BMessage message('FUZZ');
	message.AddInt32("before", 1);
	if (message.Unflatten((const char*)data, ssize_t(size)) != B_OK) {
		if (!message.IsEmpty() || message.what != 0)
			abort();
		return 0;
	}
	std::string again;
	if (message.Flatten(&again) != B_OK || again.size() != size
		|| memcmp(again.data(), data, size) != 0)
		abort();
	return 0;
}
