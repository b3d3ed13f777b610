#include "DemoSnapshot.h"

#include <KitTesting.h>
#include <SafeFileWriter.h>
#include <ScrollBar.h>
#include <Window.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "DemoItem.h"
#include "NoRectangle.h"
#include "TBNColumnLabelView.h"
#include "Tabulon.h"

namespace {

const char* const kDumpVariable = "TABULON_DEMO_DUMP";

void PutRect(std::ostringstream& out, const char* name, BRect r)
{
	out << name << ' ' << r.left << ' ' << r.top << ' ' << r.right << ' ' << r.bottom
		<< '\n';
}

}	// namespace

DemoSnapshot::DemoSnapshot()
{
	const char* value = getenv(kDumpVariable);
	if (value != NULL)
		prefix = value;
}

std::string DemoSnapshot::State(BWindow* window, Tabulon* list)
{
	std::ostringstream out;
	BRect bounds = window->Bounds();
	out << "window " << bounds.Width() + 1 << ' ' << bounds.Height() + 1 << '\n';
	PutRect(out, "header", list->labelView->ConvertToScreen(list->labelView->Bounds()));
	PutRect(out, "list", list->ConvertToScreen(list->Bounds()));
	out << "scroll " << list->Bounds().left << ' ' << list->Bounds().top << '\n';
	out << "header_scroll " << list->labelView->Bounds().left << ' '
		<< list->labelView->Bounds().top << '\n';

	for (int32 i = 0; i < list->CountColumns(); i++) {
		TBNColumn* column = list->ColumnAt(i);
		out << "column " << i << ' ' << column->beginX << ' ' << column->endX << ' '
			<< column->Width() << ' ' << (column->IsShown() ? 1 : 0) << '\n';
	}
	int32* order = list->DisplayOrder();
	out << "display";
	for (int32 i = 0; order != NULL && i < list->CountColumns(); i++)
		out << ' ' << order[i];
	out << '\n';
	delete[] order;

	std::vector<int32> keys(list->CountColumns());
	std::vector<TBNSortMode> modes(list->CountColumns());
	int32 keyCount = list->Sorting(keys.data(), modes.data());
	out << "sort";
	for (int32 i = 0; i < keyCount; i++)
		out << ' ' << keys[i] << ':' << static_cast<int>(modes[i]);
	out << '\n';

	const struct {
		orientation direction;
		const char* name;
		const char* frameName;
	} bars[] = {{B_HORIZONTAL, "hbar", "hbar_frame"}, {B_VERTICAL, "vbar", "vbar_frame"}};
	for (const auto& b : bars) {
		BScrollBar* bar = list->ScrollBar(b.direction);
		if (bar == NULL)
			continue;
		float min, max;
		bar->GetRange(&min, &max);
		out << b.name << ' ' << bar->Value() << ' ' << min << ' ' << max << '\n';
		PutRect(out, b.frameName, bar->ConvertToScreen(bar->Bounds()));
	}

	out << "selected " << list->CurrentSelection() << '\n';
	out << "rows " << list->CountItems() << '\n';
	for (int32 i = 0; i < list->CountItems(); i++) {
		DemoItem* row = static_cast<DemoItem*>(list->ItemAt(i));
		BRect frame = list->ConvertToScreen(list->ItemFrame(i));
		BRect arrow = row->expanderButtonRect;
		if (arrow != kNoRectangle)
			arrow = list->ConvertToScreen(arrow);
		out << "row " << i << ' ' << row->OutlineLevel() << ' '
			<< (row->IsExpanded() ? 1 : 0) << ' ' << frame.top << ' ' << frame.bottom
			<< ' ' << arrow.left << ' ' << arrow.top << ' ' << arrow.right << ' '
			<< arrow.bottom << ' ' << row->text[0] << ' ' << row->truncatedText[0]
			<< '\n';
	}
	return out.str();
}

void DemoSnapshot::Write(BWindow* window, Tabulon* list)
{
	if (prefix.empty() || !window->Lock())
		return;
	int32 width, height;
	std::vector<uint32> pixels = kit_testing::Framebuffer(window, &width, &height);
	std::string state = State(window, list);
	window->Unlock();

	if (pixels == writtenPixels && state == writtenState)
		return;
	std::string png = prefix + ".png";
	std::string stateFile = prefix + ".state";
	if (kit_testing::SavePNG(pixels, width, height, png.c_str()) != B_OK
		|| SafeFileWriter::WriteFile(stateFile.c_str(), state) != B_OK) {
		fprintf(stderr, "StringTruncationDemo: cannot write %s.*\n", prefix.c_str());
		return;
	}
	writtenPixels.swap(pixels);
	writtenState.swap(state);
}
