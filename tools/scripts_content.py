"""Commentary scripts of the `Data` folder: match finishes, turns, feuds, talk shows, interviews.

Each record is a run of condition lines followed by ten text lines ("-BLANK-" = not written).
Every match type, stipulation, win type, title state, winner's finisher kind and winning side must
find at least one normal finish. A finish is told only of the matches it can be picked for: the
catch-alls (stipulation "Any") name no pin, count or tap-out and are written once per group of match
types with the same number of winners; pins and tap-outs are written for each stipulation whose row
of FINISH_ENDINGS allows them, and for the winner's finisher kind that leads to them.
"""

BLANK = "-BLANK-"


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


# Who wins a match of each type, as the finish machinery names the winners: one person; a team of
# two (both named); a bigger team (two of it named); one or two (the handicap's single wrestler,
# and the intergender six-person tag's third member, can win alone); the battle royal's last one standing.
# The winners line of a record cannot tell these apart, so the type line does.
WINNER_GROUPS = {
    "one": ("Singles", "Women's Match", "Intergender Match", "Triple Threat", "Women's Triple Threat",
            "4 Way", "Women's 4 Way", "6 Way", "Women's 6 Way"),
    "pair": ("Tag Team", "Women's Tag Team", "Intergender Tag Team", "3 Way Tag Team",
             "Women's 3 Way Tag Team", "4 Way Tag Team", "Women's 4 Way Tag Team"),
    "side": ("6 Man Tag", "8 Man Tag", "10 Man Tag", "Women's 6 Person Tag", "Women's 8 Person Tag",
             "Women's 10 Person Tag"),
    "one or two": ("2 on 1 Handicap Match", "Intergender 6 Person Tag"),
    "royal": ("Battle Royal",),
}

# How a finish closes for each group: a plain win, a title changing hands, a title kept. A closer
# names the whole winning side, or nobody where it may be one wrestler or two; titles are named by
# <titlename>, as "... Champions" reads wrongly after an article.
CLOSERS = {
    "one": (["<att1fullname> wins!",
             "<att1fullname> is your winner!",
             "<att1fullname> gets the win.",
             "That is the match, and <att1fullname> has earned every bit of it.",
             "The bell rings, and <att1fullname> has done it!",
             "<att1fullname> walks out the winner."],
            ["<att1fullname> has won the <titlename>!",
             "The <titlename> changes hands! <att1fullname> has done it!",
             "<att1shortname> clutches the <titlename> and cannot believe it."],
            ["<att1fullname> keeps the <titlename>!",
             "The <titlename> stays with <att1fullname>.",
             "<att1shortname> holds the <titlename> high. Nobody is taking it tonight."]),
    "pair": (["<att1fullname> and <att2fullname> win it!",
              "The win goes to <att1fullname> and <att2fullname>!",
              "<att1shortname> and <att2shortname> celebrate a hard-earned win.",
              "<att1fullname> and <att2fullname> take it, and the building shakes!",
              "<att1fullname> and <att2fullname> have done it!"],
             ["<att1fullname> and <att2fullname> have won the <titlename>!",
              "The <titlename> changes hands: it belongs to <att1shortname> and <att2shortname> now!",
              "<att1shortname> and <att2shortname> hold up the <titlename> for the first time!"],
             ["<att1fullname> and <att2fullname> keep the <titlename>!",
              "The <titlename> stays with <att1shortname> and <att2shortname>.",
              "<att1shortname> and <att2shortname> are not giving up the <titlename> tonight!"]),
    "side": (["<att1fullname>, <att2fullname> and the rest of their side win it!",
              "The win goes to <att1shortname>, <att2shortname> and their whole side!",
              "<att1shortname> and <att2shortname> lead their side to the win!",
              "Victory for <att1fullname>, <att2fullname> and their side!"],
             ["<att1fullname>, <att2fullname> and their side have won the <titlename>!",
              "The <titlename> changes hands: <att1shortname>, <att2shortname> and their side have it now!"],
             ["<att1fullname>, <att2fullname> and their side keep the <titlename>!",
              "The <titlename> stays with <att1shortname>, <att2shortname> and their side."]),
    "one or two": (["And that is the match!",
                    "The bell rings, and it is all over!",
                    "What a way to end it!"],
                   ["The <titlename> changes hands!",
                    "The <titlename> has found a new home tonight!"],
                   ["The <titlename> is not going anywhere tonight!",
                    "The <titlename> stays right where it was!"]),
    "royal": (["<att1fullname> wins the Battle Royal!",
               "<att1fullname> is the last one left in the ring!",
               "Nobody is left to stop <att1fullname>: what a win!"],
              ["That wins the <titlename> for <att1fullname>!",
               "The <titlename> changes hands in the Battle Royal! <att1fullname> has it now!"],
              ["The <titlename> stays with <att1fullname> after all that!",
               "Through all of them, <att1fullname> keeps the <titlename>!"]),
}

