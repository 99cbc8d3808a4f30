#pragma once

#include <span>
#include <string>

namespace klimora::cli {

// klimora-cli db build --out DIR FILE.epw[.xz]... | db list
int RunDb(std::span<const std::string> arguments);

}  // namespace klimora::cli
