"""Commentary scripts of the `Data` folder: match finishes, turns, feuds, talk shows, interviews.

Each record is a run of condition lines followed by ten text lines ("-BLANK-" = not written).
Every match type, stipulation, win type, title state, winner's finisher kind and winning side must
find at least one normal finish. A finish is told only of the matches it can be picked for: the
few catch-alls (stipulation "Any") name no pin, count, tap-out or finisher and are written once per
group of match types with the same number of winners; the plain match has its pins and tap-outs for
each finisher kind and group, and each stipulation the way its row of FINISH_ENDINGS lets it end.
The game reads the whole file at every finish: the records stand where the matches are.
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
                 winmanageractive=13, winfinisher=14, winstable=15, winstyle=8, losestyle=18,
                 losechamp=20, losemanager=21)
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

# The texts below are written with the people as tokens: {W} the first winner, {P} the second, {L}
# the loser, {LP} a partner of the loser. A record names each in full where it first speaks of him
# and by the short name after (a battle royal's telling has already named its last two in full), the
# closers too, but for the full names they give. {F} is the winner's finisher,
# {LF} the loser's, {M} the winner's manager, {S} the winner's stable and {S1}, {S2} two of its
# members. No text speaks of a style, a size, a side of the crowd or a face or heel: the conditions
# ensure none of them. The loser's finisher is only ever tried, never escaped (it may be a dive).
TOKENS = {"{F}": "<attfinisher>", "{LF}": "<recfinisher>", "{M}": "<attmanager>", "{S}": "<attstable>",
          "{S1}": "<attstablemem1>", "{S2}": "<attstablemem2>"}
PEOPLE = {"{W}": "att1", "{P}": "att2", "{L}": "rec"}
# The loser's partner: the one beside him in a tag team, one of several in a bigger team.
LOSERS_PARTNER = {"pair": "{L}'s partner", "side": "a partner of {L}"}


def told(lines, introduced=False, group=None):
    """The text lines with their tokens put as placeholders: a person in full the first time."""
    seen = set(PEOPLE) if introduced else set()
    out = []
    for line in lines:
        if "{LP}" in line:
            line = line.replace("{LP}", LOSERS_PARTNER[group])
            line = line[0].upper() + line[1:]
        for token, value in TOKENS.items():
            line = line.replace(token, value)
        while True:
            at = [(line.find(t), t) for t in PEOPLE if t in line]
            if not at:
                break
            _, token = min(at)
            form = "short" if token in seen else "full"
            seen.add(token)
            line = line.replace(token, "<%s%sname>" % (PEOPLE[token], form), 1)
        out.append(line)
    return out


# How a finish closes for each group: a plain win, a title changing hands, a title kept. A closer
# names the whole winning side, or nobody where it may be one wrestler or two; titles are named by
# <titlename>, as "... Champions" reads wrongly after an article.
CLOSERS = {
    "one": (["<att1fullname> wins!",
             "<att1fullname> is your winner!",
             "<att1fullname> gets the win.",
             "That is the match, and <att1fullname> has earned every bit of it.",
             "The bell rings, and <att1fullname> has done it!",
             "<att1fullname> walks out the winner.",
             "Here is your winner: <att1fullname>!",
             "What a win for <att1fullname>!",
             "The referee raises the hand of <att1fullname>!",
             "<att1fullname> has pulled it off!",
             "<att1fullname> takes it, and the crowd is on its feet!",
             "A hard-fought win for <att1fullname>."],
            ["<att1fullname> has won the <titlename>!",
             "The <titlename> changes hands! <att1fullname> has done it!",
             "{W} clutches the <titlename> and cannot believe it.",
             "A new holder of the <titlename>: <att1fullname>!"],
            ["<att1fullname> keeps the <titlename>!",
             "The <titlename> stays with <att1fullname>.",
             "{W} holds the <titlename> high. Nobody is taking it tonight.",
             "Another successful defence of the <titlename> for <att1fullname>!"]),
    "pair": (["<att1fullname> and <att2fullname> win it!",
              "The win goes to <att1fullname> and <att2fullname>!",
              "{W} and {P} celebrate a hard-earned win.",
              "<att1fullname> and <att2fullname> take it, and the building shakes!",
              "<att1fullname> and <att2fullname> have done it!",
              "Your winners: <att1fullname> and <att2fullname>!",
              "What a win for <att1fullname> and <att2fullname>!",
              "{W} and {P} stand tall together: they have won it!"],
             ["<att1fullname> and <att2fullname> have won the <titlename>!",
              "The <titlename> changes hands: it belongs to {W} and {P} now!",
              "{W} and {P} hold up the <titlename> for the first time!"],
             ["<att1fullname> and <att2fullname> keep the <titlename>!",
              "The <titlename> stays with {W} and {P}.",
              "{W} and {P} are not giving up the <titlename> tonight!"]),
    "side": (["<att1fullname>, <att2fullname> and the rest of their side win it!",
              "The win goes to {W}, {P} and their whole side!",
              "{W} and {P} lead their side to the win!",
              "Victory for <att1fullname>, <att2fullname> and their side!",
              "<att1fullname>, <att2fullname> and their teammates celebrate the win!",
              "A team win for {W}, {P} and company!"],
             ["<att1fullname>, <att2fullname> and their side have won the <titlename>!",
              "The <titlename> changes hands: {W}, {P} and their side have it now!"],
             ["<att1fullname>, <att2fullname> and their side keep the <titlename>!",
              "The <titlename> stays with {W}, {P} and their side."]),
    "one or two": (["And that is the match!",
                    "The bell rings, and it is all over!",
                    "That is the end of the road for {L}!",
                    "What a way to end it!",
                    "The referee calls for the bell, and the building erupts!",
                    "{L} has come up short tonight."],
                   ["The <titlename> changes hands!"],
                   ["The <titlename> stays right where it was!"]),
}
# A battle royal's closers by its stipulation, and for a title won or kept in the plain one.
ROYAL_CLOSERS = {
    "None": ["<att1fullname> wins the Battle Royal!",
             "<att1fullname> is the last one left in the ring!",
             "Nobody is left to stop <att1fullname>: what a win!",
             "<att1fullname> has outlasted them all!",
             "The Battle Royal goes to <att1fullname>!"],
    "Jackpot Battle Royale": ["<att1fullname> wins the Jackpot Battle Royale!",
                              "The Jackpot Battle Royale belongs to <att1fullname>!",
                              "<att1fullname> has outlasted everyone in the Jackpot Battle Royale!"],
    "Cascade Royale": ["<att1fullname> wins the Cascade Royale!",
                       "The last one in the ring: <att1fullname> takes the Cascade Royale!",
                       "<att1fullname> has survived the whole Cascade Royale!"],
    "change": ["That wins the <titlename> for <att1fullname>!"],
    "kept": ["Through all of them, <att1fullname> keeps the <titlename>!"],
}

# ---- The plain match: each finisher kind's endings, and the set-ups before them

# How a match of one winner goes before its turn: one line, true of any finisher and any worker.
SETUPS = {
    "one": [
        "{L} sets a fierce pace from the bell, and {W} spends the first minutes just hanging on.",
        "{W} and {L} open with a long, careful exchange on the mat.",
        "{L} goes after the left knee of {W} early and never lets up.",
        "The crowd is split down the middle, and every chant gets an answer.",
        "A dropkick in the opening seconds catches {W} cold, and {L} stays in front for a long time.",
        "{L} slows everything down, wearing {W} out with a rear chinlock.",
        "{W} comes out firing and has {L} reeling inside the first minute.",
        "Neither {W} nor {L} gives an inch, and ten minutes in nobody has the edge.",
        "{L} rolls to the floor every time {W} gets going, and the fans grow restless.",
        "{W} crashes into the ring post on a missed charge and fights from behind for a long while.",
        "{L} has an answer for everything {W} tries early on.",
        "The crowd is standing for every close call, and there are plenty of them.",
        "{W} and {L} trade chops in the corner until the whole building is wincing.",
        "{L} cuts off every comeback {W} starts.",
        "It is a heated, scrappy fight that spills to the floor more than once.",
        "{W} works the arm of {L} from the very first exchange.",
        "{L} plays to the crowd between moves, and {W} makes the most of the breathing room.",
        "A fast start: {W} and {L} trade arm drags, and neither gives ground.",
        "{L} is a step quicker tonight, and {W} spends long minutes on the mat.",
        "The crowd gets louder with every comeback.",
        "{L} takes over with a long stretch of punishing offence.",
        "{L} starts fast with a flurry of kicks, and {W} covers up in the corner.",
        "A slow, deliberate start, {W} and {L} circling and testing each other.",
        "{W} gets caught on the apron and sent crashing into the barricade.",
        "{L} keeps the match on the mat, grinding away at {W}.",
        "{W} gets in the first real blow, a forearm that echoes round the hall.",
        "The first ten minutes belong to {L}.",
        "{W} and {L} spill to the floor and brawl around the ring until the referee restores order.",
        "{L} targets the midsection of {W} with knees and elbows.",
        "{W} is the aggressor from the bell, chasing {L} around the ring.",
        "A clash of heads leaves {W} and {L} down early.",
        "{L} swaggers through the first half, taking {W} for granted.",
        "{W} shrugs off an early beating and keeps coming forward.",
        "{L} catches {W} with a sneaky roll-up early, and it nearly ends there.",
        "{W} and {L} trade throws, each one harder than the last.",
        "It is a tense, careful contest, with little to split {W} and {L}.",
        "{L} works over the back of {W} with a long run of offence.",
        "{W} starts slowly, and {L} makes the most of it.",
        "{L} is relentless early, never letting {W} off the ropes.",
    ],
    "pair": [
        "{W} and {P} cut the ring in half, keeping {L} far from help.",
        "Quick tags keep {W} and {P} fresh all match long.",
        "{L}'s side isolates {P} for long minutes, and the crowd is begging for {W}.",
        "{W} and {P} argue over a missed tag early, but they settle it in time.",
        "The match breaks down early, and the referee loses control.",
        "{P} takes a beating on the floor and is slow to get back into it.",
        "{L} is the best thing in the first ten minutes, outworking everyone.",
        "{W} and {P} hit their double-team moves in perfect time.",
        "The crowd is split, and every tag gets a roar.",
        "{L} controls the pace, working {P} over in the corner.",
        "{P} gets caught in the wrong corner and pays for it.",
        "Everyone ends up brawling on the floor, and the count-out nearly ends it.",
        "{W} starts hot, but a knee from the apron turns it around.",
        "It is a long, gritty match, with every tag hard-earned.",
        "{W} and {P} get off to a rocky start.",
        "{P} and {L} go back and forth for the first ten minutes.",
        "Tempers flare, and the referee has to separate {W} and {L} twice.",
        "{W} and {P} start fast, with a double-team move inside the first minute.",
        "{L}'s side cuts {P} off from the corner for long minutes.",
        "{W} spends most of the match on the apron, reaching for the tag.",
        "{P} starts for the team and takes a pounding.",
        "Everyone trades quick tags, and nobody stays in long.",
        "{L} and {W} start it off, trading holds on the mat.",
        "A blind tag catches {W} and {P} out, and {L} takes over.",
        "{W} and {P} look out of step early, missing tags.",
        "{P} pulls off a daring leap to the floor early.",
        "{L} drags the match down to a crawl, keeping {P} on the wrong side of the ring.",
        "The ring fills up every few minutes, and the referee struggles to keep order.",
        "{W} and {P} keep {L} trapped in their corner, tagging in and out.",
        "{L} is on fire early, tagging in and out in quick bursts.",
        "It is a clash of well-drilled teams.",
        "{P} gets the early upper hand on {L} with a flurry of strikes.",
        "Everybody spills to the floor, and the front row scatters.",
        "{W} starts for the team and has {L} on the back foot.",
        "{L} and company target one leg of {P}, tag after tag.",
        "{W} and {P} hit a double dropkick that has everyone out of their seats.",
        "A slow, grinding tag match, both sides happy to wear the other down.",
        "No team keeps control for more than a minute.",
        "It takes a while for {W} and {P} to find their rhythm.",
    ],
    "side": [
        "Bodies fly in and out of the ring from the opening bell.",
        "{W}, {P} and their side control the early going with quick tags.",
        "The other side works over {P} for long minutes.",
        "Everybody gets a turn in the ring, and the crowd loves all of it.",
        "It breaks down into a brawl on the floor almost at once.",
        "{L} leads the charge early, and the rest of that side follows.",
        "{W} spends the first half on the apron, waiting and watching.",
        "A dive to the floor from {P} starts a chain of them from both sides.",
        "The referee is losing control, with far too many people in the ring.",
        "{P} is cut off from the rest of the team for a long stretch.",
        "Both sides trade the upper hand, and the pace never drops.",
        "{L} and the rest of that side stack up the early advantages.",
        "{W} gets the crowd on its feet with a run of moves on everyone in sight.",
        "Tags come fast, and nobody stays in the ring for long.",
        "The teams brawl around ringside before the match settles into a rhythm.",
        "{P} and {L} start it off with a furious exchange.",
        "A run of dives and strikes has the crowd roaring.",
        "The legal wrestlers change almost every minute.",
        "{P} starts for the team against {L}.",
        "A wild opening: everyone brawls before the bell has stopped ringing.",
        "{W} and {P} take turns wearing down {L} in the corner.",
        "Every member of the other side takes a turn on {P}.",
        "Nobody can keep count of the tags in the opening minutes.",
        "{L} shows off for the crowd after every move.",
        "It is a long, physical match, and everyone in it is feeling it.",
        "{L} and that side work as one for long minutes.",
        "{P} gets isolated in the wrong corner early.",
        "It starts as a wrestling match and ends up a brawl.",
        "{L} starts strong and keeps {W} on the defensive.",
        "{W} and {P} hit a string of double-team moves.",
        "Strikes fly from every corner of the ring.",
        "Every tag brings someone fresh and furious into the fight.",
        "{W} and {L} go nose to nose before anyone has touched a hold.",
        "The match spills into the aisle, and it takes a while to get back.",
        "{W} sets the pace early with a flurry of moves on {L}.",
        "A long stretch of quick tags keeps everyone guessing.",
        "{L} takes the fight to {W} from the bell.",
        "It is a test of stamina, and everyone in the ring feels it.",
        "The early going is all about {W} and {L}, trading blow for blow.",
    ],
}

# The endings of the plain match for each kind of the winner's finisher: an impact finisher ("p")
# and a top-rope one ("t") end in a pin, a submission finisher ("s") in a tap-out or the referee
# stopping it. An impact finisher is told in words true of a strike and a throw alike.
ENDINGS = {
    "one": {
        "p": [
            ("{L} misses a charge in the corner, and {W} is waiting.",
             "The {F} connects! {W} hooks the leg: one, two, three!"),
            ("{W} ducks a wild clothesline and hits the {F} on the rebound.",
             "The cover, and the referee's hand comes down three times!"),
            ("{L} calls for the {LF}, but {W} has seen it before.",
             "A quick counter into the {F}, and it is over at three!"),
            ("{W} staggers {L} with a forearm and follows with the {F}.",
             "{L} stays down for three!"),
            ("{L} kicks out of a facebuster at two and looks for a way back in.",
             "{W} does not give {L} the time: the {F}, and this time the count reaches three."),
            ("{W} catches {L} with the {F} out of nowhere!",
             "{L} never saw it coming, and the referee makes the count."),
            ("{W} blocks a kick and answers with the {F}!",
             "{L} is out, and {W} covers for the three count."),
            ("{L} is up slowly, using the ropes.",
             "{W} is waiting, and the {F} drops {L} on the spot. The cover, and that is three."),
            ("{W} baits {L} into a charge and sidesteps it.",
             "{L} turns around right into the {F}. The cover, and that is that!"),
            ("{W} and {L} trade near falls, and the crowd counts along with every one.",
             "Then the {F}! {W} makes the cover, and this time it is three."),
            ("{L} takes too long climbing the turnbuckles.",
             "{W} pulls {L} down, and the {F} follows. One, two, three!"),
            ("A counter, a counter to that, and then the {F} from {W}!",
             "{L} is flat on the mat, and the referee counts to three."),
            ("{L} goes for the {LF} one time too many.",
             "{W} is ready, and the {F} drills {L} into the mat. One... two... three!"),
        ],
        "s": [
            ("{L} reaches the ropes to break the first attempt at the {F}.",
             "The second time, {W} drags {L} to the centre first, and {L} taps out!"),
            ("{L} is worn down and slow to get up.",
             "{W} moves in: the {F} goes on, and {L} has nowhere to go. {L} taps!"),
            ("{L} hooks a leg, but {W} rolls through...",
             "...and traps {L} in the {F} in the middle of the ring!",
             "{L} holds out as long as possible, then taps."),
            ("{W} catches a kick and takes {L} down to the mat.",
             "In goes the {F}, and the fans are on their feet. {L} gives up!"),
            ("{L} slips out of a hold and heads for the ropes.",
             "{W} cuts off the escape and cinches in the {F}. There is nowhere left to go, and {L} submits."),
            ("{W} turns a desperate roll-up into the {F}!",
             "{L} fights it for a long time, but the referee checks and waves it off."),
            ("{W} snatches the {F} out of nowhere, and {L} is trapped.",
             "A hand reaches for the bottom rope, inches short... and taps!"),
            ("{W} wrenches {L} into the {F}!",
             "{L} tries to power out, but {W} adjusts the grip, and it only gets tighter.",
             "{L} has no choice but to tap."),
            ("{L} hangs on in the {F} for what feels like a minute.",
             "Then the hand comes up, and {L} taps."),
            ("{W} drags {L} away from the ropes by the ankle.",
             "The {F} goes on in the centre of the ring, and the referee stops it!"),
            ("All match long, {L} has kept {W} from the {F}.",
             "Not any more: it is locked in, and {L} submits."),
            ("{L} goes for one last flurry of strikes.",
             "{W} weathers it, grabs hold, and the {F} is on. {L} claws at the mat and gives up!"),
            ("{L} lunges for the ropes with the {F} half on.",
             "{W} drags {L} back to the middle and sinks it in. {L} taps!"),
        ],
        "t": [
            ("A spinning heel kick drops {L}, and {W} heads straight for the corner.",
             "The {F} from the top rope! One, two, three!"),
            ("{L} is down in the middle of the ring, and {W} is already climbing.",
             "The {F} comes crashing down, and the referee counts three!"),
            ("{W} fights {L} off the top turnbuckle.",
             "{L} falls to the mat, and the {F} follows from the top! The cover... three!"),
            ("{W} climbs, but {L} rolls away, and {W} has to come back down.",
             "Second time lucky: the {F} hits dead centre, and {W} gets the three count."),
            ("{L} is laid out, and {W} points to the sky before climbing.",
             "The {F}! {W} hooks the leg. Three!"),
            ("A quick kick stuns {L}, and {W} is up top in a flash.",
             "The {F} finds its target, and the referee makes the count: three!"),
            ("{L} tries to follow {W} up the turnbuckles and is shoved back to the mat.",
             "The {F} comes down, and {W} covers for the win."),
            ("{L} gets to one knee, still dazed.",
             "Too slow: {W} is already on the top rope, and the {F} flattens {L}. One, two, three!"),
            ("The fans rise the moment {W} starts to climb.",
             "The {F}! {L} does not move, and the referee counts three."),
            ("{L} staggers into just the right spot.",
             "{W} takes aim from the top, and the {F} connects. The pin, and it is over!"),
            ("A quick roll-up from {W} gets a two count.",
             "{L} is slow to rise, and {W} heads up top. The {F}! One, two, three!"),
            ("{W} lays {L} out with a neckbreaker and takes a moment to soak it in.",
             "Then up to the top, and down comes the {F}! The cover... and the count is three!"),
            ("{L} goes for the {LF} and comes up empty.",
             "{W} is first to react and straight up top. The {F}! The cover! Three!"),
        ],
    },
    # Teams of two and bigger teams alike: the loser has a partner, the winner the second winner.
    "team": {
        "p": [
            ("{P} takes out {LP} with a dive to the floor.",
             "In the ring, {W} hits the {F}. One, two, three!"),
            ("{W} and {P} flatten {L} with a double-team flapjack.",
             "{W} follows with the {F}! The cover, and it is three!"),
            ("{W} gets the tag at last and comes in like a house on fire.",
             "Everyone gets a piece, and {L} gets the {F}. Three!"),
            ("{P} holds {L} up for {W}: the {F}!",
             "One, two, three!"),
            ("{W} hits the {F} on {L} and makes the cover.",
             "{LP} races in for the save a split second too late. Three!"),
            ("{L} reaches for a tag, and {W} cuts it off.",
             "The {F}! {P} stands guard in front of the other corner as the referee counts three."),
            ("{P} knocks {LP} off the apron.",
             "{W} turns and hits the {F} on {L}. The referee counts three!"),
            ("{W} tags in and goes straight at {L}.",
             "A flurry of strikes, then the {F}! One, two, three!"),
            ("{L} charges into an empty corner, and {W} is right there with the {F}.",
             "{P} keeps the way clear for the three count."),
            ("{L} rushes in with everything left, and {W} is ready: the {F}!",
             "{P} is already in front of the other corner, and the cover holds for three."),
            ("The crowd is begging for the tag, and {P} finally makes it.",
             "{W} is a whirlwind, then the {F} on {L}, and the cover is academic. Three!"),
            ("{L} finally swings at {P} and turns straight into {W}.",
             "The {F}! The cover! Three!"),
            ("A double-team move flattens {LP} on the floor.",
             "Back inside, the {F} from {W}, and {L} is pinned."),
            ("{L} has it won until {P} breaks up the pin at two.",
             "{W} hits the {F} seconds later, and this time the count reaches three."),
            ("{W} and {P} are on the same page tonight, and it shows.",
             "{P} sets {L} up, {W} hits the {F}, and that is three."),
            ("{L} and {P} are both down, and both make the tag.",
             "{W} gets there first and hits the {F} on {L}. One, two, three!"),
        ],
        "s": [
            ("{W} locks {L} in the {F} before anyone else can react.",
             "{P} holds off the save, and {L} taps out!"),
            ("{P} cuts off {LP} on the floor.",
             "Inside, {W} has the {F} on tight, and {L} gives up!"),
            ("{L} makes a desperate crawl for the corner...",
             "...but {W} drags {L} back into the {F}! {L} taps!"),
            ("{W} and {P} have worn down one leg of {L} all match.",
             "The {F} goes on, and {L} cannot take any more. The referee stops it!"),
            ("{LP} breaks up one hold.",
             "{W} puts the {F} back on as {P} blocks the way, and this time {L} taps."),
            ("{W} catches {L} with a quick counter into the {F}!",
             "{L} looks for help, but it is not coming. {L} submits."),
            ("Bodies everywhere, and in the middle of it all, {W} cinches in the {F}.",
             "{L} taps before anyone can help!"),
            ("{P} sends {LP} into the ring post.",
             "{W} applies the {F}, and {L} has nowhere to go. {L} taps!"),
            ("{L} fights to the ropes and breaks the hold.",
             "{W} drags {L} to the centre and locks in the {F}. This time {L} taps!"),
            ("The tag is made, and {W} is fresh.",
             "Within seconds the {F} is on, and {L} gives up."),
            ("{P} holds {L} in place, and {W} traps {L} in the {F}.",
             "{L} screams and taps out!"),
            ("{L} tries to roll out of the ring, but {W} drags {L} back by the ankle.",
             "The {F} goes on, and {L} submits."),
            ("A double-team move puts {L} on the mat.",
             "{W} pounces with the {F}, and {L} taps before {LP} can get there."),
            ("{L} gets out of the {F} once, then twice.",
             "The third time, {W} has it locked in the centre, and {L} taps!"),
            ("{W} and {P} take turns in the ring working over {L}.",
             "{W} saves the {F} for last, and {L} gives up within seconds."),
            ("The referee is busy with {P} when {W} locks in the {F}.",
             "By the time the official turns back, {L} is tapping!"),
        ],
        "t": [
            ("{P} sends {L} staggering into the middle of the ring.",
             "{W} is waiting on the top rope: the {F}! One, two, three!"),
            ("{W} and {P} climb opposite corners.",
             "Double trouble from the top, the {F} from {W} last of all. The cover... three!"),
            ("{P} holds {LP} at bay on the floor.",
             "{W} comes off the top with the {F} onto {L}. One, two, three!"),
            ("{L} is down after a double-team takedown.",
             "{W} heads up top, and the {F} comes crashing down. Three!"),
            ("{P} gives {W} a boost to the top rope.",
             "The {F} from the very top! {W} covers {L} for three!"),
            ("{W} and {P} clear the ring of everyone but {L}.",
             "Up goes {W}, down comes the {F}! One... two... three!"),
            ("{L} turns to argue with {P}, and {W} is already climbing.",
             "The {F}! The cover! Three!"),
            ("{L} stumbles to the middle of the ring after a spinning kick from {P}.",
             "{W} flies off the top with the {F}! One, two, three!"),
            ("Everybody is down, and {W} is the first to move.",
             "Straight up top, the {F}, and the cover. Three!"),
            ("{P} takes a beating, but gets the tag to {W} at last.",
             "{W} is a house on fire, and the {F} from the top rope crowns it. Three!"),
            ("{L} lies on the floor outside, and {W} flies over the top rope with the {F}!",
             "Back inside, {W} covers {L} for the three count."),
            ("{P} and {W} hit a double-team move, then {W} heads up top.",
             "The {F} lands square on {L}, and the referee counts the three."),
            ("{L} ducks the first attack, but not the second.",
             "{W} finishes the combination with the {F} from the top! Three!"),
            ("{W} gets the tag from {P} and heads straight for the corner.",
             "The {F}! Before {LP} can move, the referee counts three!"),
            ("{L} is caught in the wrong corner, and {P} holds {L} down.",
             "{W} comes off the top with the {F}. One, two, three!"),
            ("The crowd rises as {W} climbs with {L} laid out below.",
             "The {F}! {P} stands in front of the other corner, and the count reaches three."),
        ],
    },
    # One winner or two, and the loser alone or with a partner: nobody's numbers are told.
    "one or two": {
        "p": [
            ("{W} hits the {F} on {L}!", "The cover... one, two, three!"),
            ("{L} is caught in the middle of the ring.", "The {F} from {W}, and the referee counts to three."),
            ("{W} ducks, and {L} bounces off the ropes.", "The {F} on the rebound! One, two, three!"),
            ("{L} has taken the worst of a long, wild stretch.",
             "{W} finishes the job with the {F} and the three count."),
            ("Everybody is brawling, and nobody is where they should be.",
             "In the middle of it all, {W} drills {L} with the {F}. Three!"),
        ],
        "s": [
            ("{W} drags {L} away from the ropes.", "The {F} goes on, and {L} taps!"),
            ("{L} is trapped in the {F} with no help in reach.", "{L} taps out!"),
            ("{W} catches {L} off guard and locks in the {F}.",
             "{L} holds out, but only for so long: the referee stops it."),
            ("Chaos on the floor, and {W} is alone with {L} in the ring.",
             "{W} wraps on the {F}, and {L} submits."),
            ("{L} tries to crawl away, but {W} pulls {L} back into the centre.", "In goes the {F}. {L} gives up!"),
        ],
        "t": [
            ("{L} is down, and {W} goes up top.", "The {F}! The cover! Three!"),
            ("{W} clears the ring and climbs.", "The {F} crashes down on {L}, and that is three."),
            ("{L} stumbles into the perfect spot.", "{W} sees it from the top rope: the {F}, and the pin."),
            ("{W} knocks {L} flat and wastes no time heading for the corner.",
             "The {F} connects, and it is over at three!"),
            ("{L} is still on the mat after a wild brawl on the floor.",
             "{W} comes off the top with the {F}. One, two, three!"),
        ],
    },
}
# How many of the team endings each team group tells, and from which one on: the bigger teams
# start further down the list, so a tag and a six-person tag on one show seldom meet.
TEAM_ENDINGS = {"pair": (0, 13), "side": (3, 13)}

# Plain-match endings true of every finisher kind: the finisher named in no word of a strike, a
# hold or a dive, and no pin or tap-out after it.
ANY_FINISHER = {
    "one": [
        ("{W} has taken everything {L} can throw and is somehow still standing.",
         "One opening is all it takes: the {F}, and {L} has nothing left."),
        ("{L} argues with the referee, and {W} is waiting at the turn.",
         "The {F}, right in the middle of the ring, and that is the end."),
        ("It is a war of attrition between {W} and {L}.",
         "{W} gets to the {F} first, and the match is over."),
        ("{L} misses a charge into the corner.",
         "{W} goes straight to the {F}, and there is no way back for {L}."),
    ],
    "pair": [
        ("{W} and {P} have been a step behind all match.",
         "Then the {F} from {W}, and suddenly it is over."),
        ("{L} thinks {P} is beaten and turns away.",
         "{W} is in at once, and the {F} finishes {L}."),
        ("{W} and {P} throw everything they have at {L}.",
         "The {F} from {W} is the last of it, and {L} has nothing left."),
        ("{L} has the upper hand and stops to play to the crowd.",
         "{W} makes {L} pay with the {F}, and the match is over."),
    ],
    "side": [
        ("The match has lost all shape, and the referee cannot keep track.",
         "{W} gets hold of {L} in the chaos, and the {F} ends it."),
        ("{W}, {P} and their side cut {L} off from every bit of help.",
         "The {F} from {W}, and that is the end."),
        ("{L} sends {P} to the floor and turns to face {W}.",
         "That is a mistake: the {F}, and it is over."),
        ("Nobody has held an advantage for long.",
         "Then {W} gets {L} in position for the {F}, and that is the end."),
    ],
    "one or two": [
        ("The match breaks down completely, with bodies all over the floor.",
         "Back inside, {W} finds the {F}, and {L} has nothing left."),
        ("{L} thinks it is won and turns to celebrate.",
         "{W} has other ideas: the {F}, and that is the end of it."),
        ("{W} survives a long beating and refuses to stay down.",
         "One opening is enough, and the {F} ends it."),
        ("{L} takes a wild swing and misses.",
         "{W} makes it count with the {F}, and there is no coming back for {L}."),
    ],
}

# A title changing hands and a title kept in the plain match, true of every finisher kind. A title
# kept is kept by the winner; a title won was not the winner's before.
TITLE_ENDINGS = {
    "one": (
        [("Every close call brings the crowd higher: they can sense a change coming.",
          "{W} refuses to stay down, and the {F} at last gets it done."),
         ("{L} controls long stretches and looks set to leave with the <titlename>.",
          "{W} has other ideas: the {F}, and the place erupts."),
         ("The <titlename> hangs in the balance as {W} and {L} trade everything they have.",
          "It is the {F} that tips it, and the crowd rises as one.")],
        [("{L} comes closer than anyone expected to taking the <titlename>.",
          "{W} digs deep and answers with the {F}, and that is that."),
         ("{L} has {W} in real trouble more than once.",
          "But {W} will not let go of the <titlename>, and the {F} settles it."),
         ("The crowd believes {L} has done it, twice.",
          "{W} survives, steadies, and puts {L} away with the {F}.")]),
    "pair": (
        [("{W} and {P} are on the attack from the bell, hungry for the <titlename>.",
          "The {F} from {W} caps it off, and the building erupts."),
         ("{P} takes {LP} out of the picture.",
          "{W} finishes {L} with the {F}, and the place comes apart.")],
        [("The challengers push {W} and {P} further than anyone expected.",
          "But the {F} from {W} puts an end to it."),
         ("{W} and {P} defend the <titlename> as if nothing else matters.",
          "{L} takes the {F} at last, and the challenge is over.")]),
    "side": (
        [("The <titlename> is on the line, and nobody is holding anything back.",
          "{W} finds the {F} in the chaos, and {L} cannot answer.")],
        [("The challengers throw everything at the champions.",
          "{W} answers the last of it with the {F} on {L}.")]),
}

# ---- Finishes of any stipulation

# Catch-alls: true of every stipulation of their group, so they tell no pin, count, tap-out,
# ladder or table, and name no finisher (none may be the move that ends a Ladder Match or a
# Submission Match won by an impact finisher). Few, as they take a share of every stipulation.
ANY_WAY = {
    "one": [
        ("{L} controls long stretches, and {W} is running on fumes.",
         "But one mistake is all {W} needs, and from there it is one-way traffic."),
        ("{W} and {L} trade the upper hand again and again, and nobody in the building sits down.",
         "In the end, {W} simply has a little more left."),
        ("{L} looks the likelier winner for most of the night.",
         "{W} hangs on, fights back, and finds the last answer."),
    ],
    "pair": [
        ("{W} and {P} are a step behind for most of this one.",
         "They never stop coming, and in the end it pays off."),
        ("Everyone is exhausted, and every move gets a louder reaction.",
         "{W} and {P} find one more push when it matters."),
        ("{L}'s side has the upper hand for long stretches.",
         "But {W} and {P} work together when it counts, and that makes the difference."),
    ],
    "side": [
        ("It is chaos from start to finish, with everyone involved.",
         "When it settles, {L} is the one who cannot carry on."),
        ("{W}, {P} and their side are pushed to the limit.",
         "Teamwork pulls them through."),
        ("{L} leads the charge for the other side, and it nearly works.",
         "Nearly: {W} and {P} have the last word."),
    ],
    "one or two": [
        ("Everyone gets involved, and the referee can barely keep up.",
         "When the dust settles, {L} is the one who cannot get up."),
        ("{L} puts up a long fight, but it is not enough tonight.",),
        ("The odds swing back and forth all match.",
         "In the end, {L} is the one caught out."),
    ],
}
# A manager or a stable lends a hand: picked only where the winner has one. A manager told at
# ringside is no active wrestler, who could be in the match himself.
AT_RINGSIDE = dict(winmanager="Any", winmanageractive="No")
HELPED = {
    "one": [
        (("{W} is in trouble until {M} gets involved at ringside.",
          "The referee turns to deal with {M}, and {W} takes full advantage."), AT_RINGSIDE),
        (("{M} shouts instructions from the floor all match long.",
          "When {L} turns to shout back, {W} is waiting."), AT_RINGSIDE),
        (("{S} have surrounded the ring, and {L} cannot keep an eye on all of them.",
          "The distraction is all {W} needs."), dict(winstable="Any")),
        (("{S1} and {S2} argue with the referee from ringside, and {L} loses focus.",
          "{W} makes {L} pay for it."), dict(winstable="Any")),
    ],
    "pair": [
        (("{M} keeps the referee busy at the key moment.",
          "{W} and {P} make the most of it."), dict(winmanager="Any")),
        (("{S1} and {S2} come down to back up {W} and {P}.",
          "Every time {L} gets going, someone from {S} is there to stop it."), dict(winstable="Any")),
    ],
    "side": [
        (("{M} rallies {W}, {P} and the rest of their side from ringside.",
          "It works: they find a second wind together."), AT_RINGSIDE),
        (("{S} are at ringside in force.",
          "{S1} and {S2} make sure {L} gets no help at all."), dict(winstable="Any")),
    ],
    "one or two": [
        (("{M} distracts the referee at just the right moment.",
          "{W} sees the opening and takes it."), dict(winmanager="Any")),
        (("{S} pour into the ring, and suddenly it is chaos.",
          "{S1} and {S2} keep {L} busy, and {W} goes on the attack."), dict(winstable="Any")),
    ],
}

# ---- Stipulations with an ending of their own

# The finishes of a stipulation told its own way, by group: (title state, finisher kind, lines).
# Title state 0 fits every title (or none), 1 a title changing hands, 2 a title kept.
OWN_WAY = {
    "Ladder Match": {
        "one": [
            (0, "Any", ("Ladders lie all over the ring, and {L} is buried under two of them.",
                        "{W} drags one more to the centre, climbs, and pulls down the <titlename>!")),
            (0, "Any", ("{W} and {L} trade punches at the very top of the ladder.",
                        "{L} is the first to fall, crashing all the way to the mat.",
                        "{W} reaches up and unhooks the <titlename>!")),
            (1, "Any", ("{L} is inches from the <titlename> when {W} tips the ladder over!",
                        "{L} crashes to the floor, and {W} climbs all the way up.")),
            (1, "Any", ("A ladder bridged between the ring and the barricade has already claimed {L}.",
                        "{W} sets up one more under the <titlename> and climbs, rung by rung.",
                        "Nobody is left to stop it: {W} pulls it down!")),
            (1, "Any", ("{W} is knocked off the ladder twice and climbs a third time.",
                        "{L} cannot get up to follow, and {W} finally gets both hands on the <titlename>.")),
            (1, "Any", ("{W} and {L} reach for the <titlename> together at the top of the ladder.",
                        "{W} headbutts {L} off and tears it free!")),
            (2, "Any", ("{L} climbs with the <titlename> within reach...",
                        "...but {W} pulls {L} down by the boots and sends {L} into the ropes.",
                        "Up goes {W}, and the <titlename> comes down with its holder.")),
            (2, "Any", ("{L} is a step ahead on every climb for most of this one.",
                        "Then {L} misses a leap from the ladder, and {W} climbs to the top unchallenged to bring it down.")),
            (2, "Any", ("{L} gets a hand on the <titlename>, but {W} is right there.",
                        "One shove of the ladder, {L} crashes down through the ropes, and {W} climbs to take it back.")),
            (2, "Any", ("A ladder to the back of {L} ends the last climb before it begins.",
                        "{W} sets it up again, climbs without a hurry, and brings the <titlename> home.")),
        ],
        "pair": [
            (0, "Any", ("{P} steadies the ladder while {W} climbs.",
                        "{L} tries to follow, but {P} drags {L} off the ladder.",
                        "{W} unhooks the <titlename>!")),
            (0, "Any", ("Ladders everywhere, and bodies under most of them.",
                        "{W} and {P} climb side by side and pull down the <titlename> together!")),
            (1, "Any", ("{W} and {P} flatten the other team with a ladder.",
                        "{P} holds it steady, {W} climbs, and the <titlename> comes down!")),
            (1, "Any", ("{L} is almost there when {P} tips the ladder.",
                        "{W} makes the fastest climb of the night and unhooks the <titlename>!")),
            (1, "Any", ("{W} and {L} fight on top of the ladder, the <titlename> swinging between them.",
                        "{P} pulls {L} down, and {W} snatches the <titlename>!")),
            (2, "Any", ("The challengers are ahead on every climb.",
                        "Then {P} pushes their ladder over, and {W} climbs a fresh one to bring the <titlename> back down.")),
            (2, "Any", ("{L} gets both hands on the <titlename>...",
                        "...but {W} and {P} pull {L} down together and climb as one.")),
            (2, "Any", ("{W} and {P} take a beating on the floor.",
                        "But the challengers collide on one ladder, and {W} climbs for the <titlename> while they are down.")),
        ],
    },
    "Tables Match": {
        "pair": [
            (0, "Any", ("A table is set up at ringside, and everyone knows what is coming.",
                        "{W} and {P} send {L} crashing through the wood!")),
            (0, "Any", ("{L} has survived two tables already.",
                        "A third goes up, and this time {W} and {P} put {L} straight through it!")),
            (0, "Any", ("{P} lays {L} out on a table by the announce desk.",
                        "{W} comes off the apron and drives {L} through it!")),
            (0, "Any", ("{L} sets up a table for {W} and pays for it.",
                        "{W} reverses, and {L} goes through the table instead!")),
            (0, "p", ("{P} slides a table into the ring and props it in the corner.",
                      "{W} hits the {F}, and {L} goes straight through it!")),
            (0, "t", ("{L} is laid across a table at ringside.",
                      "{W} climbs to the top rope, and the {F} sends {L} through the table!")),
        ],
    },
    "Last Man Standing": {
        "one": [
            (0, "Any", ("{L} is down, and the referee begins the ten count.",
                        "Seven... eight... nine... ten!")),
            (0, "Any", ("{W} puts {L} through the barricade.",
                        "{L} tries to rise at eight, then nine, and falls back at ten!")),
            (0, "Any", ("{L} uses the ropes to pull up at nine, again and again.",
                        "Not this time: the referee reaches ten with {L} still on the floor!")),
            (0, "Any", ("{W} drives {L} into the steel steps.",
                        "{L} is still crawling when the referee reaches ten.")),
            (0, "Any", ("{W} and {L} crash through the announce desk together.",
                        "{W} pulls up at nine; {L} never moves, and the referee reaches ten!")),
            (0, "Any", ("{L} is draped over the top rope, and {W} sends {L} spilling to the floor.",
                        "{L} makes it to one knee at nine... then topples. Ten!")),
            (0, "p", ("{W} hits the {F} on the entrance ramp!",
                      "The referee counts, and {L} never moves. Ten!")),
            (0, "t", ("{L} lies on the floor, and {W} climbs to the top rope.",
                      "The {F} all the way to the floor! The referee counts to ten, and {L} is not getting up.")),
        ],
    },
    "Submission Match": {
        "one": [
            (0, "s", ("In a Submission Match every hold could end it, and {L} has survived them all.",
                      "Not the {F}: {W} locks it in, and {L} taps out!")),
            (0, "s", ("{W} targets the neck for twenty minutes.",
                      "The {F} comes at the end of it, and {L} gives up!")),
            (0, "s", ("{L} bites the ropes and claws at the mat, but will not quit in the {F}.",
                      "The referee has seen enough and stops the match!")),
            (0, "s", ("{W} rolls out of a hold from {L} and straight into the {F}.",
                      "{L} has nowhere to go and taps!")),
            (0, "s", ("{L} fights the {F} for a full minute.",
                      "Then the hand slaps the mat, and {L} has given up!")),
            (0, "p", ("{W} has come prepared for a Submission Match.",
                      "A crossface, cranked back in the centre of the ring!",
                      "{L} taps out!",
                      "Who needed the {F}? Not {W}, not tonight.")),
            (0, "p", ("{W} wears {L} down with one hold after another.",
                      "The leg lock goes on, and {L} is nowhere near the ropes.",
                      "{L} gives up!",
                      "The {F} never even came into it.")),
            (0, "p", ("{W} drops {L} with the {F}, but nobody wins a Submission Match that way.",
                      "So {W} follows up with an armbar on the dazed {L}...",
                      "...and {L} taps out!")),
            (0, "p", ("{W} softens {L} up with the {F}.",
                      "Then {W} locks in a Boston crab before {L} can clear the cobwebs.",
                      "{L} has nothing left and taps out!")),
            (0, "p", ("{W} has watched {L} slip out of every hold tonight.",
                      "So {W} ties up both arms in a double chickenwing and wrenches back.",
                      "{L} gives up at last!",
                      "The {F} can wait for another night.")),
            (0, "t", ("{W} keeps the fight on the mat, far from the turnbuckles.",
                      "A cross armbreaker out of nowhere!",
                      "{L} taps!",
                      "The {F} was never needed.")),
            (0, "t", ("{L} has kept {W} grounded all night.",
                      "So {W} changes plans and wraps on a sleeper hold instead.",
                      "The referee lifts the arm... it drops. It drops again. It drops a third time!",
                      "No {F} needed: {W} has out-wrestled {L} on the mat.")),
            (0, "t", ("{W} comes off the top with the {F}, and {L} is dazed.",
                      "{W} follows it up with a heel hook before {L} can recover...",
                      "...and {L} taps out!")),
            (0, "t", ("{W} climbs, then thinks better of it and comes back down.",
                      "A Kimura goes on instead, right in the centre of the ring.",
                      "{L} taps!",
                      "In a Submission Match, the {F} can wait.")),
            (0, "t", ("{W} hits the {F} to soften {L} up, then pounces.",
                      "The ankle lock is on before {L} can move, and {W} cranks it back.",
                      "{L} taps out!")),
        ],
    },
    "Steel Cage": {
        "one": [
            (0, "Any", ("The door is padlocked, and there is no way out for {L}.",
                        "{W} slams {L} into the steel again and again, then climbs over the top and drops to the floor!")),
            (0, "Any", ("{L} is draped over the top rope, too hurt to move.",
                        "{W} crawls to the door, and the referee swings it open: {W} is out!")),
            (0, "Any", ("{L} grabs a foot at the top of the cage.",
                        "{W} kicks free and drops down to the floor!")),
            (0, "Any", ("{W} and {L} race up opposite walls of the cage.",
                        "{W} gets a leg over first and drops to the floor just ahead of {L}!")),
            (0, "p", ("{W} rams {L} into the cage wall and hits the {F}!",
                      "No need to climb: the cover, and the referee counts three!")),
            (0, "s", ("{W} locks in the {F} against the cage wall.",
                      "{L} has nowhere to go and taps out!")),
            (0, "t", ("{W} climbs to the very top of the cage.",
                      "The {F} from the top of the steel! {W} covers {L}: one, two, three!")),
        ],
    },
    "Thirty Minute Ironclock": {
        "one": [
            (0, "Any", ("The clock ticks down, and {W} has led on falls since the twentieth minute.",
                        "{L} throws everything at it in the final seconds...",
                        "...but time runs out!")),
            (0, "Any", ("Thirty minutes of wrestling, and {W} is one fall ahead.",
                        "{L} goes for the {LF} with seconds left...",
                        "...and the bell rings! Time has run out on {L}!")),
            (0, "Any", ("The falls are level with a minute to go.",
                        "{W} snatches one more with a quick counter and holds on until the thirty minutes are up!")),
            (0, "p", ("Level on falls, two minutes left.",
                      "{W} hits the {F} and gets the deciding fall: one, two, three!")),
            (0, "s", ("Level on falls, with the clock running down.",
                      "{W} traps {L} in the {F}, and {L} taps with ninety seconds left. That fall decides it!")),
            (0, "t", ("The falls are level, and the last minute has begun.",
                      "The {F} from the top! {W} covers {L}, and the fall comes with seconds to spare!")),
        ],
    },
}

# A battle royal's last two, already named in full by its own telling: bodies for each of its
# stipulations, told over the top rope.
ROYAL_BODIES = [
    ("{W} and {L} trade blows along the ropes.",
     "{L} charges, {W} ducks, and {L} sails over the top rope to the floor!"),
    ("{L} has {W} draped over the top rope and pushes with everything left.",
     "{W} hangs on, swings back in, and sends {L} over instead!"),
    ("{L} is hanging by one arm on the apron.",
     "{W} stamps on the fingers until {L} lets go and drops to the floor!"),
    ("{W} is knocked over the top, but only to the apron.",
     "Back in through the ropes, and {L} is thrown out before turning around!"),
    ("{L} rushes {W} into the corner and runs straight into a raised boot.",
     "{W} pulls down the top rope, and {L} tumbles out!"),
    ("Exhausted, {W} and {L} trade slaps in the middle of the ring.",
     "{W} gets the last one in, then backdrops {L} over the top!"),
    ("{L} goes for a clothesline that would end it.",
     "{W} ducks under, and the momentum takes {L} over the top!"),
    ("{L} thinks it is over and raises both arms.",
     "{W} is still on the apron, slides back in, and dumps {L} over from behind!"),
    ("{W} and {L} end up on the apron, on opposite sides of the ring post.",
     "{W} is first to react, and one kick sends {L} to the floor!"),
    ("{L} is caught in the ropes, and {W} sees the chance.",
     "A dropkick sends {L} out, and it is all over!"),
    ("{W} and {L} fight on the top rope, each trying to shove the other off.",
     "{L} loses balance first and falls to the floor!"),
    ("{L} goes for a back body drop, but {W} rolls over the top rope onto the apron.",
     "{W} pulls {L} through the ropes to the floor, then steps back in!"),
    ("{W} stumbles, and {L} charges in to finish it.",
     "{W} pulls down the top rope at the last second, and {L} flies out!"),
    ("{L} leans on the ropes for a breather.",
     "{W} sees it from across the ring and rushes in with a clothesline over the top!"),
    ("{L} and {W} wrestle for position on the apron.",
     "A headbutt from {W}, and {L} drops to the floor!"),
    ("{L} runs the ropes for one last charge.",
     "{W} drops down, and {L} goes clean over the top!"),
    ("{W} and {L} stagger up at the same moment.",
     "{W} is quicker, and a spinning kick sends {L} over the ropes!"),
    ("{L} has {W} halfway over the top, feet off the mat.",
     "{W} hooks the ropes with a leg, hangs on, and flips {L} out instead!"),
    ("{W} and {L} circle each other, both breathing hard.",
     "{L} strikes first, but {W} catches the arm and swings {L} over the top!"),
    ("{L} drags {W} to the ropes by the hair.",
     "{W} drops to the mat, and {L} topples over the top with nothing to hold!"),
    ("{W} is on the canvas, and {L} bends down to drag {W} up for the last time.",
     "{W} surges up with a jawbreaker, and a shove sends {L} through the ropes to the floor!"),
    ("{L} climbs to the top turnbuckle to play to the crowd.",
     "{W} shoves from behind, and {L} crashes to the floor outside!"),
    ("{W} and {L} hang on opposite ropes, trading kicks from the apron.",
     "{L} slips first, and both feet touch the floor!"),
]
# How many bodies each royal stipulation tells (the plain one first, and one each for a title won
# and kept).
ROYAL_SHARE = (("None", 13), ("Jackpot Battle Royale", 4), ("Cascade Royale", 4))

# ---- Stipulations won by a pin or a tap-out, told with their colour

# Finishes true of every finisher kind: the stipulation's colour, then the finisher named in no word
# of a strike, a hold or a dive, and no pin or tap-out after it.
COLOURED = {
    "No Disqualification": {
        "one": [("With no disqualifications, {W} and {L} have used every chair in the building.",
                 "{W} finds the {F} in the middle of the wreckage, and {L} has nothing left."),
                ("The referee can only watch as a trash can lid comes into play.",
                 "{W} takes it off {L}, and the {F} follows. That is the end of it.")],
        "one or two": [("Anything goes, and everyone at ringside gets dragged into it.",
                        "{W} gets {L} alone for a moment, and the {F} ends it.")],
    },
    "Street Fight": {
        "one": [("Anything goes, and {W} pulls a kendo stick from under the ring.",
                 "{L} takes a beating up the aisle and back, and the {F} finishes the job."),
                ("{L} has been sent over the announce desk, and the crowd loves it.",
                 "Back in the ring, {W} goes straight to the {F}, and it is over.")],
        "pair": [("The fight spills into the crowd, everyone throwing punches.",
                  "{W} and {P} drag {L} back to the ring, and the {F} from {W} ends it.")],
        "side": [("Trash cans, chairs and kendo sticks litter the ring.",
                  "{W} clears a space, and {L} gets the {F} in the middle of the mess.")],
    },
    "Two Out Of Three Falls": {
        "one": [("It is one fall apiece, and the next one decides it.",
                 "{W} gets there first with the {F}, and the third fall goes to {W}.")],
    },
    "Falls Count Anywhere": {
        "one": [("The fight has gone all the way to the entrance stage and back.",
                 "{W} settles it up on the stage with the {F}.")],
    },
    "Lumberjack Match": {
        "one": [("The lumberjacks shove {L} straight back into the ring every time.",
                 "With nowhere to hide, {L} has no answer for the {F}.")],
    },
    "Barbed Wire Bout": {
        "one": [("{L} is tangled in the barbed wire, and the crowd winces.",
                 "{W} pulls {L} free, only to finish the job with the {F}.")],
    },
    "Strong Style Showdown": {
        "one": [("{W} and {L} stand toe to toe, trading forearms you can hear at the back of the hall.",
                 "{L} is the first to wobble, and the {F} follows.")],
    },
    "Tornado Tag": {
        "pair": [("All four are legal, and the ring is pure chaos.",
                  "{P} sends {LP} to the floor, and {W} puts {L} away with the {F}.")],
    },
    "Elimination": {
        "one": [("Eliminations have thinned the field, and {L} is the last one in the way.",
                 "{W} answers with the {F}, and that is the last elimination.")],
        "pair": [("The field has been cut down one elimination at a time.",
                  "{W} and {P} corner {L}, and the {F} from {W} settles it.")],
        "side": [("Every elimination has made it louder in here, and it is down to the last few.",
                  "{L} is the last one left for the other side, and {W} finishes it with the {F}.")],
    },
    "Scramble": {
        "one": [("Bodies are flying in and out of the ring in this scramble.",
                 "{W} catches {L} in the middle of it all with the {F}.")],
    },
    "War Cage": {
        "side": [("Inside the War Cage, there is nowhere to hide for anyone.",
                  "{W} finds {L} against the steel, and the {F} ends it.")],
    },
    "Survival Gauntlet": {
        "side": [("The gauntlet has worn everybody down to the bone.",
                  "{W} has just enough left for the {F}, and {L} has nothing.")],
    },
    "Velvet Rules": {
        "one": [("A clean, fast contest under Velvet Rules, every exchange crisp.",
                 "{W} finds the opening, and the {F} decides it.")],
    },
    "Mixed Rules": {
        "pair": [("Under Mixed Rules, the right pairing in the ring makes all the difference.",
                  "{P} makes the tag at the perfect moment, and {W} settles it with the {F}.")],
    },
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


TITLE_STATES = [dict(), dict(titlematch="Yes", titlechange="Yes"),
                dict(titlematch="Yes", titlechange="No", winchamp="Yes")]


def finish_records(stipulation_types):
    """The normal finishes, given each match type's stipulation names: every match finds one whatever
    its stipulation, its title (none, changing hands, kept), the winner's finisher kind and the number
    of winners, and each is true of every match it fits."""
    tabled = {name for by, name, _, _ in FINISH_ENDINGS if by == "stipulation"}
    turn = Rotation()
    out = []

    def types_of(group, stip):
        members = WINNER_GROUPS[group]
        if stip == "Any":
            return list(members)
        return [t for t in members if stip in stipulation_types.get(t, ())]

    def add(group, body, state=0, stip="Any", kind="Any", closer=None, introduced=False, **cond):
        types = types_of(group, stip)
        assert types, (group, stip)
        close = closer or turn.next((group, state), CLOSERS[group][state])
        out.append(normal("Normal", told(list(body) + [close], introduced, group), stip=stip,
                          type=type_line(types), winfinisher=kind, **TITLE_STATES[state], **cond))

    # The plain match: a set-up and an ending for each finisher kind, endings true of every kind, and
    # titles won and kept.
    for group in ("one", "pair", "side", "one or two"):
        if group in TEAM_ENDINGS:
            first, count = TEAM_ENDINGS[group]
            endings = {k: v[first:first + count] for k, v in ENDINGS["team"].items()}
            assert all(len(v) == count for v in endings.values()), group
        else:
            endings = ENDINGS[group]
        for kind in ("p", "s", "t"):
            for ending in endings[kind]:
                setup = [turn.next(("setup", group), SETUPS[group])] if group in SETUPS else []
                assert turn.at.get(("setup", group), 0) <= len(SETUPS.get(group, ())), "a set-up told twice"
                add(group, setup + list(ending), stip="None", kind=kind)
        for body in ANY_FINISHER[group]:
            add(group, body, stip="None")
        won, kept = TITLE_ENDINGS.get(group, ([], []))
        for state, bodies in ((1, won), (2, kept)):
            for body in bodies:
                add(group, body, state, stip="None")

    # Any stipulation: the few catch-alls, and the help of a manager or stable.
    for group, bodies in ANY_WAY.items():
        for body in bodies:
            add(group, body)
        for body, cond in HELPED[group]:
            add(group, body, **cond)

    # Each stipulation won its own way, and the colour of those won by a pin or a tap-out.
    for stip, groups in list(OWN_WAY.items()) + list(COLOURED.items()):
        assert stip in tabled, stip
        for group, records in groups.items():
            for record in records:
                state, kind, body = record if stip in OWN_WAY else (0, "Any", record)
                add(group, body, state, stip=stip, kind=kind)

    # The battle royal, by its stipulations, each body told once: its own telling has named the last
    # two already.
    bodies = iter(ROYAL_BODIES)
    for stip, count in ROYAL_SHARE:
        for _ in range(count):
            add("royal", next(bodies), stip=stip, introduced=True,
                closer=turn.next(("royal", stip), ROYAL_CLOSERS[stip]))
    for state, key in ((1, "change"), (2, "kept")):
        add("royal", next(bodies), state, stip="None", introduced=True, closer=ROYAL_CLOSERS[key][0])
    assert next(bodies, None) is None, "a battle royal body told nowhere"
    return out


# A win by disqualification fits every match whose stipulation lets it happen, so it names neither
# winner nor ending; a title never changes hands on one.
DQ_BODIES = [
    ("{L} grabs a chair and swings it in full view of the referee!",
     "That is a disqualification, and the crowd lets {L} hear about it."),
    ("{L} will not break the hold on the ropes, not at four, not at five.",
     "The referee has seen enough and calls for the bell."),
    ("{L} shoves the referee aside in a rage.",
     "Putting hands on the official ends the match: disqualification!"),
    ("{L} brings a steel chain into the ring while the referee is distracted...",
     "...but the referee turns around just in time to see it. Disqualification!"),
    ("{L} loses all composure and will not stop stomping away in the corner.",
     "The referee counts to five, then calls for the bell."),
    ("A low blow from {L}, right in front of the referee.",
     "There is no arguing with that one: disqualification."),
    ("{L} snatches the timekeeper's bell and swings it!",
     "The referee disqualifies {L} on the spot."),
    ("{L} tosses powder at the eyes, and the referee sees every bit of it.",
     "That is a disqualification."),
    ("The fight spills to the floor, and {L} throws the steel steps.",
     "That is far enough for the referee: disqualification."),
    ("{L} pulls a foreign object from the ring skirt.",
     "The referee spots it and calls for the bell."),
    ("{L} rips the pad off a turnbuckle and goes to use the bare steel.",
     "That costs {L} the match by disqualification."),
    ("{L} rakes at the eyes, gets a warning, and does it again.",
     "The referee is done warning and disqualifies {L}."),
]
DQ_TITLE_BODIES = [
    ("{L} is disqualified for a chair shot, and a title never changes hands on a disqualification.",
     "The <titlename> stays right where it was."),
]


def normal_records(stipulation_types):
    dq = [normal("DQ", told(body)) for body in DQ_BODIES]
    dq += [normal("DQ", told(body), titlematch="Yes") for body in DQ_TITLE_BODIES]
    return finish_records(stipulation_types) + dq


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
