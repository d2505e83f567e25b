from tools.art.story import counters, party, speech
from tools.art.svg import save

for subject in (counters, party, speech):
    for name, (width, height, *shapes) in subject.pictures().items():
        save(f"story/{name}", width, height, *shapes)
