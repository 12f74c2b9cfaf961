#pragma once

#include "app/namespace.h"
#include "engine/actions.h"
#include "engine/node.h"

/// The game's own small gestures, shared by screens and activities.
namespace game {

/// Grows to full size with a little overshoot.
Action popIn(Seconds duration);
/// Shrinks to nothing after a little swell.
Action popOut(Seconds duration);
/// Overshoots to `peak`, then settles at 1.
Action swell(Seconds rise, Seconds fall, double peak = 1.1);
/// Goes evenly to `scale` and back to 1, each in `half`.
Action pulse(Seconds half, double scale);
/// A button's wobble: wide, tall, at rest. A negative amount goes tall first.
Action squash(double amount);
/// Turns without end; a negative `degrees` turns anticlockwise.
Action spin(Seconds period, double degrees = 360);
/// Ends whatever a node is doing to catch the eye, such as a pulse, and leaves it at its full size.
void stopBeckoning(Node* node);
/// For the picture of closed eyelids: shuts them for 0.2 s, then waits 5 s, without end.
Action blinkEyes(Seconds lead = 0);
/// For the rays behind a child or a prize: they turn while they grow and shrink, without end.
Action radiate();

} // namespace game
