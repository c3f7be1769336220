#pragma once
// Fuzz targets over the core: each takes arbitrary bytes and must neither
// crash nor break the property it checks. libFuzzer runs them (built with
// -DM52T_FUZZ=ON and clang), and tst_fuzz_replay replays the corpus and
// every crash input found so far in the ordinary test suite.
#include <cstddef>
#include <cstdint>

namespace m52t::fuzz {

using Target = int (*)(const uint8_t *data, size_t size);

struct TargetEntry {
    const char *name; // the corpus folder: tests/fuzz/corpus/<name>
    Target run;
};

int dataFile(const uint8_t *data, size_t size);
int image(const uint8_t *data, size_t size);
int replies(const uint8_t *data, size_t size);
int linkSession(const uint8_t *data, size_t size);
int iniFiles(const uint8_t *data, size_t size);
int csvImport(const uint8_t *data, size_t size);

constexpr TargetEntry kTargets[] = {
    {"data_file", dataFile},       {"image", image},        {"replies", replies},
    {"link_session", linkSession}, {"ini_files", iniFiles}, {"csv_import", csvImport},
};

// A broken property: prints what and where, then aborts, so libFuzzer keeps
// the input and the replay test fails.
[[noreturn]] void fail(const char *what, const char *file, int line);

} // namespace m52t::fuzz

#define FUZZ_CHECK(cond)                                                                           \
    do {                                                                                           \
        if (!(cond))                                                                               \
            ::m52t::fuzz::fail(#cond, __FILE__, __LINE__);                                         \
    } while (0)
