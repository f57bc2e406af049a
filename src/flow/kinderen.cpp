#include "kinderen.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLockFile>
#include <QSaveFile>
#include <QSet>
#include <QStorageInfo>
#include <QThread>

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

#include "toolkit/log.h"

namespace vf::flow {

namespace {
const QString kAchtervoegsel = QStringLiteral(".json");
// A file that could not be read is put aside as <file>.onleesbaar-<date>.
const QString kOpzij = QStringLiteral(".onleesbaar-");

QString hashNaam(const QString& naam)
{
    const QByteArray hash = QCryptographicHash::hash(naamSleutel(naam).toUtf8(), QCryptographicHash::Sha256);
    return QString::fromLatin1(hash.toHex().left(24));
}

QString bestandsnaam(const QString& naam) { return hashNaam(naam) + kAchtervoegsel; }

// Before names were normalised, a file was named by the hash of the name's key as typed: a
// name typed decomposed had a file of its own. Those names, as they were then, for a name.
QStringList oudeBestandsnamen(const QString& naam)
{
    QStringList namen;
    for (const QString& vorm : {naam, naam.normalized(QString::NormalizationForm_D)}) {
        QString sleutel = vorm.toCaseFolded();
        sleutel.removeIf([](QChar c) { return c.isSpace(); });
        const QByteArray hash = QCryptographicHash::hash(sleutel.toUtf8(), QCryptographicHash::Sha256);
        const QString oud = QString::fromLatin1(hash.toHex().left(24)) + kAchtervoegsel;
        if (oud != bestandsnaam(naam) && !namen.contains(oud))
            namen << oud;
    }
    return namen;
}
}  // namespace

Bewaarpoging schrijfHeel(QSaveFile& file, const QByteArray& bytes)
{
    const auto mislukt = [&file, &bytes] {
        const QStorageInfo schijf(QFileInfo(file.fileName()).absolutePath());
        const bool vol = file.error() == QFileDevice::ResourceError ||
                         (schijf.isValid() && schijf.bytesAvailable() < bytes.size());
        const QString reden = file.errorString();
        file.cancelWriting();
        return Bewaarpoging{vol ? Bewaarfout::SchijfVol : Bewaarfout::Schrijven, reden};
    };
    // Unbuffered: a tail held in Qt's buffer fails only when the file is closed, and the cut
    // file then still took the old one's place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return mislukt();
    // A write may take fewer bytes than it was given without an error: on a nearly full disk
    // the rest then fails, and the cut file must never take the old one's place.
    qint64 geschreven = 0;
    while (geschreven < bytes.size()) {
        const qint64 stuk = file.write(bytes.constData() + geschreven, bytes.size() - geschreven);
        if (stuk <= 0)
            break;
        geschreven += stuk;
    }
    if (geschreven != bytes.size() || file.error() != QFileDevice::NoError || !file.commit())
        return mislukt();
    return {};
}

// Writes on its own thread; tells the owner, queued, when a file could not be written. A save
// that a newer one for the same file overtook while it waited is skipped: at a solve, her
// solved painting is the next thing written, not the moves queued before it.
class Kinderen::Schrijver : public QObject {
public:
    explicit Schrijver(Kinderen& eigenaar) : eigenaar_(eigenaar) {}

    // On the owner's thread: the number of this save.
    quint64 aangemeld(const QString& bestand)
    {
        const std::lock_guard slot(nieuwsteSlot_);
        return nieuwste_[bestand] = ++teller_;
    }

