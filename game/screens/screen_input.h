// What the shop, selling and menu screens read of the player's input, and the handle the
// buying screens' quantity entry reports on.
#pragma once

#include "game/main/vemu_comp.h"

namespace economy_screens {

// The number entry of the buying screens reports here: waiting while it runs, done once it ended
// and its value is still to be taken.
inline WaitHandle& QuantityHandle(CVemuComp& game) { return game.screens().handles().quantity; }

}  // namespace economy_screens
