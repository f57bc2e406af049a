#pragma once
// What a fuzz target expects of the code under test: a broken expectation says what it was
// and where, and stops the run, so that libFuzzer keeps the input that broke it.
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] inline void Fout(const char* wat, const char* waar = __builtin_FILE()) {
    std::fprintf(stderr, "%s: %s\n", waar, wat);
    std::abort();
}

}  // namespace

#define VERWACHT(voorwaarde) \
    do {                     \
        if (!(voorwaarde)) Fout(#voorwaarde); \
    } while (0)
