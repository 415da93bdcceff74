/*
 * Ties each command word to its help texts and to the function that runs it, in the one table that
 * main.cpp both searches and lists.
 */
#include "subcommand.h"

namespace cli {

const std::vector<Subcommand>& Subcommands() {
  // Built on the first call and kept until exit. The usage text of "riempi" is repeated in
  // fill_command.cpp, so a new option must be added to both.
  static const std::vector<Subcommand> table = {
      {"pdf", "stampa un cruciverba in un file PDF",
       "cruciverba pdf INGRESSO.tvg USCITA.pdf [--schema | --soluzione | --entrambi]", &RunPdf},
      {"riempi", "riempie uno schema con parole del vocabolario",
       "cruciverba riempi MODELLO.tvg USCITA.tvg [--livello comune|esteso|completo] "
       "[--qualita veloce|buona|migliore] [--seme N] [--tempo SECONDI] [--nere schema|libere] "
       "[--quota PERCENTO] [--simmetria] [--tema PAROLE.txt [--tema-parziale]]",
       &RunFill},
      {"converti", "converte un cruciverba tra .tvg, .ipuz, .puz, .xd, .jpz e .html",
       "cruciverba converti INGRESSO USCITA", &RunConvert},
      {"definizioni", "elenca le parole con la loro definizione e tre suggerimenti",
       "cruciverba definizioni FILE.tvg", &RunDefinitions},
  };
  return table;
}

}  // namespace cli
