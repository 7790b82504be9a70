// SPDX-License-Identifier: Apache-2.0
// The tables the command sources fill while the program starts.
#include "command.h"

namespace quortool {
namespace {

std::map<std::string, Command>& CommandTable() {
  static std::map<std::string, Command> commands;
  return commands;
}

std::multimap<int, TourFn>& TourTable() {
  static std::multimap<int, TourFn> tour;
  return tour;
}

}  // namespace

void RegisterCommand(const Command& command) { CommandTable()[command.name] = command; }
const std::map<std::string, Command>& Commands() { return CommandTable(); }
void RegisterTour(int order, TourFn fn) { TourTable().emplace(order, fn); }
const std::multimap<int, TourFn>& Tours() { return TourTable(); }

}  // namespace quortool
