#pragma once
// Whether a file is a tune that can be played: a standard MIDI file whose header, chunks and
// events all hold together and that plays at least one note. Read without FluidSynth, which
// takes a broken file without a word and then plays silence.

#include <QByteArray>
#include <QString>

namespace vf::music {

enum class MidiOordeel { Ontbreekt, Beschadigd, Speelbaar };

// Tunes are a few kilobytes; a file far bigger is not read whole and counts as damaged.
inline constexpr qint64 kMaxMidiBytes = 4 << 20;

MidiOordeel keurMidi(const QByteArray& bytes);
MidiOordeel keurMidiBestand(const QString& path);

}  // namespace vf::music
