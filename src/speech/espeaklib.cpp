/*
 * Looks up the listed espeak-ng and pcaudiolib functions by name, once per process, and hands out
 * the filled table or the reason it failed.
 */
#include "espeaklib.h"

#include "toolkit/bibliotheek.h"

namespace vf::speech {

namespace {

Opgezocht<EspeakLib> openen()
{
    Opgezocht<EspeakLib> g;
    Bibliotheek espeak(VERFVONK_ESPEAK_SONAME);
    Bibliotheek pcaudio(VERFVONK_PCAUDIO_SONAME);
#define VF_ESPEAK_ZOEK(naam) espeak.zoek(g.functies.naam, #naam);
#define VF_PCAUDIO_ZOEK(naam) pcaudio.zoek(g.functies.naam, #naam);
    VF_ESPEAK_FUNCTIES(VF_ESPEAK_ZOEK)
    VF_PCAUDIO_FUNCTIES(VF_PCAUDIO_ZOEK)
#undef VF_ESPEAK_ZOEK
#undef VF_PCAUDIO_ZOEK
    g.waarom = !espeak.compleet() ? espeak.waarom() : pcaudio.waarom();
    return g;
}

}  // namespace

const EspeakLib* espeakLib(QString* waarom)
{
    // Concurrent first callers wait for one opening; a failure is kept too, so later calls never
    // retry.
    static const Opgezocht<EspeakLib> geopend = openen();
    return geopend.geef(waarom);
}

}  // namespace vf::speech
