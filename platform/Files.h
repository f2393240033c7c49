#pragma once
// Files: the executable's folder, the resources folder ("Resources" beside
// the executable's folder) and files beside the executable by bare name.
// Nothing is ever resolved against the working directory.
#include "platform/Text.h"

namespace platform {
namespace Files {

// The folder holding the running executable (tests may point it elsewhere).
Text ExecutableFolder();
void SetExecutableFolder(const Text& folder);  // empty: the real one again

// The folder "Resources" in the parent of the executable's folder, looked up
// afresh at every call; empty when it does not exist.
Text ResourcesFolder();

// The path of a file in a folder, by exact name.
Text Child(const Text& folder, const Text& name);

// The path of a file beside the executable, by bare name.
Text BesideExecutable(const Text& name);

bool Exists(const Text& path);

}  // namespace Files
}  // namespace platform
