"""Writes sounds where the game looks for them."""

import subprocess
from pathlib import Path

import numpy as np

from .mixing import at_loudness
from .waves import RATE

ASSETS = Path(__file__).resolve().parents[2] / "assets"


def asset(name):
    file = ASSETS / name
    file.parent.mkdir(parents=True, exist_ok=True)
    return file


def save(name, sound, decibels):
    channels = np.atleast_2d(at_loudness(sound, decibels))
    raw = ["--raw", f"--raw-chan={len(channels)}", f"--raw-rate={RATE}"]
    # The stream's serial number is random unless given, which would change every file on every run.
    command = ["oggenc", "--quiet", "--quality=5", "--serial=1", *raw, "-o", asset(f"sounds/{name}.ogg"), "-"]
    subprocess.run(command, input=np.round(channels.T * 32767).astype("<i2").tobytes(), check=True)
