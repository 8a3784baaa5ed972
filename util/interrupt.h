#pragma once
// Interrupt polling for long calculations (inversion iterations, damping and equivalence searches,
// model suites, batch runs): they stop when the user presses a push button, such as the stop
// button of a progress dialog, without blocking while nobody presses anything.
//
// Use: poll with a nonzero reset before the calculation starts, with reset 0 between its steps
// (stopping as soon as a poll answers true), and once more with a nonzero reset when it ends, so
// that the next calculation starts without a stale stop. A process-wide latch remembers a stop
// request between polls. Every event a poll takes is consumed, whatever its kind: keys, menu
// choices and mouse events that arrive during a polled calculation reach nobody.

#include "toolkit/core/event_record.h"

namespace orva {

// reset != 0: clears the latch and answers false without taking an event. Otherwise takes one
// event without waiting into kind and event (kind -1 when none was pending); a push button (kind
// 3) sets the latch. Answers whether a stop was requested.
bool CheckInterrupt(int reset, int& kind, EventRecord& event);

// CheckInterrupt with a private kind word and event record.
bool PollInterrupt(int reset);

// The end of a polled calculation: takes the events still waiting (at most a bounded number) and
// clears the latch. A stop pressed while the calculation's last results were kept belongs to it;
// left in the queue, the next calculation's first poll would take it and stop at once.
void EndInterruptPolling();

// A second stop probe that never asks for a stop: 0.
int ReturnFalse();

}  // namespace orva
