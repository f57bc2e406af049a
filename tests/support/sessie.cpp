/*
 * Gives screen tests a disposable program folder, boxes answered from queues and a flow whose end
 * is counted. The globals and the shared picture store outlive a session, so they are reset before
 * the flow is built. Answers must be queued before the step that opens a box, because boxes return
 * at once.
 */
#include "sessie.h"
#include "programmamap.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTimer>

#include "flow/algemeen.h"
#include "app/frmIntro.h"
#include "catalogue/catalogus.h"
#include "music/mediaplayer.h"
#include "toolkit/pictures.h"

ScriptedDialogs::ScriptedDialogs() { vf::setDialogs(this); }
ScriptedDialogs::~ScriptedDialogs() { vf::setDialogs(nullptr); }

int ScriptedDialogs::msgBox(QWidget*, const QString& prompt, int, const QString& title)
{
    ++msgCount;
    prompts << prompt;
    titles << title;
    // An empty queue answers Yes, so a test only queues what differs.
    return msgAnswers.isEmpty() ? vf::vbYes : msgAnswers.takeFirst();
}

QString ScriptedDialogs::inputBox(QWidget*, const QString& prompt, const QString& title)
{
    ++inputCount;
    prompts << prompt;
    titles << title;
    // Runs before the answer is taken, so the callback can still queue it.
    if (whileInputOpen)
        whileInputOpen();
    return inputAnswers.isEmpty() ? QString() : inputAnswers.takeFirst();
}

void ScriptedDialogs::notice(QWidget*, const QString& text, const QString&) { notices << text; }

namespace {
// The format is given outright, so even a path ending in .gif receives JPEG data.
void writePainting(const QString& path, int k) { proefSchilderij(k, QSize(160, 120)).save(path, "JPG"); }
}  // namespace

Sessie::Sessie(bool withPaintings)
{
    Algemeen::beginwaarden();
    vf::Pictures::instance().clear();
    QDir().mkpath(programFolder() + QStringLiteral("/Beeld"));
    QDir().mkpath(programFolder() + QStringLiteral("/Data"));
    if (withPaintings) {
        for (int k = 1; k <= vf::catalogue::Catalogus::kAantalSchilders; ++k)
            for (int j = 1; j <= vf::catalogue::Catalogus::kSchilderijenPerSchilder; ++j) {
                const auto name = vf::catalogue::Catalogus::SchilderijBestandsnaam(k, j);
                writePainting(beeld(QString::fromUtf8(name->data(), static_cast<qsizetype>(name->size()))), k);
            }
        writePainting(beeld(QStringLiteral("kader.gif")), 0);
        writePainting(beeld(QStringLiteral("schilder.gif")), 0);
    }
    schermen = std::make_unique<Schermen>(vf::Paths{programFolder(), dir.path()},
                                          [] { return std::make_unique<vf::music::SilentPlayer>(); });
    schermen->setEndAction([this] { ++ended; });
}

Sessie::~Sessie()
{
    // The flow goes first, so its screens cannot use the store after it is emptied.
    schermen.reset();
    vf::Pictures::instance().clear();
}

void Sessie::opstarten(const QString& naam)
{
    dialogs.inputAnswers << naam;
    schermen->start();
    tick(schermen->intro()->Timer1);
}

void tick(QTimer* timer)
{
    // A direct call: the handlers have finished when this returns.
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
}
