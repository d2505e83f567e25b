"""What the koala says, in no language, and the mouth shapes that go with it."""

import json
from itertools import groupby

from .files import asset, save
from .voice import spell, utter

GREETING = "_ ya:400 lo:520 o:440 _ mi:430 ba:470 du:420 ve:450 li:540 ma:470 a:380 _"
WONDERING = "_ wo:380 o:500 _ de:420 lu:390 ba:440 vi:480 no:410 _ mu:370 la:430 de:480 e:600 _"
SETTING_OFF = "_ bi:460 da:500 lo:430 vu:400 me:460 _ no:420 li:480 ba:530 _ wa:470 yu:640 u:560 _"


def mouth_cues(spelt):
    cues, time = [], 0
    for mouth, run in groupby(spelt, key=lambda entry: entry[0].mouth):
        end = round(time + sum(seconds for _, seconds, _ in run), 2)
        cues.append({"start": time, "end": end, "value": mouth})
        time = end
    return cues


def save_cues(name, cues):
    metadata = json.dumps({"duration": cues[-1]["end"]})
    rows = ",\n".join(f"    {json.dumps(cue)}" for cue in cues)
    text = f'{{\n  "metadata": {metadata},\n  "mouthCues": [\n{rows}\n  ]\n}}\n'
    asset(f"speech/{name}.json").write_text(text)


def record():
    for number, syllables in enumerate((GREETING, WONDERING, SETTING_OFF), start=1):
        spelt = spell(syllables)
        save(f"speech-{number}", utter(spelt), -16)
        save_cues(f"speech-{number}", mouth_cues(spelt))
