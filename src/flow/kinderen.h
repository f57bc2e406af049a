#pragma once
// The children who played on this computer, one file each in a folder of the user's own
// (kind.h has the format). Reading happens when a child gives her name; writing happens on a
// thread of its own, at most once a second while she plays and at once when asked, each file
// replaced whole (QSaveFile syncs the new file before it takes the old one's name), so a
// program killed at any moment leaves the old file or the new one, never a broken one. A copy
// of the program locks each child it plays as (a lock file beside hers), so that two copies
// started together never write over each other's saves.

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <map>
#include <memory>
#include <optional>
#include <set>

#include "flow/kind.h"

class QLockFile;
class QSaveFile;
class QThread;

namespace vf::flow {

// Why a save did not happen; each is told once a run.
enum class Bewaarfout { Geen, Map, SchijfVol, Schrijven };
struct Bewaarpoging {
    Bewaarfout fout = Bewaarfout::Geen;
    QString reden;
};
// Writes `bytes` into `file` (not yet open) and takes the old file's place only when every
// byte is on disk; otherwise the old file stays as it was.
Bewaarpoging schrijfHeel(QSaveFile& file, const QByteArray& bytes);

class Kinderen : public QObject {
    Q_OBJECT
public:
    static constexpr int kHoogstensGetoond = 12;
    static constexpr int kBewaarPauzeMs = 1000;

    // `map`: where the files are; made when the first child is saved.
    explicit Kinderen(QString map, QObject* parent = nullptr);
    // Everything asked to be saved is on disk first.
    ~Kinderen() override;

    const QString& map() const { return map_; }

    // The names of the children who played here, most recent first; a child whose save is
    // still on its way is among them.
    QStringList bekendeNamen(int hoogstens = kHoogstensGetoond);

    struct Geopend {
        Kind kind;
        // Empty, or the Dutch notice that her old file could not be read and was put aside.
        QString melding;
        // Another copy of the program is playing as her: she is not opened here, so that the
        // two never write over each other's saves.
        bool elders = false;
    };
    // The child called `naam` (case and spaces do not count), or a new child by that name;
    // she is this copy's until it ends or forgets her.
    Geopend open(const QString& naam);

    // Keeps `kind`: within kBewaarPauzeMs while she plays, or at once.
    enum class Wanneer { Straks, Nu };
    void bewaar(const Kind& kind, Wanneer wanneer = Wanneer::Straks);
    // Waits until every save asked for is written (the program's end).
    void wachtTotBewaard();

    // Deletes the child's file; false when there was none, it could not be deleted, or
    // another copy of the program is playing as her.
    bool vergeet(const QString& naam);

    // The file that holds the child called `naam`: named by a hash of her name, so that no
    // typed name can make a path of its own.
    QString bestand(const QString& naam) const;

signals:
    // Once a run for each kind of failure (the folder cannot be written, the disk is full):
    // the children play on, and every later save tries again.
    void nietBewaard(const QString& melding);

private:
    class Schrijver;
    // Makes the child this copy's; false while another copy has her.
    bool neem(const QString& naam);
    void verstuur();
    void schrijvenMislukt(const QString& bestand, const Bewaarpoging& poging);

    QString map_;
    QTimer pauze_;
    std::optional<Kind> wachtend_;
    std::unique_ptr<QThread> draad_;
    Schrijver* schrijver_ = nullptr;  // lives on draad_
    std::set<Bewaarfout> gemeld_;
    // The children this copy plays as, by key: each file has one writer among the copies.
    std::map<QString, std::unique_ptr<QLockFile>> sloten_;
    std::set<QString> eldersGemeld_;
    // Every child saved this run, by key: when she last played and her name.
    std::map<QString, std::pair<QDateTime, QString>> verstuurd_;
};

}  // namespace vf::flow
