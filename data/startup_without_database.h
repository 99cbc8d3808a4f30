#pragma once

#include "core/workspace.h"

namespace klimora {

// Fills what every workspace starts with, whatever program it serves: the
// constant tables, every period box checked and the charts not enlarged.
// Opens no station database (it stays unavailable) and uses no Qt, so a
// program that only reads weather files calls this alone.
void StartUpWithoutDatabase(Workspace& workspace);

}  // namespace klimora
