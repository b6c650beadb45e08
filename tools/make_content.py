#!/usr/bin/env python3
"""Writes the game's shipped text content under assets/.

    python3 tools/make_content.py [assets-folder]

Deterministic: the same run always writes the same bytes. Every file is a list file: plain
ASCII, CR LF after every line. Pictures are drawn by make_pictures.py from the same world.
"""
import datetime
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import scripts_content  # noqa: E402
import world as W  # noqa: E402

ROSTER_FIELDS = ["names", "shortname", "ProfilePic", "promotion", "brand", "gender", "pop", "ent",
                 "desc", "expires", "wages", "indybookings", "codeline", "multiproms", "roles",
                 "faceheel", "finisher", "FinisherType", "tagteam", "stable", "injury", "status",
                 "cond", "manager", "ringstyle", "morale", "retire", "micskills", "hardcore",
                 "weight", "charisma", "longname"]

MATCH_TYPES = ["Singles", "Tag Team", "Triple Threat", "4 Way", "6 Way", "3 Way Tag Team",
               "4 Way Tag Team", "6 Man Tag", "8 Man Tag", "10 Man Tag", "2 on 1 Handicap Match",
               "Women's Match", "Women's Tag Team", "Women's Triple Threat", "Women's 4 Way",
               "Women's 6 Way", "Women's 3 Way Tag Team", "Women's 4 Way Tag Team",
               "Women's 6 Person Tag", "Women's 8 Person Tag", "Women's 10 Person Tag",
               "Intergender Match", "Intergender Tag Team", "Intergender 6 Person Tag",
               "Battle Royal"]


def write_list(path, lines):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    for line in lines:
        text = str(line)
        if "\r" in text or "\n" in text:
            raise ValueError(f"line break inside an entry of {path}: {text!r}")
        text.encode("ascii")  # raises on anything outside plain ASCII
    with open(path, "wb") as f:
        f.write("".join(f"{line}\r\n" for line in lines).encode("ascii"))


# ----------------------------------------------------------------------------- maindata

def maindata(pack):
    """The 447-entry game-state template: the pack's own, or the default of `Data`."""
    m = [""] * 447
    d = W.START
    m[0] = ""  # the player's promotion: set by a new game
    m[1] = ""  # the player's name: set by a new game
    m[2], m[3], m[4], m[5] = W.WEEKDAYS[d.weekday()], str(d.day), W.MONTHS[d.month - 1], str(d.year)
    m[6] = "60"           # promoter rating: well above the 40 that starts an evaluation
    m[7] = "No"           # no evaluation running
    m[8] = "0"
    m[9] = "50"           # turn freshness
    m[10] = "0"
    # 11..19: no pending trainee ("" = none)
    m[20] = "0"; m[21] = ""
    m[22] = "1000000000"; m[23] = ""  # the low-TV record starts out of reach
    m[24] = "0"; m[25] = ""
    m[26] = "0"; m[27] = "No Record Yet"
    m[28] = "0"; m[29] = ""
    m[30] = "0"; m[31] = ""
    m[32] = "0"; m[33] = "0"
    # 34..50: last figures of the weekly slots and of the last Big Show: none yet ("")
    # 51..90: weekly charts: empty until the first Sunday
    # 91..210: ten free feud slots ("")
    m[211] = "None"; m[212] = "All"; m[213] = "1"; m[214] = "0"; m[215] = ""; m[216] = "NA"
    m[217] = "-"
    m[218] = f"Data Packs\\{W.PACK}\\venues.txt" if pack else "Data\\venues.txt"
    m[219] = "no"
    m[220] = m[221] = m[222] = m[223] = "0"
    # Progression and TV figures that only a data pack supplies (viewers in ten thousands).
    m[224] = "150"; m[225] = "82.5"; m[226] = "50"; m[227] = "27.5"; m[228] = "-"
    m[229] = "25"; m[230] = "70"; m[231] = "180"; m[232] = "99.0"
    # Pay-per-view buy bases granted on reaching levels 4, 5 and 6: within the daily cap of 1,000.
    m[233] = "100"; m[234] = "250"; m[235] = "600"
    m[236] = "100"; m[237] = "250"
    # The board's balance benchmarks. Each promotion starts at one and a half to two of its level's
    # benchmark and gains a fifth to a half of it over two years of steady profit, so a sensible
    # month's profit and the board's unease about the balance about cancel: the promoter rating
    # moves with the shows, and only a month of losses costs rating.
    for level, benchmark in enumerate([100000, 600000, 3000000, 16000000, 115000000, 600000000], 1):
        m[237 + level] = str(benchmark)
    m[244] = "0"
    m[245] = "Next Day"; m[246] = "No Shows Today"
    # 247..250: today's shows: none
    m[251] = "0"
    # 252..446: the current layout's defaults, with the pack's own facts.
    upgrade = (["-", "-", "N"] + ["-"] * 8 +
               [W.PACK_TITLE if pack else "Turnbrawl Default Data",
                W.PACK_AUTHOR,
                f"Data Packs\\{W.PACK}\\Images\\" if pack else "Images\\",
                "TB Blue", "header_standard.jpg", "-", "0", "1.5", "Training Camp", "2",
                "bg_normal1.jpg", "bg_normal2.jpg"] +
               ["-"] * 50 + ["0", "-", "Unknown", "-", "14", "loading_standard.jpg",
                             "On", "1", "On", "1", "N", "N", "N",
                             "2000000", "850000", "150000", "250000", "100000", "10000"] +
               ["Unknown"] * 4 + ["-"] * 53 + ["70"] + ["-"] * 3 + ["Yes", "Yes"] +
               ["-"] * 10 + ["-"] * 30)
    assert len(upgrade) == 195, len(upgrade)
    m[252:447] = upgrade
    m[409] = "preview.jpg" if pack else "-"
    # The flagship's brand split began two years ago; the other promotions have no brands.
    m[411] = "730" if pack else "-"
    # A new independent promotion's funds: the board lets it leave the weekly shows screen only
    # while a twentieth of the balance pays a show at the expected Big Show level ($2,500), and it
    # must still do so after the booking fees of a first Big Show's card of free agents. Twice
    # level 1's benchmark, so the board's monthly review starts satisfied: at $150,000 it cost
    # 2 rating a month, and with -8 a month below level 2's benchmark after the first climb, a
    # founder outside the USA was dismissed in his second year.
    m[419] = "200000" if pack else "-"
    assert len(m) == 447
    return m


