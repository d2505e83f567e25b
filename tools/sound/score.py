"""Turns written bars into a loop.

A bar is a row of eighth notes, in which a dot holds the note before it and a dash is a rest.
"""

import random

from .mixing import Loop
from .waves import pitch

# A chord is its bass note, the bass note that alternates with it, and three notes close to middle C.
CHORDS = {
    "C": "C3 G2 G3 C4 E4",
    "C/G": "G2 C3 G3 C4 E4",
    "Dm": "D3 A2 A3 D4 F4",
    "Em": "E3 B2 G3 B3 E4",
    "F": "F2 C3 A3 C4 F4",
    "G": "G2 D3 G3 B3 D4",
    "Gm": "G2 D3 G3 Bb3 D4",
    "Am": "A2 E3 A3 C4 E4",
    "Bb": "Bb2 F2 Bb3 D4 F4",
}


def chord(name):
    root, fifth, *upper = map(pitch, CHORDS[name].split())
    return root, fifth, upper


def notes(bar):
    """Yields each note of a bar as its position, its length (both in eighths) and its frequency."""
    marks = bar.split()
    starts = [i for i, mark in enumerate(marks) if mark != "."]
    for start, end in zip(starts, starts[1:] + [len(marks)]):
        if marks[start] != "-":
            yield start, end - start, pitch(marks[start])


class Performance:
    """Plays in time, with the slight unevenness of a hand. `swing` delays every other eighth."""

    def __init__(self, bars, eighths_in_bar, tempo, swing=0):
        self.eighth = 30 / tempo
        self.bar = self.eighth * eighths_in_bar
        self.swing = swing
        self.loop = Loop(bars * self.bar)
        self.hand = random.Random(1)

    def play(self, bar, position, level, sound, pan=0):
        start = bar * self.bar + (position + self.swing * (position % 2)) * self.eighth
        accent = 0.85 if position % 2 else 1
        # Starting a breath late puts the file's two ends, where the encoder is least exact, between notes.
        lateness = self.hand.uniform(0.03, 0.038)
        self.loop.add(start + lateness, level * accent * self.hand.uniform(0.9, 1), sound, pan)
