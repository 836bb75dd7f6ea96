// SPDX-License-Identifier: MIT
#pragma once

#include "tallies/tallies.h"

class HotspotLabel;

// The hidden way into the `Statistiques` window: each click on `hotspot` opens it on the tallies
// that `read_tallies` gives, or brings the one already open to the front.
void open_statistics_on_click(HotspotLabel& hotspot, TallyReader read_tallies);
