// The compiled-in resources: the QML module loads from them alone, and every file the interface
// and the core refer to is present and usable (images decode, the font registers, every
// translation loads).

#include "../qml/fakeengine.h"

#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QImageReader>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// Each tag names a file ":/translations/brevane_utility_<tag>.qm" through qmPath, and
// resourceIsUsable expects the tag, with '-' turned into '_', as the translator's language, so
// "zh-CN" must report "zh_CN".
const QStringList kLanguageTags = {
    QStringLiteral("ar"), QStringLiteral("cs"), QStringLiteral("de"),    QStringLiteral("en"),
    QStringLiteral("es"), QStringLiteral("fa"), QStringLiteral("fr"),    QStringLiteral("hi"),
    QStringLiteral("id"), QStringLiteral("it"), QStringLiteral("ja"),    QStringLiteral("ko"),
    QStringLiteral("pl"), QStringLiteral("pt"), QStringLiteral("ru"),    QStringLiteral("tr"),
    QStringLiteral("uk"), QStringLiteral("vi"), QStringLiteral("zh-CN"), QStringLiteral("zh-TW")};

// Every type of the module "brevane"; a document left out of the build has no line.
struct ModuleType
{
    const char* type;
    const char* file; // relative to /qt/qml/brevane/
    // A singleton's qmldir line starts with "singleton ", and moduleListsType never compiles a
    // singleton on its own.
    bool singleton;
};

// The table is both the expected qmldir content and the whole list of allowed types:
// moduleListsType needs each row's line in the qmldir, and moduleListsNoOtherType fails on any
// type line missing here, so adding or dropping a document means editing this table.
const ModuleType kModuleTypes[] = {
    {"Main", "Main.qml", false},
    {"VnButton", "screens/components/VnButton.qml", false},
    {"VnComboBox", "screens/components/VnComboBox.qml", false},
    {"VnMenu", "screens/components/VnMenu.qml", false},
    {"VnMenuItem", "screens/components/VnMenuItem.qml", false},
    {"VnMessage", "screens/components/VnMessage.qml", false},
    {"VnTextField", "screens/components/VnTextField.qml", false},
    {"VnToolButton", "screens/components/VnToolButton.qml", false},
    {"VnSwitch", "screens/components/VnSwitch.qml", false},
    {"UIStyle", "screens/components/UIStyle.qml", true},
    {"VnSettings", "screens/components/VnSettings.qml", false},
    {"VnBackgroundMask", "screens/components/VnBackgroundMask.qml", false},
    {"AdvancedPreferencesScreen", "screens/AdvancedPreferencesScreen.qml", false},
    {"ConfigureDnsScreen", "screens/ConfigureDnsScreen.qml", false},
    {"InitializingScreen", "screens/InitializingScreen.qml", false},
    {"LogViewerScreen", "screens/LogViewerScreen.qml", false},
    {"PreferencesScreen", "screens/PreferencesScreen.qml", false},
    {"RestoreDnsScreen", "screens/RestoreDnsScreen.qml", false},
};

// For example "de" gives ":/translations/brevane_utility_de.qm"; the tag is what follows the last
// underscore, which resourceIsUsable takes back out of the path.
QString qmPath(const QString& tag)
{
    return QStringLiteral(":/translations/brevane_utility_%1.qm").arg(tag);
}

} // namespace

class TestResources : public QObject
{
    Q_OBJECT

private slots:
    void mainWindowLoadsFromModule();

    void resourceIsUsable_data();
    void resourceIsUsable();

    void moduleListsType_data();
    void moduleListsType();
    void moduleListsNoOtherType();

    void translatesErrorTexts_data();
    void translatesErrorTexts();
    void chineseVariantsAreSeparate();
};

