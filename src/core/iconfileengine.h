#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QList>
#include <QSize>
#include <QString>

namespace tarvo {

// An icon from a file that holds several images (an .ico), decoded one image at a time when a
// size is first asked for. QIcon's own engine decodes every image of the file at once, although a
// window shows one or two of them.
class IconFileEngine : public QIconEngine
{
public:
    explicit IconFileEngine(const QString& fileName);

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;
    bool isNull() override;

    // How many of the file's images have been decoded so far.
    int decodedImageCount() const { return m_decoded.size(); }

private:
    // The index of the image that serves size: the smallest that covers it, else the largest.
    int bestImageFor(const QSize& size) const;
    // Decodes image index into m_icon once.
    void ensureDecoded(int index);

    QString m_fileName;
    QList<QSize> m_sizes; // the file's images in file order; read from its directory only
    QList<int> m_decoded;
    QIcon m_icon; // the images decoded so far, which also does modes and scaling
};

} // namespace tarvo
