// Checks a chapter's wave data beyond what the reader can see in one line: the stages are the
// chapter's, complete and in order; every line has one cell per column; every kind is a kind a
// wave may spawn; every kind a stage spawns is in its clear test; and the spawns that the
// schedule creates over the window (run frame by frame, as the game runs it) match the table's
// own count.
#pragma once

#include <string>
#include <vector>

#include "waves/wave_data.h"

namespace vm::waves {

// Every finding as "file:line: message"; empty when the chapter is sound.
std::vector<std::string> validate_chapter(const ChapterData& chapter);

// The number of monsters the schedule of `stage` creates over frames 1 .. A.
int count_spawns(const ChapterData& chapter, int stage);

}  // namespace vm::waves
