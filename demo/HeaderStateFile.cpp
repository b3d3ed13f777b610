// HeaderStateFile: where the file lies, its frame (magic, length, checksum) around
// the flattened header state, and reading and writing it.
#include "HeaderStateFile.h"

#include <Message.h>
#include <SafeFileReader.h>
#include <SafeFileWriter.h>

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

#include "Tabulon.h"

namespace {

const char* const kProgramName = "StringTruncationDemo";
const char* const kSwitchVariable = "TABULON_DEMO_STATE";
const char* const kSwitchOff = "0";
const char* const kConfigVariable = "XDG_CONFIG_HOME";
const char* const kDefaultConfigFolder = "/.config"; // under $HOME
const char* const kOwnFolder = "/tabulon-demo";
const char* const kFileName = "/header";

// The frame: magic, the message's length, its checksum.
const char kMagic[] = {'T', 'B', 'N', 'H'};
const size_t kMagicSize = sizeof(kMagic);
const size_t kWordSize = 4;
const size_t kFrameSize = kMagicSize + 2 * kWordSize;
const int kBitsPerByte = 8;
// A header state of a few columns takes some hundred bytes; a file far larger is
// not one, and is not read whole into memory.
const size_t kLargestFile = 1 << 20;
// The folders are the user's own.
const mode_t kFolderMode = 0700;

// FNV-1a, 32 bits: any changed byte changes it.
const uint32 kFNVOffset = 2166136261u;
const uint32 kFNVPrime = 16777619u;

uint32
Checksum(const std::string& bytes)
{
	uint32 hash = kFNVOffset;
	for (unsigned char byte : bytes) {
		hash ^= byte;
		hash *= kFNVPrime;
	}
	return hash;
}

void
PutWord(std::string* out, uint32 value)
{
	for (size_t i = 0; i < kWordSize; i++)
		out->push_back((char)((value >> (kBitsPerByte * i)) & 0xff));
}

uint32
GetWord(const std::string& bytes, size_t offset)
{
	uint32 value = 0;
	for (size_t i = 0; i < kWordSize; i++)
		value |= (uint32)(unsigned char)bytes[offset + i] << (kBitsPerByte * i);
	return value;
}

void
Tell(const std::string& path, const std::string& what)
{
	fprintf(stderr, "%s: the saved header %s %s; starting with the default columns\n",
		kProgramName, path.c_str(), what.c_str());
}

// "cannot be read (Permission denied)": what failed, with the system's reason.
std::string
Because(const char* what, int error)
{
	return std::string(what) + " (" + strerror(error) + ")";
}

// Makes every missing folder of a path that ends in a folder, below `base`, which
// must be there already: a home folder that is missing is never made. False with
// errno set when a folder cannot be made.
bool
MakeFolders(const std::string& folder, const std::string& base)
{
	struct stat info;
	if (!base.empty() && stat(base.c_str(), &info) != 0)
		return false;
	for (size_t slash = folder.find('/', base.empty() ? 1 : base.size() + 1);;
		 slash = folder.find('/', slash + 1)) {
		std::string part = folder.substr(0, slash);
		if (mkdir(part.c_str(), kFolderMode) != 0 && errno != EEXIST)
			return false;
		if (slash == std::string::npos)
			return true;
	}
}

} // namespace

HeaderStateFile::HeaderStateFile()
{
	const char* enabled = getenv(kSwitchVariable);
	if (enabled != NULL && strcmp(enabled, kSwitchOff) == 0)
		return;
	const char* config = getenv(kConfigVariable);
	if (config != NULL && config[0] == '/')
		fPath = config;
	else {
		const char* home = getenv("HOME");
		if (home == NULL || home[0] != '/')
			return;
		fBase = home;
		while (fBase.size() > 1 && fBase.back() == '/')
			fBase.pop_back();
		fPath = fBase + kDefaultConfigFolder;
	}
	fPath += std::string(kOwnFolder) + kFileName;
}

std::string
HeaderStateFile::Encode(const BMessage& state)
{
	std::string message;
	if (state.Flatten(&message) != B_OK)
		return std::string();
	std::string bytes(kMagic, kMagicSize);
	PutWord(&bytes, (uint32)message.size());
	PutWord(&bytes, Checksum(message));
	return bytes + message;
}

status_t
HeaderStateFile::Decode(const std::string& bytes, BMessage* state)
{
	if (state == NULL || bytes.size() < kFrameSize
		|| bytes.compare(0, kMagicSize, kMagic, kMagicSize) != 0
		|| GetWord(bytes, kMagicSize) != bytes.size() - kFrameSize) {
		return B_BAD_VALUE;
	}
	std::string message = bytes.substr(kFrameSize);
	if (GetWord(bytes, kMagicSize + kWordSize) != Checksum(message))
		return B_BAD_VALUE;
	return state->Unflatten(message.data(), (ssize_t)message.size());
}

bool
HeaderStateFile::Restore(Tabulon* list) const
{
	if (!IsEnabled())
		return false;
	std::string bytes;
	errno = 0;
	status_t read = SafeFileReader::ReadFile(fPath.c_str(), kLargestFile, &bytes);
	if (read == B_NAME_NOT_FOUND)
		return false; // on the first start there is nothing to tell
	if (read != B_OK) {
		const int error = read == B_PERMISSION_DENIED ? EACCES : errno;
		Tell(fPath,
			read == B_NOT_ALLOWED	  ? std::string("is not a regular file")
				: read == B_NO_MEMORY ? std::string("is damaged")
				: error != 0		  ? Because("cannot be read", error)
									  : std::string("cannot be read"));
		return false;
	}
	if (bytes.empty()) {
		Tell(fPath, "is empty");
		return false;
	}
	BMessage state;
	if (Decode(bytes, &state) != B_OK) {
		Tell(fPath, "is damaged");
		return false;
	}
	status_t restored = list->RestoreState(&state);
	if (restored != B_OK) {
		Tell(fPath,
			restored == B_UNSUPPORTED ? "is of a later version"
									  : "is not a header state");
		return false;
	}
	return true;
}

bool
HeaderStateFile::Save(Tabulon* list) const
{
	if (!IsEnabled())
		return false;
	BMessage state;
	std::string bytes;
	if (list->SaveState(&state) == B_OK)
		bytes = Encode(state);
	std::string folder = fPath.substr(0, fPath.rfind('/'));
	struct stat info;
	if (!fBase.empty() && stat(fBase.c_str(), &info) != 0) {
		fprintf(stderr,
			"%s: the home folder %s is missing (%s); the header is not"
			" saved\n",
			kProgramName, fBase.c_str(), strerror(errno));
		return false;
	}
	// The writer leaves errno as the failing call set it.
	errno = 0;
	if (bytes.empty() || !MakeFolders(folder, fBase)
		|| SafeFileWriter::WriteFile(fPath.c_str(), bytes) != B_OK) {
		const int error = errno;
		fprintf(stderr, "%s: cannot save the header in %s (%s)\n", kProgramName,
			fPath.c_str(), error != 0 ? strerror(error) : "no state to write");
		return false;
	}
	return true;
}
