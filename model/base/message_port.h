#pragma once

#include <optional>
#include <string>

namespace crossword {

enum class MessageIcon { None, Information, Exclamation, Question, Critical };
enum class MessageButtons { Ok, OkCancel, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

// One modal message box. Texts are UTF-8 (join Windows-1252 model text in
// through Utf8FromWindows1252). An empty title means the program's name.
struct MessageBox {
  std::string text;
  std::string title;
  MessageIcon icon = MessageIcon::None;
  MessageButtons buttons = MessageButtons::Ok;
  // The button Enter presses; nothing leaves the platform's own choice
  // (OK, or Yes).
  std::optional<MessageAnswer> defaultButton = std::nullopt;
};

// Every message, question, input box and the end of the program go through
// this port, so that the model stays free of any windowing code and tests
// can answer the questions.
class MessagePort {
 public:
  virtual ~MessagePort() = default;

  // Blocks until the user answers; with MessageButtons::Ok the answer is Ok.
  virtual MessageAnswer Show(const MessageBox& box) = 0;

  // The text the user typed, or nothing when the box was cancelled.
  virtual std::optional<std::string> Input(const std::string& prompt, const std::string& title,
                                           const std::string& proposal) = 0;

  // Ends the program after a fatal message. Does not return: the real port
  // leaves the process, a test port unwinds with an exception.
  [[noreturn]] virtual void EndProgram() = 0;

  void Tell(const std::string& text, MessageIcon icon = MessageIcon::None) {
    Show({text, "", icon, MessageButtons::Ok});
  }
  // Only Cancel counts as no. With `defaultButton` Cancel, a single Enter
  // answers no.
  bool Confirm(const std::string& text, const std::string& title = "",
               std::optional<MessageAnswer> defaultButton = std::nullopt) {
    return Show({text, title, MessageIcon::None, MessageButtons::OkCancel, defaultButton}) !=
           MessageAnswer::Cancel;
  }
};

}  // namespace crossword
