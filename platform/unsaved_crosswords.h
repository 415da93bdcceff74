#pragma once

#include <QString>
#include <QStringList>

#include "model/grid/program.h"

namespace platform {

// The question offered at start-up for a crossword kept by KeepUnsavedCrossword.
inline constexpr char RestoreQuestion[] = "Ripristina il cruciverba non salvato?";

// Where changed work is kept: crossword::RecoveryFolder(), or, when that
// cannot be made, crossword::FallbackRecoveryFolder(); empty when neither.
QString UnsavedCrosswordFolder();

// Told once at start when RecoveryFolder() cannot be made.
inline constexpr char RecoveryFolderMissingBefore[] = "Attenzione: la cartella di recupero ";
inline constexpr char RecoveryFolderNoHome[] = "Attenzione: manca la cartella personale (HOME)";
inline constexpr char RecoveryFolderMissingAfter[] = " non si può scrivere.";
inline constexpr char RecoveryFolderFallbackBefore[] =
    "\n\nIl lavoro non salvato sarà conservato in ";
inline constexpr char RecoveryFolderFallbackAfter[] =
    ", una cartella temporanea che un riavvio del computer può svuotare.";
inline constexpr char RecoveryFolderNone[] =
    "\n\nSe il programma si chiude all'improvviso, il lavoro non salvato andrà perso.";

// Says, once, where changed work will be kept when RecoveryFolder() cannot
// be made, or that it cannot be kept anywhere. False, silent, when the
// recovery folder is there.
bool WarnWithoutRecoveryFolder(crossword::MessagePort& messages);

// <program>-<time>-<pid> in UnsavedCrosswordFolder(), without its
// extension; empty when there is no such folder.
QString NewUnsavedCrosswordBase(const QString& programName);

// The changed crossword's scratch copy kept as <base>.tvg, beside <base>.nome
// that records the crossword's file name and what the program knew of that
// file; what was kept before under `base` is replaced. Nothing is kept of
// an unchanged crossword, of none, or of one whose file holds the same
// lines (what was kept under `base` then goes). True when kept.
bool KeepUnsavedCrosswordAs(const crossword::Program& program, const QString& base);

// The same under NewUnsavedCrosswordBase: what is kept when the program is
// ended from outside (logout, shutdown, kill) with no copy of its own.
bool KeepUnsavedCrossword(const crossword::Program& program, const QString& programName);

// Removes the copy kept under `base`.
void DiscardUnsavedCrossword(const QString& base);

// The kept crosswords of `programName` in both folders, newest first,
// leaving out those of a program still running (it holds <base>.vivo
// locked, see UnsavedCopy).
QStringList UnsavedCrosswords(const QString& programName);

// Offers every kept crossword of `programName`, newest first, until one is
// taken: Sì opens it as the changed crossword it was (its file name, so
// that Save writes where it would have, and Modified set), No throws it
// away, Annulla keeps it for the next start. One whose file holds the same
// lines by now is thrown away without a question. True when one was
// opened: the caller shows it as a crossword opened from the command line.
bool OfferUnsavedCrosswords(crossword::Program& program, const QString& programName);

}  // namespace platform
