// A GenericWindow on the headless display, built with a plain font of fixed metrics
// so that text widths are exact: every character advances kAdvance pixels.
#ifndef DEMO_WINDOW_FIXTURE_H
#define DEMO_WINDOW_FIXTURE_H

#include <KitTesting.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoItem.h"
#include "GenericWindow.h"
#include "Tabulon.h"

class DemoWindowTest : public ::testing::Test {
protected:
	// The font metrics the baseline rule is stated for, and a round advance.
	static constexpr float kAscent = 10.3f;
	static constexpr float kDescent = 2.4f;
	static constexpr float kAdvance = 6.0f;

	void SetUp() override;
	void TearDown() override;

	// Runs the window's pending drawing.
	void Settle();

	// Names of the visible rows, top to bottom, and of the full list in order.
	std::vector<std::string> VisibleNames();
	std::vector<std::string> FullNames();
	// The first visible row with that name, or NULL.
	DemoItem* VisibleRow(const char* name);
	// The n-th row of the full list with that name, or NULL.
	DemoItem* FullRow(const char* name, int n = 0);
	TBNColumn* NameColumn();

	// Reads what the window's thread writes while it draws, under the window's lock.
	template <typename T> T Locked(const T& value)
	{
		window->Lock();
		T copy = value;
		window->Unlock();
		return copy;
	}
	std::string LockedText(const char* text)
	{
		window->Lock();
		std::string copy = text;
		window->Unlock();
		return copy;
	}

	GenericWindow* window = nullptr;
	Tabulon* list = nullptr;
};

#endif
