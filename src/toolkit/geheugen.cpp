#include "geheugen.h"

#include <malloc.h>

namespace vf {

void gebruikGeheugenZuinig()
{
    // Blocks from 1 MiB on (any picture of some size) come straight from the system and go
    // back when freed; glibc would otherwise raise this bound after the first free and keep
    // such blocks in its heaps.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 20);
    // The decoding threads need no heaps of their own.
    mallopt(M_ARENA_MAX, 2);
}

void geefGeheugenTerug() { malloc_trim(0); }

}  // namespace vf
