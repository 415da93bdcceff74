#pragma once

// Every text of the help window, as the user sees it.
namespace platform::help_viewer_texts {

inline constexpr const char* Close = "&Chiudi";

}  // namespace platform::help_viewer_texts