# Finishes that tell no pin, count or tap-out, naming the winner's finisher only in words true of
# every kind, and as the turn of the match rather than its end (a ladder, a table or a hold may end
# it): they fit any stipulation of their winner group.
ANY_WAY = [
    ("<recfullname> dominates the early going with heavy offence.",
     "<att1shortname> weathers the storm, and the crowd comes alive.",
     "Out of nowhere, the <attfinisher>! <recshortname> never recovers."),
    ("A cagey opening as <att1shortname> and <recshortname> test each other.",
     "<recfullname> goes for the <recfinisher>, but <att1shortname> has it scouted.",
     "The <attfinisher> turns the match for good."),
    ("What a back and forth battle this has been!",
     "<att1shortname> and <recshortname> are both down after a brutal exchange.",
     "<att1shortname> is up first, and the <attfinisher> swings it for good."),
    ("<att1fullname> looks a step behind for most of this one.",
     "Then <recshortname> makes one mistake, and the <attfinisher> punishes it.",
     "<recshortname> never gets back into the match."),
    ("<att1fullname> and <recfullname> have the crowd on its feet from the opening bell.",
     "Every big move gets a bigger answer...",
     "...until <att1shortname> finds the <attfinisher>, and the tide turns for good."),
    ("<recfullname> is in control and playing to the crowd.",
     "Too much showboating: <att1shortname> sees the chance and goes straight to the <attfinisher>.",
     "From there, it is only a matter of time."),
]
ANY_WAY_PER_GROUP = 4
ANY_WAY_CHANGE = [
    ("Gold is on the line, and every near miss brings the crowd to its feet.",
     "<att1shortname> finds a second wind when it matters most.",
     "Out of nowhere, the <attfinisher>! <recshortname> is done."),
    ("<recfullname> came in as the favourite tonight.",
     "But <att1shortname> has waited a long time for this chance, and the <attfinisher> seizes the moment.",
     "<recshortname> has nothing left after that."),
]
ANY_WAY_KEPT = [
    ("<recfullname> throws everything at <att1shortname>.",
     "But <att1shortname> has been here before and weathers all of it.",
     "The <attfinisher> takes the last of the fight out of <recshortname>."),
    ("<recshortname> comes close, closer than anybody expected.",
     "<att1fullname> digs deep, and the <attfinisher> turns the tide."),
]
HELPED = [
    (("<att1fullname> is in trouble until <attmanager> jumps on the apron.",
      "The referee turns to deal with <attmanager>...",
      "...and <att1shortname> uses the distraction to set up the <attfinisher>!"),
     dict(winmanager="Any")),
    (("The numbers game catches up with <recshortname>.",
      "<attstable> have surrounded the ring!",
      "<att1shortname> takes full advantage of the help."),
     dict(winstable="Any")),
]

