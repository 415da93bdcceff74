#pragma once

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "model/base/message_port.h"

// Benchmarks have nobody to answer: messages go to stderr, a fatal one
// stops the run.
class PrintingPort : public crossword::MessagePort {
 public:
  crossword::MessageAnswer Show(const crossword::MessageBox& box) override {
    std::fprintf(stderr, "%s\n", box.text.c_str());
    return crossword::MessageAnswer::Ok;
  }
  std::optional<std::string> Input(const std::string&, const std::string&, const std::string&) override {
    return std::nullopt;
  }
  [[noreturn]] void EndProgram() override { std::exit(1); }
};
