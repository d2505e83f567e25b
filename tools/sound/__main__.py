"""Synthesises every sound of the game: python3 -m tools.sound (needs numpy and oggenc)."""

from . import ambience, effects, music, speech

for subject in (music, ambience, effects, speech):
    subject.record()