# A pin after an impact ("p") or top-rope ("t") finisher.
PINS = {
    "p": [("<att1fullname> and <recfullname> trade blow for blow.",
           "<recshortname> takes control and works the crowd into a frenzy.",
           "But <att1shortname> fights back and lands the <attfinisher>!",
           "One, two, three!"),
          ("<recfullname> goes for the <recfinisher>, but <att1shortname> slips free.",
           "The <attfinisher> lands flush, and <att1shortname> hooks the leg.",
           "One... two... THREE!"),
          ("<att1shortname> and <recshortname> are both down after a brutal exchange.",
           "<att1shortname> beats <recshortname> to the feet and hits the <attfinisher>.",
           "The cover... one, two, three!"),
          ("<recfullname> has thrown everything, and it has not been enough.",
           "<att1shortname> plants <recshortname> with the <attfinisher> and makes the cover.",
           "The referee's hand comes down three times!"),
          ("<att1shortname> spots an opening at last.",
           "The <attfinisher>! <recshortname> is out cold!",
           "<att1shortname> drapes an arm across the chest for the three count."),
          ("<recfullname> has the upper hand and goes for the <recfinisher>.",
           "<att1shortname> escapes and answers with the <attfinisher>!",
           "A quick cover, and the referee counts to three!"),
          ("The crowd is split down the middle as <att1shortname> and <recshortname> trade near falls.",
           "Then the <attfinisher>, out of nowhere!",
           "<att1shortname> falls on top, and this time it is three."),
          ("<att1fullname> takes a beating for most of the match.",
           "One opening is all it takes: the <attfinisher> connects!",
           "<att1shortname> hooks the leg. One, two... three!"),
          ("<recshortname> goes to the well once too often.",
           "<att1shortname> ducks and drills <recshortname> with the <attfinisher>!",
           "The referee slides in for the count: one, two, three!")],
    "t": [("<att1fullname> climbs to the top rope with <recshortname> down and out.",
           "The <attfinisher> from the top! What a sight!",
           "The cover, and the referee counts three!"),
          ("<recfullname> staggers into the perfect spot, and <att1shortname> is already up top.",
           "The <attfinisher> comes crashing down!",
           "The referee's hand hits the mat three times!"),
          ("<att1shortname> sends <recshortname> to the mat and starts to climb.",
           "Up top... the <attfinisher>! Direct hit!",
           "<att1shortname> covers for one, two, three!"),
          ("<recfullname> is down in the middle of the ring, and <att1shortname> heads up top.",
           "<recshortname> tries to roll away, but not far enough: the <attfinisher> hits home!",
           "The cover! One... two... three!"),
          ("<att1shortname> fights off <recshortname> on the top turnbuckle.",
           "A headbutt sends <recshortname> to the mat, and the <attfinisher> follows from the top!",
           "<att1shortname> makes the cover, and it is over at three!"),
          ("The crowd rises as <att1fullname> climbs.",
           "The <attfinisher> from the top rope, and <recshortname> does not move!",
           "The referee counts to three!")],
}
# Where the winners' partners can keep the others out: a team's pin.
TEAM_PINS = {
    "p": [("<att1fullname> and <att2fullname> make quick tags to cut the ring in half.",
           "<recfullname> is isolated and cannot reach the corner.",
           "<att1shortname> hits the <attfinisher> while <att2shortname> keeps the others out.",
           "One, two, three!")],
    "t": [("<att2shortname> sends <recshortname> staggering into the middle of the ring.",
           "<att1shortname> is waiting on the top rope, and the <attfinisher> comes down on target!",
           "<att2shortname> cuts off the save, and the referee counts three!")],
}
TAGGED = ("None", "Elimination", "Mixed Rules")
# The stipulations whose pins and holds are also written for titles won and kept, and the one always
# fought for a title, whose own finishes are written twice over for each.
RICH_STIPULATIONS = ("None", "Submission Match")
TITLE_ONLY = ("Ladder Match",)

