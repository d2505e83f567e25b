"""The two tunes. Each bar is written as its chord, its melody and a second voice."""

from .files import save
from .instruments import bass, chime, flute, kalimba, marimba, pad, rustle, string, wood
from .mixing import layer
from .score import Performance, chord, notes

WALKING_TUNE = [
    ("C", "E5 .  G5 E5 C5 .  D5 E5", ""),
    ("Am", "A5 .  .  G5 E5 .  .  .", "-  .  .  .  .  C6 E6 ."),
    ("F", "F5 .  A5 F5 C5 .  D5 F5", ""),
    ("G", "G5 .  .  E5 D5 .  .  .", "-  .  .  .  .  B5 D6 ."),
    ("C", "E5 .  G5 E5 C5 .  E5 G5", ""),
    ("Em", "B5 .  .  A5 G5 .  E5 .", ""),
    ("G", "D5 E5 F5 A5 G5 .  D5 .", ""),
    ("C", "C5 .  .  .  -  .  E5 G5", "-  .  G5 C6 E6 .  .  ."),
    ("F", "A5 .  .  C6 .  A5 G5 F5", "A4 .  .  .  C5 .  .  ."),
    ("G", "G5 .  .  B5 .  G5 F5 D5", "B4 .  .  .  .  .  .  ."),
    ("Em", "E5 .  .  G5 .  E5 D5 B4", "G4 .  .  .  .  .  .  ."),
    ("Am", "C5 .  E5 .  A5 .  .  .", "A4 .  .  .  C5 .  .  ."),
    ("Dm", "F5 .  A5 F5 D5 .  E5 F5", "A4 .  .  .  .  .  .  ."),
    ("F", "A5 .  C6 A5 F5 .  G5 A5", "C5 .  .  .  A4 .  .  ."),
    ("C/G", "G5 .  E5 C5 E5 .  G5 .", "G4 .  .  .  C5 .  .  ."),
    ("G", "D5 .  .  .  -  G4 B4 D5", "B4 .  .  .  -  .  .  ."),
]
WALKING_CHORUS = 8

THINKING_TUNE = [
    ("F", "A4 .  .  C5 F5 .", ""),
    ("Am", "E5 .  .  .  C5 .", ""),
    ("Bb", "D5 .  .  F5 D5 .", ""),
    ("F", "C5 .  .  .  .  .", "-  .  A5 .  C6 ."),
    ("Dm", "A4 .  .  D5 F5 .", ""),
    ("Gm", "G5 .  .  .  D5 .", ""),
    ("C", "E5 .  .  D5 C5 .", ""),
    ("C", "G4 .  .  .  .  .", "-  .  G5 .  C6 ."),
    ("Bb", "D5 .  .  F5 G5 .", ""),
    ("F", "A5 .  .  .  F5 .", ""),
    ("Gm", "G5 .  .  F5 D5 .", ""),
    ("Dm", "F5 .  .  .  .  .", "-  .  A5 .  D6 ."),
    ("Bb", "D5 .  .  C5 Bb4 .", ""),
    ("C", "G4 .  C5 .  E5 .", ""),
    ("F", "F5 .  .  .  .  .", "-  .  C6 .  A5 ."),
    ("C", "-  .  .  .  G4 .", "G5 .  .  .  .  ."),
]


def strum(frequencies, seconds):
    return layer(*((0.012 * i, 1, string(frequency, seconds)) for i, frequency in enumerate(frequencies)))


def hold_chord(band, bar, level, frequencies):
    for frequency, pan in zip(frequencies, (-0.6, 0, 0.6)):
        band.play(bar, -0.8, level, pad(frequency, band.bar * 1.25), pan)


def accompany_walk(band, bar, harmony):
    root, fifth, upper = chord(harmony)
    band.play(bar, 0, 0.5, bass(root))
    band.play(bar, 4, 0.42, bass(fifth))
    for position, level, seconds in ((2, 0.2, 0.5), (5, 0.1, 0.25), (6, 0.18, 0.5)):
        band.play(bar, position, level, strum(upper, seconds), pan=-0.45)
    for position in range(8):
        band.play(bar, position, 0.11 if position % 2 else 0.06, rustle(0.09, 4000, 7000, position), pan=0.5)
    if bar >= WALKING_CHORUS:
        band.play(bar, 2, 0.12, wood(784), pan=0.3)
        band.play(bar, 6, 0.12, wood(587), pan=0.3)
    hold_chord(band, bar, 0.045, upper)


def map_music():
    band = Performance(len(WALKING_TUNE), eighths_in_bar=8, tempo=112, swing=0.18)
    for bar, (harmony, melody, second_voice) in enumerate(WALKING_TUNE):
        accompany_walk(band, bar, harmony)
        for position, _, frequency in notes(melody):
            band.play(bar, position, 0.55, marimba(frequency), pan=0.1)
        for position, length, frequency in notes(second_voice):
            if bar < WALKING_CHORUS:
                band.play(bar, position, 0.17, chime(frequency), pan=0.55)
            else:
                band.play(bar, position, 0.11, flute(frequency, length * band.eighth), pan=-0.25)
    return band.loop.in_hall(0.3)


def accompany_thought(band, bar, harmony):
    root, _, upper = chord(harmony)
    band.play(bar, 0, 0.33, bass(root, band.bar))
    for position, frequency in enumerate([*upper, upper[1]], start=1):
        band.play(bar, position, 0.17, string(frequency), pan=-0.5 + 0.1 * position)
    hold_chord(band, bar, 0.06, upper)


def level_music():
    band = Performance(len(THINKING_TUNE), eighths_in_bar=6, tempo=84)
    for bar, (harmony, melody, second_voice) in enumerate(THINKING_TUNE):
        accompany_thought(band, bar, harmony)
        for position, _, frequency in notes(melody):
            band.play(bar, position, 0.36, kalimba(frequency), pan=0.15)
        for position, _, frequency in notes(second_voice):
            band.play(bar, position, 0.1, chime(frequency, 1.4), pan=0.55)
    return band.loop.in_hall(0.42)


def record():
    save("music-map", map_music(), -22)
    save("music-level", level_music(), -25)
