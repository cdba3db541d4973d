#!/usr/bin/env python3
"""Prints the accessibility tree of one running program as a screen reader sees it.

Reads the AT-SPI registry of the session bus in DBUS_SESSION_BUS_ADDRESS. Usage:
    accessibility_tree.py <pid> [<role> <name>]
With a role and a name it presses the first showing object of them as a reader does (its first
action) instead, and exits with 2 when there is none.
One line per object, depth-first, tab-separated: depth, role, name, states (comma-separated:
showing, visible, focusable, focused, checked, selected, enabled), and x,y,width,height on the screen.
Exits with 1 when no application of that process is on the bus.
"""

import sys

import pyatspi
from gi.repository import Atspi, GLib

STATES = (
    ("showing", pyatspi.STATE_SHOWING),
    ("visible", pyatspi.STATE_VISIBLE),
    ("focusable", pyatspi.STATE_FOCUSABLE),
    ("focused", pyatspi.STATE_FOCUSED),
    ("checked", pyatspi.STATE_CHECKED),
    ("selected", pyatspi.STATE_SELECTED),
    ("enabled", pyatspi.STATE_ENABLED),
)
MAX_DEPTH = 60


def clean(text):
    return (text or "").replace("\t", " ").replace("\n", " ")


def line(node, depth):
    states = node.getState()
    shown = ",".join(name for name, state in STATES if states.contains(state))
    try:
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        extents = "%d,%d,%d,%d" % (box.x, box.y, box.width, box.height)
    except NotImplementedError:
        extents = ""
    return "\t".join((str(depth), clean(node.getRoleName()), clean(node.name), shown, extents))


def walk(node, depth, out):
    out.append(line(node, depth))
    if depth >= MAX_DEPTH:
        return
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            walk(child, depth + 1, out)


def press(node, role, name, depth=0):
    if node.getRoleName() == role and node.name == name and node.getState().contains(pyatspi.STATE_SHOWING):
        try:
            node.queryAction().doAction(0)
        except GLib.GError:
            # A press that closes the control's window takes the reply with it; the caller
            # checks what the press did.
            pass
        return True
    if depth >= MAX_DEPTH:
        return False
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None and press(child, role, name, depth + 1):
            return True
    return False


def main():
    pid = int(sys.argv[1])
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        try:
            if app is None or app.get_process_id() != pid:
                continue
        except Exception:
            continue
        if len(sys.argv) == 4:
            Atspi.set_timeout(3000, 3000)
            return 0 if press(app, sys.argv[2], sys.argv[3]) else 2
        out = []
        walk(app, 0, out)
        print("\n".join(out))
        return 0
    return 1


if __name__ == "__main__":
    sys.exit(main())