# ----------------------------------------------------------------------------- promotions

def logo_names(p):
    k = p["key"].lower()
    return dict(logo=f"{k}_logo.jpg", slots=[f"{k}_show{i + 1}.jpg" for i in range(4)],
                brand1=f"{k}_brand1.jpg", brand2=f"{k}_brand2.jpg",
                big=[f"{k}_big{m + 1}.jpg" for m in range(12)])


def next_big_show(p):
    """The promotion's first monthly Big Show after the start day, with its date: the last Sunday
    of its month, or of the start's calendar (the 42 days after the start day) when its month
    lies beyond it, so that a new game marks it in the calendar and holds it."""
    last = W.START + datetime.timedelta(days=42)
    for m, show in enumerate(p["bigshows"]):
        if show in ("-", ""):
            continue
        month = m + 1
        d = datetime.date(W.START.year, month, 28)
        while d.month == month:
            d += datetime.timedelta(days=1)
        d = min(d - datetime.timedelta(days=1), last)
        while d.weekday() != 6:
            d -= datetime.timedelta(days=1)
        if d > W.START:
            return show, d
    return None, None


def promotion_record(p, world):
    st = world["staff"][p["key"]]
    names = logo_names(p)
    r = ["-"] * 164
    r[0], r[1], r[2], r[3] = p["key"], p["name"], names["logo"], str(p["level"])
    r[4], r[5], r[6] = str(p["balance"]), p["tags"], p["desc"]
    r[7] = st["owner"]["names"]
    r[8] = "Yes" if p["split"] else "No"
    # A promotion without a split has no brands: its brands screen offers to create them.
    r[9], r[10] = (p["brand1"], p["brand2"]) if p["split"] else ("-", "-")
    r[11] = p["tv"]
    for k in range(4):
        base = 12 + 7 * k
        if k < len(p["slots"]) and p["slots"][k]:
            name, day, brand, kind, quality, viewers = p["slots"][k]
            r[base:base + 7] = [name, day, names["slots"][k], brand, kind, str(quality),
                                f"{viewers:.1f}"]
        else:
            r[base:base + 7] = ["", "", "NA", "All", "TV", "0", "0.0"]
    r[40], r[41] = str(p["house"]), str(p["tvatt"])
    r[42], r[43], r[44] = (str(v) for v in p["prod"])
    r[45], r[46], r[47], r[48] = str(p["momentum"]), p["ppv"], str(p["buys"]), str(p["bigatt"])
    for m in range(12):
        show = p["bigshows"][m]
        base = 49 + 3 * m
        r[base:base + 3] = [show, "All", names["big"][m] if show != "-" else "NA"]
    if p["talk"] and st["interviewers"]:
        r[85:91] = [p["talk"][0], st["interviewers"][0]["names"], p["talk"][1], "NA", "", ""]
    else:
        r[85:91] = ["NA", "", "", "NA", "", ""]
    r[91] = str(W.MIN_DRAW[p["level"]]["U"])
    r[92] = "-"
    figs = st["figures"]
    titles = ["General Manager", "Commissioner", "General Manager", "Commissioner"]
    for i in range(4):
        r[93 + 2 * i] = figs[i]["names"] if i < len(figs) else ""
        r[94 + 2 * i] = titles[i] if i < len(figs) else ""
    ivs = st["interviewers"]
    r[101] = ivs[0]["names"] if ivs else ""
    r[102] = ivs[1]["names"] if len(ivs) > 1 else ""
    r[103] = p["region"]
    show, d = next_big_show(p)
    r[104:108] = [show, "2", W.full_date(d), "12"] if show else ["None", "", "", "0"]
    ann = st["announcers"]
    for s in range(4):
        for a in range(4):
            used = s < len(p["slots"]) and p["slots"][s] and a < min(2, len(ann))  # nobody sits twice
            r[108 + 4 * s + a] = ann[(2 * s + a) % len(ann)]["names"] if used else "-"
    r[124] = p["owner_title"]
    r[125], r[126] = (names["brand1"], names["brand2"]) if p["split"] else ("", "")
    # 127..143 reserved: "-"
    # The game opens the mail with the player's first name on a line of its own: the text follows it.
    r[144] = ("Welcome aboard. The board has trusted you with the book of " + p["name"] + ". Fill "
              "the seats, keep the champions strong and do not spend my money like it is yours.")
    r[145], r[146], r[147] = p["camp"], str(p["camp_set"]), str(p["bshow"])
    r[148:152] = ["-", "-", "-", "-"]
    r[152], r[153] = str(p["hprod"]), str(p["pstart"])
    assert len(r) == 164
    return r


