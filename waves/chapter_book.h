// The wave data of every chapter, read from the embedded files once and kept for the
// program's life, so a battle screen that opens again (a retry, the next stage) does not read
// its chapter file again.
#pragma once

#include "waves/wave_data.h"

namespace vm::waves {

// Chapter c (1 to 36), or nullptr when c names no chapter or its file does not read (the
// reader's message is logged once).
const ChapterData* chapter_data(int chapter);

}  // namespace vm::waves
