"""Commentary scripts of the `Data` folder: match finishes, turns, feuds, talk shows, interviews.

Each record is a run of condition lines followed by ten text lines ("-BLANK-" = not written).
The generic records come first in spirit: every match type, win type and side must find at
least one normal finish, so the catch-all records use only wildcards.
"""

BLANK = "-BLANK-"

SINGLE_TYPES = ("<Singles><Women's Match><Intergender Match><Triple Threat>"
                "<Women's Triple Threat><4 Way><Women's 4 Way><6 Way><Women's 6 Way>")
TEAM_TYPES = ("<Tag Team><Women's Tag Team><Intergender Tag Team><3 Way Tag Team>"
              "<Women's 3 Way Tag Team><4 Way Tag Team><Women's 4 Way Tag Team><6 Man Tag>"
              "<8 Man Tag><10 Man Tag><Women's 6 Person Tag><Women's 8 Person Tag>"
              "<Women's 10 Person Tag><Intergender 6 Person Tag><2 on 1 Handicap Match>")


def text(*lines):
    lines = list(lines)
    assert 1 <= len(lines) <= 10, lines
    return lines + [BLANK] * (10 - len(lines))


# ----------------------------------------------------------------------------- normal finishes

# How each match can end, by its stipulation or, for a battle royal, by its match type: the ways a
# finish may tell ("pin", "submission", space-separated, or "" for neither) and, where a match is won
# another way, that way in words ("" where none).
FINISH_ENDINGS = [
    ("stipulation", "None", "pin submission", ""),
    ("stipulation", "No Disqualification", "pin submission", ""),
    ("stipulation", "Steel Cage", "pin submission", "an escape over the top or out of the door of the cage"),
    ("stipulation", "Ladder Match", "", "the belt pulled down from above the ring"),
    ("stipulation", "Street Fight", "pin submission", ""),
    ("stipulation", "Submission Match", "submission", ""),
    ("stipulation", "Last Man Standing", "", "a ten count the loser cannot beat"),
    ("stipulation", "Two Out Of Three Falls", "pin submission", ""),
    ("stipulation", "Falls Count Anywhere", "pin submission", ""),
    ("stipulation", "Lumberjack Match", "pin submission", ""),
    ("stipulation", "Thirty Minute Ironclock", "pin submission", "the most falls when the thirty minutes run out"),
    ("stipulation", "Barbed Wire Bout", "pin submission", ""),
    ("stipulation", "Strong Style Showdown", "pin submission", ""),
    ("stipulation", "Tornado Tag", "pin submission", ""),
    ("stipulation", "Tables Match", "", "through a table"),
    ("stipulation", "Elimination", "pin submission", ""),
    ("stipulation", "Scramble", "pin submission", ""),
    ("stipulation", "War Cage", "pin submission", ""),
    ("stipulation", "Survival Gauntlet", "pin submission", ""),
    ("stipulation", "Velvet Rules", "pin submission", ""),
    ("stipulation", "Mixed Rules", "pin submission", ""),
    ("stipulation", "Jackpot Battle Royale", "", "over the top rope"),
    ("stipulation", "Cascade Royale", "", "over the top rope"),
    ("match type", "Battle Royal", "", "over the top rope"),
]

def normal(wintype, body, **cond):
    """A normreports record: 26 condition lines (wildcards unless given) and ten text lines."""
    c = ["Any", "Any", "N/A", "N/A", wintype, "N/A", "Any", "Any", "Any", "Any", "N/A", "N/A",
         "N/A", "N/A", "Any", "N/A", "Any", "Any", "Any", "Any", "N/A", "N/A", "N/A", "N/A",
         "Any", "N/A"]
    names = dict(type=0, stip=1, titlematch=2, titlechange=3, dq=5, winchamp=10, winmanager=11,
                 winfinisher=14, winstable=15, winstyle=8, losestyle=18, losechamp=20,
                 losemanager=21)
    for k, v in cond.items():
        c[names[k]] = v
    return c + text(*body)


