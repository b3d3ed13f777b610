// tabulon_bench: runs the list workloads on one data file and prints
// "<workload> <n> <milliseconds>" per workload (the median of its repeats), or
// "<workload> <n> timeout" when one repeat took longer than the limit (60 s, 120 s
// from a million rows on, 180 s from ten million on). A workload made of steps (the
// resize drags, the page scrolls) also prints "<workload>_step <n> <milliseconds>",
// the median step (the median of each repeat's median step). Then
// "peak_rss_kb <kilobytes>" and "bytes_per_row <bytes>", the peak over the rows.
//
// How a run flows: the parent process reads the data file (not timed) and, for each
// workload, forks a child that builds a fresh window with the demonstration's list
// for every repeat, does the untimed set-up, and times the workload together with
// the repaint it causes (the window's pending update done at once). The child tells
// the parent through a pipe when a timed part starts and ends, so that the parent
// can stop a repeat that runs past the limit without losing the other workloads.
// The parent starts no thread of its own before forking; the kit lives only in the
// children.
//
// usage: tabulon_bench DATA_FILE [--skip workload,workload,...]
#include <SafeFileReader.h>
#include <Window.h>

#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "BenchData.h"
#include "BetterScrollView.h"
#include "DemoItem.h"
#include "DemoList.h"
#include "Icons.h"
#include "TBNColumn.h"
#include "Tabulon.h"

namespace {

// Each workload is run this many times; the median is reported.
const int kRepeats = 3;
// A repeat that takes longer than this is stopped and reported as a timeout. From
// a million rows on the limit is doubled, so that the workloads that grow with N
// are still measured there rather than all reported as timeouts.
const int kTimeoutMs = 60 * 1000;
const int kLargeTimeoutMs = 120 * 1000;
const int kHugeTimeoutMs = 180 * 1000;
// The sizes from which the longer limits hold.
const size_t kLargeRowCount = 1000000;
const size_t kHugeRowCount = 10000000;
// A data file of a million rows takes some tens of megabytes (of ten million, some
// hundreds); one far larger is not one.
const size_t kLargestDataFile = size_t(1) << 31;
// Untimed set-up (building and filling the list) gets this long per repeat.
const int kSetupLimitMs = 30 * 60 * 1000;

// The demonstration window: its list area is 386 x 386 pixels once the scroll bars
// have their 14 pixels.
const BRect kWindowFrame(50, 50, 450, 450);
const float kScrollBarRoom = 14.0f;

// The resize drag: "Name" narrows by 1 pixel 50 times (108 to 58), then widens back.
const float kNameWidth = 108.0f;
const int kResizeSteps = 50;
const int kRepaints = 100;
const int kPageScrolls = 100;

BBitmap*
IconNamed(const char* name)
{
	if (strcmp(name, "Folder") == 0)
		return Folder_MICN;
	if (strcmp(name, "CDPlayer") == 0)
		return CDPlayer_MICN;
	if (strcmp(name, "BeIDE") == 0)
		return BeIDE_MICN;
	if (strcmp(name, "Midi") == 0)
		return Midi_MICN;
	return Paper_MICN;
}

// Messages from a child to the parent, one byte each.
const char kTimedStart = 'S';
const char kTimedEnd = 'E';

// The child's side: a window with the demonstration's list and the rows of the data.
class Bench {
public:
	Bench(const std::vector<BenchData::Row>& data, int reportFd)
		: data(data),
		  reportFd(reportFd)
	{
	}

	// Builds a window with an empty list and shows it; the window stays locked by
	// this thread until TearDown.
	void SetUp()
	{
		window = new BWindow(kWindowFrame, "Benchmark", B_DOCUMENT_WINDOW, 0);
		BRect frame = window->Bounds();
		frame.right -= kScrollBarRoom;
		frame.bottom -= kScrollBarRoom;
		BetterScrollView* container = NULL;
		list = CreateDemoList(frame, &container);
		scrollView = container;
		window->AddChild(container);
		window->Show();
		window->Lock();
		Repaint();
	}

