"""Draws the interface kit: python3 -m tools.art.interface"""

from . import controls, effects, icons, panels, props, rewards, title

for subject in (panels, controls, rewards, props, effects, icons, title):
    subject.draw()
