// The start of every test executable that drives the daemon manager.
//
// TarvoManager extracts the daemon through an elevated second run of "the utility" with
// "--update-tarvo"; in a test, the utility is the test executable itself. BREVANE_TEST_MAIN
// therefore answers that run first, exactly as the utility's main does, and otherwise runs the
// test from a private copy of the executable, so the daemon copy and its log next to it belong
// to this test run alone.
#pragma once

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTest>

#include <optional>

namespace tarvo::testsupport {

// When argv carries "--update-tarvo": creates the application object, runs
// TarvoManager::update and answers its code (the process's exit code). Otherwise no value.
std::optional<int> handleUpdateTarvo(int argc, char** argv);

// When $BREVANE_TEST_TMP is set (ctest through scripts/isolated.sh) and this is not yet the
// private copy: copies the executable to "$BREVANE_TEST_TMP/app/" and re-executes it from
// there with the same arguments. Returns only when nothing was done (or the copy failed).
void runFromPrivateAppFolder(int argc, char** argv);

// The application identity of the utility (organisation and application name, version), so
// settings and data folders are the utility's own.
void setUtilityIdentity();

// The start of every test and benchmark executable: the code of an answered "--update-tarvo"
// run; otherwise, having moved to the private copy and taken the utility's identity, no value.
inline std::optional<int> startAsUtility(int argc, char** argv)
{
    if (const auto updateCode = handleUpdateTarvo(argc, argv))
        return updateCode;
    runFromPrivateAppFolder(argc, argv);
    setUtilityIdentity();
    return std::nullopt;
}

} // namespace tarvo::testsupport

#define BREVANE_TEST_MAIN_WITH(AppClass, TestObject)                                               \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        if (const auto updateCode = tarvo::testsupport::startAsUtility(argc, argv))                \
            return *updateCode;                                                                    \
        AppClass app(argc, argv);                                                                  \
        TestObject testObject;                                                                     \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&testObject, argc, argv);                                              \
    }

// Test mains: a core application, or a GUI application (clipboard, QML) for Engine tests.
#define BREVANE_TEST_MAIN(TestObject) BREVANE_TEST_MAIN_WITH(QCoreApplication, TestObject)
#define BREVANE_GUI_TEST_MAIN(TestObject) BREVANE_TEST_MAIN_WITH(QGuiApplication, TestObject)
