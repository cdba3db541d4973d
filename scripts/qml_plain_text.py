#!/usr/bin/env python3
"""Flags every text element whose `text:` is bound to data and that sets no `textFormat`.

A Qt Quick Text left at its AutoText default renders markup, so a name or status from a peer or
the server could load images from anywhere, show local files or blow up the scene. Bindings of a
plain string literal or a qsTr() of one are the program's own words and pass. A component that
hands its `text` on to such an element must fix that element's format.
Usage: qml_plain_text.py FILE.qml...   (prints FILE:LINE for each finding, exit 1 if any)
"""
import os
import re
import sys

ELEMENT = re.compile(r"^\s*(?:[A-Za-z_]\w*\.)?([A-Z]\w*)\s*\{")
TEXT_BINDING = re.compile(r"^\s*text\s*:\s*(.*)$")
FORMAT_BINDING = re.compile(r"^\s*textFormat\s*:")
TEXT_ALIAS = re.compile(r"^\s*property\s+alias\s+text\s*:\s*(\w+)\.text\b")
OWN_WORDS = re.compile(r'^(?:"(?:[^"\\]|\\.)*"|qsTr\(\s*"(?:[^"\\]|\\.)*"\s*\))\s*(?:[;}].*)?(?://.*)?$')


def strip_strings(line):
    """The line with string contents blanked, so braces inside strings do not count."""
    return re.sub(r'"(?:[^"\\]|\\.)*"|\'(?:[^\'\\]|\\.)*\'', '""', line.split("//")[0])


def elements(lines):
    """Yields (type, first line, id, text binding, its line, has textFormat) per element."""
    stack = []
    for number, raw in enumerate(lines, 1):
        line = strip_strings(raw)
        match = ELEMENT.match(line)
        if match:
            stack.append({"type": match.group(1), "line": number, "depth": 0, "id": None,
                          "text": None, "text_line": 0, "format": False, "alias": None})
        if stack:
            top = stack[-1]
            if top["depth"] == 1 or (match and top["depth"] == 0):
                body = raw if not match else raw[raw.index("{") + 1:]
                text = TEXT_BINDING.match(body)
                if text and top["text"] is None:
                    top["text"], top["text_line"] = text.group(1).strip(), number
                if FORMAT_BINDING.match(body):
                    top["format"] = True
                ident = re.match(r"^\s*id\s*:\s*(\w+)", body)
                if ident:
                    top["id"] = ident.group(1)
                alias = TEXT_ALIAS.match(body)
                if alias:
                    top["alias"] = alias.group(1)
        for char in line:
            if char == "{":
                if stack:
                    stack[-1]["depth"] += 1
            elif char == "}" and stack:
                stack[-1]["depth"] -= 1
                if stack[-1]["depth"] == 0:
                    yield stack.pop()


def main(paths):
    parsed = {}
    for path in paths:
        with open(path, encoding="utf-8") as qml:
            parsed[path] = list(elements(qml.read().splitlines()))
    text_types = {"Text", "Label"}
    findings = 0
    # A component handing its `text` on to such an element fixes the element's format itself, so
    # its users need not (and cannot, unless it hands on `textFormat` too).
    for path, found in parsed.items():
        inner = {e["id"]: e for e in found if e["id"]}
        for element in found:
            target = inner.get(element["alias"])
            if target and target["type"] in text_types and not target["format"]:
                print(f"{path}:{target['line']}: text handed on to this element without a textFormat"
                      " (Text.PlainText for what a peer or the server sends)")
                findings += 1
    for path, found in parsed.items():
        for element in found:
            if element["type"] not in text_types or element["format"] or element["text"] is None:
                continue
            if OWN_WORDS.match(element["text"]):
                continue
            print(f"{path}:{element['text_line']}: text bound to data without a textFormat"
                  " (Text.PlainText for what a peer or the server sends)")
            findings += 1
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