	void TearDown()
	{
		// Sized at once: this runs while every row still lives, and a vector that
		// doubles would hold its old and new storage at the largest moment.
		std::vector<TBNListItem*> items;
		items.reserve(list->FullListCountItems());
		for (int32 i = 0; i < list->FullListCountItems(); i++)
			items.push_back(list->FullListItemAt(i));
		list->MakeEmpty();
		for (TBNListItem* item : items)
			delete item;
		window->Quit();
		window = NULL;
		list = NULL;
	}

	// Adds every row; the super-items are kept aside in outline order, as the
	// peer program keeps its folder items, so that turning every folder visits
	// the folders and not every row.
	void Populate()
	{
		supers.clear();
		for (const BenchData::Row& row : data) {
			DemoItem* item = DemoItem::Create(row.level, row.superitem, row.expanded,
				IconNamed(row.icon), row.name, row.description);
			list->AddItem(item);
			if (row.superitem)
				supers.push_back(item);
		}
	}

	// The super-items are in outline order, so every one comes before the
	// items nested in it: outermost first.
	void ExpandAll()
	{
		for (TBNListItem* item : supers) {
			if (!item->IsExpanded())
				list->Expand(item);
		}
	}

	void CollapseAll()
	{
		for (TBNListItem* item : supers) {
			if (item->IsExpanded())
				list->Collapse(item);
		}
	}

	BScrollBar* VerticalBar() { return scrollView->ScrollBar(B_VERTICAL); }

	// Adding and expanding rows leave the data rectangle as the last layout pass
	// left it; the pass is run once so that the scroll bars cover every row.
	void UpdateScrollBars() { list->UpdateColumnSizesDataRectSizeScrollBars(true); }

	void ScrollToMiddle()
	{
		float range = scrollView->GetDataRect().Height() - list->Bounds().Height();
		VerticalBar()->SetValue(range > 0 ? range / 2 : 0);
	}

	// "Name" narrowed step by step and widened back, each step repainted.
	void ResizeDrag()
	{
		TBNColumn* name = list->ColumnAt(kDemoNameColumn);
		for (int step = 1; step <= kResizeSteps; step++)
			Step([&] {
				name->SetWidth(kNameWidth - step);
				Repaint();
			});
		for (int step = kResizeSteps - 1; step >= 0; step--)
			Step([&] {
				name->SetWidth(kNameWidth - step);
				Repaint();
			});
	}

	// Runs one step of a stepped workload and keeps its time.
	void Step(const std::function<void()>& step)
	{
		auto start = std::chrono::steady_clock::now();
		step();
		auto end = std::chrono::steady_clock::now();
		steps.push_back(std::chrono::duration<double, std::milli>(end - start).count());
	}

	// The first half of the top-level rows, for the block move.
	void PickFirstHalfOfTopLevel()
	{
		std::vector<TBNListItem*> topLevel;
		for (int32 i = 0; i < list->FullListCountItems(); i++) {
			TBNListItem* item = list->FullListItemAt(i);
			if (item->OutlineLevel() == 0)
				topLevel.push_back(item);
		}
		moving.MakeEmpty();
		for (size_t i = 0; i < topLevel.size() / 2; i++)
			moving.AddItem(topLevel[i]);
	}

	// The window's pending drawing, done now.
	void Repaint() { window->UpdateIfNeeded(); }

	// Times one repeat: set-up, then the timed work, then tear-down.
	double Measure(const std::function<void()>& setUp, const std::function<void()>& work)
	{
		SetUp();
		setUp();
		Repaint();
		steps.clear();
		Report(kTimedStart);
		auto start = std::chrono::steady_clock::now();
		work();
		auto end = std::chrono::steady_clock::now();
		Report(kTimedEnd);
		TearDown();
		return std::chrono::duration<double, std::milli>(end - start).count();
	}