// Loads Main as the utility does, with a FakeEngine as VnEngine, and fails on any QML warning
// raised while loading and exposing, so a missing resource that only warns still fails.
void TestResources::mainWindowLoadsFromModule()
{
    QQmlApplicationEngine engine;
    // The settings INI goes into a private temporary folder, which is removed when the test
    // returns.
    QTemporaryDir settingsDir;
    FakeEngine::install(&engine, settingsDir.filePath(QStringLiteral("brevane_utility.ini")));
    QList<QQmlError> warnings;
    // Warnings are gathered rather than failing at once, so every one of them is printed before
    // the final check.
    connect(&engine, &QQmlEngine::warnings, this,
            [&warnings](const QList<QQmlError>& w) { warnings += w; });
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    // From Qt 6.5 the module is loaded by name; older Qt needs the qrc import path and the
    // document's URL instead.
    engine.loadFromModule("brevane", "Main");
#else
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/brevane/Main.qml")));
#endif
    // Exactly one root object: Main must be a single window.
    QCOMPARE(engine.rootObjects().size(), 1);
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    QVERIFY(window);

    // Size, minimum and maximum are all 350×352, so the window cannot be resized; bg.png is
    // required to have this same size in resourceIsUsable.
    QCOMPARE(window->size(), QSize(350, 352));
    QCOMPARE(window->minimumSize(), QSize(350, 352));
    QCOMPARE(window->maximumSize(), QSize(350, 352));
    QVERIFY(window->flags().testFlag(Qt::FramelessWindowHint));
    // Masking with Qt::WindowType_Mask keeps only the window type, so hint flags such as frameless
    // do not spoil the comparison with Qt::Window.
    QCOMPARE(window->flags() & Qt::WindowType_Mask, Qt::Window);
    QCOMPARE(window->title(), QStringLiteral("Brevane Utility App"));
    QVERIFY(window->isVisible());
    // The suite's generous wait: exposure comes long before it, also on a loaded machine.
    QVERIFY(QTest::qWaitForWindowExposed(window, 60000));

    // The background picture is loaded from the resources, not left blank.
    QQuickItem* background = nullptr;
    // Only direct children of the content item are searched, and the last Image among them is the
    // one checked.
    for (QQuickItem* item : window->contentItem()->childItems()) {
        if (item->inherits("QQuickImage"))
            background = item;
    }
    QVERIFY(background);
    QCOMPARE(background->property("source").toUrl(), QUrl(QStringLiteral("qrc:/resources/bg.png")));
    QCOMPARE(background->property("status").toInt(), 1); // Image.Ready
    QCOMPARE(background->size(), QSizeF(350, 352));

    for (const QQmlError& w : std::as_const(warnings))
        qWarning() << w.toString();
    QVERIFY(warnings.isEmpty());
}

// Each row gives a path, a kind that picks the checks in resourceIsUsable, and an expected size; a
// kind with no branch there, such as "file", only has to exist and be non-empty.
void TestResources::resourceIsUsable_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QSize>("size"); // expected picture size; empty = not fixed

    const struct
    {
        const char* file;
        QSize size;
    } svgs[] = {
        {"key.svg", {}},
        {"minimizeapp.svg", {24, 24}},
        {"closeapp.svg", {24, 24}},
        {"vn_notconfigured_dark.svg", {256, 256}},
        {"vn_notconfigured_light.svg", {256, 256}},
        {"vn_configured_dark.svg", {256, 256}},
        {"vn_configured_light.svg", {256, 256}},
        {"logo.svg", {318, 28}},
        {"backarrow.svg", {}},
        {"dropdown.svg", {24, 24}},
        {"settings.svg", {}},
        {"help.svg", {}},
        {"success.svg", {80, 80}},
        {"menu.svg", {}},
        {"installhint.svg", {232, 50}},
        {"device.svg", {}},
    };
    // Rows are named by their paths, so a failure names the file.
    for (const auto& s : svgs) {
        const QString path = QStringLiteral(":/resources/") + QLatin1String(s.file);
        QTest::newRow(qPrintable(path)) << path << "svg" << s.size;
    }
    // "opaque-png" ends in "png" too, so it takes the PNG branch and then the extra scan for full
    // opacity.
    QTest::newRow(":/resources/bg.png") << ":/resources/bg.png"
                                        << "opaque-png" << QSize(350, 352);
    QTest::newRow(":/resources/spinner.png") << ":/resources/spinner.png"
                                             << "png" << QSize(20, 20);
    QTest::newRow(":/resources/plus_jakarta_sans.ttf") << ":/resources/plus_jakarta_sans.ttf"
                                                       << "font" << QSize();
    QTest::newRow(":/resources/windows/brevane.ico") << ":/resources/windows/brevane.ico"
                                                     << "ico" << QSize();
    // One row for each language tag.
    for (const QString& tag : kLanguageTags) {
        QTest::newRow(qPrintable(qmPath(tag))) << qmPath(tag) << "qm" << QSize();
    }
    QTest::newRow(":/qt/qml/brevane/qmldir") << ":/qt/qml/brevane/qmldir"
                                             << "module-qmldir" << QSize();
    QTest::newRow(":/qt/qml/brevane/screens/qmldir") << ":/qt/qml/brevane/screens/qmldir"
                                                     << "screens-qmldir" << QSize();
    QTest::newRow(":/qt/qml/brevane/screens/components/qmldir")
        << ":/qt/qml/brevane/screens/components/qmldir"
        << "components-qmldir" << QSize();
    QTest::newRow(":/qt/qml/brevane/Main.qml") << ":/qt/qml/brevane/Main.qml"
                                               << "file" << QSize();
    QTest::newRow(":/tarvo/windows/tarvo.exe") << ":/tarvo/windows/tarvo.exe"
                                               << "file" << QSize();
}

