// Waiting for a Qt Quick window to come to rest before a frame is grabbed or a look is checked:
// on a loaded machine an animation may still be under way long after its nominal length.
#pragma once

#include <functional>

class QQuickWindow;

namespace tarvo::testsupport {

// Something in the window still moves: a running finite animation (a Behavior's, an animator,
// a transition) or a busy StackView. Endless animations (a busy spinner) do not count.
bool windowMoving(QQuickWindow* window);

// Delivers events until `due` holds (when given) and nothing in the window moves, twice in a
// row. False when that does not happen within timeoutMs (the suite's generous wait: a window
// comes to rest long before it, also on a loaded machine).
bool waitForRest(QQuickWindow* window, const std::function<bool()>& due = {},
                 int timeoutMs = 60000);

} // namespace tarvo::testsupport
