"""The roster's looks: one line of differences per fighter over the neutral base look.

A fighter's skins are named after its forms in the fighter table (content/DataTable/ConfigFighter.json:
`level_data`, base form first). Each design below gives the base form's look; forms.py turns it
into each higher form (brighter hair and eyes, aura-coloured outlines, energy markings), and a
design's `forms` entries add what is special about that fighter's own transformations.

Colours are "rrggbb". Shades left out are derived from their colour (palette.shade).
Every design is an original character of this game.
"""

from palette import lighten, mix, shade, warm_shade

# The neutral fighter: the skeleton's default skin, and what every design starts from.
BASE = {
    "seed": 0,
    # skin and face
    "skin": "f2c7a0", "skin_shade": None, "lash": "1b1824", "mouth": "7b3038", "sclera": "fbfbff",
    "iris": "2a2438", "brow": None, "brow_weight": 1.0, "head": "round", "head_size": 1.0, "neck_width": 1.0,
    "ears": "round", "eyes": "normal", "eye_glow": False,
    # hair
    "hair": "3b2f4a", "hair_shade": None, "hair_style": "spiky", "hair_length": 0.7, "spikes": 6,
    # build: a named body type (BUILDS) sets the defaults below; a design's own values win
    "build": "normal", "stature": 0.0, "belly": 0.0,
    # build: thickness multipliers
    "chest_width": 1.0, "hip_width": 1.0, "arm_width": 1.0, "leg_width": 1.0, "hand_size": 1.0, "boot_size": 1.0,
    # costume
    "top": "3563b3", "top_shade": None, "top_style": "gi", "under": "262a3d", "collar": "v", "collar_colour": None,
    "sleeves": "short", "pad_colour": "8d93a8", "pad_spikes": False, "forearm": "skin", "wrap": "efe8da",
    "gloves": "2a2a36", "hands": "skin", "wrist_style": "band", "wrist": "f0b43c",
    "pants": None, "pants_shade": None, "legs": "pants", "shins": "pants",
    "belt": "f0b43c", "belt_style": "sash", "belt_width": 1.0, "trim": "d8b04a",
    "boots": "463a5c", "boots_shade": None, "boot_style": "boot",
    # accessories
    "cape": "none", "cape_colour": "7a1a2a", "tail": "none", "tail_colour": None, "tail_tip": "fff4e8",
    "skirt": "none", "skirt_colour": "3a3a4a", "scarf": "none", "scarf_colour": "c8283a",
    "chest_mark": "none", "mark_colour": "f0b43c", "face_mark": "none", "face_mark_colour": None, "beard": "none", "beard_colour": None,
    "headgear": "none", "gear_colour": "c8283a",
    # energy and line
    "aura": "fff3c2", "idle_aura": "none", "outline": "1b1824", "outline_width": 0.5,
    # the lit edge dark parts of the costume get so they stand out from a dark arena (None: derived from the aura)
    "rim": None,
}

# Body types. The bones (and so the hit boxes and every timing) are the same for everyone; a build
# changes how thick the parts drawn on them are and where the head sits: `stature` lifts the head
# on a longer neck (negative sinks it between the shoulders), `belly` rounds the middle forward.
BUILDS = {
    "normal": {},
    "slim": dict(chest_width=0.86, arm_width=0.84, leg_width=0.86, hip_width=0.9, neck_width=0.85, stature=0.6),
    "broad": dict(chest_width=1.32, arm_width=1.36, leg_width=1.2, hip_width=1.1, hand_size=1.2, neck_width=1.35,
                  stature=0.4),
    "tall": dict(chest_width=0.96, arm_width=0.92, leg_width=0.94, neck_width=0.9, stature=3.4, head_size=0.93),
    "short": dict(chest_width=1.0, arm_width=0.96, leg_width=1.04, stature=-2.2, head_size=1.1),
    "heavy": dict(chest_width=1.34, arm_width=1.3, leg_width=1.32, hip_width=1.32, hand_size=1.2, neck_width=1.5,
                  belly=1.0, stature=-0.8),
}

