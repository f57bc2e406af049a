/*
 * Looks up FluidSynth's functions by name at run time and keeps the resulting table for later
 * callers.
 */
#include "fluidlib.h"

#include "toolkit/bibliotheek.h"

namespace vf::music {

namespace {

Opgezocht<FluidLib> openen()
{
    Opgezocht<FluidLib> g;
    Bibliotheek bibliotheek(VERFVONK_FLUIDSYNTH_SONAME);
#define VF_FLUID_ZOEK(naam) bibliotheek.zoek(g.functies.naam, #naam);
    VF_FLUID_FUNCTIES(VF_FLUID_ZOEK)
#undef VF_FLUID_ZOEK
    g.waarom = bibliotheek.waarom();
    return g;
}

}  // namespace

const FluidLib* fluidLib(QString* waarom)
{
    // Initialised once, even when threads race here; a failed opening is kept too and not retried.
    static const Opgezocht<FluidLib> geopend = openen();
    return geopend.geef(waarom);
}

}  // namespace vf::music