NEW_INDY_BIG_SHOWS = ["First Bell of the Year", "Frostbitten Fists", "Thaw Out Throwdown",
                      "Showers of Steel", "Blossom Brawl", "Longest Day Lockup", "Midsummer Mauling",
                      "Dog Days Dust-Up", "Harvest Hustle", "Falling Leaves Fracas",
                      "Ember Night Brawl", "Year's End Rumpus"]


def new_indy_record():
    """Template of a promotion the player founds; the founding fills in its name and owner."""
    r = ["-"] * 164
    r[0], r[1], r[2], r[3] = "NEW", "New Independent Promotion", "", "1"
    r[4], r[5] = "150000", "<UNLPS1><PS1LEN=1>"
    r[6] = "A brand new promotion with big dreams and a small bank balance."
    r[7] = "Founder"
    r[8], r[9], r[10], r[11] = "No", "-", "-", "None"
    for k in range(4):
        base = 12 + 7 * k
        r[base:base + 7] = ["", "", "NA", "All", "TV", "0", "0.0"]
    r[40], r[41], r[42], r[43], r[44] = "350", "250", "2", "1", "3"
    # Momentum enough that free agents of every country take its one-off bookings.
    r[45], r[46], r[47], r[48] = "80", "No", "0", "1200"
    # A default Big Show name for every month: announcing a Big Show offers the month's name.
    for m, show in enumerate(NEW_INDY_BIG_SHOWS):
        r[49 + 3 * m:52 + 3 * m] = [show, "All", "NA"]
    r[85:91] = ["NA", "", "", "NA", "", ""]
    r[91] = "50"
    r[92] = "-"
    r[93:103] = [""] * 10
    r[103] = "USA"
    r[104:108] = ["None", "", "", "0"]
    r[108:124] = ["-"] * 16
    r[124] = "Owner"
    r[125], r[126] = "", ""
    r[144] = "-"
    r[145], r[146], r[147] = "Training Camp", "0", "60"
    r[148:152] = ["-", "-", "-", "-"]
    r[152], r[153] = "1", "70"
    assert len(r) == 164
    return r


# ----------------------------------------------------------------------------- venues

# The sizes the owner's venue advice names, smallest first: (lowest, highest) seats. Every region
# offers one hall in each, so the advice can be followed whatever the promotion's size.
VENUE_BANDS = [(150, 499), (500, 750), (750, 1000), (1000, 1500), (1500, 2500), (2500, 3500),
               (3500, 5000), (5000, 7500), (7500, 10000), (10000, 15000), (15000, 20000),
               (20000, 25000), (25000, 30000), (30000, 40000), (40000, 50000), (50000, 75000)]
