#!/usr/bin/env python3
"""Draws one SVG picture per directory user of the simulated service's built-in data.

Each person gets a head-and-shoulders figure whose colours, hair and glasses follow from a digest
of the user id, so the same id always gets the same picture and a re-run changes nothing. Users
that are services rather than people (no last name that is a surname: see SERVICES) get a badge
with their initials. Run it after adding users to the data file:

    scripts/draw_avatars.py [data file] [picture folder]
"""

import hashlib
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, "platform/zelcor/resources/zelcor/default_service.json")
FOLDER = os.path.join(ROOT, "platform/zelcor/resources/zelcor/avatars")
PREFIX = ":/zelcor/avatars/"
SERVICES = {"echo.service", "main.reception", "room.blue"}

BACKGROUNDS = ["#cfe3f7", "#f7dccf", "#d9efd6", "#efe0f5", "#f6efc9", "#d4eeee", "#f3d5de", "#e2e4ea"]
SKINS = ["#f6d7c3", "#eec3a3", "#d9a57f", "#b57b55", "#8d5a3b", "#5f3b26"]
HAIRS = ["#2b1d14", "#4a3020", "#7a4a25", "#b07a3b", "#d8b46a", "#9a9a9a", "#1c1c1c", "#8a2f1b"]
CLOTHES = ["#2f5d8a", "#3c7a52", "#8a3b3b", "#5b4a8a", "#2d6f73", "#7a6a2f", "#444b57", "#a0522d"]


def digest(text):
    return int(hashlib.sha256(text.encode("utf-8")).hexdigest(), 16)


def pick(items, value, shift):
    return items[(value >> shift) % len(items)]


def hair(style, colour):
    shapes = {
        "short": '<path d="M40 56 Q40 30 64 28 Q88 30 88 56 Q84 42 64 40 Q44 42 40 56Z" fill="{c}"/>',
        "long": '<path d="M36 92 Q32 34 64 28 Q96 34 92 92 L84 92 Q86 50 64 42 Q42 50 44 92Z" fill="{c}"/>',
        "bun": '<circle cx="64" cy="24" r="10" fill="{c}"/>'
        '<path d="M40 56 Q40 32 64 30 Q88 32 88 56 Q82 42 64 40 Q46 42 40 56Z" fill="{c}"/>',
        "curly": '<g fill="{c}"><circle cx="46" cy="42" r="10"/><circle cx="58" cy="33" r="11"/>'
        '<circle cx="72" cy="33" r="11"/><circle cx="83" cy="43" r="10"/></g>',
        "side": '<path d="M40 58 Q38 30 66 28 Q90 30 88 52 Q76 38 52 44 Q44 48 40 58Z" fill="{c}"/>',
        "none": "",
    }
    return shapes[style].format(c=colour)


def person(user_id):
    value = digest(user_id)
    background = pick(BACKGROUNDS, value, 0)
    skin = pick(SKINS, value, 8)
    hair_colour = pick(HAIRS, value, 16)
    clothes = pick(CLOTHES, value, 24)
    style = pick(["short", "long", "bun", "curly", "side", "short", "long", "none"], value, 32)
    glasses = (value >> 40) % 4 == 0
    parts = [
        f'<circle cx="64" cy="64" r="64" fill="{background}"/>',
        f'<path d="M20 128 Q22 92 64 88 Q106 92 108 128Z" fill="{clothes}"/>',
        f'<rect x="56" y="74" width="16" height="16" rx="6" fill="{skin}"/>',
        hair(style, hair_colour) if style == "long" else "",
        f'<ellipse cx="64" cy="58" rx="22" ry="26" fill="{skin}"/>',
        hair(style, hair_colour) if style != "long" else "",
        '<circle cx="56" cy="60" r="2.4" fill="#2a2a2a"/><circle cx="72" cy="60" r="2.4" fill="#2a2a2a"/>',
        '<path d="M57 71 Q64 76 71 71" stroke="#6b3a2a" stroke-width="2" fill="none" stroke-linecap="round"/>',
    ]
    if glasses:
        parts.append(
            '<g fill="none" stroke="#333" stroke-width="1.8"><circle cx="56" cy="60" r="6"/>'
            '<circle cx="72" cy="60" r="6"/><path d="M62 60 H66"/></g>'
        )
    return "".join(part for part in parts if part)


def badge(user):
    value = digest(user["id"])
    initials = "".join(word[0] for word in user["displayName"].split()[:2]).upper()
    return (
        f'<circle cx="64" cy="64" r="64" fill="{pick(CLOTHES, value, 0)}"/>'
        f'<text x="64" y="78" font-family="sans-serif" font-size="44" font-weight="bold" '
        f'text-anchor="middle" fill="#ffffff">{initials}</text>'
    )


def main():
    data_file = sys.argv[1] if len(sys.argv) > 1 else DATA
    folder = sys.argv[2] if len(sys.argv) > 2 else FOLDER
    os.makedirs(folder, exist_ok=True)
    with open(data_file, encoding="utf-8") as source:
        directory = json.load(source)["directory"]
    for user in directory:
        picture = user.get("picture", "")
        if not picture.startswith(PREFIX):
            continue
        body = badge(user) if user["id"] in SERVICES else person(user["id"])
        svg = f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128" width="128" height="128">{body}</svg>\n'
        with open(os.path.join(folder, picture[len(PREFIX):]), "w", encoding="utf-8") as target:
            target.write(svg)


if __name__ == "__main__":
    main()
