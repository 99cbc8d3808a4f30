/*
 * Writes the message lines numbered 1 to MsgCount, trimmed of their padding blanks.
 */
#include "tools/cli/message_lines.h"

#include "data/epw/text_lines.h"

namespace klimora::cli {

void PrintMessageLines(const AppState& state, std::ostream& out) {
    for (int line = 1; line <= state.MsgCount; ++line) out << TrimBlanks(state.MsgLines[line]) << '\n';
}

}  // namespace klimora::cli
