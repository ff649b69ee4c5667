// A press rehearsed while the page is idle, so that the user's first press costs what the later
// ones do. The browser compiles a WebAssembly function only when it is first called, and
// optimises it only once it has run a while: left alone, the first press pays for compiling and
// for running unoptimised the whole calculation. A rehearsal runs the program once more, by
// WinMain, with its dialog kept off the page and every box it shows dropped, and presses the
// dialog's default button with a sample matrix in each edit box, once with each enabled auto radio
// button checked. It reads and changes nothing of the page: not the typed matrices, not the
// focus, not what the tab keeps.
#pragma once

#include <string>

namespace rehearsal {

// True while a rehearsal runs the program.
bool rehearsing();

// What the rehearsed press finds in the edit box `id`: a sample of the step's order drawn from
// the box's id, so that a calculation on two boxes meets two different matrices as a user's
// does. One matrix in both would take shortcuts a real press does not: A^-1 A is the identity.
std::string sample_matrix(int id);

} // namespace rehearsal
