/*
 * Decides whether anything in a Qt Quick window is still animating, and polls until it stays
 * still. objectMoving judges one object by its class name and properties. itemMoving applies that
 * to an item, to every QObject beneath it and, recursively, to its child items. windowMoving adds
 * the window's own QObject children. waitForRest repeats this every 5 ms and needs two quiet polls
 * in a row.
 */
#include "windowrest.h"

#include <QDeadlineTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace tarvo::testsupport {

namespace {

// Matches by class name through inherits(), so subclasses count too, and reads the properties by
// name. An animation with negative loops, such as Animation.Infinite, is never reported as moving.
bool objectMoving(const QObject* object)
{
    if (object->inherits("QQuickStackView"))
        return object->property("busy").toBool();
    if (object->inherits("QQuickTransition"))
        return object->property("running").toBool();
    if (object->inherits("QQuickAbstractAnimation"))
        return object->property("running").toBool() && object->property("loops").toInt() >= 0;
    return false;
}

bool itemMoving(const QQuickItem* item)
{
    if (objectMoving(item))
        return true;
    // findChildren searches recursively, so animations and transitions owned anywhere below the
    // item are found, not only those on visual children.
    const auto objects = item->findChildren<QObject*>();
    for (const QObject* object : objects) {
        if (objectMoving(object))
            return true;
    }
    // The visual child list can differ from QObject parentage, so it is walked separately.
    const auto children = item->childItems();
    for (const QQuickItem* child : children) {
        if (itemMoving(child))
            return true;
    }
    return false;
}

} // namespace

bool windowMoving(QQuickWindow* window)
{
    // A null window counts as still.
    if (!window)
        return false;
    const auto objects = window->findChildren<QObject*>();
    for (const QObject* object : objects) {
        if (objectMoving(object))
            return true;
    }
    return itemMoving(window->contentItem());
}

bool waitForRest(QQuickWindow* window, const std::function<bool()>& due, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    int quietRounds = 0;
    // A busy or unmet poll resets the count. For example, moving, quiet, moving, quiet, quiet
    // returns true after the fifth poll, about 25 ms later. The deadline is checked before each
    // wait, so an expired deadline returns false even after one quiet poll.
    while (quietRounds < 2) {
        if (deadline.hasExpired())
            return false;
        // qWait delivers events, so animations advance and `due` can change between polls.
        QTest::qWait(5);
        if ((due && !due()) || windowMoving(window))
            quietRounds = 0;
        else
            ++quietRounds;
    }
    return true;
}

} // namespace tarvo::testsupport
