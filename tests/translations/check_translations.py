#!/usr/bin/env python3
"""Checks the translation sources against the texts the code uses.

    check_translations.py <lupdate> <source-root> <language tags...>

lupdate runs over src/ and qt/ (as the update_translations target does) into a temporary copy of
translations/, so the committed files are never touched. Then, for every file:
  - the sources hold no text the committed file lacks, and the file holds no text the sources
    dropped (vanished or obsolete entries);
  - every language but English has a finished, non-empty translation of every text, keeps the
    source's %1-style placeholders and its HTML markup;
  - the file's language attribute is the tag with "_" (zh_CN, zh_TW: lupdate needs them);
  - one source text has one translation in every context; a status text ("Configured - ...",
    "Not Configured - ...") begins with the translation of its state, so that the footer and the
    tray tool tip word a state alike;
  - the terms of glossary.py: every translation of a text with the English term uses the
    language's chosen word and none of its banned alternatives.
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

sys.dont_write_bytecode = True  # no cache beside the sources
from glossary import GLOSSARY, TERMS  # noqa: E402

PLACEHOLDER = re.compile(r"%L?\d+|%n")
TAG = re.compile(r"<[^<>]+>")
STATUS = re.compile(r"^((Not )?Configured) - ")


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


def term_faults(tag, translated):
    """The glossary's terms in the finished translations: (context, source) -> texts."""
    if tag == "en":
        return []
    chosen_words = GLOSSARY.get(tag)
    if chosen_words is None:
        return ["no entry in glossary.py"]
    faults = [f'glossary.py lacks the term "{term}"' for term in TERMS if term not in chosen_words]
    for (context, source), texts in sorted(translated.items(), key=str):
        for term, english in TERMS.items():
            if term not in chosen_words or not re.search(english, source, re.IGNORECASE):
                continue
            chosen, banned, *rest = chosen_words[term]
            exempt = rest[0] if rest else ()
            for text in texts:
                if source not in exempt and not re.search(chosen, text, re.IGNORECASE):
                    faults.append(f'[{context}] {source!r}: "{term}" is not /{chosen}/ in {text!r}')
                found = re.search(banned, text, re.IGNORECASE) if banned else None
                if found:
                    faults.append(f'[{context}] {source!r}: "{term}" is "{found.group(0)}", '
                                  f'not /{chosen}/, in {text!r}')
    return faults


def consistency_faults(translated):
    """One source, one translation; status texts begin with their state's translation."""
    faults = []
    by_source = collections.defaultdict(dict)
    for (context, source), texts in translated.items():
        by_source[source][context] = texts
    for source, contexts in sorted(by_source.items()):
        if len({tuple(texts) for texts in contexts.values()}) > 1:
            ways = "; ".join(f"[{c}] {t[0]!r}" for c, t in sorted(contexts.items()))
            faults.append(f"{source!r} is translated in more than one way: {ways}")
        status = STATUS.match(source)
        if not status or status.group(1) not in by_source:
            continue
        state = next(iter(by_source[status.group(1)].values()))[0].strip()
        for context, texts in sorted(contexts.items()):
            if not texts[0].startswith(state):
                faults.append(f"[{context}] {source!r}: {texts[0]!r} does not begin with the "
                              f"state {state!r}")
    return faults


def check(tag, committed_path, updated_path):
    faults = []
    _, before = messages(committed_path)
    root, after = messages(updated_path)

    expected_language = tag.replace("-", "_")
    if root.get("language") != expected_language:
        faults.append(f'language attribute is "{root.get("language")}", not "{expected_language}"')

    for key in sorted(set(after) - set(before), key=str):
        faults.append(f"[{key[0]}] {key[1]!r}: used in the sources but missing from the file")

    translated = {}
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
        translated[(context, source)] = translation_texts(message)
        for text in translation_texts(message):
            if not text.strip():
                faults.append(f"{where}: empty translation")
                continue
            if collections.Counter(PLACEHOLDER.findall(source)) != collections.Counter(
                    PLACEHOLDER.findall(text)):
                faults.append(f"{where}: placeholders differ in {text!r}")
            if collections.Counter(TAG.findall(source)) != collections.Counter(TAG.findall(text)):
                faults.append(f"{where}: HTML markup differs in {text!r}")
    if tag != "en":
        faults += consistency_faults(translated)
    faults += term_faults(tag, translated)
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
