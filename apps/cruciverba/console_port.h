#pragma once

#include <string>

#include "model/base/message_port.h"

namespace cli {

// Thrown when the model would end the program: it ends the subcommand.
struct ProgramEnded {};

// The model's messages on stderr, after "cruciverba <subcommand>: ". A
// question gets Cancel, since nobody is there to answer it.
class ConsolePort : public crossword::MessagePort {
 public:
  explicit ConsolePort(std::string subcommand) : prefix_("cruciverba " + std::move(subcommand) + ": ") {}

  crossword::MessageAnswer Show(const crossword::MessageBox& box) override;
  std::optional<std::string> Input(const std::string& prompt, const std::string& title,
                                   const std::string& proposal) override;
  [[noreturn]] void EndProgram() override { throw ProgramEnded{}; }

 private:
  std::string prefix_;
};

}  // namespace cli
