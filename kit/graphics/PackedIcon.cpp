// PackedIcon: the packed form of a B_CMAP8 bitmap, kept per drawing thread.
#include "PackedIcon.h"

#include <Bitmap.h>
#include <GraphicsDefs.h>

#include <string.h>

#include "Painter.h"

namespace {

// The forms a thread keeps: a list draws a handful of icons over and over, and a
// few more cost little.
const size_t kFormsKept = 16;
// Bitmaps of more bits than this are drawn without a form: the form costs five
// nine times the bits, and a large picture is drawn rarely enough.
const int32 kLargestBits = 64 * 1024;

struct Forms {
	PackedIcon forms[kFormsKept];
	uint64 clock = 0;
};

thread_local Forms tForms;

} // namespace

bool
PackedIcon::Matches(const BBitmap& bitmap) const
{
	return fBitmap == &bitmap && (int32)fBits.size() == bitmap.BitsLength()
		&& fBytesPerRow == bitmap.BytesPerRow()
		&& fWidth == (int32)(bitmap.Bounds().Width() + 1)
		&& memcmp(fBits.data(), bitmap.Bits(), fBits.size()) == 0;
}

void
PackedIcon::Make(const BBitmap& bitmap)
{
	fBitmap = &bitmap;
	fBytesPerRow = bitmap.BytesPerRow();
	fWidth = (int32)(bitmap.Bounds().Width() + 1);
	const uint8* bits = (const uint8*)bitmap.Bits();
	fBits.assign(bits, bits + bitmap.BitsLength());
	fHeight = bitmap.BitsLength() / fBytesPerRow;
	fPixels.resize((size_t)fWidth * fHeight);
	fOver.resize(fPixels.size());
	const color_map* map = system_colors();
	for (int32 y = 0; y < fHeight; y++) {
		const uint8* row = bits + (size_t)y * fBytesPerRow;
		uint32* packed = fPixels.data() + (size_t)y * fWidth;
		uint32* over = fOver.data() + (size_t)y * fWidth;
		for (int32 x = 0; x < fWidth; x++) {
			packed[x] = Painter::Pack(map->color_list[row[x]]);
			over[x] = row[x] == B_TRANSPARENT_MAGIC_CMAP8 ? 0 : packed[x];
		}
	}
}

const PackedIcon*
PackedIcon::Of(const BBitmap& bitmap)
{
	if (bitmap.ColorSpace() != B_CMAP8 || bitmap.Bits() == NULL
		|| bitmap.BitsLength() > kLargestBits || bitmap.BytesPerRow() <= 0
		|| bitmap.Bounds().Width() + 1 > bitmap.BytesPerRow()) {
		return NULL;
	}
	Forms& kept = tForms;
	kept.clock++;
	PackedIcon* oldest = &kept.forms[0];
	for (PackedIcon& form : kept.forms) {
		if (form.fBitmap == &bitmap) {
			if (!form.Matches(bitmap))
				form.Make(bitmap);
			form.fLastUse = kept.clock;
			return &form;
		}
		if (form.fLastUse < oldest->fLastUse)
			oldest = &form;
	}
	oldest->Make(bitmap);
	oldest->fLastUse = kept.clock;
	return oldest;
}