NORMAL_BODIES = [
    ("<att1fullname> and <recfullname> trade blow for blow in a fast start.",
     "<recshortname> takes control and works the crowd into a frenzy.",
     "But <att1shortname> fights back and lands the <attfinisher>!",
     "One, two, three! <att1fullname> wins!"),
    ("A cagey opening as <att1shortname> and <recshortname> test each other.",
     "<recfullname> goes for the <recfinisher> but it is countered!",
     "<att1fullname> rolls through for the pin and steals the win!"),
    ("<recfullname> dominates the early going with heavy offence.",
     "<att1shortname> survives a close near fall and the crowd comes alive.",
     "Out of nowhere, the <attfinisher>! <att1fullname> gets the win."),
    ("What a back and forth battle this has been!",
     "Both competitors are down after a brutal exchange.",
     "<att1shortname> beats the count, hits the <attfinisher> and covers <recshortname>.",
     "<att1fullname> is your winner!"),
]

NORMAL = []
for i, body in enumerate(NORMAL_BODIES):  # catch-all finishes: every match gets one
    NORMAL.append(normal("Normal", body))
NORMAL += [
    normal("DQ", ("Things are getting out of hand between <att1shortname> and <recshortname>.",
                  "<recfullname> grabs a chair and swings it in full view of the referee!",
                  "That is a disqualification! <att1fullname> wins, but the crowd is furious.")),
    normal("DQ", ("<recfullname> refuses to break the hold on the ropes.",
                  "The referee has seen enough and calls for the bell.",
                  "<att1fullname> wins by disqualification.")),
    normal("Normal", ("The challenger <att1fullname> has <recfullname> reeling!",
                      "The <attfinisher> connects! One, two, three!",
                      "We have a NEW <titleholder>! <att1fullname> has won the <titlename>!"),
           titlematch="Yes", titlechange="Yes"),
    normal("Normal", ("<recfullname> throws everything at the champion.",
                      "But <att1fullname> is not giving up the gold tonight.",
                      "The <attfinisher> ends it, and <att1shortname> is STILL <titleholder>!"),
           titlematch="Yes", titlechange="No", winchamp="Yes"),
    normal("Normal", ("<att1fullname> is in trouble until <attmanager> jumps on the apron.",
                      "The referee turns to deal with <attmanager>...",
                      "...and <att1shortname> uses the distraction to hit the <attfinisher>!",
                      "<att1fullname> wins, with a little help from ringside."),
           winmanager="Any"),
    normal("Normal", ("The numbers game catches up with <recshortname>.",
                      "<attstable> have surrounded the ring!",
                      "<att1fullname> takes full advantage and picks up the win."),
           winstable="Any"),
    normal("Normal", ("<att1fullname> traps <recshortname> in the <attfinisher>!",
                      "<recfullname> reaches for the ropes but cannot get there...",
                      "<recshortname> taps out! <att1fullname> wins by submission!"),
           winfinisher="s"),
    normal("Normal", ("<att1fullname> climbs to the top rope with <recshortname> down and out.",
                      "The <attfinisher> from the top! What a sight!",
                      "That is all she wrote. <att1fullname> wins!"),
           winfinisher="t"),
    normal("Normal", ("<att1fullname> and <att2fullname> make quick tags to cut the ring in half.",
                      "<recfullname> is isolated and cannot reach the corner.",
                      "<att1shortname> hits the <attfinisher> and <att2shortname> keeps the others out.",
                      "One, two, three! <att1fullname> and <att2fullname> win it!"),
           type=TEAM_TYPES),
    normal("Normal", ("Chaos reigns with bodies everywhere in and out of the ring.",
                      "<recfullname> is left alone with <att1fullname>.",
                      "The <attfinisher> connects and the team of <att1shortname> takes the win!"),
           type=TEAM_TYPES),
    normal("Normal", ("The ring is emptying fast as the big names fight to stay in.",
                      "<recfullname> is hanging on for dear life!",
                      "<att1fullname> sends <recshortname> over the top rope to win the Battle Royal!"),
           type="<Battle Royal>"),
    normal("Normal", ("The door is padlocked and there is no way out for <recshortname>.",
                      "<att1fullname> slams <recshortname> into the steel again and again.",
                      "<att1shortname> climbs over the top and drops to the floor to win!"),
           stip="Steel Cage"),
    normal("Normal", ("The ladders are set up in the middle of the ring.",
                      "<recfullname> is inches away when <att1shortname> tips the ladder over!",
                      "<att1fullname> climbs to the top and pulls down the prize!"),
           stip="Ladder Match"),
    normal("Normal", ("A table is set up at ringside and the crowd knows what is coming.",
                      "<att1fullname> sends <recshortname> crashing through the wood!",
                      "<att1shortname> wins the Tables Match!"),
           stip="Tables Match"),
    normal("Normal", ("<recfullname> is down and the referee begins the ten count.",
                      "Seven... eight... nine... ten!",
                      "<att1fullname> is the last one standing!"),
           stip="Last Man Standing"),
    normal("Normal", ("Anything goes, and <att1fullname> grabs a kendo stick from under the ring.",
                      "<recshortname> takes a beating all around ringside.",
                      "<att1shortname> rolls <recshortname> back inside and gets the pin!"),
           stip="Street Fight"),
]


