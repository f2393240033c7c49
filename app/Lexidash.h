#pragma once
// Start-up and exit of the program.

namespace Lexidash {

// The initialisation pass: every module-level property gets its start value
// (sound caches, the shared module, the menu bar's holder, the score
// database module), in this order.
void Initialize();
// The exit pass, in the same order: sounds, the shared module's texts, the
// menu bar, then the score database module's objects.
void Finalize();
// _EarlyStartup: creates the application object with its menu bar.
void EarlyStartup();
// _MakeDefaultView: opens the first window.
void MakeDefaultView();
// The whole run; returns the exit status.
int Main(int argc, char** argv);

}  // namespace Lexidash