# A submission finisher locked in, ending in a tap-out or the referee stopping it.
TAP_OUTS = [
    ("<att1fullname> traps <recshortname> in the <attfinisher>!",
     "<recfullname> reaches for the ropes but cannot get there...",
     "<recshortname> taps out!"),
    ("<att1shortname> locks in the <attfinisher> in the centre of the ring.",
     "<recshortname> fights it, but the hold only gets tighter.",
     "The referee has seen enough and stops it!"),
    ("<recfullname> goes for the <recfinisher>, but <att1shortname> rolls through into the <attfinisher>!",
     "<recshortname> is trapped with nowhere to go.",
     "<recshortname> taps!"),
    ("<att1shortname> has spent the whole match working on one limb.",
     "Now it pays off: the <attfinisher> is locked in tight!",
     "<recshortname> has no choice but to tap out!"),
    ("<att1fullname> catches <recshortname> coming off the ropes...",
     "...and cinches in the <attfinisher>!",
     "<recshortname> taps, and the referee calls for the bell!"),
    ("<recshortname> slips free of the first attempt.",
     "<att1shortname> does not let go of the idea and locks the <attfinisher> on again.",
     "This time there is no escape: <recshortname> taps out!"),
    ("<att1shortname> wrenches <recshortname> to the mat and applies the <attfinisher>.",
     "<recfullname> will not give in...",
     "...until the referee looks into the eyes of <recshortname> and stops the match!"),
    ("<recfullname> is fading fast in the <attfinisher>.",
     "<att1shortname> pulls back even harder.",
     "<recshortname> submits!"),
]
# An impact or top-rope finisher where only a submission can end it: won with another hold, the
# finisher named only after the tap-out.
WITHOUT_FINISHER = {
    "p": [("<att1fullname> is not known for holds, but has come prepared.",
           "A crossface, cranked back hard in the centre of the ring!",
           "<recshortname> has no choice and taps out!",
           "Who needed the <attfinisher>? Not <att1shortname>, not tonight."),
          ("<att1shortname> wears <recshortname> down with one hold after another.",
           "The leg lock goes on, and <recshortname> is nowhere near the ropes.",
           "<recshortname> gives up!",
           "The <attfinisher> never even came into it.")],
    "t": [("<att1shortname> keeps the fight on the mat, far from the turnbuckles.",
           "A cross armbreaker out of nowhere!",
           "<recshortname> taps!",
           "The <attfinisher> was never needed."),
          ("<recfullname> has kept <att1shortname> grounded all night.",
           "So <att1shortname> changes plans and wraps on a sleeper hold instead.",
           "The referee lifts the arm... it drops. It drops again. It drops a third time!",
           "No <attfinisher> needed: <att1shortname> has out-wrestled <recshortname> on the mat.")],
}

# Each stipulation's own colour, a line set before its pins and holds.
COLOUR = {
    "No Disqualification": ["There are no rules tonight, and <att1fullname> has a chair in hand.",
                            "With no disqualifications, the ringside barricade has seen more action than the "
                            "ring.",
                            "The referee can only watch as a trash can lid comes into play."],
    "Steel Cage": ["The cage door is locked, and there is nowhere to run.",
                   "<recfullname> is sent face first into the steel.",
                   "The steel mesh rattles with every impact."],
    "Street Fight": ["Anything goes, and <att1fullname> grabs a kendo stick from under the ring.",
                     "The fight has spilled up the aisle and back again.",
                     "<recfullname> has been sent over the announce desk, and the crowd loves it."],
    "Two Out Of Three Falls": ["It is one fall apiece, and the next one decides it.",
                               "<recfullname> took the first fall, but <att1fullname> answered right away."],
    "Falls Count Anywhere": ["The fight has gone all the way to the entrance stage and back.",
                             "<recfullname> has been thrown into the crowd and dragged out again."],
    "Lumberjack Match": ["The lumberjacks shove <recfullname> straight back into the ring.",
                         "There is no escape to the floor with the lumberjacks all around."],
    "Thirty Minute Ironclock": ["The falls are level, and the clock is running down.",
                                "Under a minute to go, and <att1fullname> needs one more fall."],
    "Barbed Wire Bout": ["<recfullname> is tangled in the barbed wire, and the crowd winces.",
                         "The barbed wire has taken its toll on both of them."],
    "Strong Style Showdown": ["The strikes are stiff enough to hear at the back of the hall.",
                              "<att1fullname> and <recfullname> stand toe to toe, trading forearms."],
    "Tornado Tag": ["All four are legal, and the ring is pure chaos.",
                    "Nobody is waiting for a tag in this one."],
    "Elimination": ["Eliminations have thinned out the field, and the end is near.",
                    "One more elimination settles it.",
                    "The field has been cut down one elimination at a time.",
                    "Every elimination has made it louder in here."],
    "Scramble": ["Bodies are flying in and out of the ring in this scramble.",
                 "Somebody new is in the ring every few seconds."],
    "War Cage": ["Inside the War Cage, there is nowhere to hide for anyone.",
                 "Bodies are strewn all over the War Cage."],
    "Survival Gauntlet": ["Only the last survivors are left standing in the gauntlet.",
                          "The gauntlet has worn everybody down to the bone."],
    "Velvet Rules": ["The crowd loves every exchange under Velvet Rules.",
                     "A clean, fast contest under Velvet Rules."],
    "Mixed Rules": ["Under Mixed Rules, the right pairing in the ring makes all the difference.",
                    "The legal pairing has changed again under Mixed Rules."],
    "Submission Match": ["Every hold could end it in a Submission Match.",
                         "<recfullname> has slipped out of every hold so far."],
}

