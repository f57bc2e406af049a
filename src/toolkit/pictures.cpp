#include "pictures.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QPointer>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <atomic>
#include <limits>
#include <QImageReader>
#include <QPainter>

#include "geheugen.h"
#include "log.h"


namespace vf {

namespace {
// Enough for the menu's thumbnails and the previews of all painters at full HD, and a board.
constexpr int kCacheBytes = 40 * 1024 * 1024;

QString cacheKey(const QString& path, QSize size)
{
    return path + QLatin1Char('|') + QString::number(size.width()) + QLatin1Char('x') +
           QString::number(size.height());
}
}  // namespace

Pictures& Pictures::instance()
{
    static Pictures pictures;
    return pictures;
}

Pictures::Pictures() : cache_(kCacheBytes)
{
    background_.setMaxThreadCount(1);
    background_.setThreadPriority(QThread::LowestPriority);
}

Pictures::~Pictures() { stopBackground(); }

void Pictures::reserve(qsizetype bytes)
{
    // The usual room already holds a board besides the grid at full HD; above that the
    // grid and its previews are kept whole, and a board pushes out the least used.
    bytes = std::min(bytes, maxRoom());
    if (bytes > cache_.maxCost())
        cache_.setMaxCost(static_cast<int>(std::min<qsizetype>(bytes, std::numeric_limits<int>::max())));
}

bool Pictures::isCached(const QString& path, QSize pixelSize) const
{
    return cache_.contains(cacheKey(path, pixelSize));
}

void Pictures::release(const QString& path, QSize pixelSize)
{
    if (!path.isEmpty())
        cache_.remove(cacheKey(path, pixelSize));
}

void Pictures::stopBackground()
{
    // A decode that finished but has not landed yet lands nowhere.
    ++generation_;
    pending_ = 0;
    background_.clear();
    background_.waitForDone();
}

void Pictures::setDiskFolder(const QString& folder)
{
    diskFolder_ = folder;
    if (!folder.isEmpty())
        QDir().mkpath(folder);
}

QString Pictures::diskPath(const QString& path, QSize pixelSize) const
{
    if (diskFolder_.isEmpty() || pixelSize.isEmpty() || qint64(pixelSize.width()) * pixelSize.height() > kDiskPixels)
        return {};
    const QFileInfo source(path);
    if (!source.isFile())
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(source.absoluteFilePath().toUtf8());
    hash.addData(QByteArray::number(source.size()) + ' ' +
                 QByteArray::number(source.lastModified().toMSecsSinceEpoch()) + ' ' +
                 QByteArray::number(pixelSize.width()) + 'x' + QByteArray::number(pixelSize.height()));
    return diskFolder_ + QLatin1Char('/') + QString::fromLatin1(hash.result().toHex()) + QStringLiteral(".png");
}

void Pictures::clear()
{
    cache_.clear();
    sizes_.clear();
    failed_.clear();
}

void Pictures::reportFailure(const QString& path, const QString& reason)
{
    if (failed_.contains(path))
        return;
    failed_.insert(path);
    qCWarning(lcVerfvonk).noquote() << "afbeelding niet te laden:" << path << "(" + reason + ")";
    emit missing(path);
}

namespace {
// A photograph stored on its side turns upright when read: its shown size is the stored
// one turned too.
bool turned(const QImageReader& reader)
{
    return reader.transformation() & QImageIOHandler::TransformationRotate90;
}

QSize shownSize(const QImageReader& reader)
{
    const QSize size = reader.size();
    return turned(reader) ? size.transposed() : size;
}
}  // namespace

QSize Pictures::sourceSize(const QString& path)
{
    if (const auto it = sizes_.constFind(path); it != sizes_.constEnd())
        return *it;
    if (failed_.contains(path))
        return {};
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize size = shownSize(reader);
    if (!size.isValid()) {
        reportFailure(path, reader.errorString());
        return {};
    }
    sizes_.insert(path, size);
    return size;
}

namespace {
// A JPEG whose copy broke off decodes without an error: the rest is grey. Its end-of-image
// mark is missing then. The mark cannot stand inside the compressed data, so it counts only
// after the start of the scan (an embedded preview has a mark of its own, earlier on).
bool jpegIsWhole(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true;  // the reader reports what is wrong
    const qint64 size = file.size();
    const uchar* data = size >= 4 ? file.map(0, size) : nullptr;
    if (!data || data[0] != 0xFF || data[1] != 0xD8)
        return true;  // not a JPEG, or not mappable: left to the reader
    // Walk the header's segments to the start of the scan.
    qint64 pos = 2;
    qint64 scan = -1;
    while (pos + 4 <= size) {
        if (data[pos] != 0xFF)
            return false;  // the header itself is broken
        const uchar marker = data[pos + 1];
        if (marker == 0xFF) {
            ++pos;  // fill byte
            continue;
        }
        if (marker == 0xDA) {
            scan = pos;
            break;
        }
        pos += 2 + ((qint64(data[pos + 2]) << 8) | data[pos + 3]);
    }
    if (scan < 0)
        return false;
    for (qint64 i = size - 2; i > scan; --i)
        if (data[i] == 0xFF && data[i + 1] == 0xD9)
            return true;
    return false;
}

struct Decoded {
    QImage image;
    QSize sourceSize;
    QString error;
};

QImage drawable(QImage image)
{
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                              : QImage::Format_RGB32);
    return image;
}

// Safe on any thread: touches nothing shared. `kept` is where the picture is kept on disk
// (empty: nowhere). A painting's decode costs about the same at any size, since every byte
// of it must be unpacked: a small picture read back from disk costs a tenth of that.
Decoded decode(const QString& path, QSize pixelSize, const QString& kept = {})
{
    if (!kept.isEmpty()) {
        QImageReader keptReader(kept, "png");
        if (keptReader.size() == pixelSize) {
            QImage image = keptReader.read();
            QImageReader reader(path);
            reader.setAutoTransform(true);
            const QSize shown = shownSize(reader);
            if (image.size() == pixelSize && shown.isValid())
                return {drawable(image), shown, {}};
        }
    }
    if (!jpegIsWhole(path))
        return {QImage(), QSize(), QStringLiteral("het bestand is onvolledig")};
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize shown = shownSize(reader);
    if (!pixelSize.isEmpty()) {
        // JPEG decodes straight to a smaller size, which saves both time and memory.
        reader.setScaledSize(turned(reader) ? pixelSize.transposed() : pixelSize);
    }
    Decoded result{reader.read(), shown, {}};
    if (result.image.isNull()) {
        result.error = reader.errorString();
        return result;
    }
    QImage& image = result.image;
    if (!pixelSize.isEmpty() && image.size() != pixelSize)
        image = image.scaled(pixelSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image = drawable(image);
    if (!result.sourceSize.isValid())
        result.sourceSize = image.size();
    if (!kept.isEmpty()) {
        // Written whole or not at all, quickly packed (level 1); a folder that takes nothing
        // only costs the next start.
        QSaveFile file(kept);
        if (file.open(QIODevice::WriteOnly) && image.save(&file, "png", 80))
            file.commit();
    }
    return result;
}
}  // namespace

void Pictures::store(const QString& path, QSize pixelSize, const QImage& image, QSize sourceSize)
{
    sizes_.insert(path, sourceSize);
    cache_.insert(cacheKey(path, pixelSize), new QImage(image),
                  static_cast<int>(std::min<qsizetype>(image.sizeInBytes(), cache_.maxCost())));
}

QImage Pictures::load(const QString& path, QSize pixelSize)
{
    if (path.isEmpty() || failed_.contains(path))
        return {};
    if (const QImage* hit = cache_.object(cacheKey(path, pixelSize)))
        return *hit;

    Decoded decoded = decode(path, pixelSize, diskPath(path, pixelSize));
    ++decodes_;
    if (decoded.image.isNull()) {
        reportFailure(path, decoded.error);
        return {};
    }
    store(path, pixelSize, decoded.image, decoded.sourceSize);
    return decoded.image;
}

void Pictures::preload(const QList<Request>& requests, Wait wait, int threads)
{
    QList<Request> todo;
    for (const Request& r : requests)
        if (!r.path.isEmpty() && !failed_.contains(r.path) && !cache_.contains(cacheKey(r.path, r.pixelSize)) &&
            !todo.contains(r))
            todo << r;
    if (todo.isEmpty())
        return;
    decodes_ += static_cast<int>(todo.size());
    QStringList kept;
    for (const Request& r : todo)
        kept << diskPath(r.path, r.pixelSize);

    if (wait == Wait::Yes) {
        // Every core decodes one picture at a time; this thread takes its share too.
        QList<Decoded> results(todo.size());
        std::atomic<qsizetype> next{0};
        auto work = [&] {
            for (qsizetype i; (i = next.fetch_add(1)) < todo.size();)
                results[i] = decode(todo[i].path, todo[i].pixelSize, kept[i]);
        };
        QThreadPool& pool = *QThreadPool::globalInstance();
        const int most = threads > 0 ? std::min(threads, pool.maxThreadCount()) : pool.maxThreadCount();
        const int helpers = std::max(0, std::min(most, static_cast<int>(todo.size())) - 1);
        QList<QFuture<void>> running;
        for (int h = 0; h < helpers; ++h)
            running << QtConcurrent::run(&pool, work);
        work();
        for (auto& f : running)
            f.waitForFinished();
        // Failures are left for load(), which reports them where the picture is shown.
        for (qsizetype i = 0; i < todo.size(); ++i)
            if (!results[i].image.isNull())
                store(todo[i].path, todo[i].pixelSize, results[i].image, results[i].sourceSize);
        return;
    }

    // In the background, one at a time at low priority, so the screen that asked is drawn
    // first and stays quick; each picture lands in the cache when it is ready.
    static const bool stopsWithTheApplication = [] {
        // The pictures outlive the application; their background work must not.
        qAddPostRoutine([] { instance().stopBackground(); });
        return true;
    }();
    Q_UNUSED(stopsWithTheApplication);
    Pictures* self = this;  // the one instance, which waits for this work before it goes
    const int generation = generation_;
    pending_ += static_cast<int>(todo.size());
    for (qsizetype i = 0; i < todo.size(); ++i) {
        background_.start([self, r = todo[i], onDisk = kept[i], generation] {
            Decoded decoded = decode(r.path, r.pixelSize, onDisk);
            QMetaObject::invokeMethod(
                self, [self, r, decoded, generation] {
                    if (generation != self->generation_)
                        return;
                    if (!decoded.image.isNull() && !self->cache_.contains(cacheKey(r.path, r.pixelSize)))
                        self->store(r.path, r.pixelSize, decoded.image, decoded.sourceSize);
                    // The decoder's working memory goes back once the last picture is in.
                    if (--self->pending_ == 0)
                        geefGeheugenTerug();
                },
                Qt::QueuedConnection);
        });
    }
}

QImage placeholderImage(QSize pixelSize, const QString& title, qreal devicePixelRatio)
{
    QImage image(pixelSize.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(QColor(200, 200, 196));
    image.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF area(QPointF(), QSizeF(pixelSize) / devicePixelRatio);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(std::max(8, static_cast<int>(std::min(area.width() / 12, area.height() / 5))));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(90, 90, 90));
    const qreal margin = area.width() / 16;
    painter.drawText(area.adjusted(margin, margin, -margin, -margin),
                     Qt::AlignCenter | Qt::TextWordWrap, title);
    return image;
}

}  // namespace vf
