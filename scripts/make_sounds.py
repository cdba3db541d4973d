#!/usr/bin/env python3
"""Writes the program's sounds (rings, ring-back, call waiting, message and contact chimes) and the ring list.

Each sound is a few tones with soft edges, 8 kHz mono 16-bit WAV, built from the tables below, so
a re-run writes the same bytes. Ring patterns end in their pause: a player that repeats a file
rings in the right rhythm. Run it after changing a table:

    scripts/make_sounds.py [sound folder]
"""

import math
import os
import struct
import sys
import wave

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FOLDER = os.path.join(ROOT, "ui/pc/resources/sounds")
RATE = 8000
VOLUME = 0.35
EDGE = 0.01  # seconds of fade in and out, so no tone starts or ends with a click

RING = (440, 480)
BELL = (660, 880)
# Low notes with their first overtones: a fuller, synthesizer-like tone.
MOOG_A = (220, 440, 660)
MOOG_C = (262, 524, 786)
MOOG_E = (330, 660, 990)

# name: [(seconds, (frequencies...)), ...]; an empty frequency list is silence.
SOUNDS = {
    "ringing": [(0.4, RING), (0.2, ()), (0.4, RING), (2.0, ())],
    "calling": [(1.0, RING), (2.0, ())],
    "digital2": [(0.1, (1200,)), (0.05, ()), (0.1, (1000,))] * 4 + [(1.8, ())],
    "call_waiting": [(0.3, (440,)), (0.2, ()), (0.3, (440,)), (2.0, ())],
    "incoming_message": [(0.12, (880,)), (0.04, ()), (0.2, (1320,))],
    "contact_online": [(0.1, (660,)), (0.03, ()), (0.15, (990,))],
    "contact_offline": [(0.1, (990,)), (0.03, ()), (0.15, (660,))],
    "dr2_LongLong": [(0.8, BELL), (0.4, ()), (0.8, BELL), (2.0, ())],
    "dr3_ShortShortLong": [(0.3, BELL), (0.2, ()), (0.3, BELL), (0.2, ()), (0.8, BELL), (2.0, ())],
    "dr4_ShortLongShort": [(0.3, BELL), (0.2, ()), (1.0, BELL), (0.2, ()), (0.3, BELL), (2.0, ())],
    "dr5_Ringsplash": [(0.5, BELL), (2.0, ())],
    # The ring signals the user can choose besides the standard ring and digital 2.
    "digital1": [(0.08, (1400,)), (0.04, ())] * 6 + [(2.0, ())],
    "mobile1": [(0.15, (784,)), (0.15, (988,)), (0.15, (1175,)), (0.25, ())] * 2 + [(1.6, ())],
    "mobile2": [(0.1, (1047,)), (0.1, (1319,))] * 8 + [(1.8, ())],
    "mobile3": [(0.2, (880, 1760)), (0.1, ()), (0.2, (1175, 2350)), (0.1, ()), (0.4, (1568, 3136)), (1.8, ())],
    "moog": [(0.25, MOOG_A), (0.25, MOOG_C), (0.25, MOOG_E), (0.5, MOOG_A), (1.8, ())],
    "moogdualtone": [(0.4, MOOG_A + MOOG_E), (0.1, ()), (0.4, MOOG_C + MOOG_E), (2.0, ())],
    "phone": [(0.05, (1000, 1300)), (0.05, (800, 1100))] * 10 + [(0.4, ())] + [(0.05, (1000, 1300)), (0.05, (800, 1100))] * 10 + [(2.0, ())],
    "tune": [(0.2, (523,)), (0.2, (659,)), (0.2, (784,)), (0.4, (1047,)), (0.2, (784,)), (0.6, (1047,)), (1.6, ())],
}

# The rows of the ring list: file, description and the default it stands for.
RINGERS = [
    ("ringing", "Standard ring signal", ' default="true"'),
    ("digital1", "Digital 1", ""),
    ("digital2", "Digital 2", ' defaultTeamTelephony="true"'),
    ("mobile1", "Mobile 1", ""),
    ("mobile2", "Mobile 2", ""),
    ("mobile3", "Mobile 3", ""),
    ("moog", "Moog", ""),
    ("moogdualtone", "Moog dual tone", ""),
    ("phone", "Phone", ""),
    ("tune", "Tune", ""),
]


def samples(parts):
    for seconds, frequencies in parts:
        count = int(seconds * RATE)
        edge = int(EDGE * RATE)
        for i in range(count):
            if not frequencies:
                yield 0
                continue
            value = sum(math.sin(2 * math.pi * f * i / RATE) for f in frequencies) / len(frequencies)
            fade = min(1.0, i / edge, (count - 1 - i) / edge) if edge else 1.0
            yield int(32767 * VOLUME * value * max(fade, 0.0))


def write_sound(folder, name, parts):
    path = os.path.join(folder, name + ".wav")
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", s) for s in samples(parts)))
    return path


def write_ring_list(folder):
    rows = "".join(
        '  <ringer file=":/sounds/%s.wav" description="%s"%s/>\n' % (name, description, flags)
        for name, description, flags in RINGERS
    )
    with open(os.path.join(folder, "ring_signals.xml"), "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0" encoding="UTF-8"?>\n<ringers>\n%s</ringers>\n' % rows)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else FOLDER
    os.makedirs(folder, exist_ok=True)
    for name, parts in SOUNDS.items():
        path = write_sound(folder, name, parts)
        print("%s: %d bytes" % (os.path.relpath(path), os.path.getsize(path)))
    write_ring_list(folder)


if __name__ == "__main__":
    main()
