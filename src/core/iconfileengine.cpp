/*
 * Implements a QIconEngine that reads every image size of a multi-image file up front but decodes
 * an image only when pixmap or paint first needs it. bestImageFor picks an index into m_sizes, and
 * ensureDecoded adds that image to m_icon once. m_icon then does the scaling and the modes.
 * m_decoded records every index already tried, so a failed decode is never retried.
 */
#include "iconfileengine.h"

#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

namespace tarvo {

IconFileEngine::IconFileEngine(const QString& fileName) : m_fileName(fileName)
{
    // The size of each image comes from the file's directory; nothing is decoded here.
    QImageReader reader(m_fileName);
    // Stops at the first unreadable size so that each entry of m_sizes keeps the index of its
    // image in the file.
    const int count = reader.imageCount();
    for (int i = 0; i < count; ++i) {
        if (i > 0 && !reader.jumpToImage(i))
            break;
        const QSize size = reader.size();
        if (size.isValid())
            m_sizes.append(size);
        else
            break;
    }
    // A reader that cannot tell sizes (or a file of one image) is served by one decode.
    if (m_sizes.isEmpty() && QImageReader(m_fileName).canRead())
        m_sizes.append(QSize());
}

// Example: sizes 16x16, 32x32 and 48x48 with a request of 20x20 give index 1; a request of 64x64
// gives index 2, the largest. A lone QSize() entry comes back as the largest, and an empty list
// gives -1.
int IconFileEngine::bestImageFor(const QSize& size) const
{
    const auto area = [this](int index) {
        return qint64(m_sizes.at(index).width()) * m_sizes.at(index).height();
    };
    int best = -1;
    int largest = -1;
    for (int i = 0; i < m_sizes.size(); ++i) {
        if (largest < 0 || area(i) > area(largest))
            largest = i;
        const QSize& s = m_sizes.at(i);
        if (s.width() >= size.width() && s.height() >= size.height() &&
            (best < 0 || area(i) < area(best)))
            best = i;
    }
    return best >= 0 ? best : largest;
}

void IconFileEngine::ensureDecoded(int index)
{
    // Index -1 means there is no image; the index is recorded before reading, so a failed jump or
    // decode is not tried again.
    if (index < 0 || m_decoded.contains(index))
        return;
    m_decoded.append(index);
    QImageReader reader(m_fileName);
    // A fresh reader starts at image 0, so only later images need a jump.
    if (index > 0 && !reader.jumpToImage(index))
        return;
    const QImage image = reader.read();
    if (!image.isNull())
        m_icon.addPixmap(QPixmap::fromImage(image));
}

QPixmap IconFileEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    ensureDecoded(bestImageFor(size));
    return m_icon.pixmap(size, mode, state);
}

void IconFileEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                           QIcon::State state)
{
    // The request is scaled to device pixels: with ratio 2, a 16x16 rect asks for a 32x32 image.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    ensureDecoded(bestImageFor(rect.size() * ratio));
    m_icon.paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize IconFileEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State)
{
    const int index = bestImageFor(size);
    if (index < 0)
        return QSize();
    const QSize image = m_sizes.at(index);
    // A lone QSize() entry has no known size, so the requested size is reported back unchanged.
    if (!image.isValid())
        return size;
    // As QIcon's own engine: the image's size, scaled down to fit when it is larger.
    return image.width() <= size.width() && image.height() <= size.height()
        ? image
        : image.scaled(size, Qt::KeepAspectRatio);
}

QList<QSize> IconFileEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    QList<QSize> sizes;
    for (const QSize& s : m_sizes) {
        if (s.isValid())
            sizes.append(s);
    }
    return sizes;
}

QIconEngine* IconFileEngine::clone() const
{
    // The copy starts with the same sizes, the same decoded indices and the same icon.
    return new IconFileEngine(*this);
}

QString IconFileEngine::key() const
{
    return QStringLiteral("tarvo.IconFileEngine");
}

bool IconFileEngine::isNull()
{
    // True only when the constructor found neither image sizes nor a readable image.
    return m_sizes.isEmpty();
}

} // namespace tarvo
