// The font files of the machine's families, for tests that shape with HarfBuzz in
// the same face as the kit.
#ifndef TESTS_FONT_FACE_FILES_H
#define TESTS_FONT_FACE_FILES_H

#include <fontconfig/fontconfig.h>

#include <strings.h>

#include <string>

// The file and face index fontconfig has for exactly this family, or "".
inline std::string
FaceFile(const char* family, int* index)
{
	std::string path;
	FcPattern* pattern = FcNameParse((const FcChar8*)family);
	FcConfigSubstitute(NULL, pattern, FcMatchPattern);
	FcDefaultSubstitute(pattern);
	FcResult result;
	FcPattern* match = FcFontMatch(NULL, pattern, &result);
	FcPatternDestroy(pattern);
	if (match == NULL)
		return path;
	FcChar8* file = NULL;
	FcChar8* name = NULL;
	if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch
		&& FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch
		&& strcasecmp((const char*)name, family) == 0) {
		path = (const char*)file;
		if (FcPatternGetInteger(match, FC_INDEX, 0, index) != FcResultMatch)
			*index = 0;
	}
	FcPatternDestroy(match);
	return path;
}

#endif
