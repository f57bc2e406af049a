#include "pictures.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include "log.h"

Q_LOGGING_CATEGORY(lcVerfvonk, "verfvonk")

namespace vf {

namespace {
// Enough for the menu's thumbnails and previews of all painters at 4K, a board and its source.
constexpr int kCacheBytes = 96 * 1024 * 1024;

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

Pictures::Pictures() : cache_(kCacheBytes) {}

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

QSize Pictures::sourceSize(const QString& path)
{
    if (const auto it = sizes_.constFind(path); it != sizes_.constEnd())
        return *it;
    if (failed_.contains(path))
        return {};
    QImageReader reader(path);
    const QSize size = reader.size();
    if (!size.isValid()) {
        reportFailure(path, reader.errorString());
        return {};
    }
    sizes_.insert(path, size);
    return size;
}

QImage Pictures::load(const QString& path, QSize pixelSize)
{
    if (path.isEmpty() || failed_.contains(path))
        return {};
    const QString key = cacheKey(path, pixelSize);
    if (const QImage* hit = cache_.object(key))
        return *hit;

    QImageReader reader(path);
    reader.setAutoTransform(true);
    if (!pixelSize.isEmpty()) {
        // JPEG decodes straight to a smaller size, which saves both time and memory.
        reader.setScaledSize(pixelSize);
    }
    QImage image = reader.read();
    ++decodes_;
    if (image.isNull()) {
        reportFailure(path, reader.errorString());
        return {};
    }
    if (!pixelSize.isEmpty() && image.size() != pixelSize)
        image = image.scaled(pixelSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                              : QImage::Format_RGB32);
    sizes_.insert(path, reader.size().isValid() ? reader.size() : image.size());
    cache_.insert(key, new QImage(image), static_cast<int>(std::min<qsizetype>(image.sizeInBytes(), kCacheBytes)));
    return image;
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
