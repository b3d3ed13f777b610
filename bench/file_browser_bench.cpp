// file_browser_bench: the file browser's own list (examples/FileBrowser) on a
// generated folder of N files (default 100,000), on the headless display. Prints
// "<workload> <n> <milliseconds>" per workload, the median of its repeats, each in a
// fresh window, the drawing it causes included:
//   open_folder   the folder shown as the list's top-level row, read and opened:
//                 N entries read with lstat, N rows made, sorted by name and shown
//   open_nested   the same folder opened as a row between two other folders of an
//                 open tree, so that its N rows go into the middle of the outline
//   sort_size     the open folder sorted by size (a click on "Size")
//   sort_time     then by modification time (a click on "Modified")
//   reverse_time  then from the newest (a second click on "Modified")
//   free_rows     every row taken out of the list and deleted, as on quitting
// The folder is made before and removed after the workloads, untimed, under
// $TMPDIR (or /tmp); its files are empty but for their sizes, which are holes.
//
// usage: file_browser_bench [N]
#include <Window.h>

#include <fcntl.h>
#include <ftw.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "BetterScrollView.h"
#include "FileIcons.h"
#include "FileList.h"
#include "FileRow.h"

namespace {

const int kDefaultCount = 100000;
const int kRepeats = 3;
// The file browser's window: 660 x 480 pixels.
const BRect kWindowFrame(40, 40, 699, 519);
const float kScrollBarRoom = 14.0f;
// Sizes and times are spread with these primes, so that neither follows the names.
const long long kSizePrime = 7919;
const long long kLargestSize = 1 << 24;
const long long kTimePrime = 104729;
const time_t kFirstTime = 1000000000; // 2001
// Open folders on either side of the one measured in open_nested.
const int kNeighbourFiles = 10;
// The sibling folders of the measured one, in name order around "many".
const char* const kNeighbours[] = {"aaa", "zzz"};

double
Milliseconds(std::chrono::steady_clock::duration duration)
{
	return std::chrono::duration<double, std::milli>(duration).count();
}

bool
MakeFiles(const std::string& folder, int count)
{
	if (mkdir(folder.c_str(), 0755) != 0)
		return false;
	for (int i = 0; i < count; i++) {
		char name[32];
		snprintf(name, sizeof(name), "/file-%06d.dat", i);
		std::string path = folder + name;
		int fd = open(path.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
		if (fd < 0)
			return false;
		bool sized = ftruncate(fd, (i * kSizePrime) % kLargestSize) == 0;
		timespec times[2];
		times[0].tv_sec = times[1].tv_sec = kFirstTime + (i * kTimePrime) % count;
		times[0].tv_nsec = times[1].tv_nsec = 0;
		bool timed = futimens(fd, times) == 0;
		close(fd);
		if (!sized || !timed)
			return false;
	}
	return true;
}

int
RemoveEntry(const char* path, const struct stat*, int, FTW*)
{
	return remove(path);
}

// A window on the headless display with the file browser's list, locked by this
// thread while it lives.
class Rig {
public:
	Rig(const FileIcons& icons)
	{
		window =
			new BWindow(kWindowFrame, "File browser benchmark", B_DOCUMENT_WINDOW, 0);
		BRect frame = window->Bounds();
		frame.right -= kScrollBarRoom;
		frame.bottom -= kScrollBarRoom;
		BetterScrollView* container = NULL;
		list = new FileList(frame, &container, icons);
		window->AddChild(container);
		window->Show();
		window->Lock();
		window->UpdateIfNeeded();
	}

	~Rig()
	{
		list->DeleteRows();
		window->Quit();
	}

	FileRow* Row(const char* name)
	{
		for (int32 i = 0; i < list->FullListCountItems(); i++) {
			FileRow* row = static_cast<FileRow*>(list->FullListItemAt(i));
			const char* text = row->Text(kFileNameColumn);
			if (text != NULL && std::string(text) == name)
				return row;
		}
		return NULL;
	}

	void Repaint() { window->UpdateIfNeeded(); }

	BWindow* window;
	FileList* list;
};

// The median of the repeats of one workload: each repeat sets up a fresh window
// (untimed), then times the work and the drawing it causes.
double
Measure(const FileIcons& icons, const std::function<void(Rig&)>& setUp,
	const std::function<void(Rig&)>& work)
{
	std::vector<double> times;
	for (int repeat = 0; repeat < kRepeats; repeat++) {
		Rig rig(icons);
		setUp(rig);
		rig.Repaint();
		auto start = std::chrono::steady_clock::now();
		work(rig);
		rig.Repaint();
		times.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
	}
	std::sort(times.begin(), times.end());
	return times[times.size() / 2];
}

} // namespace

int
main(int argc, char** argv)
{
	int count = argc > 1 ? atoi(argv[1]) : kDefaultCount;
	if (count <= 0) {
		fprintf(stderr, "usage: file_browser_bench [N]\n");
		return 2;
	}
	setenv("KIT_DISPLAY", "headless", 1);

	const char* temporary = getenv("TMPDIR");
	std::string pattern = std::string(temporary != NULL ? temporary : "/tmp")
		+ "/file_browser_bench.XXXXXX";
	std::vector<char> buffer(pattern.begin(), pattern.end());
	buffer.push_back('\0');
	if (mkdtemp(buffer.data()) == NULL) {
		perror("file_browser_bench: mkdtemp");
		return 1;
	}
	const std::string root = buffer.data();
	const std::string many = root + "/many";
	bool made = MakeFiles(many, count);
	for (const char* neighbour : kNeighbours)
		made = made && MakeFiles(root + "/" + neighbour, kNeighbourFiles);
	if (!made) {
		perror("file_browser_bench: making the folder");
		nftw(root.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
		return 1;
	}

	FileIcons icons;
	auto none = [](Rig&) {};
	auto openMany = [&](Rig& rig) { rig.list->ShowFolder(many.c_str()); };
	struct Workload {
		const char* name;
		std::function<void(Rig&)> setUp;
		std::function<void(Rig&)> work;
	};
	const Workload workloads[] = {
		{"open_folder", none, openMany},
		{"open_nested",
			[&](Rig& rig) {
				rig.list->ShowFolder(root.c_str());
				for (const char* neighbour : kNeighbours)
					rig.list->Expand(rig.Row(neighbour));
			},
			[](Rig& rig) { rig.list->Expand(rig.Row("many")); }},
		{"sort_size", openMany, [](Rig& rig) { rig.list->SetSortKey(kFileSizeColumn); }},
		{"sort_time",
			[&](Rig& rig) {
				openMany(rig);
				rig.list->SetSortKey(kFileSizeColumn);
			},
			[](Rig& rig) { rig.list->SetSortKey(kFileModifiedColumn); }},
		{"reverse_time",
			[&](Rig& rig) {
				openMany(rig);
				rig.list->SetSortKey(kFileModifiedColumn);
			},
			[](Rig& rig) { rig.list->ReverseSortMode(kFileModifiedColumn); }},
		{"free_rows", openMany, [](Rig& rig) { rig.list->DeleteRows(); }},
	};
	for (const Workload& workload : workloads) {
		double ms = Measure(icons, workload.setUp, workload.work);
		printf("%s %d %.1f\n", workload.name, count, ms);
		fflush(stdout);
	}

	nftw(root.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
	return 0;
}
