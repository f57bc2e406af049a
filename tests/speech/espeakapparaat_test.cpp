// The real speech engine on a sound server of the test's own, taken away in the middle of a
// text and brought back: reading stops at the word it was at, says so once, and goes on from
// there by itself.

#include <QTemporaryDir>
#include <QtTest>

#include <mutex>
#include <unistd.h>

#include "speech/espeakengine.h"
#include "geluidsserver.h"

namespace {

constexpr int kWait = 20000;

// Standard error of the whole process, into a file while a test runs: the libraries write
// there directly, past our logging.
class StandaardFout {
public:
    explicit StandaardFout(const QString& pad) : pad_(pad)
    {
        std::fflush(stderr);
        oud_ = ::dup(2);
        FILE* f = std::fopen(QFile::encodeName(pad).constData(), "w");
        ::dup2(::fileno(f), 2);
        std::fclose(f);
    }
    ~StandaardFout() { terug(); }
    void terug()
    {
        if (oud_ < 0)
            return;
        std::fflush(stderr);
        ::dup2(oud_, 2);
        ::close(oud_);
        oud_ = -1;
    }
    QStringList regels() const
    {
        QFile f(pad_);
        f.open(QIODevice::ReadOnly);
        return QString::fromLocal8Bit(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    QString pad_;
    int oud_ = -1;
};

struct Gehoord {
    std::mutex slot;
    std::vector<int> woorden;  // where each word heard starts
    std::vector<bool> apparaat;
    int klaar = 0;
    bool ok = false;
    bool antwoord = false;

    int aantal()
    {
        std::lock_guard s(slot);
        return static_cast<int>(woorden.size());
    }
};

}  // namespace

class EspeakApparaatTest : public QObject {
    Q_OBJECT
private slots:
    void serverGoneMidTextAndBack();
};

void EspeakApparaatTest::serverGoneMidTextAndBack()
{
    if (!vf::test::Geluidsserver::beschikbaar())
        QSKIP("no pulseaudio to take away");
    QTemporaryDir dir;
    vf::test::Geluidsserver server(dir.filePath(QStringLiteral("server")));
    QVERIFY(server.start());

    Gehoord h;
    // A device that comes back is found within a moment, not the program's seconds.
    vf::speech::EspeakEngine engine(0, 20);
    connect(&engine, &vf::speech::SpeechEngine::ready, this, [&h](bool ok, const QString&) {
        std::lock_guard s(h.slot);
        h.ok = ok;
        h.antwoord = true;
    }, Qt::DirectConnection);
    connect(&engine, &vf::speech::SpeechEngine::word, this, [&h](int, int begin, int) {
        std::lock_guard s(h.slot);
        h.woorden.push_back(begin);
    }, Qt::DirectConnection);
    connect(&engine, &vf::speech::SpeechEngine::apparaat, this, [&h](bool er, const QString&) {
        std::lock_guard s(h.slot);
        h.apparaat.push_back(er);
    }, Qt::DirectConnection);
    connect(&engine, &vf::speech::SpeechEngine::finished, this, [&h](int) {
        std::lock_guard s(h.slot);
        ++h.klaar;
    }, Qt::DirectConnection);
    engine.start();
    QTRY_VERIFY_WITH_TIMEOUT(h.antwoord, kWait);
    QVERIFY(h.ok);

    QString tekst;
    for (int i = 1; i <= 12; ++i)
        tekst += QStringLiteral("Dit is zin nummer %1 van een lange tekst over schilders. ").arg(i);
    StandaardFout fout(dir.filePath(QStringLiteral("stderr.txt")));
    engine.speak(tekst, false);
    QTRY_VERIFY_WITH_TIMEOUT(h.aantal() >= 5, kWait);

    server.stop();
    QTRY_COMPARE_WITH_TIMEOUT(h.apparaat.size(), size_t(1), kWait);
    QCOMPARE(h.apparaat.front(), false);
    const int gestopt = h.aantal();
    int laatste = 0;
    {
        std::lock_guard s(h.slot);
        laatste = h.woorden.back();
    }
    // The words after the loss are not reported while nothing can be heard: it looks again,
    // twice, and reads on only once a device is back.
    const int gepeild = engine.peilingen();
    QTRY_VERIFY_WITH_TIMEOUT(engine.peilingen() >= gepeild + 2, kWait);
    QCOMPARE(h.aantal(), gestopt);
    QCOMPARE(h.klaar, 0);
    QVERIFY2(laatste < tekst.size() / 2, "the reading raced to the end");

    QVERIFY(server.start());
    QTRY_VERIFY_WITH_TIMEOUT(h.apparaat.size() == 2, kWait);
    QCOMPARE(h.apparaat.back(), true);
    QTRY_VERIFY_WITH_TIMEOUT(h.aantal() > gestopt, kWait);
    {
        std::lock_guard s(h.slot);
        // On again from the word it stopped at, not from the start: the engine may place a
        // number's word on the space before it, and the rest then begins one further.
        const int verder = h.woorden[static_cast<size_t>(gestopt)];
        QVERIFY2(verder >= laatste && verder <= laatste + 1, qPrintable(QStringLiteral("%1 after %2").arg(verder).arg(laatste)));
    }
    engine.stop();
    fout.terug();
    const QStringList regels = fout.regels();
    QVERIFY2(regels.size() <= 2, qPrintable(regels.join(QLatin1Char('\n'))));
}

QTEST_MAIN(EspeakApparaatTest)
#include "espeakapparaat_test.moc"
