"""Draws the interface kit: python3 -m tools.art.interface"""

from . import controls, effects, icons, panels, props, rewards

for subject in (panels, controls, rewards, props, effects, icons):
    subject.draw()
