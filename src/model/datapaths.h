#pragma once
// Where the program finds its installed data and where a production run keeps its work files.

#include <QString>

namespace vistrola {

// Folder of the installed data (silent.mp2, logo_svcd.mpg, bg_images/, help/), ending with "/".
// Found relative to the running executable (<prefix>/bin -> <prefix>/share/vistrola), so the build
// tree works as well; VISTROLA_DATA_DIR overrides it.
QString DataDir();

// The per-user work folder of production runs ("tmp/" in the cache folder), ending with "/".
// Created when missing. VISTROLA_WORK_DIR overrides it.
QString WorkDir();

} // namespace vistrola
