#include "geheugen.h"

#include <QBackingStore>
#include <QImage>
#include <QThreadPool>
#include <QWidget>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

#if defined(__linux__) && !defined(MADV_POPULATE_WRITE)
#define MADV_POPULATE_WRITE 23  // Linux 5.14; older kernels refuse it and the pages come one by one
#endif
#if defined(__linux__) && !defined(MADV_COLLAPSE)
#define MADV_COLLAPSE 25  // Linux 6.1; older kernels refuse it and nothing changes
#endif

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

void geefGeheugenTerug()
{
    malloc_trim(0);
    grotePaginasLater();
}

void grotePaginasLater()
{
    // Laying memory in huge pages copies it: off the interface thread, so that a screen
    // drawing meanwhile (the start-up screen while the thumbnails land, a puzzle's first
    // frame) does not wait.
    QThreadPool::globalInstance()->start([] { grotePaginas(); });
}

void grotePaginas()
{
#if defined(__linux__) && defined(MADV_COLLAPSE)
    constexpr std::uintptr_t kGroot = std::uintptr_t(2) << 20;
    std::FILE* f = std::fopen("/proc/self/smaps", "re");
    if (!f)
        return;
    std::uintptr_t van = 0, tot = 0;
    bool kandidaat = false;
    const auto samenvoegen = [&](unsigned long rssKiB) {
        // Only what is wholly resident: a region with untouched pages would grow.
        if (!kandidaat || rssKiB * 1024 < tot - van)
            return;
        const std::uintptr_t a = (van + kGroot - 1) & ~(kGroot - 1);
        const std::uintptr_t b = tot & ~(kGroot - 1);
        if (b <= a)
            return;
        void* begin = reinterpret_cast<void*>(a);
        madvise(begin, b - a, MADV_HUGEPAGE);
        madvise(begin, b - a, MADV_COLLAPSE);
    };
    char regel[512];
    while (std::fgets(regel, sizeof regel, f)) {
        unsigned long a = 0, b = 0, inode = 1;
        char rechten[5] = {};
        int naamBegin = 0;
        if (std::sscanf(regel, "%lx-%lx %4s %*x %*s %lu %n", &a, &b, rechten, &inode, &naamBegin) >= 4) {
            van = a;
            tot = b;
            const char* naam = regel + naamBegin;
            // Private anonymous memory (pictures, the decoders' heap), never the main heap,
            // which grows and shrinks at its end, nor a stack or a file.
            kandidaat = inode == 0 && std::strcmp(rechten, "rw-p") == 0 && b - a >= kGroot && naam[0] == '\0';
            continue;
        }
        unsigned long rss = 0;
        if (std::sscanf(regel, "Rss: %lu kB", &rss) == 1)
            samenvoegen(rss);
    }
    std::fclose(f);
#endif
}

void vensterbeeldKlaarzetten(QWidget* window)
{
    QBackingStore* store = window && window->isWindow() ? window->backingStore() : nullptr;
    if (!store || window->size().isEmpty())
        return;
    if (store->size() != window->size())
        store->resize(window->size());
#if defined(__linux__)
    // Before its first paint the image is only there unscaled; a scaled screen keeps the
    // faults, and nothing else changes.
    QPaintDevice* apparaat = store->paintDevice();
    if (!apparaat || apparaat->devType() != QInternal::Image)
        return;
    const QImage& beeld = *static_cast<const QImage*>(apparaat);
    const auto pagina = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(beeld.constBits());
    const std::uintptr_t a = (begin + pagina - 1) & ~(pagina - 1);
    const std::uintptr_t b = (begin + static_cast<std::uintptr_t>(beeld.sizeInBytes())) & ~(pagina - 1);
    // Whole pages inside the image only; the contents stay as they are.
    if (b > a)
        madvise(reinterpret_cast<void*>(a), b - a, MADV_POPULATE_WRITE);
#endif
}

}  // namespace vf