    void schrijf(const QString& map, const QString& bestand, const Kind& kind, quint64 nummer)
    {
        {
            const std::lock_guard slot(nieuwsteSlot_);
            if (nieuwste_[bestand] != nummer)
                return;
        }
        Bewaarpoging poging{Bewaarfout::Map, QStringLiteral("de map kan niet gemaakt worden")};
        if (QDir().mkpath(map)) {
            QSaveFile file(bestand);
            poging = schrijfHeel(file, naarJson(kind));
        }
        if (poging.fout != Bewaarfout::Geen)
            QMetaObject::invokeMethod(&eigenaar_, [this, bestand, poging] { eigenaar_.schrijvenMislukt(bestand, poging); },
                                      Qt::QueuedConnection);
    }

private:
    Kinderen& eigenaar_;
    std::mutex nieuwsteSlot_;
    std::map<QString, quint64> nieuwste_;
    quint64 teller_ = 0;
};

Kinderen::Kinderen(QString map, QObject* parent)
    : QObject(parent), map_(std::move(map)), draad_(std::make_unique<QThread>())
{
    pauze_.setSingleShot(true);
    pauze_.setInterval(kBewaarPauzeMs);
    connect(&pauze_, &QTimer::timeout, this, &Kinderen::verstuur);
    draad_->setObjectName(QStringLiteral("verfvonk-album"));
    schrijver_ = new Schrijver(*this);
    schrijver_->moveToThread(draad_.get());
    connect(draad_.get(), &QThread::finished, schrijver_, &QObject::deleteLater);
    draad_->start(QThread::LowPriority);
}

Kinderen::~Kinderen()
{
    wachtTotBewaard();
    draad_->quit();
    draad_->wait();
}

QString Kinderen::bestand(const QString& naam) const { return map_ + QLatin1Char('/') + bestandsnaam(naam); }

QStringList Kinderen::bekendeNamen(int hoogstens)
{
    // The folder is the list: what was asked to be saved is written first (a small file, so
    // the wait is short), or a child who just started would be missing from it.
    wachtTotBewaard();
    std::vector<std::pair<QDateTime, QString>> kinderen;
    const QDir dir(map_);
    for (const QString& naam : dir.entryList({QLatin1Char('*') + kAchtervoegsel}, QDir::Files)) {
        QFile file(dir.filePath(naam));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        GelezenKind gelezen = uitJson(file.readAll());
        if (gelezen.fout.isEmpty())
            kinderen.emplace_back(gelezen.kind.laatstGespeeld, gelezen.kind.naam);
    }
    // A save still on its way is known already.
    for (const auto& [sleutel, kind] : verstuurd_)
        kinderen.push_back(kind);
    std::sort(kinderen.begin(), kinderen.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second.localeAwareCompare(b.second) < 0;
    });
    QStringList namen;
    QSet<QString> sleutels;
    for (const auto& [wanneer, naam] : kinderen) {
        if (namen.size() >= hoogstens)
            break;
        // Two files of one child (from before names were normalised): her newest name once.
        if (!sleutels.contains(naamSleutel(naam))) {
            sleutels.insert(naamSleutel(naam));
            namen.append(naam);
        }
    }
    return namen;
}

bool Kinderen::neem(const QString& naam)
{
    const QString sleutel = naamSleutel(naam);
    if (sloten_.count(sleutel))
        return true;
    auto slot = std::make_unique<QLockFile>(map_ + QLatin1Char('/') + hashNaam(naam) + QStringLiteral(".lock"));
    // Only a copy that is gone leaves a lock behind; one that plays for hours keeps it.
    slot->setStaleLockTime(0);
    if (QDir().mkpath(map_) && !slot->tryLock(0) && slot->error() == QLockFile::LockFailedError) {
        // Held by this process (a second store on the same folder) is no other copy.
        qint64 pid = 0;
        QString host, programma;
        return slot->getLockInfo(&pid, &host, &programma) && pid == QCoreApplication::applicationPid();
    }
    // Where no lock can be made (a folder that cannot be written, a full disk), nothing is
    // written either: she is ours, and it is not tried again at every save.
    sloten_.emplace(sleutel, slot->isLocked() ? std::move(slot) : nullptr);
    return true;
}

Kinderen::Geopend Kinderen::open(const QString& naam)
{
    // What is still waiting to be written is the newest word on this child.
    if (wachtend_ && naamSleutel(wachtend_->naam) == naamSleutel(naam))
        return {*wachtend_, {}};
    wachtTotBewaard();

    Kind nieuw;
    nieuw.naam = naam.normalized(QString::NormalizationForm_C);
    if (!neem(naam)) {
        qCInfo(lcVerfvonk).noquote() << naam << "speelt al in een ander venster van Verfvonk";
        return {nieuw, {}, true};
    }
    const QString pad = bestand(naam);
    // Her file from before names were normalised takes its new name.
    for (const QString& oud : oudeBestandsnamen(naam))
        if (!QFile::exists(pad) && QFile::exists(map_ + QLatin1Char('/') + oud))
            QFile::rename(map_ + QLatin1Char('/') + oud, pad);
    QFile file(pad);
    if (!file.exists())
        return {nieuw, {}};
    QString fout;
    bool nieuwer = false;
    if (!file.open(QIODevice::ReadOnly)) {
        fout = file.errorString();
    } else {
        GelezenKind gelezen = uitJson(file.readAll());
        file.close();
        if (gelezen.fout.isEmpty() && naamSleutel(gelezen.kind.naam) == naamSleutel(naam))
            return {std::move(gelezen.kind), {}};
        fout = gelezen.fout.isEmpty() ? QStringLiteral("van een ander kind") : gelezen.fout;
        nieuwer = gelezen.nieuwer;
    }
    // Put aside with the date, so that nothing is lost that someone may want to look at.
    const QString opzij =
        pad + kOpzij + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const bool verplaatst = QFile::rename(pad, opzij);
    qCWarning(lcVerfvonk).noquote() << "Album van" << naam << "niet te lezen:" << pad << "-" << fout
                                    << (verplaatst ? "- opzijgezet als " + opzij : QStringLiteral("- niet te verplaatsen"));
    // A newer program's album is whole: she must not think it is broken.
    if (nieuwer)
        return {nieuw, QStringLiteral("Het album van %1 is gemaakt met een nieuwere versie van Verfvonk.\n"
                                      "Deze versie kan het niet lezen, maar het is niet kapot: het is apart bewaard.\n"
                                      "%1 begint hier met een nieuw album.")
                           .arg(naam)};
    return {nieuw, QStringLiteral("Het album van %1 kon niet gelezen worden en is opzijgezet.\n"
                                  "%1 begint met een nieuw album.")
                       .arg(naam)};
}