void TestResources::resourceIsUsable()
{
    QFETCH(QString, path);
    QFETCH(QString, kind);
    QFETCH(QSize, size);

    QFile file(path);
    QVERIFY2(file.exists(), qPrintable(path));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // An empty resource fails here, whatever its kind, before any kind's own checks.
    QVERIFY(!bytes.isEmpty());

    if (kind == QLatin1String("svg")) {
        QSvgRenderer svg(bytes);
        QVERIFY(svg.isValid());
        // A default QSize is invalid, so rows without a fixed size skip the view box comparison.
        if (size.isValid())
            QCOMPARE(svg.viewBox().size(), size);
    } else if (kind.endsWith(QLatin1String("png"))) {
        const QImage image = QImage::fromData(bytes, "PNG");
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), size);
        // Even the opaque background must be stored with an alpha channel; its alpha is then
        // checked pixel by pixel.
        QVERIFY(image.hasAlphaChannel()); // RGBA
        if (kind == QLatin1String("opaque-png")) {
            // Counts pixels whose alpha is not 255; for the 350×352 background that scans 123200
            // pixels and needs a count of 0.
            int translucent = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    translucent += qAlpha(image.pixel(x, y)) != 255;
            QCOMPARE(translucent, 0);
        }
    } else if (kind == QLatin1String("font")) {
        // A negative id means the font data was rejected.
        const int id = QFontDatabase::addApplicationFontFromData(bytes);
        QVERIFY(id >= 0);
        QVERIFY(QFontDatabase::applicationFontFamilies(id).contains(
            QStringLiteral("Plus Jakarta Sans")));
        // Removing the font again leaves the application font database as the test found it.
        QFontDatabase::removeApplicationFont(id);
    } else if (kind == QLatin1String("ico")) {
        // Read through the path, as the window icon is: this needs Qt's ICO image plugin.
        QImageReader reader(path, "ico");
        QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));
        QSet<int> sizes;
        // Every image in the icon must be square; the collected widths must then include 16, 32,
        // 48 and 256, and further sizes are allowed.
        for (int i = 0; i < reader.imageCount(); ++i) {
            QVERIFY(reader.jumpToImage(i));
            const QImage image = reader.read();
            QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
            QCOMPARE(image.width(), image.height());
            sizes.insert(image.width());
        }
        for (int wanted : {16, 32, 48, 256})
            QVERIFY2(sizes.contains(wanted), qPrintable(QString::number(wanted)));
    } else if (kind == QLatin1String("qm")) {
        QTranslator translator;
        QVERIFY(translator.load(path));
        // Example: ":/translations/brevane_utility_zh-CN.qm" gives "zh-CN.qm" after the last '_',
        // and chopped(3) drops ".qm", leaving "zh-CN", compared as "zh_CN".
        const QString tag = path.section(QLatin1Char('_'), -1).chopped(3);
        QCOMPARE(translator.language(), QString(tag).replace(QLatin1Char('-'), QLatin1Char('_')));
        // English is the source text; every other language carries translations.
        QCOMPARE(translator.isEmpty(), tag == QLatin1String("en"));
    } else if (kind == QLatin1String("module-qmldir")) {
        // Lines are compared byte for byte, so a carriage return or a trailing space on the first
        // three lines fails the checks below.
        const QList<QByteArray> lines = bytes.split('\n');
        // At least the three fixed header lines plus one more.
        QVERIFY(lines.size() >= 4);
        QCOMPARE(lines.at(0), QByteArray("module brevane"));
        QCOMPARE(lines.at(1), QByteArray("typeinfo brevane.qmltypes"));
        QCOMPARE(lines.at(2), QByteArray("prefer :/qt/qml/brevane/"));
    } else if (kind == QLatin1String("screens-qmldir")) {
        // contains compares whole lines, so the text must be the entire line.
        QVERIFY(bytes.split('\n').contains("prefer :/qt/qml/brevane/"));
    } else if (kind == QLatin1String("components-qmldir")) {
        QVERIFY(bytes.split('\n').contains("singleton UIStyle 1.0 UIStyle.qml"));
    }
}

void TestResources::moduleListsType_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("file"); // relative to /qt/qml/brevane/
    QTest::addColumn<bool>("singleton");

    for (const auto& t : kModuleTypes)
        QTest::newRow(t.type) << QString::fromLatin1(t.type) << QString::fromLatin1(t.file)
                              << t.singleton;
}

