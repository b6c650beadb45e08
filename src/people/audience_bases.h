#pragma once
// Momentum acting on the audience bases of every promotion: the pay-per-view buy base on the
// 15th, the viewer bases of national TV and pay-per-view slots and the three attendance bases
// on Saturdays. Momentum from 70 to below 80 holds them; below they shrink, above they grow.
namespace tb {

struct Game;

// Every day; acts on the 15th (the monthly step first) and on Saturdays.
void effectratings(Game& g);

}  // namespace tb
