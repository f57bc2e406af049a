#include "stilalsa.h"

#include <mutex>

#include <dlfcn.h>

namespace vf {

namespace {
void zwijg(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

void quietenAlsa()
{
    static std::mutex slot;
    static bool gedaan = false;
    const std::lock_guard lock(slot);
    if (gedaan)
        return;
    // Loaded, if at all, by a library that was itself opened with its symbols kept local:
    // only a handle to it finds the function, and asking does not load it.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD);
    if (!alsa)
        return;
    using AlsaHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (void* set = dlsym(alsa, "snd_lib_error_set_handler")) {
        reinterpret_cast<int (*)(AlsaHandler)>(set)(zwijg);
        gedaan = true;
    }
    dlclose(alsa);
}

}  // namespace vf
