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
    // Decodes pictures that are not cached yet on every core. With Wait::Yes it returns
    // when all are in the cache; with Wait::No they arrive in the background.
    void preload(const QList<Request>& requests, Wait wait);
    // Makes room for at least `bytes` of pictures: a screen that keeps many pictures at hand
    // on a big monitor asks for more than the usual room.
    void reserve(qsizetype bytes);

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

signals:
    void missing(const QString& path);

private:
    Pictures();
    ~Pictures() override;
    void reportFailure(const QString& path, const QString& reason);
    void store(const QString& path, QSize pixelSize, const QImage& image, QSize sourceSize);

    QCache<QString, QImage> cache_;
    QHash<QString, QSize> sizes_;
    QSet<QString> failed_;
    QThreadPool background_;
    int decodes_ = 0;
};

// A plain placeholder for a picture that cannot be shown: its title on a neutral background.
QImage placeholderImage(QSize pixelSize, const QString& title, qreal devicePixelRatio);

}  // namespace vf