void TestResources::moduleListsType()
{
    QFETCH(QString, type);
    QFETCH(QString, file);
    QFETCH(bool, singleton);

    QFile qmldir(QStringLiteral(":/qt/qml/brevane/qmldir"));
    QVERIFY(qmldir.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = qmldir.readAll().split('\n');
    // For example UIStyle gives "singleton UIStyle 254.0 screens/components/UIStyle.qml" and Main
    // gives "Main 254.0 Main.qml".
    const QString line = (singleton ? QStringLiteral("singleton ") : QString()) + type +
        QStringLiteral(" 254.0 ") + file;
    QVERIFY2(lines.contains(line.toUtf8()), qPrintable(line));

    // The document itself is in the resources; a component compiles through the module's import
    // (the window and the screens need the utility's context and are loaded elsewhere).
    QVERIFY(QFile::exists(QStringLiteral(":/qt/qml/brevane/") + file));
    // Only non-singleton components are compiled here; singletons and every document outside
    // screens/components/ stop after the existence check.
    if (singleton || !file.startsWith(QLatin1String("screens/components/")))
        return;
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    // Compiles the inline document "import brevane" followed by e.g. "VnButton {}"; the component
    // is not ready if the type does not resolve through the module or its document fails to
    // compile.
    component.setData("import brevane\n" + type.toUtf8() + " {}\n", QUrl());
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
}

// The table is the whole module: a type line it does not know is a type nobody checks.
void TestResources::moduleListsNoOtherType()
{
    QFile qmldir(QStringLiteral(":/qt/qml/brevane/qmldir"));
    QVERIFY(qmldir.open(QIODevice::ReadOnly));
    QStringList unknown;
    for (const QByteArray& raw : qmldir.readAll().split('\n')) {
        // simplified collapses runs of whitespace and trims the ends, so splitting on a single
        // space yields the words.
        const QList<QByteArray> words = raw.simplified().split(' ');
        // A type line is one whose second-last word holds a dot, with the type just before it:
        // "singleton UIStyle 254.0 screens/components/UIStyle.qml" yields "UIStyle", while "module
        // brevane" and "typeinfo brevane.qmltypes" have under three words and are skipped.
        if (words.size() < 3 || !words.at(words.size() - 2).contains('.'))
            continue;
        const QByteArray type = words.at(words.size() - 3);
        bool known = false;
        // Compares the bytes of the qmldir word with each table name.
        for (const auto& t : kModuleTypes)
            known = known || type == t.type;
        // The whole raw line is kept, so the failure message shows the full entry.
        if (!known)
            unknown << QString::fromUtf8(raw);
    }
    QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(QLatin1String(", "))));
}

// Columns: the translation context, the English source text and the German text expected for it.
void TestResources::translatesErrorTexts_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("german");

    QTest::newRow("QObject general")
        << "QObject"
        << "An unexpected application error occurred. Please see the log for details."
        << "Ein unerwarteter Anwendungsfehler ist aufgetreten. Details finden Sie im Log.";
    QTest::newRow("QObject admin")
        << "QObject"
        << "Administrative privileges are required to configure or restore DNS settings."
        << "Zum Konfigurieren oder Wiederherstellen der DNS-Einstellungen sind "
           "Administratorrechte erforderlich.";
    QTest::newRow("tarvo::Engine stopped") << "tarvo::Engine"
                                           << "The DNS manager utility has unexpectedly stopped."
                                           << "Der DNS-Manager wurde unerwartet beendet.";
}

void TestResources::translatesErrorTexts()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, german);

    // An installed translator applies to the whole application, so it is removed right after the
    // one lookup and later tests see no German.
    QTranslator translator;
    QVERIFY(translator.load(qmPath(QStringLiteral("de"))));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // The context must match exactly; the same source under another context finds nothing.
    const QString translated =
        QCoreApplication::translate(context.toLatin1().constData(), source.toUtf8().constData());
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(translated, german);

    // The same text in the wrong context stays English.
    QTranslator again;
    QVERIFY(again.load(qmPath(QStringLiteral("de"))));
    // QTranslator::translate gives an empty string when it has no entry, so empty means the text
    // is not translated under "Main".
    QVERIFY(again.translate("Main", source.toUtf8().constData()).isEmpty());
}

// Each Chinese file must carry its own, different translation of the same text, so a copy of one
// file under the other's name fails.
void TestResources::chineseVariantsAreSeparate()
{
    QTranslator simplified, traditional;
    QVERIFY(simplified.load(qmPath(QStringLiteral("zh-CN"))));
    QVERIFY(traditional.load(qmPath(QStringLiteral("zh-TW"))));
    const char* source =
        "An unexpected application error occurred. Please see the log for details.";
    const QString cn = simplified.translate("QObject", source);
    const QString tw = traditional.translate("QObject", source);
    QVERIFY(!cn.isEmpty());
    QVERIFY(!tw.isEmpty());
    QVERIFY(cn != tw);
}

// QTEST_MAIN creates the application object that the window, image and font checks need.
QTEST_MAIN(TestResources)
#include "tst_resources.moc"
