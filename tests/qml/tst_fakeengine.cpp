// The QML tests' FakeEngine stands in for tarvo::Engine as VnEngine: whatever the interface may
// call or handle on the one must exist on the other, with the same argument types.
#include "engine.h"
#include "fakeengine.h"

#include <QMetaMethod>
#include <QtTest>

namespace {

// "s name(types) -> result" for each public slot and signal declared by the class itself.
QStringList interfaceOf(const QMetaObject& meta)
{
    QStringList out;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod m = meta.method(i);
        if (m.access() != QMetaMethod::Public)
            continue;
        if (m.methodType() != QMetaMethod::Slot && m.methodType() != QMetaMethod::Signal)
            continue;
        out << QStringLiteral("%1 %2 -> %3")
                   .arg(m.methodType() == QMetaMethod::Slot ? QLatin1String("slot")
                                                            : QLatin1String("signal"),
                        QString::fromLatin1(m.methodSignature()),
                        QString::fromLatin1(m.typeName()));
    }
    out.sort();
    return out;
}

} // namespace

class TestFakeEngine : public QObject
{
    Q_OBJECT

private slots:
    void sameSlotsAndSignals()
    {
        QStringList fake = interfaceOf(FakeEngine::staticMetaObject);
        // The fake's own notification for its test answers.
        QVERIFY(fake.removeOne(QStringLiteral("signal answersChanged() -> void")));
        const QStringList real = interfaceOf(tarvo::Engine::staticMetaObject);
        QVERIFY(real.size() > 30);
        QCOMPARE(fake, real);
    }
};

QTEST_GUILESS_MAIN(TestFakeEngine)
#include "tst_fakeengine.moc"
