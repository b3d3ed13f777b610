// Writes the fuzzer's first inputs: a few flattened messages that together hold
// every flattened type, so that the fuzzer starts from well-formed bytes.
//
// Usage: MessageFuzzSeeds DIRECTORY
#include <Message.h>

#include <stdio.h>

#include <string>
#include <vector>

namespace {

// Writes one message in flattened form to a file of the given name, and returns false if
// flattening, opening, writing or closing fails.
bool
Write(const std::string& directory, const char* name, const BMessage& message)
{
	std::string bytes;
	if (message.Flatten(&bytes) != B_OK)
		return false;
	std::string path = directory + "/" + name;
	FILE* file = fopen(path.c_str(), "wb");
	if (file == NULL)
		return false;
	bool written = fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
	// fclose comes first so that the file is closed even after a short write; buffered bytes that
	// cannot be written may show up only here.
	return fclose(file) == 0 && written;
}

} // namespace

int
main(int argc, char** argv)
{
	if (argc != 2) {
		fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
		return 2;
	}
	const std::string directory = argv[1];

	BMessage empty('EMPT');

	BMessage every('EVRY');
	every.AddPoint("where", BPoint(1.5f, -2));
	every.AddRect("frame", BRect(0, 0, 99.5f, 20));
	every.AddInt32("count", 3);
	every.AddInt64("when", 1234567890123LL);
	every.AddBool("on", true);
	every.AddFloat("ratio", 0.5f);
	every.AddString("text", "h\xC3\xA9llo");

	// Several values under one name, unlike the single ones above: widths 40 to 43, with names and
	// flags alternating.
	BMessage several('SEVR');
	for (int32 i = 0; i < 4; i++) {
		several.AddInt32("widths", 40 + i);
		several.AddString("names", i % 2 == 0 ? "Name" : "");
		several.AddBool("shown", i % 2 == 0);
	}

	// The first failure stops the chain, leaving the seeds already written in place.
	bool ok = Write(directory, "empty", empty) && Write(directory, "every", every)
		&& Write(directory, "several", several);
	if (!ok) {
		fprintf(stderr, "cannot write the seeds into %s\n", directory.c_str());
		return 1;
	}
	return 0;
}