# The finishes of a stipulation (or the battle royal) that is won neither by pin nor submission,
# telling the way its row of FINISH_ENDINGS names.
OWN_WAY = {
    "Ladder Match": [("The ladders are set up in the middle of the ring.",
                      "<recfullname> is inches away when <att1shortname> tips the ladder over!",
                      "<att1shortname> climbs to the top and pulls down the belt!"),
                     ("<recfullname> lies under a pile of ladders at ringside.",
                      "<att1shortname> sets up one more ladder and starts to climb.",
                      "Nobody can stop it now: the belt comes down!"),
                     ("<att1shortname> and <recshortname> trade punches at the very top of the ladder.",
                      "<recshortname> is the first to fall, crashing all the way to the mat.",
                      "<att1shortname> reaches up, unhooks the belt and holds it high!")],
    "Tables Match": [("A table is set up at ringside, and the crowd knows what is coming.",
                      "<att1fullname> sends <recshortname> crashing through the wood!"),
                     ("<recshortname> is laid out on a table by the announce desk.",
                      "<att1shortname> comes off the apron and drives <recshortname> through it!"),
                     ("<recfullname> has survived two tables already.",
                      "A third table is set up, and this time <att1shortname> puts <recshortname> through it!")],
    "Last Man Standing": [("<recfullname> is down, and the referee begins the ten count.",
                           "Seven... eight... nine... ten!"),
                          ("<att1shortname> puts <recshortname> through the barricade.",
                           "<recshortname> tries to rise at eight, then nine, and falls back at ten!"),
                          ("<recfullname> uses the ropes to pull up at nine, again and again.",
                           "Not this time: the referee reaches ten with <recshortname> still on the floor!")],
    "Steel Cage": [("The door is padlocked and there is no way out for <recshortname>.",
                    "<att1fullname> slams <recshortname> into the steel again and again.",
                    "<att1shortname> climbs over the top and drops to the floor!"),
                   ("<recfullname> is draped over the top rope, too hurt to move.",
                    "<att1shortname> crawls to the door, and the referee swings it open.",
                    "<att1shortname> is out of the cage!"),
                   ("<recfullname> grabs a foot at the top of the cage...",
                    "<att1shortname> kicks free and leaps down to the floor!")],
    "Thirty Minute Ironclock": [("The clock ticks down, and <att1shortname> has led on falls since the "
                                 "twentieth minute.",
                                 "<recfullname> throws everything at it in the final seconds...",
                                 "...but time runs out!"),
                                ("Thirty minutes of wrestling, and <att1fullname> is one fall ahead.",
                                 "<recshortname> needs one more and goes for the <recfinisher>...",
                                 "...and the bell rings! Time has run out on <recshortname>!")],
    # The royal's own telling has already brought it down to the last two.
    "Battle Royal": [("<att1fullname> and <recfullname> brawl along the ropes, and the crowd is on its feet.",
                      "<recfullname> is hanging on for dear life!",
                      "<att1fullname> sends <recshortname> over the top rope!"),
                     ("<att1shortname> and <recshortname> trade blows in the middle of the ring.",
                      "<recshortname> charges, <att1shortname> ducks, and the momentum carries "
                      "<recshortname> over the top!"),
                     ("<recfullname> is hanging by one arm on the apron.",
                      "<att1shortname> stamps on the fingers until <recshortname> lets go and drops to "
                      "the floor!")],
}


class Rotation:
    """Hands out the texts of each pool in turn, so a line recurs as seldom as the pools allow."""

    def __init__(self):
        self.at = {}

    def next(self, key, pool):
        k = self.at.get(key, 0)
        self.at[key] = k + 1
        return pool[k % len(pool)]


def type_line(types):
    return "".join("<%s>" % t for t in types)


def ending_rows():
    """The stipulation rows and the match-type rows of FINISH_ENDINGS, each name -> (ways, other)."""
    rows = {"stipulation": {}, "match type": {}}
    for kind, name, ways, other in FINISH_ENDINGS:
        rows[kind][name] = (ways.split(), other)
    return rows


