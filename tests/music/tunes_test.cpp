// Each built tune, rendered offline through the synthesiser with the program's sound font:
// it is heard from start to end and lasts as long as intended.

#include <QFileInfo>
#include <QtTest>

#include <cmath>
#include <vector>

#include <fluidsynth.h>

#include "music/fluidplayer.h"

namespace {

struct Rendering {
    double seconds = 0;
    double peak = 0;
    double quietShare = 0;  // share of whole seconds that are close to silent
};

// Faster than real time: the player runs on the synthesiser's own sample clock and nothing
// waits for a device. A low rate and no effects are enough to hear whether notes sound.
Rendering render(const QString& midi, const QString& soundFont)
{
    constexpr int kRate = 22050;
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", kRate);
    fluid_settings_setint(settings, "synth.reverb.active", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_synth_t* synth = new_fluid_synth(settings);
    Rendering result;
    if (fluid_synth_sfload(synth, QFile::encodeName(soundFont).constData(), 1) != FLUID_FAILED) {
        fluid_player_t* player = new_fluid_player(synth);
        fluid_player_add(player, QFile::encodeName(midi).constData());
        fluid_player_play(player);
        std::vector<float> left(kRate), right(kRate);
        long frames = 0;
        int seconds = 0, quiet = 0;
        // A limit well past the longest tune, in case the player never ends.
        while (fluid_player_get_status(player) == FLUID_PLAYER_PLAYING && frames < 300L * kRate) {
            fluid_synth_write_float(synth, kRate, left.data(), 0, 1, right.data(), 0, 1);
            double sum = 0;
            for (float s : left) {
                sum += double(s) * s;
                result.peak = std::max(result.peak, double(std::fabs(s)));
            }
            frames += kRate;
            ++seconds;
            if (std::sqrt(sum / kRate) < 0.001)
                ++quiet;
        }
        result.seconds = double(frames) / kRate;
        result.quietShare = seconds ? double(quiet) / seconds : 1.0;
        delete_fluid_player(player);
    }
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return result;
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
        if (!QFileInfo::exists(vf::SynthSettings{}.soundFont))
            QSKIP("no General MIDI sound font at the default place");
    }
    void heardAndLongEnough_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : QStringLiteral(VERFVONK_TUNE_NAMES).split(QLatin1Char(',')))
            QTest::newRow(qPrintable(name)) << name;
        QCOMPARE(QStringLiteral(VERFVONK_TUNE_NAMES).split(QLatin1Char(',')).size(), 8);
    }
    void heardAndLongEnough()
    {
        QFETCH(QString, name);
        const QString midi = QStringLiteral(VERFVONK_GELUID "/") + name + QStringLiteral(".mid");
        QVERIFY2(QFileInfo::exists(midi), qPrintable(midi));
        const Rendering r = render(midi, vf::SynthSettings{}.soundFont);
        // 40 to 120 s of music; the player adds a short tail for the last notes to fade.
        QVERIFY2(r.seconds >= 40 && r.seconds <= 124, qPrintable(QString::number(r.seconds)));
        QVERIFY2(r.peak > 0.02, qPrintable(QString::number(r.peak)));
        // Rests of a beat or two are music; whole silent stretches are a broken part.
        QVERIFY2(r.quietShare < 0.1, qPrintable(QString::number(r.quietShare)));
    }
};

QTEST_MAIN(TunesTest)
#include "tunes_test.moc"