	// The median of the workload's repeats; *stepMs the median of the repeats'
	// median steps, or -1 for a workload without steps.
	double Run(const std::string& workload, double* stepMs)
	{
		std::function<void()> setUp;
		std::function<void()> work;
		auto nothing = [] {};
		auto expanded = [this] {
			Populate();
			ExpandAll();
			UpdateScrollBars();
		};
		if (workload == "populate") {
			setUp = nothing;
			work = [this] {
				Populate();
				Repaint();
			};
		} else if (workload == "sort_name") {
			setUp = [this] { Populate(); };
			work = [this] {
				list->SetSortKey(kDemoNameColumn);
				Repaint();
			};
		} else if (workload == "expand_all") {
			setUp = [this] { Populate(); };
			work = [this] {
				ExpandAll();
				Repaint();
			};
		} else if (workload == "collapse_all") {
			setUp = expanded;
			work = [this] {
				CollapseAll();
				Repaint();
			};
		} else if (workload == "resize_drag" || workload == "resize_drag_deferred") {
			bool deferred = workload == "resize_drag_deferred";
			setUp = [this, expanded, deferred] {
				expanded();
				ScrollToMiddle();
				list->SetDeferredWidthReports(deferred);
			};
			work = [this] { ResizeDrag(); };
		} else if (workload == "repaint") {
			setUp = [this, expanded] {
				expanded();
				ScrollToMiddle();
			};
			work = [this] {
				for (int i = 0; i < kRepaints; i++) {
					list->Invalidate();
					Repaint();
				}
			};
		} else if (workload == "move_rows") {
			// Half the top-level rows, each with everything under it, dropped at
			// the end of the expanded list: one block move and its repaint.
			setUp = [this, expanded] {
				expanded();
				PickFirstHalfOfTopLevel();
			};
			work = [this] {
				list->MoveRows(&moving, list->CountItems(), TBN_DROP_BEFORE);
				Repaint();
			};
		} else if (workload == "scroll_pages") {
			setUp = expanded;
			work = [this] {
				BScrollBar* bar = VerticalBar();
				for (int i = 0; i < kPageScrolls; i++) {
					Step([&] {
						bar->SetValue(bar->Value() + list->Bounds().Height());
						Repaint();
					});
				}
			};
		} else
			return -1;

		std::vector<double> times;
		std::vector<double> stepMedians;
		for (int i = 0; i < kRepeats; i++) {
			times.push_back(Measure(setUp, work));
			if (!steps.empty())
				stepMedians.push_back(Median(&steps));
		}
		*stepMs = stepMedians.empty() ? -1 : Median(&stepMedians);
		return Median(&times);
	}

	static double Median(std::vector<double>* values)
	{
		std::sort(values->begin(), values->end());
		return (*values)[values->size() / 2];
	}

private:
	void Report(char what)
	{
		if (write(reportFd, &what, 1) != 1)
			_exit(EXIT_FAILURE);
	}

	const std::vector<BenchData::Row>& data;
	int reportFd;
	BWindow* window = NULL;
	Tabulon* list = NULL;
	BetterScrollView* scrollView = NULL;
	std::vector<TBNListItem*> supers; // in outline order
	BList moving; // the rows the block move moves
	std::vector<double> steps; // of the repeat being timed, in milliseconds
};

enum Outcome {
	kMeasured,
	kTimedOut,
	kFailed // the child could not be started or did not end well
};

// The limit of one timed repeat on that many rows.
int
TimeoutMsFor(size_t rowCount)
{
	if (rowCount >= kHugeRowCount)
		return kHugeTimeoutMs;
	return rowCount >= kLargeRowCount ? kLargeTimeoutMs : kTimeoutMs;
}

// Runs one workload in a child and gives the median of its repeats.
Outcome
RunInChild(const std::string& workload, const std::vector<BenchData::Row>& data,
	double* milliseconds, double* stepMs)
{
	const int timeoutMs = TimeoutMsFor(data.size());
	int report[2];
	int result[2];
	if (pipe(report) != 0 || pipe(result) != 0)
		return kFailed;
	fflush(stdout);
	pid_t child = fork();
	if (child < 0)
		return kFailed;
	if (child == 0) {
		close(report[0]);
		close(result[0]);
		CreateDemoIcons();
		Bench bench(data, report[1]);
		double figures[2];
		figures[0] = bench.Run(workload, &figures[1]);
		if (write(result[1], figures, sizeof(figures)) != sizeof(figures))
			_exit(EXIT_FAILURE);
		// The kit's threads and the rows need no orderly end in a measuring child.
		_exit(EXIT_SUCCESS);
	}
	close(report[1]);
	close(result[1]);

	bool timed = false;
	bool timedOut = false;
	while (true) {
		struct pollfd watch = {report[0], POLLIN, 0};
		int ready = poll(&watch, 1, timed ? timeoutMs : kSetupLimitMs);
		if (ready == 0) {
			// A set-up that never ends counts like a timed part that does not.
			timedOut = true;
			kill(child, SIGKILL);
			break;
		}
		char what;
		if (ready < 0 || read(report[0], &what, 1) != 1)
			break; // the child has ended
		timed = what == kTimedStart;
	}
	int status = 0;
	waitpid(child, &status, 0);
	double figures[2] = {-1, -1};
	bool gotResult = !timedOut
		&& read(result[0], figures, sizeof(figures))
			== static_cast<ssize_t>(sizeof(figures));
	*milliseconds = figures[0];
	*stepMs = figures[1];
	close(report[0]);
	close(result[0]);
	if (timedOut)
		return kTimedOut;
	if (!gotResult || *milliseconds < 0 || !WIFEXITED(status)
		|| WEXITSTATUS(status) != EXIT_SUCCESS)
		return kFailed;
	return kMeasured;
}

// Reads a text in place: the data file's bytes are parsed where they were read,
// with no stream's copy of them beside them.
class TextReader : public std::streambuf {
public:
	explicit TextReader(std::string* text)
	{
		setg(&(*text)[0], &(*text)[0], &(*text)[0] + text->size());
	}
};

long
PeakRssKb()
{
	struct rusage self, children;
	getrusage(RUSAGE_SELF, &self);
	getrusage(RUSAGE_CHILDREN, &children);
	return std::max(self.ru_maxrss, children.ru_maxrss);
}

} // namespace