# Asset name (the base form's skin) -> differences from BASE. Builds: a slim speedster is about
# 0.9 thick, a bruiser 1.25-1.4. `idle` is how the fighter stands between moves, every form
# alike (animations.IDLES: steady idle_3_1, calm, cocky, brawler, guarded, mystic).
DESIGNS = {
    "TavrenHale": dict(
        build="normal", idle="idle_3_1",
        about="the hero: swept auburn spikes, teal gi, white wraps, red headband",
        skin="f2c7a0", hair="7a3b24", hair_style="swept", spikes=6, hair_length=0.85, eyes="sharp", iris="2f6b5e",
        top="1f9e94", under="f1efe6", collar_colour="f1efe6", pants="2b3340", belt="f1efe6", wrist_style="none",
        forearm="wrap", boots="5a3a26", headgear="headband", gear_colour="d8343a", aura="3fe0d0",
        forms=[{}, {}, {"sleeves": "none"}]),
    "MirelleDacre": dict(
        build="slim", idle="idle_cocky",
        about="quick duelist: lilac ponytail, violet bodysuit, streaming magenta scarf",
        skin="f6d2b4", hair="c9b6e8", hair_style="ponytail", hair_drop=14.0, iris="7a3fa8", top="5b2e8c",
        under="5b2e8c", collar="high", collar_colour="4a2272", sleeves="long", forearm="glove", gloves="e8e4f2",
        hands="glove", wrist_style="none", pants="5b2e8c", shins="boot", boots="e8e4f2", boot_style="tall",
        belt_style="none", cape="scarf", cape_colour="ff4fb8", scarf="scarf", scarf_colour="ff4fb8", aura="ff5fd2",
        chest_width=0.92, arm_width=0.9, leg_width=0.92, hip_width=0.95),
    "OskanBrael": dict(
        build="broad", idle="idle_brawler",
        about="bald, bearded wrestler in an open olive vest",
        skin="8a5a3c", hair_style="bald", beard="full", beard_colour="2a1c16", brow="2a1c16", brow_weight=1.6,
        head="square", eyes="narrow", iris="2a1c16", top="5d6b2f", under="8a5a3c", collar_colour="8a5a3c",
        sleeves="none", pants="b59a6a", shins="baggy", belt="3a2a1e", belt_style="buckle", belt_width=1.3,
        trim="c9a24a", wrist_style="bracer", wrist="6b4a2e", boots="3a2a1e", boot_style="heavy", hand_size=1.2,
        arm_width=1.35, leg_width=1.2, chest_width=1.25, hip_width=1.15, aura="ff9a2e",
        forms=[{}, {"face_mark": "energy"}]),
    "VeyraQuell": dict(
        build="tall", idle="idle_mystic",
        about="ice mage: long ice-blue hair, white robe, silver circlet",
        skin="f7e2d6", hair="9fd8ff", hair_shade="5f8fc8", hair_style="long", hair_drop=18.0, head="long",
        eyes="sharp", iris="3a8fd8", top="eef6ff", top_shade="a8bedc", under="4a78b8", collar="high",
        collar_colour="4a78b8", sleeves="long", forearm="sleeve", pants="4a78b8", boots="7a8fb8", boot_style="pointed",
        belt="4a78b8", skirt="robe", skirt_colour="dfeaf8", cape="cape", cape_colour="2e5aa0", chest_mark="emblem",
        mark_colour="9fd8ff", headgear="circlet", gear_colour="d8e4f0", aura="8fd8ff", chest_width=0.9,
        arm_width=0.88, leg_width=0.9),
    "HalvikStone": dict(
        build="normal", idle="idle_guarded",
        about="grey-cropped veteran in stone-plated gi",
        skin="d9a47c", hair="8a8a8a", hair_style="buzz", head="square", eyes="narrow", brow_weight=1.4,
        face_mark="scar", top="7a5a3c", under="3a3028", collar_colour="3a3028", chest_mark="plate",
        mark_colour="8e8f96", sleeves="pad", pad_colour="8e8f96", pants="4a4036", shins="greave", boots="3a3432",
        boot_style="heavy", belt="2a2420", belt_style="buckle", trim="b08a4a", wrist_style="bracer", wrist="8e8f96",
        aura="d9a441", chest_width=1.1, arm_width=1.1),
    "Brannock": dict(
        build="broad", idle="idle_brawler",
        about="red-crested highland brawler in war paint and fur",
        skin="e6b094", hair="d8402a", hair_style="mohawk", spikes=5, hair_length=1.3, beard="goatee",
        beard_colour="b8301e", brow="8a2a1a", brow_weight=1.5, head="jaw", eyes="narrow", face_mark="stripes",
        face_mark_colour="3a6ad8", top_style="bare", chest_mark="pecs", scarf="fur", scarf_colour="8a6a4a",
        skirt="kilt", skirt_colour="3d6b4a", sleeves="none", pants="5a4030", shins="wrap", wrap="c8b89a",
        boots="5a4030", boot_style="wrap", wrist_style="bracer", wrist="6b4a2e", belt="4a3020", belt_style="buckle",
        trim="c8c8c8", arm_width=1.4, leg_width=1.25, chest_width=1.3, hip_width=1.2, hand_size=1.25, aura="ff3b3b"),
    "SableIthra": dict(
        build="short", idle="idle_guarded",
        about="masked night runner: black bob, plum suit, violet sash and scarf",
        skin="e8c4a8", hair="1c1a24", hair_style="bob", eyes="sharp", iris="8a5ad8", headgear="mask",
        gear_colour="2a2a3a", top="4a3070", under="4a3070", collar="high", collar_colour="1a1f36", sleeves="long",
        forearm="sleeve", pants="4a3070", belt="7a4ad8", shins="wrap", wrap="3a3a4a", boots="1c1c28",
        boot_style="wrap", hands="glove", gloves="1c1c28", wrist_style="none", cape="scarf", cape_colour="7a4ad8",
        aura="9a6bff", chest_width=0.9, arm_width=0.88, leg_width=0.9,
        forms=[{}, {}, {"aura": "7a3bff", "outline": "12061f", "hair": "2a1040"}]),
    "Corvane": dict(
        build="tall", idle="idle_mystic",
        about="raven sorcerer: white swept hair, feather crest, quilled shoulders, black robe and torn cape",
        skin="b8c0c8", hair="f0f0f4", hair_shade="9a9aaa", hair_style="swept", spikes=7, hair_length=0.9,
        head="long", eyes="sharp", iris="3ad88a", brow="d8d8e0", top="34303e", under="3a2a4a", collar="high",
        collar_colour="2a2a36", sleeves="pad", pad_colour="1e1c26", pad_spikes=True, forearm="sleeve",
        pants="2a2a36", boots="2a2a36",
        boot_style="pointed", belt="3a2a4a", skirt="robe", skirt_colour="2a2832", scarf="mantle",
        scarf_colour="2a2a36", headgear="feathers", gear_colour="2a2a36", cape="tattered", cape_colour="24222c",
        aura="4cffa0"),
    "IdraMarrak": dict(
        build="normal", idle="idle_guarded",
        about="copper-curled boxer in a white tank top, red trunks and a yellow sash",
        skin="7a4a32", hair="c8642a", hair_style="curly", hair_length=1.0, iris="5a3a1a", top="efeae0",
        top_shade="b0a898", under="c8302a", collar="round", collar_colour="c8302a", sleeves="none", forearm="wrap",
        wrist_style="none", pants="c8302a", belt="f0c23a", boots="3a2a2a", aura="ff6a2b", chest_width=0.95, arm_width=0.95),
    "PellOstrow": dict(
        build="short", idle="idle_cocky",
        about="the village kid: big head, messy brown spikes, yellow tee and denims",
        skin="f2c7a0", head="kid", head_size=1.12, hair="6a4a2a", spikes=7, hair_length=0.6, eyes="big",
        iris="4a3a2a", top="f0b830", under="e8e8e8", collar="round", collar_colour="e8e8e8", pants="3a5a8a",
        belt_style="none", wrist_style="none", boots="e8e8e8", boots_shade="9a9aa8", boot_style="sneaker",
        chest_width=0.88, arm_width=0.85, leg_width=0.88, aura="c8ff6a"),
    "AshkarVaunt": dict(
        build="tall", idle="idle_cocky",
        about="crimson-skinned warlord: bone horns, spiked plate, long red cape",
        skin="8a3a3a", hair="1a1418", hair_style="long", hair_drop=10.0, head="jaw", eyes="sharp", sclera="f8e0c0",
        iris="ffcf3a", brow="1a1418", brow_weight=1.6, headgear="horns", gear_colour="e8dcc8", top="2a2230",
        under="2a2230", collar="high", collar_colour="3a2a40", chest_mark="plate", mark_colour="5a4a6a",
        sleeves="pad", pad_colour="5a4a6a", pad_spikes=True, wrist_style="bracer", wrist="5a4a6a", hands="glove",
        gloves="2a2230", pants="2a2230", shins="greave", boots="2a2230", boot_style="pointed", belt="5a4a6a",
        belt_style="buckle", trim="d8a83a", cape="long_cape", cape_colour="7a1a2a", aura="ff2d6f",
        chest_width=1.15, arm_width=1.15, leg_width=1.1,
        forms=[{}, {"headgear": "great_horns"}, {"headgear": "great_horns", "skin": "6a2030"}]),
    "LioFennick": dict(
        build="slim", idle="idle_cocky",
        about="fox-eared trickster with a brush tail and a green vest",
        skin="f6d8b8", hair="e8782a", spikes=5, hair_length=0.8, ears="fox", headgear="fox_ear", tail="fox",
        tail_colour="e8782a", eyes="sharp", iris="3a8a3a", top="3a8a5a", under="f0e6d0", collar_colour="f0e6d0",
        sleeves="none", pants="c8a878", shins="wrap", wrap="6a4a2a", boots="6a4a2a", boot_style="wrap",
        belt="6a4a2a", wrist_style="band", wrist="3a8a5a", aura="ffc43d", chest_width=0.9, arm_width=0.9,
        leg_width=0.9),
    "BrisaTollan": dict(
        build="slim", idle="idle_mystic",
        about="sea-wind caller: long seafoam hair, white wrap, sail cape",
        skin="d8a47a", hair="5fe0c0", hair_shade="2a9a8a", hair_style="long", hair_drop=12.0, iris="2a8a7a",
        top="f4f8f4", top_shade="a8c8c0", under="3aa88a", collar_colour="3aa88a", pants="f4f8f4", shins="baggy",
        boots="8a6a4a", boot_style="wrap", belt="3aa88a", skirt="tabard", skirt_colour="3aa88a", cape="cape",
        cape_colour="8ae0d0", scarf="necklace", scarf_colour="e8c84a", aura="5fffc8", chest_width=0.92,
        arm_width=0.9),
    "RukDamaskin": dict(
        build="heavy", idle="idle_brawler",
        about="steel-plated giant with a black topknot and moustache",
        skin="c89a7a", hair="1a1a1a", hair_style="topknot", beard="moustache", beard_colour="1a1a1a",
        brow="1a1a1a", brow_weight=1.8, head="square", eyes="narrow", top="5a6a7a", under="3a4048",
        collar_colour="3a4048", chest_mark="plate", mark_colour="9aa8b8", sleeves="pad", pad_colour="9aa8b8",
        wrist_style="bracer", wrist="9aa8b8", pants="3a4048", shins="greave", boots="3a4048", boot_style="heavy",
        belt="2a2a2a", belt_style="buckle", trim="d8d8e0", chest_width=1.3, arm_width=1.35, leg_width=1.25,
        hip_width=1.2, hand_size=1.25, aura="b8d4ff"),
    "IlsaVarrow": dict(
        build="normal", idle="idle_3_1",
        about="scarred street fighter: blonde bob, red jacket, black gloves",
        skin="f4d4bc", hair="f0d878", hair_shade="b89a3a", hair_style="bob", face_mark="scar", eyes="sharp",
        iris="3a6ab8", top="c8283a", under="1a1a1a", collar_colour="1a1a1a", sleeves="long", forearm="sleeve",
        hands="glove", gloves="1a1a1a", wrist_style="none", pants="1a1a24", shins="boot", boots="2a2a2a",
        boot_style="tall", belt="3a3a3a", belt_style="buckle", trim="c8c8c8", aura="ff3f5e"),
    "OrrinKesh": dict(
        build="short", idle="idle_calm",
        about="old star sage: long white beard, tall hat, starred robe",
        skin="e8c0a0", hair="f4f4f4", hair_style="bald", beard="long", beard_colour="f4f4f4", brow="f4f4f4",
        brow_weight=1.5, eyes="narrow", headgear="hat", gear_colour="2a5a6a", top="2a6a6a", under="e8e0c8",
        collar_colour="e8e0c8", chest_mark="star", mark_colour="f0d048", sleeves="long", forearm="sleeve",
        pants="1f4f50", boots="6a4a2a", boot_style="wrap", belt="c84a3a", skirt="robe", skirt_colour="1f4f50",
        aura="fff0a0"),
    "WrenMereth": dict(
        build="slim", idle="idle_cocky",
        about="sky courier: rust flame hair, goggles, leather jacket, white scarf",
        skin="e8b890", hair="8a4a2a", hair_style="flame", spikes=6, hair_length=0.8, iris="4a7a3a",
        headgear="goggles", gear_colour="6a4a3a", top="7a5030", under="d8c8a8", collar="high", collar_colour="5a3a22",
        sleeves="long", forearm="sleeve", hands="glove", gloves="4a3020", wrist_style="none", pants="5a6a4a",
        shins="boot", boots="4a3020", boot_style="tall", belt="3a2a1a", belt_style="buckle", trim="c8a84a",
        scarf="scarf", scarf_colour="f0f0f0", cape="scarf", cape_colour="f0f0f0", aura="6ac8ff", chest_width=0.9,
        arm_width=0.92),
    "WystanOare": dict(
        build="heavy", idle="idle_brawler",
        about="bearded deck-hand in a striped shirt and blue bandana",
        skin="e0b090", hair_style="bald", beard="full", beard_colour="1a1a24", brow="1a1a24", brow_weight=1.6,
        head="jaw", eyes="narrow", headgear="bandana", gear_colour="2a4a8a", top="f0f0f0", top_shade="a8b0c8",
        under="f0f0f0", collar="round", collar_colour="2a4a8a", chest_mark="stripes", mark_colour="2a4a8a",
        sleeves="none", wrist_style="band", wrist="2a4a8a", pants="2a3a5a", shins="baggy", boots="2a2a2a",
        boot_style="heavy", belt="5a3a2a", belt_style="buckle", trim="d8b84a", chest_width=1.3, arm_width=1.4,
        leg_width=1.2, hip_width=1.15, hand_size=1.3, aura="2f8bff"),
    "SefaCalder": dict(
        build="tall", idle="idle_3_1",
        about="high-ponytail kicker in a gold gi with black trim",
        skin="c8966a", hair="2a1a1a", hair_style="ponytail", hair_drop=6.0, eyes="sharp", iris="4a2a1a",
        top="e8b82a", under="1a1a1a", collar_colour="1a1a1a", pants="1a1a1a", belt="1a1a1a",
        wrist_style="bracer", wrist="8a2a2a", boots="1a1a1a", aura="ffe14a", chest_width=0.95),
    "EmricThale": dict(
        build="tall", idle="idle_calm",
        about="scholar duellist: neat blond hair, glasses, green long coat, red cravat",
        skin="f2d0b4", hair="d8b860", hair_shade="9a7a30", hair_style="swept", spikes=4, hair_length=0.45,
        face_mark="glasses", face_mark_colour="3a3a4a", iris="3a5a8a", top="2a4a3a", under="f0ece0", collar="high",
        collar_colour="f0ece0", sleeves="long", forearm="sleeve", pants="3a3a44", boots="2a2a2a",
        boot_style="pointed", belt="2a2a2a", belt_style="buckle", trim="d8b860", skirt="coat", skirt_colour="2a4a3a",
        scarf="scarf", scarf_colour="c83a3a", aura="3ddc84", chest_width=0.92),
    "DravosKett": dict(
        build="broad", idle="idle_brawler",
        about="scaled brute: green hide, orange ridge, fins and a heavy tail",
        skin="6a9a4a", head="snout", hair="d86a2a", hair_style="mohawk", spikes=6, hair_length=1.0, ears="fin",
        tail="scaled", tail_colour="6a9a4a", sclera="f0e040", iris="1a1a1a", brow="3a5a2a", brow_weight=1.4,
        eyes="sharp", top_style="bare", chest_mark="plate", mark_colour="c8c890", sleeves="none", legs="bare",
        shins="skin", pants="4a3a2a", skirt="loincloth", skirt_colour="6a4a2a", belt="4a3a2a", belt_style="buckle",
        trim="8a8a9a", wrist_style="bracer", wrist="8a8a9a", boots="4a6a3a", boot_style="wrap", chest_width=1.25,
        arm_width=1.3, leg_width=1.25, hip_width=1.15, hand_size=1.2, aura="b6ff3a"),
    "SolenneArc": dict(
        build="tall", idle="idle_mystic",
        about="sun priestess: gold hair, halo, white and gold robe",
        skin="8a5a3a", hair="f0c040", hair_shade="b8862a", hair_style="long", hair_drop=16.0, iris="8a5a1a",
        headgear="halo", gear_colour="ffd23a", top="f8f0e0", top_shade="c8b890", under="c8a040", collar="round",
        collar_colour="f0c040", chest_mark="sun", mark_colour="f0c040", sleeves="none", wrist="f0c040",
        pants="f8f0e0", boots="c8a040", boot_style="wrap", belt="f0c040", skirt="robe", skirt_colour="e8d8b8",
        scarf="necklace", scarf_colour="f0c040", aura="ffd23a", chest_width=0.92, arm_width=0.9),
    "KestrelDawn": dict(
        build="slim", idle="idle_3_1",
        about="dawn racer: coral flame hair, rose jacket, pale shoulder guards, gold scarf",
        skin="f4d0b8", hair="ff7a5a", hair_style="flame", spikes=5, hair_length=0.9, iris="c84a3a", top="a83a5a",
        under="5a3a6a", collar_colour="5a3a6a", sleeves="pad", pad_colour="f8e0d0", pants="5a3a6a", shins="boot",
        boots="f8e0d0", boot_style="tall", hands="glove", gloves="5a3a6a", wrist_style="none", belt="ffd06a",
        cape="scarf", cape_colour="ffd06a", aura="ff7f6a", chest_width=0.9, arm_width=0.9, leg_width=0.9),
    "Vorhaal": dict(
        build="tall", idle="idle_calm",
        about="the demon lord: violet hide, great horns, black mane, tail, torn cape",
        skin="7a4aa8", head="jaw", hair="1a1024", hair_style="long", hair_drop=16.0, headgear="great_horns",
        gear_colour="6a5a58", ears="pointed", tail="demon", tail_colour="7a4aa8", sclera="1a0a14", iris="ff3a3a",
        eye_glow=True, brow="1a1024", brow_weight=1.8, eyes="sharp", top="3e2a44", under="3e2a44",
        collar_colour="3e2a44", sleeves="pad", pad_colour="5a3a5a", pad_spikes=True, pants="1a1018",
        shins="greave", boots="1a1018", boot_style="pointed", belt="4a2a3a", belt_style="buckle", trim="c8283a",
        wrist_style="bracer", wrist="4a2a3a", cape="tattered", cape_colour="3a0a1a", aura="c23bff",
        chest_width=1.3, arm_width=1.3, leg_width=1.2, hip_width=1.15, hand_size=1.2),
    "PipLanternjaw": dict(
        build="short", idle="idle_guarded",
        about="lantern-jawed kid in a striped shirt: orange bowl cut, freckles",
        skin="f6d2b4", head="jaw", head_size=1.1, hair="e8782a", hair_style="bob", face_mark="freckles",
        face_mark_colour="c86a4a", eyes="big", iris="3a6a8a", top="f0f0f0", top_shade="b0b8c8", under="f0f0f0",
        collar="round", collar_colour="d83a3a", chest_mark="stripes", mark_colour="d83a3a", pants="6a5a4a",
        belt_style="none", wrist_style="none", boots="8a5a3a", boot_style="sneaker", chest_width=0.9,
        arm_width=0.85, leg_width=0.9, aura="ffd86a"),
    "CazimirRhune": dict(
        build="tall", idle="idle_calm",
        about="rune king: pale blue skin, glowing runes, white hair, violet robe, gold crown and spiked pauldrons",
        skin="a8c0e0", hair="f0f4ff", hair_shade="9aa8d0", hair_style="long", hair_drop=14.0, ears="pointed",
        face_mark="runes", eyes="sharp", iris="8ab0ff", headgear="crown", gear_colour="e0c060", top="34205e",
        under="4a3a8a", collar="high", collar_colour="4a3a8a", chest_mark="emblem", mark_colour="4a7dff",
        sleeves="pad", pad_colour="c8a84a", pad_spikes=True, forearm="sleeve", wrist="4a7dff", pants="241640",
        boots="2a2a4a", boot_style="pointed", belt="c8a84a", belt_style="buckle", trim="e0c060", skirt="robe",
        skirt_colour="241640", cape="long_cape", cape_colour="6a2a9a", aura="4a7dff",
        chest_width=1.05),
    "OttalineBrisk": dict(
        build="slim", idle="idle_calm",
        about="fencer: white-blonde crop, white jacket with navy strap, red scarf",
        skin="f6dcc8", hair="f4ecd0", hair_shade="c8b888", spikes=8, hair_length=0.45, eyes="sharp", iris="3a6ac8",
        top="f4f4f8", top_shade="a8b0c8", under="1a2a5a", collar="high", collar_colour="1a2a5a",
        chest_mark="strap", mark_colour="1a2a5a", sleeves="long", forearm="sleeve", hands="glove", gloves="f4f4f8",
        wrist_style="none", pants="1a2a5a", shins="boot", boots="1a1a2a", boot_style="tall", belt_style="none",
        scarf="scarf", scarf_colour="c8283a", cape="scarf", cape_colour="c8283a", aura="e8f0ff", chest_width=0.88,
        arm_width=0.88, leg_width=0.9),
    "BarrowKinch": dict(
        build="short", idle="idle_brawler",
        about="miner: yellow hard hat, grey beard, orange shirt and blue overalls",
        skin="d8a888", hair="7a6a5a", hair_style="buzz", beard="full", beard_colour="8a8a8a", brow="6a6a6a",
        brow_weight=1.5, eyes="narrow", headgear="hardhat", gear_colour="f0c020", top="c8783a", under="c8783a",
        collar="round", collar_colour="a85a2a", chest_mark="bib", mark_colour="4a5a7a", pants="4a5a7a",
        hands="glove", gloves="c8a878", wrist_style="none", hand_size=1.35, boots="4a3a2a", boot_style="heavy",
        belt_style="none", chest_width=1.3, arm_width=1.35, leg_width=1.2, hip_width=1.15, aura="ff8a3a"),
    "YsoldeMarn": dict(
        build="short", idle="idle_mystic",
        about="hooded witch: violet hood and cloak, green eyes and charm",
        skin="f0dcd4", hair="3a1a4a", hair_style="hooded", eyes="sharp", iris="5ad83a", headgear="hood",
        gear_colour="4a2a6a", top="3a1a4a", under="2a1238", collar="high", collar_colour="2a1238", sleeves="long",
        forearm="sleeve", chest_mark="emblem", mark_colour="7dff5a", pants="2a1238", boots="1a0a1a",
        boot_style="pointed", belt="7dff5a", skirt="robe", skirt_colour="2a1238", cape="long_cape",
        cape_colour="4a2a6a", aura="7dff5a", chest_width=0.9, arm_width=0.88),
    "Zephrine": dict(
        build="slim", idle="idle_mystic",
        about="wind spirit: pale cyan skin, streaming mint hair, pointed ears",
        skin="c8eaf0", hair="e8fff8", hair_shade="8ad8c8", hair_style="streaming", spikes=6, hair_length=1.0,
        ears="pointed", face_mark="stripes", face_mark_colour="3aa8a8", iris="2aa8a8", top="6ad8c8", under="6ad8c8",
        collar="none", sleeves="none", pants="6ad8c8", shins="wrap", wrap="e8fff8", boots="e8fff8",
        boot_style="wrap", wrist="e8fff8", belt="e8fff8", cape="scarf", cape_colour="b8fff0", aura="8affea",
        chest_width=0.88, arm_width=0.85, leg_width=0.88,
        forms=[{}, {}, {"aura": "5ad8ff", "outline": "0a3040"}]),
    "HaskelDun": dict(
        build="normal", idle="idle_calm",
        about="desert wanderer: turban, goatee, sand gi and red sash",
        skin="9a6a4a", hair_style="bald", beard="goatee", beard_colour="1a1410", brow="1a1410", iris="3a2a1a",
        headgear="turban", gear_colour="e8d8b0", top="d8c8a0", top_shade="a8906a", under="8a3a2a",
        collar_colour="8a3a2a", pants="b8a880", shins="wrap", wrap="e8d8b0", boots="6a4a2a", boot_style="wrap",
        belt="c8382a", cape="scarf", cape_colour="c8382a", aura="ffcf6b"),
    "MeridianRoux": dict(
        build="heavy", idle="idle_calm",
        about="star-reader: red curls, navy robe and golden star cape",
        skin="f4d4c0", hair="c83a2a", hair_style="curly", hair_length=0.9, iris="c83a6a", top="2a3a7a",
        under="ffe08a", collar="round", collar_colour="ffe08a", chest_mark="star", mark_colour="ffe08a",
        sleeves="long", forearm="sleeve", pants="2a3a7a", boots="1a1a3a", boot_style="pointed", belt="ffe08a",
        skirt="tabard", skirt_colour="1a2a5a", cape="long_cape", cape_colour="d8a838", scarf="necklace",
        scarf_colour="ffe08a", aura="ff6fa8",
        chest_width=0.92),
    "IdrisVantor": dict(
        build="broad", idle="idle_guarded",
        about="knight: silver swept hair, white plate, crimson tabard",
        skin="e8c8a8", hair="c8ccd8", hair_shade="8a90a8", hair_style="swept", spikes=5, hair_length=0.8,
        eyes="sharp", iris="2a3aa8", top="e8ecf4", top_shade="a8b0c8", under="a82a3a", collar_colour="a82a3a",
        chest_mark="plate", mark_colour="c8d0e0", sleeves="pad", pad_colour="c8d0e0", wrist_style="bracer",
        wrist="c8d0e0", hands="glove", gloves="c8d0e0", pants="2a2a3a", shins="greave", boots="8a90a0",
        boot_style="pointed", belt="a82a3a", belt_style="buckle", trim="f0c040", skirt="tabard",
        skirt_colour="a82a3a", aura="4f6bff", chest_width=1.05),
    "ThorneAdeyu": dict(
        build="broad", idle="idle_guarded",
        about="thorn guardian: tied dreads, bark armour with thorns",
        skin="5e3826", hair="1a1410", hair_style="dreads", head="square", eyes="narrow", iris="3a2a1a",
        top="4a5a2a", under="3a3a20", collar_colour="3a3a20", chest_mark="plate", mark_colour="6a5a3a",
        sleeves="pad", pad_colour="5a4a2a", pad_spikes=True, wrist_style="bracer", wrist="4a5a2a", pants="3a3a20",
        skirt="loincloth", skirt_colour="5a6a2a", shins="wrap", wrap="6a5a3a", boots="3a2a1a", boot_style="wrap",
        belt="6a5a3a", scarf="necklace", scarf_colour="c8e86a", chest_width=1.3, arm_width=1.3, leg_width=1.25,
        hip_width=1.15, hand_size=1.2, aura="4cd964"),
    "LunetSarova": dict(
        build="short", idle="idle_mystic",
        about="moon dancer: silver twin buns, periwinkle robe, silver cape, crescent",
        skin="f8ece8", hair="d8d8f0", hair_shade="9a9ac8", hair_style="buns", iris="8a7ad8", top="3a4aa8",
        under="c9b8ff", collar="high", collar_colour="c9b8ff", chest_mark="crescent", mark_colour="e8e0ff",
        sleeves="long", forearm="sleeve", pants="2a3478", boots="c9b8ff", boot_style="pointed", belt="c9b8ff",
        skirt="robe", skirt_colour="2a3478", cape="cape", cape_colour="dcd6f6", aura="c9b8ff", chest_width=0.9,
        arm_width=0.88),
    "Boss15": dict(
        build="broad", idle="idle_brawler",
        about="the frost king: icy skin, white mane and beard, ice crown, fur and plate",
        skin="bfe0f0", hair="f4fbff", hair_shade="a8c8e0", hair_style="long", hair_drop=10.0, beard="long",
        beard_colour="f4fbff", brow="e8f4ff", brow_weight=1.6, eyes="sharp", iris="3ad8ff", head="jaw",
        headgear="crown", gear_colour="9ad8f0", top="2a4a7a", under="2a4a7a", collar_colour="1a2a4a",
        chest_mark="plate", mark_colour="d8f0ff", sleeves="pad", pad_colour="d8f0ff", pad_spikes=True,
        scarf="fur", scarf_colour="f4fbff", cape="long_cape", cape_colour="e8f4ff", pants="2a4a7a",
        shins="greave", boots="1a2a4a", boot_style="heavy", hands="glove", gloves="1a2a4a", wrist_style="bracer",
        wrist="d8f0ff", belt="1a2a4a", belt_style="buckle", trim="9ad8f0", aura="bff6ff", chest_width=1.2,
        arm_width=1.2, leg_width=1.15, hip_width=1.1,
        forms=[{}, {"headgear": "great_horns"}, {"headgear": "great_horns"}]),
    "NamelessRival": dict(
        build="normal", idle="idle_3_1",
        about="a hooded shadow with white eyes, not yet revealed",
        skin="4a4a58", hair="1a1a22", headgear="hood", gear_colour="1a1a22", sclera="1a1a22", iris="f0f0ff",
        eye_glow=True, lash="f0f0ff", mouth="1a1a22", top="24242e", under="1a1a22", collar_colour="1a1a22",
        sleeves="long", forearm="sleeve", pants="24242e", belt="1a1a22", boots="14141a", wrist_style="none",
        hands="glove", gloves="14141a", cape="tattered", cape_colour="14141a", aura="d8d8e8"),
}


