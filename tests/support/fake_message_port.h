/*
 * Stands in for the user wherever the program asks something: a test queues replies, the code
 * under test asks through the port, and replies are used up in the order queued. Boxes and prompts
 * are recorded before any reply is looked up, so even an unanswered question can be inspected.
 */
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "model/base/message_port.h"

namespace crossword::testing {

// Thrown by FakeMessagePort::EndProgram so a test sees the program end.
struct ProgramEnded : std::exception {
  const char* what() const noexcept override { return "program ended"; }
};

// Records every box and answers questions from a script; a question with no
// scripted answer fails the test.
class FakeMessagePort : public MessagePort {
 public:
  std::vector<MessageBox> shown;
  std::deque<MessageAnswer> answers;
  std::deque<std::optional<std::string>> inputs;
  std::vector<std::string> prompts;
  std::vector<std::string> inputTitles;
  std::vector<std::string> proposals;
  bool ended = false;

  MessageAnswer Show(const MessageBox& box) override {
    shown.push_back(box);
    // A box with just an Ok button takes nothing from the script, so queue answers for the other
    // boxes alone.
    if (box.buttons == MessageButtons::Ok) {
      return MessageAnswer::Ok;
    }
    if (answers.empty()) {
      // ADD_FAILURE marks the test failed but does not stop it, so the caller still needs an
      // answer to go on with.
      ADD_FAILURE() << "unanswered question: " << box.text;
      return MessageAnswer::Cancel;
    }
    MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  }

  std::optional<std::string> Input(const std::string& prompt, const std::string& title,
                                   const std::string& proposal) override {
    prompts.push_back(prompt);
    inputTitles.push_back(title);
    proposals.push_back(proposal);
    if (inputs.empty()) {
      ADD_FAILURE() << "unanswered input box: " << prompt;
      return std::nullopt;
    }
    auto input = inputs.front();
    inputs.pop_front();
    return input;
  }

  [[noreturn]] void EndProgram() override {
    // Set before the throw, so the flag still tells of the end once the exception has been caught.
    ended = true;
    throw ProgramEnded{};
  }

  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& box : shown) {
      texts.push_back(box.text);
    }
    return texts;
  }
};

}  // namespace crossword::testing
