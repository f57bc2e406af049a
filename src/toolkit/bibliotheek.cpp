/*
 * Opens a library and looks up its functions, keeping the reason for the first failure, which also
 * marks the library incomplete.
 */
#include "bibliotheek.h"

#include <dlfcn.h>

namespace vf {

Bibliotheek::Bibliotheek(const char* soname) : soname_(QString::fromLatin1(soname))
{
    handle_ = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!handle_)
        waarom_ = QString::fromLocal8Bit(dlerror());
}

void* Bibliotheek::adres(const char* naam)
{
    if (!handle_)
        return nullptr;
    // A later missing name leaves the earlier reason standing.
    void* gevonden = dlsym(handle_, naam);
    if (!gevonden && waarom_.isEmpty())
        waarom_ = QStringLiteral("%1 mist %2").arg(soname_, QLatin1String(naam));
    return gevonden;
}

}  // namespace vf
