#pragma once
// FluidSynth, opened on first use instead of with the program. The library
// and the many it brings along (audio servers, sound file codecs, its own event loop) would
// otherwise be loaded and linked before the start-up screen could appear.

#include <QString>

#include <fluidsynth.h>

namespace vf::music {

struct FluidLib {
#define VF_FLUID_FUNCTIES(X)                                                                          \
    X(fluid_set_log_function) X(new_fluid_settings) X(delete_fluid_settings) X(fluid_settings_setint) \
    X(fluid_settings_setnum) X(fluid_settings_setstr) X(fluid_settings_getstr_default) X(new_fluid_synth) X(delete_fluid_synth)        \
    X(fluid_synth_sfload) X(fluid_synth_set_gain) X(fluid_synth_system_reset)                         \
    X(fluid_synth_all_sounds_off) X(fluid_synth_handle_midi_event) X(fluid_is_soundfont)              \
    X(new_fluid_audio_driver) X(delete_fluid_audio_driver) X(new_fluid_player) X(delete_fluid_player) \
    X(fluid_player_add) X(fluid_player_play) X(fluid_player_set_loop) X(fluid_player_get_status)       \
    X(fluid_player_get_current_tick)                                                                 \
    X(fluid_player_set_playback_callback) X(fluid_midi_event_get_type) X(fluid_midi_event_get_velocity)
#define VF_FLUID_VELD(naam) decltype(&::naam) naam = nullptr;
    VF_FLUID_FUNCTIES(VF_FLUID_VELD)
#undef VF_FLUID_VELD
};

// The library, opened on the first call from any thread; null when it cannot be opened or
// lacks a function, with the reason in `waarom`.
const FluidLib* fluidLib(QString* waarom = nullptr);

}  // namespace vf::music
