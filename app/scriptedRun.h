#pragma once

class TfMain;

// Called by the program body once before the single-instance check (main is null then) and
// once when the main window exists. The shipped program links the version that does
// nothing; only the test copy of the program (dialnook-scripted) links the one that
// answers boxes by itself, so no stray environment variable on a counter PC can
// silently confirm "Stop booth?".
void InstallScriptedRun(TfMain* main);
