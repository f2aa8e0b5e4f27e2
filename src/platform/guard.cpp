/*
 * Reports an escaped exception on standard error, flushed at once.
 */
#include "platform/guard.h"

#include <cstdio>

void MeldeAusnahme(const char* where, const char* what)
{
    std::fprintf(stderr, "Quandel: exception in %s: %s\n", where, what);
    std::fflush(stderr);
}
