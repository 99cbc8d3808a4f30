#pragma once

#include <ostream>

#include "core/app_state.h"

namespace klimora::cli {

// Prints the message left in the state, each line on a line of its own
// without the blanks that pad it in the window's message box.
void PrintMessageLines(const AppState& state, std::ostream& out);

}  // namespace klimora::cli
