#pragma once
// Picture loading: files are decoded at the size they are shown at (device pixels) and kept
// in a cache keyed by path and size, so showing a picture again costs no decode. A file
// that is missing or cannot be decoded gives a null image, one line on standard error and
// one `missing` signal, and the control shows a placeholder instead.

#include <QCache>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QString>
#include <QThreadPool>

namespace vf {

class Pictures : public QObject {
    Q_OBJECT
public:
    static Pictures& instance();

    // The picture at exactly `pixelSize`, or its full size when `pixelSize` is empty. Paintings
    // are asked for at a size of their own proportions (fitPixels with sourceSize), so the
    // decode is the one that is shown.
    QImage load(const QString& path, QSize pixelSize = {});
    struct Request {
        QString path;
        QSize pixelSize;
        bool operator==(const Request&) const = default;
    };
    enum class Wait { Yes, No };
    // Decodes pictures that are not cached yet on every core (at most `threads` at once when
    // it is above 0). With Wait::Yes it returns when all are in the cache; with Wait::No they
    // arrive in the background.
    void preload(const QList<Request>& requests, Wait wait, int threads = 0);
    // Makes room for at least `bytes` of pictures, up to maxRoom(): a screen that keeps many
    // pictures at hand on a big monitor asks for more than the usual room.
    void reserve(qsizetype bytes);
    // The most room the pictures kept at hand may take, whatever the screen: on a 4K monitor
    // the menu's previews alone would take more than the whole program may.
    static constexpr qsizetype maxRoom() { return qsizetype(48) * 1024 * 1024; }
    // The room the pictures kept at hand may take now, and how much of it is taken.
    qsizetype room() const { return cache_.maxCost(); }
    qsizetype used() const { return cache_.totalCost(); }
    bool isCached(const QString& path, QSize pixelSize) const;
    // Forgets the picture at this size: the screen that showed it is gone, or hidden and
    // will ask again. Whoever still holds the image keeps it.
    void release(const QString& path, QSize pixelSize);

    // The size of the picture as shown (turned upright), without decoding it; empty when
    // unreadable.
    QSize sourceSize(const QString& path);
    bool isMissing(const QString& path) const { return failed_.contains(path); }

    void clear();
    // Drops the pictures still waiting to be decoded in the background and waits for the one
    // being decoded.
    void stopBackground();
    // Number of decodes done so far; the benchmarks and tests read it.
    int decodeCount() const { return decodes_; }

    // Small pictures (a thumbnail, an album's picture) decoded once are kept in `folder` as
    // well, so that a later start reads them instead of decoding a large painting again;
    // empty (the default) keeps nothing on disk. A kept picture is found again only while its
    // source file keeps its size and time; one that cannot be read is decoded again.
    void setDiskFolder(const QString& folder);
    // Where the picture at `pixelSize` is kept on disk; empty when it is not kept there.
    QString diskPath(const QString& path, QSize pixelSize) const;
    static constexpr qint64 kDiskPixels = 512 * 512;

signals:
    void missing(const QString& path);

private:
    Pictures();
    ~Pictures() override;
    void reportFailure(const QString& path, const QString& reason);
    void store(const QString& path, QSize pixelSize, const QImage& image, QSize sourceSize);

    QCache<QString, QImage> cache_;
    QString diskFolder_;
    QHash<QString, QSize> sizes_;
    QSet<QString> failed_;
    QThreadPool background_;
    int decodes_ = 0;
    int generation_ = 0;  // counts stopBackground calls
    int pending_ = 0;     // background decodes of this generation not landed yet
};

// A plain placeholder for a picture that cannot be shown: its title on a neutral background.
QImage placeholderImage(QSize pixelSize, const QString& title, qreal devicePixelRatio);

}  // namespace vf