int
main(int argc, char** argv)
{
	if (argc < 2) {
		fprintf(stderr, "usage: %s DATA_FILE [--skip workload,...]\n", argv[0]);
		return 2;
	}
	std::set<std::string> skip;
	for (int i = 2; i + 1 < argc; i += 2) {
		if (strcmp(argv[i], "--skip") == 0) {
			std::stringstream names(argv[i + 1]);
			std::string name;
			while (std::getline(names, name, ','))
				skip.insert(name);
		}
	}
	BenchData data;
	{
		// The file's text is gone before any workload's process is forked, so
		// that none of them holds the file's bytes (some 45 a row) in its peak.
		std::string text;
		if (SafeFileReader::ReadFile(argv[1], kLargestDataFile, &text) != B_OK) {
			fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
			return 1;
		}
		TextReader reader(&text);
		std::istream in(&reader);
		if (!data.Read(in)) {
			fprintf(stderr, "%s: %s: line %zu is malformed\n", argv[0], argv[1],
				data.BadLine());
			return 1;
		}
	}
	const std::vector<BenchData::Row>& rows = data.Rows();
	// The children draw on the headless display, also when a screen is there.
	setenv("KIT_DISPLAY", "headless", 1);

	const char* const workloads[] = {"populate", "sort_name", "expand_all",
		"collapse_all", "resize_drag", "resize_drag_deferred", "repaint", "scroll_pages",
		"move_rows"};
	int failures = 0;
	for (const char* workload : workloads) {
		if (skip.count(workload) != 0)
			continue;
		double ms = 0;
		double stepMs = -1;
		switch (RunInChild(workload, rows, &ms, &stepMs)) {
			case kMeasured:
				printf("%s %zu %.2f\n", workload, rows.size(), ms);
				if (stepMs >= 0)
					printf("%s_step %zu %.4f\n", workload, rows.size(), stepMs);
				break;
			case kTimedOut:
				printf("%s %zu timeout\n", workload, rows.size());
				break;
			case kFailed:
				// In words enough that no reader of the figures takes the line
				// for one of "<workload> <n> <milliseconds>".
				fprintf(stderr, "%s: the workload %s did not finish\n", argv[0],
					workload);
				failures++;
				break;
		}
		fflush(stdout);
	}
	long peakKb = PeakRssKb();
	printf("peak_rss_kb %ld\n", peakKb);
	if (!rows.empty())
		printf("bytes_per_row %.0f\n", peakKb * 1024.0 / rows.size());
	return failures == 0 ? 0 : 1;
}
