// Each built tune, rendered offline through the synthesiser with the program's sound font and
// the program's gain and effects: it is heard from start to end, lasts as long as intended, is
// as loud as the other tunes and not harsh.

#include <QFileInfo>
#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <vector>

#include <fluidsynth.h>

#include "music/fluidplayer.h"
#include "music/midibestand.h"

namespace {

// High enough for the band above 3 kHz, low enough to render fast; the level hardly
// depends on it.
constexpr int kRate = 16000;
constexpr double kHighFrom = 3000;  // Hz

struct Rendering {
    double seconds = 0;
    double peak = 0;
    double quietShare = 0;  // share of whole seconds that are close to silent
    double levelDb = 0;     // RMS over the whole tune, both channels, against full scale
    double highShareDb = 0; // energy above kHighFrom against the whole energy
};

// A fourth-order Butterworth high-pass at kHighFrom: two biquads (Audio EQ Cookbook).
class HighPass {
public:
    HighPass()
    {
        const double w = 2 * std::numbers::pi * kHighFrom / kRate;
        const double cosw = std::cos(w);
        const std::array<double, 2> qualities{0.5412, 1.3066};
        for (std::size_t i = 0; i < stages_.size(); ++i) {
            const double alpha = std::sin(w) / (2 * qualities[i]);
            const double a0 = 1 + alpha;
            stages_[i].b = {(1 + cosw) / 2 / a0, -(1 + cosw) / a0, (1 + cosw) / 2 / a0};
            stages_[i].a = {-2 * cosw / a0, (1 - alpha) / a0};
        }
    }
    double operator()(double x)
    {
        for (Stage& s : stages_) {
            const double y = s.b[0] * x + s.b[1] * s.x1 + s.b[2] * s.x2 - s.a[0] * s.y1 - s.a[1] * s.y2;
            s.x2 = s.x1;
            s.x1 = x;
            s.y2 = s.y1;
            s.y1 = y;
            x = y;
        }
        return x;
    }

private:
    struct Stage {
        std::array<double, 3> b{};
        std::array<double, 2> a{};
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    };
    std::array<Stage, 2> stages_;
};

double decibels(double powerRatio) { return 10 * std::log10(std::max(powerRatio, 1e-30)); }

// Faster than real time: the player runs on the synthesiser's own sample clock and nothing
// waits for a device.
Rendering render(const QString& midi, const QString& soundFont)
{
    fluid_settings_t* settings = new_fluid_settings();
    vf::music::setSynthSound(settings);
    fluid_settings_setnum(settings, "synth.sample-rate", kRate);
    fluid_synth_t* synth = new_fluid_synth(settings);
    Rendering result;
    if (fluid_synth_sfload(synth, QFile::encodeName(soundFont).constData(), 1) != FLUID_FAILED) {
        fluid_player_t* player = new_fluid_player(synth);
        fluid_player_add(player, QFile::encodeName(midi).constData());
        fluid_player_play(player);
        std::vector<float> left(kRate), right(kRate);
        HighPass highPass;
        long frames = 0;
        int seconds = 0, quiet = 0;
        double power = 0, monoPower = 0, highPower = 0;
        // A limit well past the longest tune, in case the player never ends.
        while (fluid_player_get_status(player) == FLUID_PLAYER_PLAYING && frames < 300L * kRate) {
            fluid_synth_write_float(synth, kRate, left.data(), 0, 1, right.data(), 0, 1);
            double leftPower = 0;
            for (int i = 0; i < kRate; ++i) {
                const double l = left[i], r = right[i];
                leftPower += l * l;
                power += (l * l + r * r) / 2;
                result.peak = std::max({result.peak, std::fabs(l), std::fabs(r)});
                const double mono = (l + r) / 2;
                monoPower += mono * mono;
                const double high = highPass(mono);
                highPower += high * high;
            }
            frames += kRate;
            ++seconds;
            if (std::sqrt(leftPower / kRate) < 0.001)
                ++quiet;
        }
        result.seconds = double(frames) / kRate;
        result.quietShare = seconds ? double(quiet) / seconds : 1.0;
        result.levelDb = frames ? decibels(power / double(frames)) : -300;
        result.highShareDb = decibels(highPower / std::max(monoPower, 1e-30));
        delete_fluid_player(player);
    }
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return result;
}

QStringList tuneNames() { return QStringLiteral(VERFVONK_TUNE_NAMES).split(QLatin1Char(',')); }

QString midiOf(const QString& name) { return QStringLiteral(VERFVONK_GELUID "/") + name + QStringLiteral(".mid"); }

// Every tune rendered once, for all the checks that compare them.
const std::map<QString, Rendering>& renderings()
{
    static const std::map<QString, Rendering> all = [] {
        std::map<QString, Rendering> made;
        for (const QString& name : tuneNames())
            made[name] = render(midiOf(name), vf::music::SynthSettings{}.soundFont);
        return made;
    }();
    return all;
}

}  // namespace

class TunesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
        fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
        fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
        if (!VERFVONK_HAVE_ABC2MIDI)
            QSKIP("abc2midi was not found when the build was configured; no tunes were made");
        if (!QFileInfo::exists(vf::music::SynthSettings{}.soundFont))
            QSKIP("no General MIDI sound font at the default place");
        QCOMPARE(tuneNames().size(), 8);
        for (const QString& name : tuneNames())
            QVERIFY2(QFileInfo::exists(midiOf(name)), qPrintable(midiOf(name)));
    }

    // The player's own check takes every tune as playable, not as damaged.
    void playable_data() { tuneTable(); }
    void playable()
    {
        QFETCH(QString, name);
        QCOMPARE(vf::music::keurMidiBestand(midiOf(name)), vf::music::MidiOordeel::Speelbaar);
    }

    // One row per tune, for every check below.
    void heardAndLongEnough_data() { tuneTable(); }
    void heardAndLongEnough()
    {
        QFETCH(QString, name);
        const Rendering& r = renderings().at(name);
        // 40 to 120 s of music; the player adds a short tail for the last notes to fade.
        QVERIFY2(r.seconds >= 40 && r.seconds <= 124, qPrintable(QString::number(r.seconds)));
        QVERIFY2(r.peak > 0.02, qPrintable(QString::number(r.peak)));
        // Rests of a beat or two are music; whole silent stretches are a broken part.
        QVERIFY2(r.quietShare < 0.1, qPrintable(QString::number(r.quietShare)));
    }

    // Choosing another tune must not make the music jump louder or softer.
    void asLoudAsTheOthers_data() { tuneTable(); }
    void asLoudAsTheOthers()
    {
        QFETCH(QString, name);
        const double level = renderings().at(name).levelDb;
        const auto farthest = std::ranges::max_element(renderings(), {}, [level](const auto& tune) {
            return std::fabs(tune.second.levelDb - level);
        });
        QVERIFY2(std::fabs(farthest->second.levelDb - level) <= 2.0,
                 qPrintable(QStringLiteral("%1 %2 dB, %3 %4 dB")
                                .arg(name)
                                .arg(level, 0, 'f', 1)
                                .arg(farthest->first)
                                .arg(farthest->second.levelDb, 0, 'f', 1)));
    }

    // A tune played twenty times in a row must not be shrill: a bagpipe lead put the energy
    // above 3 kHz only 5 dB below the whole.
    void notHarsh_data() { tuneTable(); }
    void notHarsh()
    {
        QFETCH(QString, name);
        const double share = renderings().at(name).highShareDb;
        QVERIFY2(share <= -12.0, qPrintable(QStringLiteral("%1 dB above 3 kHz").arg(share, 0, 'f', 1)));
    }

private:
    static void tuneTable()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : tuneNames())
            QTest::newRow(qPrintable(name)) << name;
    }
};

QTEST_MAIN(TunesTest)
#include "tunes_test.moc"
