#pragma once
// The engine's answer to a screen as the supervisor would get it: think,
// let a started worker finish, think again with the same flags, and print the
// codes and both move points.

#include <iosfwd>
#include <string>

#include "board/engine.h"

namespace ardwyn::cli {

void printEngineAnswer(Engine& engine, const ElementFlags& flags, std::ostream& out);

}  // namespace ardwyn::cli
