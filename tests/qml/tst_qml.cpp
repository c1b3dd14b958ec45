// Qt Quick Test runner for the tst_*.qml files of this folder; the QML module and its resources
// are compiled into the runner, so the documents load from qrc: as in the utility.
#include <QtQuickTest>

QUICK_TEST_MAIN(qml)
