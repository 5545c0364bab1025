#pragma once

// The band plan as a plugin: a shared library that holds the grid's libraries, so that the
// program that loads it needs none of them.

// Opens the band plan in a window until it is closed, or with --check only sorts it by frequency:
// exits with 1 and a message on stderr when the rows are not in order.
int RunBandPlan(int argc, char** argv);