VENUE_KINDS = [  # (name pattern, fewest seats it names)
    ("{town} Legion Hall", 0), ("{town} Community Centre", 500), ("{town} Old Mill", 750),
    ("{town} Sports Pavilion", 1000), ("{town} Civic Auditorium", 2500),
    ("{town} Exhibition Hall", 5000), ("{town} Arena", 10000), ("{town} Coliseum", 20000),
    ("{town} Memorial Stadium", 40000)]
# A kind as its region says it, where the British name above is foreign there: "Center" in the USA,
# and the Legion Hall only in the USA and Britain. One to one within a region, so the halls a region
# skips as doubles, and every draw after them, stay as they were.
KIND_IN_REGION = {"USA": {"Community Centre": "Community Center"},
                  "Japan": {"Legion Hall": "Budokan"},
                  "Other": {"Legion Hall": "Town Hall"}}


def hall_kind(lo, region):
    """The name pattern of a hall of at least `lo` seats in the region."""
    pattern = [name for name, least in VENUE_KINDS if lo >= least][-1]
    for kind, local in KIND_IN_REGION.get(region, {}).items():
        pattern = pattern.replace(kind, local)
    return pattern


# Each promotion's own hall: (name, town, seats). The town is where the promotion's texts put its
# home (New Ashby's glass tower, the Bexley Point home, the Port Marrow pier); the seats are what the
# halls always held.
HOME_HALLS = {
    "ZPG": ("New Ashby Grand Arena", "New Ashby", 19000),
    "IVA": ("Ferrisburg Foundry Arena", "Ferrisburg", 12000),
    "DGC": ("Dunmore Flats Rodeo Barn", "Dunmore Flats", 700),
    "VTW": ("Bexley Point Ballroom", "Bexley Point", 900),
    "ARC": ("Ashcombe Corn Exchange", "Ashcombe", 2400),
    "HKP": ("Tsukinohara Prefectural Gymnasium", "Tsukinohara", 8000),
    "HLW": ("Port Marrow Pier Pavilion", "Port Marrow", 900),
}


