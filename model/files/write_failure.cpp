/*
 * Puts the error code of a failed write into Italian for the user: the message names the path and
 * adds a cause only when the lookup knows one.
 */
#include "model/files/write_failure.h"

#include <cerrno>

namespace crossword {

std::string WriteFailureCause(std::error_code cause) {
  // The cases below are errno values; the same number in another category can mean something else,
  // so such a code gets no cause.
  if (cause.category() != std::generic_category()) {
    return {};
  }
  switch (cause.value()) {
    case ENOSPC:
    case EDQUOT:
      return "Il disco è pieno.";
    case EFBIG:
      return "Il file è troppo grande per il disco.";
    case EROFS:
      return "Il disco è in sola lettura.";
    case EACCES:
    case EPERM:
      return "Accesso negato: il file o la sua cartella è in sola lettura.";
    case ENAMETOOLONG:
      return "Il nome del file è troppo lungo.";
    case ENOENT:
    case ENOTDIR:
      return "La cartella non esiste.";
    case EISDIR:
      return "Il nome è di una cartella.";
    case EIO:
      return "Errore del disco.";
    default:
      return {};
  }
}

std::string WriteErrorMessage(const std::filesystem::path& path, std::error_code cause) {
  std::string text = "Errore di scrittura del file!\n" + path.string();
  // ENOSPC adds a third line, "Il disco è pieno."; EINVAL, which has no case, leaves the text
  // ending at the path.
  if (const std::string why = WriteFailureCause(cause); !why.empty()) {
    text += "\n" + why;
  }
  return text;
}

}  // namespace crossword