def finish_records(stipulation_types):
    """The normal finishes, given each match type's stipulation names: every match finds one whatever
    its stipulation, its title (none, changing hands, kept), the winner's finisher kind and the number
    of winners, and each is true of every match it fits."""
    rows = ending_rows()
    turn = Rotation()
    out = []

    def closer(group, state):
        return turn.next((group, state), CLOSERS[group][state])

    def add(group, body, state, stip="Any", types=None, **cond):
        title = [dict(), dict(titlematch="Yes", titlechange="Yes"),
                 dict(titlematch="Yes", titlechange="No", winchamp="Yes")][state]
        out.append(normal("Normal", tuple(body) + (closer(group, state),), stip=stip,
                          type=type_line(types or WINNER_GROUPS[group]), **title, **cond))

    # A match type whose row governs all its stipulations (the battle royal) ends its own way.
    governed = rows["match type"]
    for mtype in governed:
        group = next(g for g, members in WINNER_GROUPS.items() if mtype in members)
        for state in (0, 0, 0, 1, 2):
            add(group, turn.next(("own", mtype), OWN_WAY[mtype]), state, types=[mtype])

    # Any stipulation: finishes told of no ending, for every other group.
    for group, members in WINNER_GROUPS.items():
        if all(t in governed for t in members):
            continue
        for _ in range(ANY_WAY_PER_GROUP):
            add(group, turn.next("any way", ANY_WAY), 0)
        add(group, turn.next("change", ANY_WAY_CHANGE), 1)
        add(group, turn.next("kept", ANY_WAY_KEPT), 2)
        for body, cond in HELPED:
            add(group, body, 0, **cond)

    # Each stipulation's own finishes, for the groups of the match types it is booked with.
    for stip, (ways, other) in rows["stipulation"].items():
        types = [t for t, names in stipulation_types.items() if stip in names and t not in governed]
        for group, members in WINNER_GROUPS.items():
            these = [t for t in members if t in types]
            if not these:
                continue

            def told(body, state, **cond):
                colour = [turn.next(("colour", stip), COLOUR[stip])] if stip in COLOUR else []
                add(group, colour + list(body), state, stip=stip, types=these, **cond)

            # The plain match and the Submission Match tell titles won and kept their own way; other
            # stipulations leave titles to their plain finishes and the catch-alls (the game reads
            # the whole file for every finish, so each record costs every match a little).
            rich = stip in RICH_STIPULATIONS
            plain = dict(p=3, t=2, s=3) if rich else dict(p=2, t=1, s=2)

            def states(kind, n=None):
                return (0,) * (plain[kind] if n is None else n) + ((1, 2) if rich else ())

            for kind in ("p", "t"):
                if "pin" in ways:
                    if group in ("pair", "side") and stip in TAGGED:
                        told(turn.next(("team pin", kind), TEAM_PINS[kind]), 0, winfinisher=kind)
                    for state in states(kind):
                        told(turn.next(("pin", kind), PINS[kind]), state, winfinisher=kind)
                elif "submission" in ways:
                    for state in states(kind, 1):
                        told(turn.next(("held", kind), WITHOUT_FINISHER[kind]), state, winfinisher=kind)
            if "submission" in ways:
                for state in states("s"):
                    told(turn.next("tap", TAP_OUTS), state, winfinisher="s")
            if other:
                for body in OWN_WAY[stip]:
                    add(group, body, 0, stip=stip, types=these)
                for state in (1, 2) * (2 if stip in TITLE_ONLY else 1):
                    add(group, turn.next(("own", stip), OWN_WAY[stip]), state, stip=stip, types=these)
    return out


# A win by disqualification fits every match whose stipulation lets it happen, so it names neither
# winner nor ending.
DQ_FINISHES = [
    normal("DQ", ("Things are getting out of hand between <att1shortname> and <recshortname>.",
                  "<recfullname> grabs a chair and swings it in full view of the referee!",
                  "That is a disqualification, and the crowd is furious.")),
    normal("DQ", ("<recfullname> refuses to break the hold on the ropes.",
                  "The referee has seen enough and calls for the bell.",
                  "<recshortname> has thrown this one away by disqualification.")),
]


def normal_records(stipulation_types):
    return finish_records(stipulation_types) + DQ_FINISHES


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


def all_scripts(stipulation_types):
    """The script files by name; `stipulation_types` gives each match type its stipulation names."""
    return {
        "normreports.tb1": [v for r in normal_records(stipulation_types) for v in r],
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
