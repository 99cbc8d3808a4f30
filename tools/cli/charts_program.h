#pragma once

namespace klimora::cli {

// Replaces this process with the charts program (klimora-cli-charts), given
// the same arguments, so that its output and exit status are klimora-cli's.
// The program is looked for beside klimora-cli, then in the folder where
// "cmake --install" puts it relative to klimora-cli. Returns 1 with a message
// on standard error only when it is missing or cannot start.
int RunChartsProgram(char* argv[]);

}  // namespace klimora::cli
