# The libraries Tabulon's static libraries are built on and that whoever links them
# links too: SDL2 (the screen), FreeType, fontconfig and HarfBuzz (text: faces, fallback,
# shaping), ICU (graphemes, bidirectional order, case folding, collation), the threads
# library.
# Used by the build and, installed beside it, by the package's TabulonConfig.cmake,
# so that both find them the same way. The imported targets carry a TABULON_ prefix
# and are global, so that a consumer's own pkg-config look-ups of the same
# libraries, and its other folders, are not disturbed.
#
# tabulon_find_dependencies(RESULT): sets RESULT to an empty string when everything
# was found, else to a sentence naming what is missing.

include(CMakeFindDependencyMacro)

function(tabulon_find_dependencies result)
  set(missing "")
  find_package(Threads QUIET)
  if(NOT Threads_FOUND)
    list(APPEND missing "the threads library")
  endif()
  find_package(PkgConfig QUIET)
  if(NOT PKG_CONFIG_FOUND)
    set(${result} "pkg-config was not found" PARENT_SCOPE)
    return()
  endif()
  # Prefix and pkg-config module of each library.
  foreach(entry IN ITEMS "SDL2=sdl2" "FREETYPE=freetype2" "FONTCONFIG=fontconfig"
      "HARFBUZZ=harfbuzz" "ICU_UC=icu-uc" "ICU_I18N=icu-i18n")
    string(REPLACE "=" ";" pair "${entry}")
    list(GET pair 0 prefix)
    list(GET pair 1 module)
    if(NOT TARGET PkgConfig::TABULON_${prefix})
      pkg_check_modules(TABULON_${prefix} QUIET IMPORTED_TARGET GLOBAL ${module})
      if(NOT TARGET PkgConfig::TABULON_${prefix})
        list(APPEND missing "${module} (pkg-config)")
      endif()
    endif()
  endforeach()
  if(missing)
    list(JOIN missing ", " missing)
    set(${result} "missing: ${missing}" PARENT_SCOPE)
  else()
    set(${result} "" PARENT_SCOPE)
  endif()
endfunction()