void Kinderen::bewaar(const Kind& kind, Wanneer wanneer)
{
    if (!neem(kind.naam)) {
        if (eldersGemeld_.insert(naamSleutel(kind.naam)).second)
            qCWarning(lcVerfvonk).noquote() << "Album van" << kind.naam << "niet bewaard: een ander venster bewaart het";
        return;
    }
    verstuurd_[naamSleutel(kind.naam)] = {kind.laatstGespeeld, kind.naam};
    // A save for another child first sends what waits for this one.
    if (wachtend_ && naamSleutel(wachtend_->naam) != naamSleutel(kind.naam))
        verstuur();
    wachtend_ = kind;
    if (wanneer == Wanneer::Nu)
        verstuur();
    else if (!pauze_.isActive())
        pauze_.start();
}

void Kinderen::verstuur()
{
    pauze_.stop();
    if (!wachtend_)
        return;
    const QString pad = bestand(wachtend_->naam);
    QMetaObject::invokeMethod(schrijver_, [this, map = map_, pad, kind = *wachtend_, nummer = schrijver_->aangemeld(pad)] {
        schrijver_->schrijf(map, pad, kind, nummer);
    });
    wachtend_.reset();
}

void Kinderen::wachtTotBewaard()
{
    verstuur();
    // The writer works through its queue in order: an empty call returns after the last save.
    QMetaObject::invokeMethod(schrijver_, [] {}, Qt::BlockingQueuedConnection);
}

bool Kinderen::vergeet(const QString& naam)
{
    if (!neem(naam))
        return false;
    if (wachtend_ && naamSleutel(wachtend_->naam) == naamSleutel(naam))
        wachtend_.reset();
    verstuurd_.erase(naamSleutel(naam));
    wachtTotBewaard();
    // Her copies put aside when they could not be read are hers too.
    const QDir dir(map_);
    QStringList bestanden;
    for (const QString& eigen : QStringList{bestandsnaam(naam)} + oudeBestandsnamen(naam)) {
        bestanden << dir.entryList({eigen + kOpzij + QLatin1Char('*')}, QDir::Files);
        if (dir.exists(eigen))
            bestanden << eigen;
    }
    bool gewist = !bestanden.isEmpty();
    for (const QString& naamVanBestand : bestanden)
        gewist = QFile::remove(dir.filePath(naamVanBestand)) && gewist;
    sloten_.erase(naamSleutel(naam));
    return gewist;
}

void Kinderen::schrijvenMislukt(const QString& bestand, const Bewaarpoging& poging)
{
    // A folder that cannot be written and a file that cannot be are the same news to her.
    const Bewaarfout soort = poging.fout == Bewaarfout::SchijfVol ? Bewaarfout::SchijfVol : Bewaarfout::Map;
    if (!gemeld_.insert(soort).second)
        return;
    qCWarning(lcVerfvonk).noquote() << "Album niet bewaard:" << bestand << "-" << poging.reden;
    if (soort == Bewaarfout::SchijfVol)
        emit nietBewaard(QStringLiteral("Verfvonk kan niet bewaren: de schijf is vol.\n"
                                        "Je album blijft zoals het was, en Verfvonk probeert het opnieuw\n"
                                        "zodra je verder speelt.\n\nJe kunt gewoon verder spelen."));
    else
        emit nietBewaard(QStringLiteral("Verfvonk kan niet onthouden wat je speelt: er kan niet geschreven worden in\n%1\n\n"
                                        "Je kunt gewoon verder spelen.")
                             .arg(map_));
}

}  // namespace vf::flow
