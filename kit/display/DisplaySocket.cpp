/*
 * Probes a desktop's sockets by connecting and closing at once, sending nothing. The X display is
 * tried before the Wayland one, and the first failure ends the check. An X name that X11Socket
 * cannot turn into a local path is skipped and yields no failure.
 */
#include "DisplaySocket.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace {

const char* const kX11SocketFolder = "/tmp/.X11-unix/X";

// 0 when a stream socket at the path (abstract when `abstract`) takes a
// connection, else the errno value.
int
Connect(const std::string& path, bool abstract)
{
	sockaddr_un address = {};
	address.sun_family = AF_UNIX;
	// The zeroed first byte of sun_path marks an abstract name, so the path then starts one byte
	// later.
	const size_t offset = abstract ? 1 : 0;
	if (path.size() + offset >= sizeof(address.sun_path))
		return ENAMETOOLONG;
	memcpy(address.sun_path + offset, path.data(), path.size());
	const int descriptor = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
	if (descriptor < 0)
		return errno;
	// An abstract name is as long as this length says, so trailing zeros would name another
	// socket; "/tmp/.X11-unix/X0" counts 1 + 17 bytes.
	const socklen_t length =
		socklen_t(offsetof(sockaddr_un, sun_path) + offset + path.size());
	// Taken before close, which may overwrite errno.
	const int error =
		connect(descriptor, reinterpret_cast<sockaddr*>(&address), length) == 0 ? 0
																				: errno;
	close(descriptor);
	return error;
}

// The socket of a local X display, or empty for one on another machine.
std::string
X11Socket(const std::string& name)
{
	const size_t colon = name.rfind(':');
	if (colon == std::string::npos)
		return std::string();
	const std::string host = name.substr(0, colon);
	if (!host.empty() && host != "unix")
		return std::string();
	std::string number = name.substr(colon + 1);
	// ":1.0" leaves "1"; without a dot, find gives npos and the whole number stays.
	number = number.substr(0, number.find('.'));
	if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos)
		return std::string();
	return kX11SocketFolder + number;
}

std::string
Failure(const std::string& path, int error)
{
	return path + ": " + strerror(error);
}

} // namespace

std::string
DisplaySocketFailure(const char* x11, const char* wayland)
{
	if (x11 != NULL && x11[0] != '\0') {
		const std::string path = X11Socket(x11);
		// The abstract attempt's error is dropped; only the file system's is reported.
		if (!path.empty() && Connect(path, true) != 0) {
			if (int error = Connect(path, false))
				return Failure(path, error);
		}
	}
	if (wayland != NULL && wayland[0] != '\0') {
		std::string path = wayland;
		if (path[0] != '/') {
			const char* runtime = getenv("XDG_RUNTIME_DIR");
			if (runtime == NULL || runtime[0] == '\0')
				return "XDG_RUNTIME_DIR is not set";
			path = std::string(runtime) + "/" + path;
		}
		if (int error = Connect(path, false))
			return Failure(path, error);
	}
	return std::string();
}
