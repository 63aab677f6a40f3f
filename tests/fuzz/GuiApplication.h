#pragma once

// An offscreen QGuiApplication for the whole run, for the parsers that lay out text.
void ensureGuiApplication();
