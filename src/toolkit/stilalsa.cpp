#include "stilalsa.h"

#include <mutex>

#include <dlfcn.h>

namespace vf {

namespace {
void zwijg(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

void quietenAlsa()
{
    static std::once_flag once;
    std::call_once(once, [] {
        using AlsaHandler = void (*)(const char*, int, const char*, int, const char*, ...);
        if (void* set = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
            reinterpret_cast<int (*)(AlsaHandler)>(set)(zwijg);
    });
}

}  // namespace vf
