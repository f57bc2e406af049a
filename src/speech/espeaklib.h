#pragma once
// espeak-ng and its audio output, opened on the speech thread when reading aloud starts
// instead of with the program: with the sound servers they bring along they would be loaded
// and linked before the start-up screen could appear.

#include <QString>

#include <espeak-ng/speak_lib.h>
#include <pcaudiolib/audio.h>

namespace vf::speech {

struct EspeakLib {
#define VF_ESPEAK_FUNCTIES(X)                                                                  \
    X(espeak_Initialize) X(espeak_Terminate) X(espeak_SetSynthCallback) X(espeak_SetVoiceByName) \
    X(espeak_SetParameter) X(espeak_Synth) X(espeak_Synchronize) X(espeak_Cancel)
#define VF_PCAUDIO_FUNCTIES(X)                                                                \
    X(create_audio_device_object) X(audio_object_open) X(audio_object_close) X(audio_object_destroy) \
    X(audio_object_write) X(audio_object_drain) X(audio_object_flush) X(audio_object_strerror)
#define VF_ESPEAK_VELD(naam) decltype(&::naam) naam = nullptr;
    VF_ESPEAK_FUNCTIES(VF_ESPEAK_VELD)
    VF_PCAUDIO_FUNCTIES(VF_ESPEAK_VELD)
#undef VF_ESPEAK_VELD
};

// Both libraries, opened on the first call from any thread; null when either cannot be
// opened or lacks a function, with the reason in `waarom`.
const EspeakLib* espeakLib(QString* waarom = nullptr);

}  // namespace vf::speech
