#pragma once

namespace klimora {

// Keeps Qt's own diagnostics off standard error, such as QStandardPaths
// complaining that XDG_RUNTIME_DIR is not set: they mean nothing to a user,
// who gets Klimora's own message for every fault instead. A fatal message
// still prints, as it is the only word on the abort that follows. Call
// before the application object is made, whose start may warn.
void SilenceLibraryMessages();

}  // namespace klimora
