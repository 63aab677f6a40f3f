#pragma once

#include <cstddef>
#include <cstdint>

// The entry point every fuzz program defines, as libFuzzer calls them; replayMain.cpp
// calls them the same way for the corpora in the test suite.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
