#include "midibestand.h"

#include <QFile>

#include <cstdint>
#include <optional>

namespace vf::music {

namespace {

class Lezer {
public:
    Lezer(const QByteArray& bytes, qsizetype begin, qsizetype einde) : b_(bytes), i_(begin), einde_(einde) {}

    bool op() const { return i_ >= einde_; }
    qsizetype plek() const { return i_; }
    std::optional<uint8_t> byte()
    {
        if (op())
            return std::nullopt;
        return static_cast<uint8_t>(b_[i_++]);
    }
    std::optional<uint32_t> groot(int n)  // big-endian, n bytes
    {
        uint32_t v = 0;
        for (int k = 0; k < n; ++k) {
            const auto c = byte();
            if (!c)
                return std::nullopt;
            v = (v << 8) | *c;
        }
        return v;
    }
    // A variable-length quantity: at most four bytes.
    std::optional<uint32_t> vlq()
    {
        uint32_t v = 0;
        for (int k = 0; k < 4; ++k) {
            const auto c = byte();
            if (!c)
                return std::nullopt;
            v = (v << 7) | (*c & 0x7F);
            if (!(*c & 0x80))
                return v;
        }
        return std::nullopt;
    }
    bool sla(uint32_t n)
    {
        if (einde_ - i_ < static_cast<qsizetype>(n))
            return false;
        i_ += n;
        return true;
    }

private:
    const QByteArray& b_;
    qsizetype i_;
    qsizetype einde_;
};

// The events of one track chunk; false when they do not hold together.
bool keurSpoor(Lezer lezer, int& noten)
{
    uint8_t status = 0;
    while (!lezer.op()) {
        if (!lezer.vlq())
            return false;
        auto c = lezer.byte();
        if (!c)
            return false;
        if (*c == 0xFF) {
            const auto soort = lezer.byte();
            const auto lengte = lezer.vlq();
            if (!soort || !lengte || !lezer.sla(*lengte))
                return false;
            if (*soort == 0x2F)
                return true;  // end of track
            continue;
        }
        if (*c == 0xF0 || *c == 0xF7) {
            const auto lengte = lezer.vlq();
            if (!lengte || !lezer.sla(*lengte))
                return false;
            continue;
        }
        std::optional<uint8_t> eerste;
        if (*c >= 0xF0) {
            return false;  // system messages other than exclusive do not belong in a file
        } else if (*c >= 0x80) {
            status = *c;
            eerste = lezer.byte();
        } else if (status != 0) {
            eerste = c;  // running status
        } else {
            return false;
        }
        if (!eerste || *eerste >= 0x80)
            return false;
        const uint8_t soort = status & 0xF0;
        if (soort != 0xC0 && soort != 0xD0) {
            const auto tweede = lezer.byte();
            if (!tweede || *tweede >= 0x80)
                return false;
            if (soort == 0x90 && *tweede > 0)
                ++noten;
        }
    }
    return true;
}

}  // namespace

MidiOordeel keurMidi(const QByteArray& bytes)
{
    Lezer kop(bytes, 0, bytes.size());
    if (kop.groot(4) != 0x4D546864u)  // "MThd"
        return MidiOordeel::Beschadigd;
    const auto kopLengte = kop.groot(4);
    const auto formaat = kop.groot(2);
    const auto sporen = kop.groot(2);
    const auto deling = kop.groot(2);
    if (!kopLengte || *kopLengte < 6 || !formaat || *formaat > 2 || !sporen || *sporen == 0 || !deling || *deling == 0 ||
        !kop.sla(*kopLengte - 6))
        return MidiOordeel::Beschadigd;
    uint32_t gevonden = 0;
    int noten = 0;
    while (!kop.op()) {
        const auto soort = kop.groot(4);
        const auto lengte = kop.groot(4);
        if (!soort || !lengte)
            return MidiOordeel::Beschadigd;
        const qsizetype begin = kop.plek();
        if (!kop.sla(*lengte))
            return MidiOordeel::Beschadigd;
        // Chunks of other kinds are skipped, as the format allows.
        if (*soort != 0x4D54726Bu)  // "MTrk"
            continue;
        ++gevonden;
        if (!keurSpoor(Lezer(bytes, begin, begin + *lengte), noten))
            return MidiOordeel::Beschadigd;
    }
    return gevonden >= *sporen && noten > 0 ? MidiOordeel::Speelbaar : MidiOordeel::Beschadigd;
}

MidiOordeel keurMidiBestand(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return MidiOordeel::Ontbreekt;
    if (file.size() > kMaxMidiBytes)
        return MidiOordeel::Beschadigd;
    return keurMidi(file.read(kMaxMidiBytes));
}

}  // namespace vf::music
