// SafeFileWriter: a temporary file made with mkostemp beside the target (the call
// creates a name that did not exist and opens it exclusively, so a link planted
// under any name the writer could guess is never followed), then renamed over the
// target, which replaces a link at the target's name instead of writing through it.
#include <SafeFileWriter.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

// mkostemp replaces these six characters with a name of its own.
static const char* const kTemporarySuffix = ".XXXXXX";


SafeFileWriter::SafeFileWriter(const char* path)
	:
	fFile(NULL),
	fStatus(B_BAD_VALUE),
	fFailed(false)
{
	if (path == NULL || path[0] == '\0')
		return;
	fPath = path;
	std::string name = fPath + kTemporarySuffix;
	int descriptor = mkostemp(&name[0], O_CLOEXEC);
	if (descriptor < 0) {
		fStatus = B_IO_ERROR;
		return;
	}
	fFile = fdopen(descriptor, "wb");
	if (fFile == NULL) {
		close(descriptor);
		unlink(name.c_str());
		fStatus = B_IO_ERROR;
		return;
	}
	fTemporary = name;
	fStatus = B_OK;
}


SafeFileWriter::~SafeFileWriter()
{
	Discard();
}


status_t
SafeFileWriter::InitCheck() const
{
	return fStatus;
}


FILE*
SafeFileWriter::File() const
{
	return fFile;
}


status_t
SafeFileWriter::Write(const void* data, size_t size)
{
	if (fFile == NULL)
		return fStatus != B_OK ? fStatus : B_NOT_ALLOWED;
	if (size > 0 && fwrite(data, 1, size, fFile) != size) {
		fFailed = true;
		return B_IO_ERROR;
	}
	return B_OK;
}


status_t
SafeFileWriter::Commit()
{
	if (fFile == NULL)
		return fStatus != B_OK ? fStatus : B_NOT_ALLOWED;
	bool written = !fFailed && fflush(fFile) == 0 && ferror(fFile) == 0;
	bool closed = fclose(fFile) == 0;
	fFile = NULL;
	if (!written || !closed || rename(fTemporary.c_str(), fPath.c_str()) != 0) {
		unlink(fTemporary.c_str());
		fTemporary.clear();
		return B_IO_ERROR;
	}
	fTemporary.clear();
	return B_OK;
}


void
SafeFileWriter::Discard()
{
	if (fFile != NULL) {
		fclose(fFile);
		fFile = NULL;
	}
	if (!fTemporary.empty()) {
		unlink(fTemporary.c_str());
		fTemporary.clear();
	}
}


status_t
SafeFileWriter::WriteFile(const char* path, const void* data, size_t size)
{
	SafeFileWriter writer(path);
	status_t status = writer.Write(data, size);
	if (status != B_OK)
		return status;
	return writer.Commit();
}


status_t
SafeFileWriter::WriteFile(const char* path, const std::string& text)
{
	return WriteFile(path, text.data(), text.size());
}
