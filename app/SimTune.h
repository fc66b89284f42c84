#pragma once

#include <string>

#include "game/sim/SimRunner.h"

// `sim --tune`: tunes the content's AI table toward the difficulty ladder with `options.fights`
// fights per measurement, and writes the tuned table (ConfigAI.json), the generator's description
// of it (ai_levels.txt) and the report (report.txt, also printed) to `outDir`. Exit status 0, 1 when
// fights could not be played or the files not written, 3 when the tuned table still misses a
// target (the table and the report are written all the same).
int RunTune(const content::SimOptions& options, const std::string& outDir, bool terminal);
// `sim --ladder`: measures the content's AI table's ladder with `options.fights` fights per row and
// prints it; exit status 0 when every target is met, 3 naming the targets missed, 1 on an error.
int RunLadder(const content::SimOptions& options, bool terminal);
// `sim --story`: measures the story's difficulty curve with the content's tables, the reference bot
// playing `options.fighters` (or, with `starters`, the fighters a new profile owns) against every
// level; prints it; exit status 0 when every target is met, 3 naming the targets missed, 1 on an error.
int RunStory(const content::SimOptions& options, bool starters, bool terminal);
