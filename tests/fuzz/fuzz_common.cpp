/*
 * Prints a broken fuzz property with its source place to stderr, then aborts the run.
 */
#include "fuzz_targets.h"

#include <cstdio>
#include <cstdlib>

namespace m52t::fuzz {

void fail(const char *what, const char *file, int line)
{
    std::fprintf(stderr, "fuzz property broken: %s (%s:%d)\n", what, file, line);
    std::abort();
}

} // namespace m52t::fuzz