def base_look(asset, index):
    """The base form's full look: BASE with the design's differences and derived shades."""
    design = dict(DESIGNS[asset])
    design.pop("forms", None)
    design.pop("about", None)
    design.pop("idle", None)
    for key in design:
        if key not in BASE and key != "hair_drop":
            raise KeyError("fighters.py: {}: unknown look field '{}'".format(asset, key))
    look = dict(BASE)
    build = design.get("build", "normal")
    if build not in BUILDS:
        raise KeyError("fighters.py: {}: unknown build '{}' (known: {})".format(asset, build, ", ".join(BUILDS)))
    look.update(BUILDS[build])
    look.update(design)
    look["seed"] = index + 1
    return complete(look)


def complete(look):
    """Fills the colours a look leaves to be derived."""
    look = dict(look)
    look["skin_shade"] = look["skin_shade"] or warm_shade(look["skin"], 0.2)
    look["hair_shade"] = look["hair_shade"] or shade(look["hair"], 0.45)
    look["brow"] = look["brow"] or look["hair_shade"]
    look["top_shade"] = look["top_shade"] or shade(look["top"], 0.4)
    look["pants"] = look["pants"] or look["top"]
    look["pants_shade"] = look["pants_shade"] or shade(look["pants"], 0.4)
    look["boots_shade"] = look["boots_shade"] or shade(look["boots"], 0.45)
    look["collar_colour"] = look["collar_colour"] or look["under"]
    look["tail_colour"] = look["tail_colour"] or look["hair"]
    look["beard_colour"] = look["beard_colour"] or look["hair"]
    look["face_mark_colour"] = look["face_mark_colour"] or look["mark_colour"]
    look["rim"] = look["rim"] or rim_light(look["aura"])
    return look


def rim_light(aura):
    """The edge light dark parts are drawn with: a cool light tinted by the fighter's own aura."""
    return mix(lighten(aura, 0.35), "b8c4e8", 0.45)


def idle_of(asset):
    """The idle a fighter's skins play in place of the shared one."""
    return DESIGNS[asset].get("idle", "idle_3_1")


def form_overrides(asset, level):
    forms = DESIGNS[asset].get("forms", [])
    return forms[level] if level < len(forms) else {}
