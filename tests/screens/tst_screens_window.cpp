// The real main window under Xvfb (xcb, Mesa's software OpenGL): the pixel facts of its frames.
// The frames stay in the build tree (frames/main-*.png).
#include "application.h"
#include "windowsession.h"

#include <QColor>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

const QRgb kBorder = qRgb(0x3C, 0x3C, 0x3C);

// The centres of the four corner circles of radius 10, with the direction towards the corner.
struct Corner
{
    const char* name;
    double cx, cy;
    int dx, dy;
};
const Corner kCorners[] = {{"top left", 10, 10, -1, -1},
                           {"top right", 340, 10, 1, -1},
                           {"bottom left", 10, 342, -1, 1},
                           {"bottom right", 340, 342, 1, 1}};

// The title bar strip: the clipped 350 by 30 item at the window's top.
QQuickItem* titlebarOf(QQuickWindow* window)
{
    const auto items = window->contentItem()->childItems();
    for (QQuickItem* item : items) {
        if (item->y() == 0 && item->width() == 350 && item->height() == 30 && item->clip())
            return item;
    }
    return nullptr;
}

} // namespace

class TestScreensWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void windowSize();
    void cornersOutsideRadiusTransparent_data();
    void cornersOutsideRadiusTransparent();
    void borderAboveEverything_data();
    void borderAboveEverything();
    void titlebarHighlightWhileHovered();

private:
    std::unique_ptr<WindowSession> m_session;
    QImage m_idle;
    QImage m_hovered;
};

void TestScreensWindow::initTestCase()
{
    tarvo::Application::setIdentity();
    m_session = std::make_unique<WindowSession>(QStringLiteral(BREVANE_FRAMES_DIR));
    QVERIFY2(m_session->start(), qPrintable(m_session->error()));
    // The mask is a shader effect: only a hardware-style renderer draws it.
    QCOMPARE(m_session->window()->rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);

    // Each frame is grabbed once the highlight has reached the value it is checked for.
    QQuickItem* titlebar = titlebarOf(m_session->window());
    QVERIFY(titlebar);
    m_session->hover(QPoint(175, 200));
    QVERIFY(m_session->settle([titlebar] { return titlebar->opacity() == 0.0; }));
    m_idle = m_session->frame(QStringLiteral("main-idle"));
    m_session->hover(QPoint(100, 15));
    QVERIFY(m_session->settle([titlebar] { return qFuzzyCompare(titlebar->opacity(), 0.12); }));
    m_hovered = m_session->frame(QStringLiteral("main-titlebar-hovered"));
    m_session->hover(QPoint(175, 200));
}

void TestScreensWindow::cleanupTestCase()
{
    m_session.reset();
}

void TestScreensWindow::windowSize()
{
    QCOMPARE(m_session->window()->size(), QSize(350, 352));
    QCOMPARE(m_idle.size(), QSize(350, 352));
    QCOMPARE(m_hovered.size(), QSize(350, 352));
}

void TestScreensWindow::cornersOutsideRadiusTransparent_data()
{
    QTest::addColumn<bool>("hovered");
    QTest::newRow("idle") << false;
    QTest::newRow("title bar hovered") << true;
}

void TestScreensWindow::cornersOutsideRadiusTransparent()
{
    QFETCH(bool, hovered);
    const QImage& image = hovered ? m_hovered : m_idle;
    for (const Corner& c : kCorners) {
        const int x0 = c.dx < 0 ? 0 : 340, y0 = c.dy < 0 ? 0 : 342;
        int outside = 0;
        for (int y = y0; y < y0 + 10; ++y) {
            for (int x = x0; x < x0 + 10; ++x) {
                const double d = std::hypot(x + 0.5 - c.cx, y + 0.5 - c.cy);
                const int alpha = qAlpha(image.pixel(x, y));
                // Half a pixel of anti-aliasing either side of the arc.
                if (d > 10.75) {
                    ++outside;
                    QVERIFY2(alpha == 0,
                             qPrintable(QStringLiteral("%1 corner: pixel %2,%3 has alpha %4")
                                            .arg(QLatin1String(c.name))
                                            .arg(x)
                                            .arg(y)
                                            .arg(alpha)));
                } else if (d < 9.25) {
                    QVERIFY2(alpha == 255,
                             qPrintable(QStringLiteral("%1 corner: pixel %2,%3 inside has alpha %4")
                                            .arg(QLatin1String(c.name))
                                            .arg(x)
                                            .arg(y)
                                            .arg(alpha)));
                }
            }
        }
        QVERIFY(outside > 10);
    }
    // The rest of the window is opaque.
    QCOMPARE(qAlpha(image.pixel(175, 176)), 255);
    QCOMPARE(qAlpha(image.pixel(20, 1)), 255);
}

void TestScreensWindow::borderAboveEverything_data()
{
    cornersOutsideRadiusTransparent_data();
}

void TestScreensWindow::borderAboveEverything()
{
    QFETCH(bool, hovered);
    const QImage& image = hovered ? m_hovered : m_idle;
    // Every edge pixel away from the rounded corners, the title bar's included, is the border
    // colour, and the pixel inside it is not.
    for (int x = 11; x < 339; ++x) {
        QCOMPARE(image.pixel(x, 0), kBorder);
        QCOMPARE(image.pixel(x, 351), kBorder);
        QVERIFY(image.pixel(x, 1) != kBorder || image.pixel(x, 350) != kBorder);
    }
    for (int y = 11; y < 341; ++y) {
        QCOMPARE(image.pixel(0, y), kBorder);
        QCOMPARE(image.pixel(349, y), kBorder);
    }
    QVERIFY(image.pixel(1, 176) != kBorder);
    QVERIFY(image.pixel(175, 1) != kBorder);
}

void TestScreensWindow::titlebarHighlightWhileHovered()
{
    // The strip (y 1 to 29 inside the border) shows 12 % white over the background while the
    // pointer is in it; below it nothing changes.
    int checked = 0;
    for (int y = 1; y < 30; y += 2) {
        for (int x = 12; x < 338; x += 7) {
            const QColor before = QColor::fromRgb(m_idle.pixel(x, y));
            const QColor after = QColor::fromRgb(m_hovered.pixel(x, y));
            const auto expected = [](int c) { return int(std::lround(c * 0.88 + 255 * 0.12)); };
            const bool close = std::abs(after.red() - expected(before.red())) <= 3 &&
                std::abs(after.green() - expected(before.green())) <= 3 &&
                std::abs(after.blue() - expected(before.blue())) <= 3;
            QVERIFY2(close,
                     qPrintable(QStringLiteral("pixel %1,%2: %3 hovered, %4 idle")
                                    .arg(x)
                                    .arg(y)
                                    .arg(after.name(), before.name())));
            ++checked;
        }
    }
    QVERIFY(checked > 500);
    for (int y = 31; y < 60; ++y) {
        for (int x = 1; x < 349; ++x)
            QCOMPARE(m_hovered.pixel(x, y), m_idle.pixel(x, y));
    }
}

QTEST_MAIN(TestScreensWindow)
#include "tst_screens_window.moc"