# ----------------------------------------------------------------------------- turns

def turn(wintype, types, statuses, side, winner_flag, loser_flag, body):
    c = [types, "Any", "N/A", "N/A", wintype, "N/A", "Any", "Any", "Any", "N/A", "Any", "Any",
         "Any", "Any", "N/A", "Any"] + statuses + [side, winner_flag, loser_flag]
    assert len(c) == 23
    return c + text(*body)


def turn_records():
    out = []
    singles = "<Singles><Women's Match>"
    tags = "<Tag Team><Women's Tag Team>"
    new = {"Heel": "turned their back on the fans", "Face": "won the fans over at last"}
    for wintype in ("Normal", "DQ"):
        for who in (1, 2):
            for to in ("Heel", "Face"):
                for side in ("Winning Side", "Losing Side"):
                    st = ["Any", "Any", "N/A", "N/A"]
                    st[who - 1] = "Turning " + to
                    other = 3 - who
                    if to == "Heel":
                        act = (f"<wrestler{who}> shoves the referee aside and attacks "
                               f"<wrestler{other}> long after the bell!")
                    else:
                        act = (f"<wrestler{who}> offers a handshake to <wrestler{other}> and "
                               f"salutes the crowd for the first time in months!")
                    result = ("<att1fullname> wins the match." if wintype == "Normal" else
                              "The referee has no choice but to call for the bell: "
                              "<att1fullname> wins by disqualification.")
                    out.append(turn(wintype, singles, st, side, "N/A", "N/A", (
                        f"Something is different about <wrestler{who}> tonight.", result, act,
                        f"<wrestler{who}> has {new[to]}!")))
        for who in (1, 2, 3, 4):
            partner = {1: 2, 2: 1, 3: 4, 4: 3}[who]
            team = "<tagteam1>" if who <= 2 else "<tagteam2>"
            for to in ("Heel", "Face"):
                for side in ("Winning Side", "Losing Side"):
                    st = ["Any"] * 4
                    st[who - 1] = "Turning " + to
                    act = (f"<wrestler{who}> turns on <wrestler{partner}> with a vicious "
                           f"attack! {team} is no more!" if to == "Heel" else
                           f"<wrestler{who}> refuses the shortcut and shakes hands with the "
                           f"other team!")
                    out.append(turn(wintype, tags, st, side, "Any", "Any", (
                        "The tension between the partners has been building all night.",
                        "<att1fullname> and <att2fullname> pick up the win." if
                        wintype == "Normal" else "The match ends in a disqualification.",
                        act, f"<wrestler{who}> has {new[to]}!")))
        for pair, team in (((1, 2), "<tagteam1>"), ((3, 4), "<tagteam2>")):
            for to in ("Heel", "Face"):
                for side in ("Winning Side", "Losing Side"):
                    st = ["Any"] * 4
                    st[pair[0] - 1] = st[pair[1] - 1] = "Turning " + to
                    out.append(turn(wintype, tags, st, side, "N/A", "N/A", (
                        f"{team} have a look in their eyes tonight.",
                        "<att1fullname> and <att2fullname> pick up the win." if
                        wintype == "Normal" else "The match ends in a disqualification.",
                        (f"<wrestler{pair[0]}> and <wrestler{pair[1]}> attack everyone in "
                         f"sight after the bell!" if to == "Heel" else
                         f"<wrestler{pair[0]}> and <wrestler{pair[1]}> stand tall and "
                         f"celebrate with the fans!"),
                        f"{team} have {new[to]}!")))
    return out


# ----------------------------------------------------------------------------- feuds

