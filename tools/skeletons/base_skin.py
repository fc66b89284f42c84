"""The default skin: the neutral martial artist every fighter skin falls back to.

It is the base look of fighters.py built by skins.py, so the default and the fighters share one
set of shapes; a fighter's skin then only holds what differs from it. Slots the neutral fighter
leaves empty (cape, tail, marks, headgear...) have no attachment here: a skin that has none of
its own shows nothing there.
"""

import fighters
import skins


def default_skin():
    parts = skins.build(fighters.complete(fighters.BASE))
    return {slot: {name: a for name, a in attachments.items() if a.get("type") != "none"}
            for slot, attachments in parts.items()
            if any(a.get("type") != "none" for a in attachments.values())}
