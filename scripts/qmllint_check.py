#!/usr/bin/env python3
"""Runs qmllint over the QML module (the build's brevane_qml_qmllint target) and fails on every
warning except those that Qt 6.4's qmllint emits wrongly for this module:

- "Unqualified access" to an id of the same document from inside a value of type Component
  (a delegate, a layer.effect): QML resolves it, Qt 6.4's qmllint does not.
- "Unqualified access" to VnEngine, which main sets as a root-context property from C++, and to
  the main window's names that the screens reach through the context they are created in
  (stackView, root, advancedSettings, logWindowLoader, isVn_OS_WIN), as the tray icon document
  does too; qmllint sees neither.
- The import of "com.brevane.fynu": main registers its one type, Engine, at run time, so there
  is no type information for qmllint to load.
- A property "not found on type QObject" where the object is typed QObject only for the
  tool: a Loader's item (the loaded window), and Qt.styleHints.colorScheme, which exists from
  Qt 6.5 on and is looked for at run time.
- A property that the code looks for at run time ("typeof ..." or "... !== undefined") on an
  object whose static type does not carry it: Accessible.announce (from Qt 6.8 on), a
  property of our own on an object typed as its Qt base type (a Menu's entryTextPadding).
- DialogButtonBox's standard buttons (DialogButtonBox.Ok and the like): Qt 6.4's type
  information keeps them in an extension namespace that its qmllint does not follow.
- Qt.callLater: Qt 6.4's type information declares it as a QJSValue property, so its qmllint
  doubts that it is a method.

Usage: qmllint_check.py <build folder>
"""
import re
import subprocess
import sys

CONTEXT_NAMES = {"VnEngine", "stackView", "root", "advancedSettings", "logWindowLoader",
                 "isVn_OS_WIN"}
RUNTIME_MODULE = "com.brevane.fynu"
STANDARD_BUTTONS = {"Ok", "Open", "Save", "Cancel", "Close", "Discard", "Apply", "Reset",
                    "RestoreDefaults", "Help", "SaveAll", "Yes", "YesToAll", "No", "NoToAll",
                    "Abort", "Retry", "Ignore", "NoButton"}


def blocks(output):
    """Each warning with the source line and marker line that follow it."""
    current = None
    for line in output.splitlines():
        if line.startswith(("Warning:", "Info:", "Error:")):
            if current:
                yield current
            current = [line]
        elif current is not None and not line.startswith(("[", "FAILED:", "ninja:")):
            current.append(line)
        else:
            if current:
                yield current
            current = None
    if current:
        yield current


def marked(block):
    """The text under the ^^^ marker of a block, or None."""
    if len(block) < 3:
        return None
    source, marker = block[1], block[2]
    match = re.search(r"\^+", marker)
    if not match:
        return None
    return source[match.start():match.end()]


def document_ids(head):
    """The ids that the document named in a warning line defines."""
    match = re.match(r"(?:Warning|Error): (.+?\.qml):\d+:\d+:", head)
    if not match:
        return set()
    try:
        with open(match.group(1), encoding="utf-8") as document:
            return set(re.findall(r"\bid:\s*([A-Za-z_][A-Za-z0-9_]*)", document.read()))
    except OSError:
        return set()


def wrongly_emitted(block):
    head = block[0]
    if "Unqualified access" in head:
        name = marked(block)
        return name in CONTEXT_NAMES or name in document_ids(head)
    if RUNTIME_MODULE in head:
        return True
    if "not found on type" in head and len(block) > 1 and (
            "typeof" in block[1] or "!== undefined" in block[1]):
        return True
    if "is a QJSValue property" in head:
        return marked(block) == "callLater" and "Qt.callLater" in (block[1] if len(block) > 1
                                                                   else "")
    if 'not found on type "DialogButtonBox"' in head:
        return marked(block) in STANDARD_BUTTONS
    if 'not found on type "QObject"' in head:
        source = block[1] if len(block) > 1 else ""
        name = marked(block)
        return name == "colorScheme" and "Qt.styleHints" in source or (
            "item." + (name or "")) in source
    return False


def main():
    build = sys.argv[1]
    run = subprocess.run(["cmake", "--build", build, "--target", "brevane_qml_qmllint"],
                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    warnings = [b for b in blocks(run.stdout) if b[0].startswith(("Warning:", "Error:"))]
    if run.returncode != 0 and not warnings:
        sys.stdout.write(run.stdout)
        print("qmllint did not run", file=sys.stderr)
        return 1
    real = [b for b in warnings if not wrongly_emitted(b)]
    for b in real:
        print("\n".join(b))
    print(f"qmllint: {len(real)} warning(s), {len(warnings) - len(real)} known false one(s) "
          "of Qt 6.4's qmllint left aside")
    return 1 if real else 0


if __name__ == "__main__":
    sys.exit(main())