def feud(wintype, kind, side, bonus, body):
    c = ["Any", "Any", "N/A", "N/A", wintype, "N/A", "Any", "Any", "Any", "Any", "N/A", "N/A",
         "N/A", "N/A", "Any", "N/A", "Any", "Any", "Any", "Any", "N/A", "N/A", "N/A", "N/A",
         "Any", "N/A", "N/A", kind, "Any", "Any", "Any", "Any", side]
    assert len(c) == 33
    return c + [str(bonus)] + text(*body)


def feud_records():
    out = []
    for wintype in ("Normal", "DQ"):
        end = ("<att1fullname> gets the win." if wintype == "Normal" else
               "The referee calls for the bell: a disqualification.")
        out += [
            feud(wintype, "Singles", "Winners", 8, (
                "<att1fullname> has one eye on the entrance ramp all night.",
                end,
                "After the bell <att1shortname> grabs a microphone and calls out <feudname1>!",
                "The war with <feudname1> is far from over.")),
            feud(wintype, "Singles", "Losers", 10, (
                "Just as <recshortname> is about to win, <feudname1> storms the ring!",
                "The distraction costs <recfullname> dearly.",
                end,
                "<feudname1> stands over <recshortname> with a smirk.")),
            feud(wintype, "Tag Team", "Winners", 7, (
                "<att1fullname> and <att2fullname> are fired up tonight.",
                end,
                "They point to the crowd: <feudteam>, you are next!")),
            feud(wintype, "Tag Team", "Losers", 9, (
                "<feudteam> appear at ringside and the crowd erupts!",
                "<feudname1> and <feudname2> pull <recshortname> off the apron.",
                end,
                "The feud with <feudteam> just went up another level.")),
        ]
    out.append(feud("Normal", "Singles", "Winners", 12, (
        "<att1fullname> borrows the <feudfinisher> of <feudname1> to finish <recshortname>!",
        "That was a message, loud and clear.",
        "<att1shortname> wins, and <feudname1> will have seen every second of it.")))
    return out


# ----------------------------------------------------------------------------- segments

def talkshow_records():
    def rec(host_al, g1_al, g2_al, bonus, body):
        return ["Any", host_al, "Any", "Any", g1_al, "Any", g2_al, "Any", str(bonus)] + text(*body)
    return [
        rec("Any", "Any", "Any", 6, (
            "Welcome to <talkshowname>! I am <hostname>, and tonight the tension is real.",
            "Please welcome my guests, <guest1longname> and <guest2longname>!",
            "<guest1shortname> and <guest2shortname> stand nose to nose before a word is said.",
            "<hostname> tries to calm things down, but the chairs are already flying!",
            "Security floods the set as <talkshowname> ends in chaos.")),
        rec("Any", "Face", "Heel", 8, (
            "<hostname> opens <talkshowname> with a promise of answers.",
            "<guest1longname> says the fans deserve a real fight.",
            "<guest2longname> laughs and says the fans deserve nothing at all.",
            "<guest1shortname> has heard enough and charges across the set!")),
        rec("Any", "Heel", "Face", 8, (
            "<guest1longname> takes over <talkshowname> before <hostname> can speak.",
            "<guest1shortname> mocks <guest2longname> in front of the whole arena.",
            "<guest2shortname> walks out calmly... then turns and strikes!",
            "<hostname> is left holding the microphone as the brawl spills backstage.")),
        rec("Any", "Heel", "Heel", 5, (
            "Two of the most hated people in the building join <hostname> tonight.",
            "<guest1longname> and <guest2longname> agree on one thing: they are the best.",
            "It takes about ten seconds for that agreement to fall apart.")),
    ]


