#pragma once

#include <QString>
#include <QStringList>

#include "model/grid/program.h"

namespace platform {

// The question offered at start-up for a crossword kept by KeepUnsavedCrossword.
inline constexpr char RestoreQuestion[] = "Ripristina il cruciverba non salvato?";

// When the program is ended from outside (logout, shutdown, kill) with a
// changed crossword, its scratch copy is kept in crossword::RecoveryFolder()
// as <program>-<time>-<pid>.tvg, beside a .nome file that records the
// crossword's file name and what the program knew of that file. Nothing is
// kept for an unchanged crossword, or none. True when kept.
bool KeepUnsavedCrossword(const crossword::Program& program, const QString& programName);

// The kept crosswords of `programName`, newest first.
QStringList UnsavedCrosswords(const QString& programName);

// Offers every kept crossword of `programName`, newest first, until one is
// taken: Sì opens it as the changed crossword it was (its file name, so
// that Save writes where it would have, and Modified set), No throws it
// away, Annulla keeps it for the next start. True when one was opened:
// the caller shows it as a crossword opened from the command line.
bool OfferUnsavedCrosswords(crossword::Program& program, const QString& programName);

}  // namespace platform
