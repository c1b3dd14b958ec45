#!/usr/bin/env python3
"""Checks the translation sources against the texts the code uses.

    check_translations.py <lupdate> <source-root> <language tags...>

lupdate runs over src/ and qt/ (as the update_translations target does) into a temporary copy of
translations/, so the committed files are never touched. Then, for every file:
  - the sources hold no text the committed file lacks, and the file holds no text the sources
    dropped (vanished or obsolete entries);
  - every language but English has a finished, non-empty translation of every text, keeps the
    source's %1-style placeholders and its HTML markup;
  - the file's language attribute is the tag with "_" (zh_CN, zh_TW: lupdate needs them).
Prints every fault and exits with 1 when there is one.
"""

import collections
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%L?\d+|%n")
TAG = re.compile(r"<[^<>]+>")


def messages(path):
    """(context, source) -> (translation element, message element) of a .ts file, and its root."""
    root = ET.parse(path).getroot()
    found = {}
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            found[(name, message.findtext("source"))] = message
    return root, found


def translation_texts(message):
    translation = message.find("translation")
    forms = translation.findall("numerusform")
    if forms:
        return [f.text or "" for f in forms]
    return [translation.text or ""]


def check(tag, committed_path, updated_path):
    faults = []
    _, before = messages(committed_path)
    root, after = messages(updated_path)

    expected_language = tag.replace("-", "_")
    if root.get("language") != expected_language:
        faults.append(f'language attribute is "{root.get("language")}", not "{expected_language}"')

    for key in sorted(set(after) - set(before), key=str):
        faults.append(f"[{key[0]}] {key[1]!r}: used in the sources but missing from the file")

    for (context, source), message in sorted(after.items(), key=lambda kv: str(kv[0])):
        where = f"[{context}] {source!r}"
        kind = message.find("translation").get("type")
        if kind in ("vanished", "obsolete"):
            faults.append(f"{where}: {kind} (no longer in the sources)")
            continue
        if tag == "en" or (context, source) not in before:
            continue
        if kind == "unfinished":
            faults.append(f"{where}: unfinished")
            continue
        for text in translation_texts(message):
            if not text.strip():
                faults.append(f"{where}: empty translation")
                continue
            if collections.Counter(PLACEHOLDER.findall(source)) != collections.Counter(
                    PLACEHOLDER.findall(text)):
                faults.append(f"{where}: placeholders differ in {text!r}")
            if collections.Counter(TAG.findall(source)) != collections.Counter(TAG.findall(text)):
                faults.append(f"{where}: HTML markup differs in {text!r}")
    return faults


def main():
    lupdate, top, tags = sys.argv[1], sys.argv[2], sys.argv[3:]
    source_dir = os.path.join(top, "translations")
    all_faults = []
    with tempfile.TemporaryDirectory() as work:
        copies = []
        for tag in tags:
            name = f"brevane_utility_{tag}.ts"
            if not os.path.exists(os.path.join(source_dir, name)):
                all_faults.append(f"{name}: missing")
                continue
            shutil.copy(os.path.join(source_dir, name), os.path.join(work, name))
            copies.append((tag, name))
        run = subprocess.run(
            [lupdate, "-locations", "none", "-no-ui-lines", os.path.join(top, "src"),
             os.path.join(top, "qt"), "-ts"] + [os.path.join(work, n) for _, n in copies],
            cwd=top, capture_output=True, text=True)
        if run.returncode != 0:
            print(run.stdout + run.stderr)
            print("lupdate failed")
            return 1
        for tag, name in copies:
            for fault in check(tag, os.path.join(source_dir, name), os.path.join(work, name)):
                all_faults.append(f"{name}: {fault}")
    for fault in all_faults:
        print(fault)
    print(f"{len(all_faults)} fault(s) in {len(tags)} translation files")
    return 1 if all_faults else 0


if __name__ == "__main__":
    sys.exit(main())
