#pragma once
// Steps that fire on fixed calendar dates: one scenario's scripted items, the streaming notice
// of 1 January 2015 and the switch of stored TV figures to viewer counts on 1 January 2014.
#include <string_view>

#include "data/ports.h"
#include "world/big_events.h"

namespace tb {

struct Game;

// The news items carry the worker's picture when a game folder is at hand.
void scriptedevents(Game& g, const GameFolder* folder = nullptr);
void streamingnotice(Game& g);
void viewersswitch(Game& g);

}  // namespace tb
