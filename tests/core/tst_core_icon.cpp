// The window icon decodes an image of its file only when a size is asked for, and answers every
// request as Qt's own icon of the same file does.
#include "iconfileengine.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QImageWriter>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

using tarvo::IconFileEngine;

namespace {

const char* const kWindowIcon = ":/resources/windows/brevane.ico";

} // namespace

class TestCoreIcon : public QObject
{
    Q_OBJECT

private slots:
    void answersAsQtsOwnIcon_data();
    void answersAsQtsOwnIcon();
    void decodesOnlyWhatIsAskedFor();
    void fileOfOneImage();
    void unreadableFile_data();
    void unreadableFile();
};

void TestCoreIcon::answersAsQtsOwnIcon_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("mode");
    // Each image's own size, sizes between them (scaled down from the next larger), larger than
    // all (the largest, not scaled up), and the modes that Qt derives from the normal image.
    for (int side : {16, 20, 24, 32, 40, 48, 64, 100, 256, 512})
        QTest::addRow("%d normal", side) << side << int(QIcon::Normal);
    for (int side : {16, 30})
        QTest::addRow("%d disabled", side) << side << int(QIcon::Disabled);
    QTest::addRow("32 selected") << 32 << int(QIcon::Selected);
}

void TestCoreIcon::answersAsQtsOwnIcon()
{
    QFETCH(int, side);
    QFETCH(int, mode);
    const QIcon qts(QString::fromLatin1(kWindowIcon));
    const QIcon ours(new IconFileEngine(QString::fromLatin1(kWindowIcon)));
    QCOMPARE(ours.availableSizes(), qts.availableSizes());
    QCOMPARE(ours.availableSizes().size(), 6);

    const QSize size(side, side);
    const auto m = QIcon::Mode(mode);
    QCOMPARE(ours.actualSize(size, m), qts.actualSize(size, m));
    const QImage expected = qts.pixmap(size, m).toImage();
    const QImage actual = ours.pixmap(size, m).toImage();
    QVERIFY(!actual.isNull());
    QCOMPARE(actual.size(), expected.size());
    QCOMPARE(actual.convertToFormat(QImage::Format_ARGB32),
             expected.convertToFormat(QImage::Format_ARGB32));
}

void TestCoreIcon::decodesOnlyWhatIsAskedFor()
{
    auto* engine = new IconFileEngine(QString::fromLatin1(kWindowIcon));
    const QIcon icon(engine);
    QCOMPARE(engine->decodedImageCount(), 0);
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.availableSizes().size(), 6);
    QCOMPARE(engine->decodedImageCount(), 0);

    QCOMPARE(icon.pixmap(32, 32).size(), QSize(32, 32));
    QCOMPARE(engine->decodedImageCount(), 1);
    QCOMPARE(icon.pixmap(32, 32).size(), QSize(32, 32));
    QCOMPARE(icon.pixmap(30, 30).size(), QSize(30, 30)); // the 32 image again, scaled
    QCOMPARE(engine->decodedImageCount(), 1);
    QCOMPARE(icon.pixmap(16, 16).size(), QSize(16, 16));
    QCOMPARE(engine->decodedImageCount(), 2);
}

void TestCoreIcon::fileOfOneImage()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("one.png"));
    QImage image(40, 20, QImage::Format_ARGB32);
    image.fill(QColor(12, 192, 173));
    QVERIFY(image.save(path));

    const QIcon qts(path);
    const QIcon ours(new IconFileEngine(path));
    QCOMPARE(ours.availableSizes(), qts.availableSizes());
    for (const QSize& size : {QSize(40, 20), QSize(20, 20), QSize(80, 80)}) {
        QCOMPARE(ours.actualSize(size), qts.actualSize(size));
        QCOMPARE(ours.pixmap(size).toImage(), qts.pixmap(size).toImage());
    }
}

void TestCoreIcon::unreadableFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("not an image") << QByteArray("plain text, no picture\n");
    // An icon directory that promises an image and ends there.
    QTest::newRow("cut-off icon") << QByteArray("\0\0\1\0\1\0\x20\x20\0\0\1\0\x20\0", 14);
}

void TestCoreIcon::unreadableFile()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("broken.ico"));
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    const QIcon icon(new IconFileEngine(path));
    // Nothing to show, and no crash when asked anyway.
    QVERIFY(icon.pixmap(32, 32).isNull());
    QVERIFY(icon.availableSizes().isEmpty() || icon.pixmap(16, 16).isNull());
}

QTEST_MAIN(TestCoreIcon)
#include "tst_core_icon.moc"
