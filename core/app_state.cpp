/*
 * Stores message lines from index 1, dropping any beyond kMaxMessageLines, and joins them with
 * carriage returns.
 */
#include "core/app_state.h"

namespace klimora {

void AppState::SetMessage(std::initializer_list<std::string> lines) {
    MsgCount = 0;
    for (const std::string& line : lines) {
        if (MsgCount == kMaxMessageLines) break;
        MsgLines[++MsgCount] = line;
    }
}

std::string AppState::MessageText() const {
    std::string text;
    for (int i = 1; i <= MsgCount; ++i) {
        if (i > 1) text += '\r';
        text += MsgLines[i];
    }
    return text;
}

}  // namespace klimora
