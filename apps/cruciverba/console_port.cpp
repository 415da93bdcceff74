/*
 * Stands in for a user at a terminal: message boxes become lines on stderr and requests for text
 * get no value.
 */
#include "console_port.h"

#include <cstdio>

namespace cli {

crossword::MessageAnswer ConsolePort::Show(const crossword::MessageBox& box) {
  std::fprintf(stderr, "%s%s\n", prefix_.c_str(), box.text.c_str());
  // The button set alone decides the answer; the text is not looked at.
  return box.buttons == crossword::MessageButtons::Ok ? crossword::MessageAnswer::Ok
                                                      : crossword::MessageAnswer::Cancel;
}

std::optional<std::string> ConsolePort::Input(const std::string&, const std::string&, const std::string&) {
  return std::nullopt;
}

}  // namespace cli
