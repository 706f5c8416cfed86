// The entry point every fuzz target defines. libFuzzer calls it when the targets are built
// with clang and ZARYANKA_FUZZ; in the normal suite corpus_driver.cpp calls it once per file
// of the target's corpus, so the corpus runs as a regression test with any compiler.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

// A broken invariant: says which, then aborts, which libFuzzer and the suite both report.
#define FUZZ_CHECK(condition, ...)                                        \
    do {                                                                  \
        if (!(condition)) {                                               \
            std::fprintf(stderr, "invariant broken: %s\n  ", #condition); \
            std::fprintf(stderr, __VA_ARGS__);                            \
            std::fprintf(stderr, "\n");                                   \
            std::abort();                                                 \
        }                                                                 \
    } while (false)