def venues(pack, rng):
    out = []
    owners_for = {"USA": ["ZPG", "IVA", "DGC", "VTW"], "UK": ["ARC"], "Japan": ["HKP"],
                  "Other": ["HLW"]}
    for region, towns in W.TOWNS.items():
        for i, (lo, hi) in enumerate(VENUE_BANDS):
            town, place = towns[i % len(towns)]
            pattern = hall_kind(lo, region)
            # Inside the band, clear of both ends: the advice's figures are rounded.
            cap = rng.randint(lo + (hi - lo) // 5, hi - (hi - lo) // 5) // 10 * 10
            out += [pattern.format(town=town), f"{town}, {place}", town, str(cap), region, "None"]
        # A few more halls of every size, some of them kept for the promotions that own them.
        for i, (town, place) in enumerate(towns):
            lo, hi = VENUE_BANDS[(3 * i + 1) % 10]
            name = hall_kind(lo, region).format(town=town)
            if name in out:
                continue
            cap = rng.randint(lo, hi) // 10 * 10
            owners = "None"
            if pack and i % 5 == 2:
                own = owners_for[region]
                owners = "/".join(own[:2]) if len(own) > 1 else own[0]
            out += [name, f"{town}, {place}", town, str(cap), region, owners]
        if pack:  # the home halls of the promotions: a fixed table, no draws
            for key in owners_for[region]:
                name, town, seats = HOME_HALLS[key]
                place = dict(towns)[town]
                out += [name, f"{town}, {place}", town, str(seats), region, key]
    return out


# ----------------------------------------------------------------------------- stipulations

def heading_of(match_type):
    if match_type.endswith(("Match", "Tag", "Royal")):
        return match_type
    return match_type + " Match"


# name, heading, dq, generic, feud, danger, draw, rating, drawwear, ratingwear, regain,
# promotions, skill, title-only
STIPS = {
    "Singles": [
        ("No Disqualification", "No Disqualification Match", "No", 25, 40, 35, 6, 5, 1, "No", "Both", "No"),
        ("Steel Cage", "Steel Cage Match", "No", 45, 65, 55, 10, 8, 1, "No", "Both", "No"),
        ("Ladder Match", "Ladder Match", "No", 55, 70, 60, 12, 10, 1, "No", "No", "Yes"),
        ("Street Fight", "Street Fight", "No", 40, 50, 45, 8, 6, 1, "No", "Yes", "No"),
        ("Submission Match", "Submission Match", "Yes", 10, 30, 30, 5, 5, 1, "No", "No", "No"),
        ("Last Man Standing", "Last Man Standing Match", "No", 50, 60, 50, 10, 8, 1, "No", "Both", "No"),
        ("Two Out Of Three Falls", "Two Out Of Three Falls Match", "Yes", 15, 45, 55, 6, 6, 1, "No", "No", "No"),
        ("Falls Count Anywhere", "Falls Count Anywhere Match", "No", 45, 55, 45, 9, 7, 1, "No", "Yes", "No"),
        ("Lumberjack Match", "Lumberjack Match", "Yes", 20, 35, 25, 5, 4, 1, "No", "No", "No"),
        ("Thirty Minute Ironclock", "Thirty Minute Ironclock Match", "Yes", 20, 55, 65, 10, 8, 1, "No", "No", "Yes"),
        ("Barbed Wire Bout", "Barbed Wire Bout", "No", 90, 75, 50, 15, 10, 1, "<DGC><HLW>", "Yes", "No"),
        ("Strong Style Showdown", "Strong Style Showdown", "Yes", 30, 50, 60, 8, 8, 1, "HKP", "No", "No"),
    ],
    "Tag Team": [
        ("Tornado Tag", "Tornado Tag Team Match", "No", 30, 40, 40, 6, 6, 1, "No", "Both", "No"),
        ("Tables Match", "Tables Match", "No", 45, 50, 40, 8, 6, 1, "No", "Yes", "No"),
        ("Ladder Match", "Tag Team Ladder Match", "No", 55, 65, 60, 12, 10, 1, "No", "No", "Yes"),
        ("Street Fight", "Tag Team Street Fight", "No", 40, 45, 40, 8, 6, 1, "No", "Yes", "No"),
        ("Elimination", "Elimination Tag Team Match", "Yes", 15, 35, 40, 5, 5, 1, "No", "No", "No"),
    ],
    "Triple Threat": [
        ("Elimination", "Triple Threat Elimination Match", "Yes", 15, 35, 35, 5, 5, 1, "No", "No", "No"),
        ("Ladder Match", "Triple Threat Ladder Match", "No", 60, 70, 60, 12, 10, 1, "No", "No", "Yes"),
        ("No Disqualification", "No Disqualification Triple Threat", "No", 30, 40, 35, 6, 5, 1, "No", "Both", "No"),
    ],
    "4 Way": [
        ("Elimination", "Four Way Elimination Match", "Yes", 15, 35, 35, 5, 5, 1, "No", "No", "No"),
        ("Ladder Match", "Four Way Ladder Match", "No", 60, 70, 60, 12, 10, 1, "No", "No", "Yes"),
    ],
    "6 Way": [
        ("Scramble", "Six Way Scramble", "No", 35, 45, 50, 8, 8, 1, "No", "No", "No"),
        ("Ladder Match", "Six Way Ladder Match", "No", 65, 75, 65, 12, 10, 1, "No", "No", "Yes"),
    ],
    "3 Way Tag Team": [
        ("Elimination", "Three Way Elimination Tag Team Match", "Yes", 15, 35, 40, 5, 5, 1, "No", "No", "No"),
        ("Tables Match", "Three Way Tables Match", "No", 45, 50, 45, 8, 6, 1, "No", "Yes", "No"),
    ],
    "4 Way Tag Team": [
        ("Elimination", "Four Way Elimination Tag Team Match", "Yes", 15, 35, 40, 5, 5, 1, "No", "No", "No"),
        ("Ladder Match", "Four Way Tag Team Ladder Match", "No", 60, 70, 65, 12, 10, 1, "No", "No", "Yes"),
    ],
    "6 Man Tag": [
        ("Elimination", "Six Man Elimination Tag Match", "Yes", 15, 35, 40, 5, 5, 1, "No", "No", "No"),
        ("Street Fight", "Six Man Street Fight", "No", 40, 45, 40, 8, 6, 1, "No", "Yes", "No"),
    ],
    "8 Man Tag": [
        ("Elimination", "Eight Man Elimination Tag Match", "Yes", 15, 40, 40, 5, 5, 1, "No", "No", "No"),
        ("War Cage", "War Cage Match", "No", 70, 80, 60, 15, 10, 1, "No", "Both", "No"),
    ],
    "10 Man Tag": [
        ("Elimination", "Ten Man Elimination Tag Match", "Yes", 15, 40, 40, 5, 5, 1, "No", "No", "No"),
        ("Survival Gauntlet", "Survival Gauntlet", "No", 40, 60, 50, 10, 8, 1, "No", "No", "No"),
    ],
    "2 on 1 Handicap Match": [
        ("No Disqualification", "No Disqualification Handicap Match", "No", 30, 30, 25, 6, 5, 1, "No", "Both", "No"),
    ],
    "Women's Match": [
        ("No Disqualification", "No Disqualification Match", "No", 25, 40, 35, 6, 5, 1, "No", "Both", "No"),
        ("Steel Cage", "Steel Cage Match", "No", 45, 60, 55, 10, 8, 1, "No", "Both", "No"),
        ("Ladder Match", "Ladder Match", "No", 55, 65, 60, 12, 10, 1, "No", "No", "Yes"),
        ("Submission Match", "Submission Match", "Yes", 10, 30, 30, 5, 5, 1, "No", "No", "No"),
        ("Two Out Of Three Falls", "Two Out Of Three Falls Match", "Yes", 15, 45, 55, 6, 6, 1, "No", "No", "No"),
        ("Velvet Rules", "Velvet Rules Match", "Yes", 20, 40, 45, 6, 6, 1, "VTW", "No", "No"),
    ],
    "Women's Tag Team": [
        ("Tornado Tag", "Tornado Tag Team Match", "No", 30, 40, 40, 6, 6, 1, "No", "Both", "No"),
        ("Elimination", "Elimination Tag Team Match", "Yes", 15, 35, 40, 5, 5, 1, "No", "No", "No"),
    ],
    "Women's Triple Threat": [
        ("Elimination", "Triple Threat Elimination Match", "Yes", 15, 35, 35, 5, 5, 1, "No", "No", "No"),
    ],
    "Women's 4 Way": [
        ("Elimination", "Four Way Elimination Match", "Yes", 15, 35, 35, 5, 5, 1, "No", "No", "No"),
    ],
    "Women's 6 Way": [
        ("Scramble", "Six Way Scramble", "No", 35, 45, 50, 8, 8, 1, "No", "No", "No"),
    ],
    "Women's 3 Way Tag Team": [
        ("Elimination", "Three Way Elimination Tag Team Match", "Yes", 15, 35, 40, 5, 5, 1, "No", "No", "No"),
    ],
    "Women's 4 Way Tag Team": [
        ("Elimination", "Four Way Elimination Tag Team Match", "Yes", 15, 35, 40, 5, 5, 1, "No", "No", "No"),
    ],
    "Women's 6 Person Tag": [
        ("Elimination", "Six Woman Elimination Tag Match", "Yes", 15, 35, 40, 5, 5, 1, "No", "No", "No"),
    ],
    "Women's 8 Person Tag": [
        ("Elimination", "Eight Woman Elimination Tag Match", "Yes", 15, 35, 40, 5, 5, 1, "No", "No", "No"),
    ],
    "Women's 10 Person Tag": [
        ("Elimination", "Ten Woman Elimination Tag Match", "Yes", 15, 40, 40, 5, 5, 1, "No", "No", "No"),
    ],
    "Intergender Match": [
        ("Street Fight", "Intergender Street Fight", "No", 40, 45, 35, 8, 6, 1, "No", "Yes", "No"),
    ],
    "Intergender Tag Team": [
        ("Mixed Rules", "Mixed Rules Tag Team Match", "Yes", 15, 30, 30, 5, 5, 1, "No", "No", "No"),
    ],
    "Intergender 6 Person Tag": [],
    "Battle Royal": [
        # Needs exactly 21 entrants and names a final entrant.
        ("Jackpot Battle Royale", "Jackpot Battle Royale", "Yes", 20, 60, 45, 10, 8, 1, "No", "No", "No"),
        # Entrants come in one by one at timed intervals.
        ("Cascade Royale", "Cascade Royale", "Yes", 20, 65, 50, 10, 8, 1, "No", "No", "No"),
    ],
}


def stipulations():
    out = []
    for t in MATCH_TYPES:
        # The plain match of every type: a booked match needs its type's "None" row. Its danger (2)
        # sets what a plain match costs a worker's condition: 1 to 3 points, the more the fewer his
        # years left in the ring, which a few days' rest gives back. At 5, the main eventers of a
        # promotion with four weekly shows wrestled at condition 10 in their third year, and its
        # shows lost rating and momentum week after week.
        out += [t, "None", heading_of(t), "Yes", "Yes", "No", "Yes", "2", "0", "0", "0", "0",
                "NA", "NA", "NA", "NA", "No", "No", "No"]
        for (name, heading, dq, danger, draw, rating, dwear, rwear, regain, proms, skill,
             title_only) in STIPS[t]:
            out += [t, name, heading, dq, "Yes", "No", "Yes", str(danger), str(draw), str(rating),
                    str(draw), str(rating), str(dwear), str(rwear), str(regain), str(regain),
                    proms, skill, title_only]
    return out


# ----------------------------------------------------------------------------- the pack

RECAP = {
    "ZPG": [("top", "{name}: the biggest stage in the Circuit, split between two brands."),
            ("bottom", "{champ} holds the Zenith World Championship, and every challenger "
                       "on the Apex brand wants it."),
            ("bottom", "The board expects full arenas, strong ratings and a hit at "
                       "New Year's Reckoning. Welcome to the top.")],
    "IVA": [("top", "{name} has spent ten years hammering out a reputation for hard hitting."),
            ("bottom", "{champ} rules the heavyweight division, but the Velocity division "
                       "steals the show week after week."),
            ("bottom", "Two weekly shows, a pay-per-view every month: one more push "
                       "and Ironvale could stand beside the giants.")],
    "HKP": [("top", "{name} tours the provinces under the shooting stars."),
            ("bottom", "{champ} carries the Openweight Championship into a year of "
                       "hungry young challengers from the dojo."),
            ("bottom", "The fans want strong style, loyal heroes and one great night at "
                       "Hatsuhoshi. Give it to them.")],
    "ARC": [("top", "{name}: working men's clubs, chain wrestling and a loud travelling crowd."),
            ("bottom", "{champ} wears the Albion Crown, and the locker room is queuing up "
                       "to take it."),
            ("bottom", "Regional television has noticed. Build the shows and the country "
                       "will follow.")],
    "VTW": [("top", "{name} sells out its Bexley Point home every Saturday night."),
            ("bottom", "{champ} holds the Velvet Thunder Championship, and the whole women's "
                       "scene measures itself against her."),
            ("bottom", "The big promotions keep raiding the roster. Keep the stars, make "
                       "new ones, and keep the house full.")],
    "DGC": [("top", "{name} brings barn-floor brawling to the small towns of the plains."),
            ("bottom", "{champ} holds the Dustbowl Heavyweight Championship, and the "
                       "hardcore crowd wants blood."),
            ("bottom", "The money is tight and the fans are loyal. Spend both wisely.")],
    "HLW": [("top", "{name} runs every Friday on the Port Marrow pier."),
            ("bottom", "{champ} is the Harbourlight Champion, and the whole harbour knows "
                       "his name."),
            ("bottom", "Nine hundred fans, one ring and a lighthouse: the rest is up to you.")],
}


# The words of a recap or a promotion's description that tell a named worker's alignment: such a
# word stands only in a sentence about a worker of that alignment. The content check reads it.
ALIGNMENT_WORDS = [
    ("the face of", "Face"), ("pride of", "Face"), ("hero", "Face"), ("fan favourite", "Face"),
    ("beloved", "Face"), ("villain", "Heel"), ("most hated", "Heel"), ("heel", "Heel"),
    ("booed", "Heel"), ("cheat", "Heel"),
]


def recap_slides(p, world):
    key = p["key"].lower()
    champ = next(t[6] for t in world["titles"] if t[0] == p["key"])
    slides = RECAP[p["key"]]
    out = []
    for i, (pos, text) in enumerate(slides):
        out += [f"recap_{key}_{i + 1}.jpg", pos, text.format(name=p["name"], champ=champ)]
    return out


def promrel():
    out = []
    for a, b, ab, ba in W.PROMREL_PAIRS:
        out += [a, b, ab, ba, "-", "-", "0", "0", "0", "-", "0", "-"]
    return out


def alteregos(world):
    out = []
    for name, alias in world["aliases"]:
        out += [name, alias, "-", "-"]
    # A veteran who has worked under three names.
    vet = world["by_prom"]["IVA"][-3]["names"]
    out += [vet, "The Ironvale Kid", "Masked Anvil", "-"]
    return out


def worker_names_source():
    """The C++ table of the names the game gives the workers it invents."""
    lists = [("kMaleGiven", W.NEW_GIVEN_M), ("kFemaleGiven", W.NEW_GIVEN_F), ("kSurnames", W.NEW_SURNAMES)]
    for _, names in lists:
        if len(set(names)) != len(names) or any(not n or not n.isascii() or '"' in n or "\\" in n for n in names):
            raise ValueError("worker names must be unique, non-empty plain ASCII")
    out = ["// Written by tools/make_content.py from tools/world.py: edit the lists there and run it again.",
           '#include "people/worker_names.h"', "", "namespace tb {", "", "namespace {", ""]
    for var, names in lists:
        out.append(f"constexpr std::string_view {var}[] = {{")
        line = " "
        for n in names:
            item = f' "{n}",'
            if len(line) + len(item) > 100:
                out.append(line)
                line = " "
            line += item
        out.append(line)
        out.append("};")
        out.append("")
    out += ["}  // namespace", "",
            "std::span<const std::string_view> MaleGivenNames() { return kMaleGiven; }",
            "std::span<const std::string_view> FemaleGivenNames() { return kFemaleGiven; }",
            "std::span<const std::string_view> Surnames() { return kSurnames; }", "",
            "}  // namespace tb"]
    return "\n".join(out) + "\n"


def day_suffix(n):
    return "st" if n in (1, 21, 31) else "nd" if n in (2, 22) else "rd" if n in (3, 23) else "th"


def trivia_source(world):
    """The C++ table of the timed-entry battle royal's entrance trivia. Its gate is the flagship
    promotion, on the day of its January Big Show, in a game begun on the pack's start date."""
    flagship = W.PROMOTIONS[0]
    _, today = next_big_show(flagship)
    assert today.month == 1, today
    start = W.START
    t = scripts_content.trivia(world, flagship["key"], start, today)

    def q(text):
        if not text.isascii() or '"' in text or "\\" in text:
            raise ValueError("trivia lines must be plain ASCII without quotes: " + text)
        return f'"{text}"'

    def pattern(d):
        return q(f"* {d.day}{day_suffix(d.day)} {W.MONTHS[d.month - 1]} {d.year}")

    out = ["// Written by tools/make_content.py from tools/scripts_content.py: edit the lines there and run it again.",
           '#include "match/entrance_trivia.h"', "", "namespace tb {", "", "namespace {", "",
           "constexpr EntryTrivia kEntries[] = {"]
    for entry, fact, second in t["entries"]:
        out += [f"    {{{entry}, {q(fact)},", f"     {q(second)}}},"]
    out += ["};", "", "constexpr NameTrivia kNames[] = {"]
    for name, line in t["names"]:
        out += [f"    {{{q(name)},", f"     {q(line)}}},"]
    out += ["};", "", "}  // namespace", "",
            "const EntranceTriviaTable& ShippedEntranceTrivia() {",
            "  static const EntranceTriviaTable table{",
            f"      {q(t['first_a'])},",
            f"      {q(t['first_b'])},",
            "      kEntries,",
            "      kNames,",
            f"      {q(t['promotion'])},",
            f"      {pattern(t['today'])},",
            f"      {pattern(t['start'])},",
            "  };",
            "  return table;",
            "}", "", "}  // namespace tb"]
    return "\n".join(out) + "\n"


def write_all(root):
    world = W.build_world()
    rng = world["rng"]
    data = os.path.join(root, "Data")
    pack = os.path.join(root, "Data Packs", W.PACK)

    write_list(os.path.join(data, "maindata.tb1"), maindata(pack=False))
    write_list(os.path.join(data, "New Indy.tb1"), new_indy_record())
    write_list(os.path.join(data, "stipulations.tb1"), stipulations())
    write_list(os.path.join(data, "venues.txt"), venues(False, rng))
    for name, lines in scripts_content.all_scripts(
            {t: ["None"] + [row[0] for row in STIPS[t]] for t in MATCH_TYPES}).items():
        write_list(os.path.join(data, name), lines)

    write_list(os.path.join(pack, "maindata.tb1"), maindata(pack=True))
    write_list(os.path.join(pack, "scenario.txt"), [W.PACK_TITLE, W.PACK_DESCRIPTION, W.PACK_AUTHOR])
    write_list(os.path.join(pack, "venues.txt"), venues(True, rng))
    roster = []
    for w in world["workers"]:
        roster += [w[f] for f in ROSTER_FIELDS]
    write_list(os.path.join(pack, "wrestlers.tb1"), roster)
    write_list(os.path.join(pack, "promrel.tb1"), promrel())
    write_list(os.path.join(pack, "alteregos.tb1"), alteregos(world))
    for p in W.PROMOTIONS:
        stem = os.path.join(pack, p["key"])
        write_list(stem + ".fed", promotion_record(p, world))
        write_list(stem + ".titles", [v for t in world["titles"] if t[0] == p["key"] for v in t])
        write_list(stem + "-feuds.tb1", [v for f in world["feuds"][p["key"]] for v in f])
        write_list(stem + ".history", [v for h in world["histories"][p["key"]] for v in h])
        write_list(stem + ".recap", recap_slides(p, world))
    return world


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "assets")
    world = write_all(target)
    # The invented-worker names are part of the program, not of the game folder.
    with open(os.path.join(here, "..", "src", "people", "worker_names_table.cpp"), "w", newline="\n") as f:
        f.write(worker_names_source())
    with open(os.path.join(here, "..", "src", "match", "entrance_trivia_table.cpp"), "w", newline="\n") as f:
        f.write(trivia_source(world))