def interview_records():
    def rec(kind, interviewer, a1, a2, bonus, body):
        return [kind, interviewer, "Any", a1, a2, "Any", "Any", "Any", str(bonus)] + text(*body)
    return [
        rec("Singles", "Yes", "Any", "Any", 5, (
            "Backstage, <interviewer> catches up with <wrestler1longname>.",
            "\"Everyone here in <town> knows what <wrestler2shortname> has done,\" says <wrestler1shortname>.",
            "\"Next time, there will be nowhere to hide.\"")),
        rec("Singles", "No", "Any", "Any", 4, (
            "<wrestler1longname> storms into the locker room looking for <wrestler2longname>.",
            "Officials hold the two apart before a punch is thrown.")),
        rec("Singles", "Any", "Heel", "Face", 6, (
            "A camera crew follows <wrestler1longname> into the car park.",
            "<wrestler1shortname> scratches a warning into the bonnet of <wrestler2longname>'s car.",
            "\"Send my regards to <wrestler2shortname>.\"")),
        rec("Singles", "Any", "Face", "Heel", 6, (
            "<wrestler1longname> walks out to the stage with a microphone.",
            "\"<wrestler2shortname>, I am done talking. Meet me in the ring.\"",
            "The crowd in <town> roars its approval.")),
        rec("Tag Team", "Yes", "Any", "Any", 5, (
            "<interviewer> is standing by with <tagteam1>.",
            "<wrestler1shortname> and <wrestler2shortname> have a message for <tagteam2>.",
            "\"You had your chance. Now the belts, the crowd and this town are ours.\"")),
        rec("Tag Team", "No", "Any", "Any", 4, (
            "<tagteam1> ambush <tagteam2> in the corridor!",
            "<wrestler3longname> is left down as <wrestler1shortname> and <wrestler2shortname> walk away.")),
        rec("Tag Team", "Any", "Face", "Heel", 6, (
            "<tagteam1> come to the ring with a stack of old photographs.",
            "Every one of them shows <tagteam2> cheating to win.",
            "\"This ends now,\" says <wrestler1shortname>. \"Fair and square.\"")),
    ]


def all_scripts():
    return {
        "normreports.tb1": [v for r in NORMAL for v in r],
        "turnreports.tb1": [v for r in turn_records() for v in r],
        "feudreports.tb1": [v for r in feud_records() for v in r],
        "talkshow.tb1": [v for r in talkshow_records() for v in r],
        "interviews.tb1": [v for r in interview_records() for v in r],
    }


# ----------------------------------------------------------------------------- entrance trivia

# The timed-entry battle royal's trivia: lines about past editions of our own event, naming the
# flagship's wrestlers of the shipped pack. Entry keys 3..29 carry a past winner from that spot
# (with a spacer line after it), entry 1 two alternatives whose second line names the entrant,
# entry 30 two lines; 25 ring names carry a line about last year's showing.
TRIVIA_EVENT = "Cascade Royale"
TRIVIA_ENTRY_KEYS = (3, 5, 13, 22, 24, 29)
TRIVIA_SPACER = "   "


def trivia(world, promotion, start, today):
    """The trivia table: the flagship's wrestlers in roster order name the facts."""
    wrestlers = [w["names"] for w in world["workers"]
                 if w["promotion"] == promotion and w["ringstyle"] != "Non-Worker"]
    assert len(wrestlers) >= 25, len(wrestlers)
    ev, last = TRIVIA_EVENT, start.year - 1
    winners = wrestlers[-10:]
    first_a = f"{winners[0]} won the {last - 3} {ev} from the number one spot."
    first_b = f"{winners[1]} was the first ever to win the {ev} after drawing number one, back in {last - 11}."
    entries = []
    for k, (entry, year) in enumerate(zip(TRIVIA_ENTRY_KEYS, (last - 9, last - 1, last - 6, last - 4, last - 7, last - 2))):
        entries.append((entry, f"{winners[2 + k]} entered at number {entry} and won the {year} {ev}.",
                        TRIVIA_SPACER))
    entries.append((30, f"The number 30 spot has produced the {ev} winner in two years running.",
                    f"{winners[8]} won from there in {last - 13}, and {winners[9]} did it again in {last - 12}."))
    keyed = wrestlers[:25]
    forms = [
        "{n} lasted {m} minutes in last year's {ev} and threw out {k} rivals.",
        "{n} was thrown out by {o} only {m} minutes into last year's {ev}.",
        "{n} eliminated {o} in last year's {ev} before going out in the final five.",
        "{n} survived {m} minutes of last year's {ev}, the longest stay of the night.",
        "{n} came in at number {e} last year and made it to the final three.",
    ]
    names = []
    for i, n in enumerate(keyed):
        other = keyed[(i + 7) % len(keyed)]
        names.append((n, forms[i % len(forms)].format(n=n, o=other, ev=ev, m=8 + (i * 7) % 50,
                                                      k=2 + i % 4, e=2 + (i * 3) % 28)))
    return dict(first_a=first_a, first_b=first_b, entries=entries, names=names,
                promotion=promotion, today=today, start=start)
