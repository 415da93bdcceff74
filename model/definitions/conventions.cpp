/*
 * Supplies ready-made Italian crossword definitions for a grid word, by two routes. The first
 * scans constant tables of province codes, element symbols, acronyms, notes and little words, and
 * needs no setup. The second is an index built once from the inflection data: its constructor
 * walks the lemmas from most to least frequent and files phrases under the letters they yield, so
 * later queries are plain hash lookups. Since a table keeps what arrives first, that walking order
 * decides which lemma defines a word. Both routes share the code that joins "di" to an article,
 * and both answer with an empty list when they have nothing to offer.
 */
#include "conventions.h"

#include <algorithm>
#include <numeric>

#include "text_key.h"

namespace crossword::definitions {
namespace {

// One row of a lookup table. The tables are scanned from the top and the first match is returned,
// so a second row with the same word would never be reached.
struct Named {
  // Compared whole and case-sensitively with the grid word, so it has to be in upper case.
  const char* word;
  // Text to show, in UTF-8. In the province table its opening also steers the grammar:
  // OfTheProvince tests it for a leading "L'" or "La ".
  const char* name;
};

// Every province and metropolitan city with its sigla, as on number plates.
constexpr Named Provinces[] = {
    {"AG", "Agrigento"},     {"AL", "Alessandria"},   {"AN", "Ancona"},
    {"AO", "Aosta"},         {"AP", "Ascoli Piceno"}, {"AQ", "L'Aquila"},
    {"AR", "Arezzo"},        {"AT", "Asti"},          {"AV", "Avellino"},
    {"BA", "Bari"},          {"BG", "Bergamo"},       {"BI", "Biella"},
    {"BL", "Belluno"},       {"BN", "Benevento"},     {"BO", "Bologna"},
    {"BR", "Brindisi"},      {"BS", "Brescia"},       {"BT", "Barletta-Andria-Trani"},
    {"BZ", "Bolzano"},       {"CA", "Cagliari"},      {"CB", "Campobasso"},
    {"CE", "Caserta"},       {"CH", "Chieti"},        {"CL", "Caltanissetta"},
    {"CN", "Cuneo"},         {"CO", "Como"},          {"CR", "Cremona"},
    {"CS", "Cosenza"},       {"CT", "Catania"},       {"CZ", "Catanzaro"},
    {"EN", "Enna"},          {"FC", "Forlì-Cesena"},  {"FE", "Ferrara"},
    {"FG", "Foggia"},        {"FI", "Firenze"},       {"FM", "Fermo"},
    {"FR", "Frosinone"},     {"GE", "Genova"},        {"GO", "Gorizia"},
    {"GR", "Grosseto"},      {"IM", "Imperia"},       {"IS", "Isernia"},
    {"KR", "Crotone"},       {"LC", "Lecco"},         {"LE", "Lecce"},
    {"LI", "Livorno"},       {"LO", "Lodi"},          {"LT", "Latina"},
    {"LU", "Lucca"},         {"MB", "Monza"},         {"MC", "Macerata"},
    {"ME", "Messina"},       {"MI", "Milano"},        {"MN", "Mantova"},
    {"MO", "Modena"},        {"MS", "Massa-Carrara"}, {"MT", "Matera"},
    {"NA", "Napoli"},        {"NO", "Novara"},        {"NU", "Nuoro"},
    {"OR", "Oristano"},      {"PA", "Palermo"},       {"PC", "Piacenza"},
    {"PD", "Padova"},        {"PE", "Pescara"},       {"PG", "Perugia"},
    {"PI", "Pisa"},          {"PN", "Pordenone"},     {"PO", "Prato"},
    {"PR", "Parma"},         {"PT", "Pistoia"},       {"PU", "Pesaro"},
    {"PV", "Pavia"},         {"PZ", "Potenza"},       {"RA", "Ravenna"},
    {"RC", "Reggio Calabria"}, {"RE", "Reggio Emilia"}, {"RG", "Ragusa"},
    {"RI", "Rieti"},         {"RM", "Roma"},          {"RN", "Rimini"},
    {"RO", "Rovigo"},        {"SA", "Salerno"},       {"SI", "Siena"},
    {"SO", "Sondrio"},       {"SP", "La Spezia"},     {"SR", "Siracusa"},
    {"SS", "Sassari"},       {"SU", "Sud Sardegna"},  {"SV", "Savona"},
    {"TA", "Taranto"},       {"TE", "Teramo"},        {"TN", "Trento"},
    {"TO", "Torino"},        {"TP", "Trapani"},       {"TR", "Terni"},
    {"TS", "Trieste"},       {"TV", "Treviso"},       {"UD", "Udine"},
    {"VA", "Varese"},        {"VB", "Verbania"},      {"VC", "Vercelli"},
    {"VE", "Venezia"},       {"VI", "Vicenza"},       {"VR", "Verona"},
    {"VT", "Viterbo"},       {"VV", "Vibo Valentia"},
};

// The elements whose symbol has two letters; every name is masculine.
constexpr Named Elements[] = {
    {"HE", "elio"},       {"LI", "litio"},       {"BE", "berillio"},    {"NE", "neon"},
    {"NA", "sodio"},      {"MG", "magnesio"},    {"AL", "alluminio"},   {"SI", "silicio"},
    {"CL", "cloro"},      {"AR", "argon"},       {"CA", "calcio"},      {"SC", "scandio"},
    {"TI", "titanio"},    {"CR", "cromo"},       {"MN", "manganese"},   {"FE", "ferro"},
    {"CO", "cobalto"},    {"NI", "nichel"},      {"CU", "rame"},        {"ZN", "zinco"},
    {"GA", "gallio"},     {"GE", "germanio"},    {"AS", "arsenico"},    {"SE", "selenio"},
    {"BR", "bromo"},      {"KR", "kripton"},     {"RB", "rubidio"},     {"SR", "stronzio"},
    {"ZR", "zirconio"},   {"NB", "niobio"},      {"MO", "molibdeno"},   {"TC", "tecnezio"},
    {"RU", "rutenio"},    {"RH", "rodio"},       {"PD", "palladio"},    {"AG", "argento"},
    {"CD", "cadmio"},     {"IN", "indio"},       {"SN", "stagno"},      {"SB", "antimonio"},
    {"TE", "tellurio"},   {"XE", "xeno"},        {"CS", "cesio"},       {"BA", "bario"},
    {"LA", "lantanio"},   {"CE", "cerio"},       {"PR", "praseodimio"}, {"ND", "neodimio"},
    {"PM", "promezio"},   {"SM", "samario"},     {"EU", "europio"},     {"GD", "gadolinio"},
    {"TB", "terbio"},     {"DY", "disprosio"},   {"HO", "olmio"},       {"ER", "erbio"},
    {"TM", "tulio"},      {"YB", "itterbio"},    {"LU", "lutezio"},     {"HF", "afnio"},
    {"TA", "tantalio"},   {"RE", "renio"},       {"OS", "osmio"},       {"IR", "iridio"},
    {"PT", "platino"},    {"AU", "oro"},         {"HG", "mercurio"},    {"TL", "tallio"},
    {"PB", "piombo"},     {"BI", "bismuto"},     {"PO", "polonio"},     {"AT", "astato"},
    {"RN", "radon"},      {"FR", "francio"},     {"RA", "radio"},       {"AC", "attinio"},
    {"TH", "torio"},      {"PA", "protoattinio"}, {"NP", "nettunio"},   {"PU", "plutonio"},
    {"AM", "americio"},   {"CM", "curio"},       {"BK", "berkelio"},    {"CF", "californio"},
    {"ES", "einsteinio"}, {"FM", "fermio"},      {"MD", "mendelevio"},  {"NO", "nobelio"},
    {"LR", "laurenzio"},  {"RF", "rutherfordio"}, {"DB", "dubnio"},     {"SG", "seaborgio"},
    {"BH", "bohrio"},     {"HS", "hassio"},      {"MT", "meitnerio"},   {"DS", "darmstadtio"},
    {"RG", "roentgenio"}, {"CN", "copernicio"},  {"NH", "nihonio"},     {"FL", "flerovio"},
    {"MC", "moscovio"},   {"LV", "livermorio"},  {"TS", "tennesso"},    {"OG", "oganesson"},
};

// Acronyms a crossword takes for granted, with what they stand for.
constexpr Named Acronyms[] = {
    {"CDA", "Consiglio di amministrazione"}, {"ISTAT", "Istituto nazionale di statistica"},
    {"IRPEG", "Vecchia imposta sulle società"}, {"IRPEF", "Imposta sul reddito delle persone"},
    {"IMU", "Imposta municipale"},            {"IVA", "Imposta sul valore aggiunto"},
    {"INPS", "Istituto di previdenza"},       {"ONU", "Nazioni Unite"},
    {"USA", "Stati Uniti"},                   {"UE", "Unione europea"},
    {"RAI", "La tv di Stato"},                {"DNA", "Acido del codice genetico"},
    {"PIL", "Prodotto interno lordo"},        {"CGIL", "Sindacato confederale"},
    {"CISL", "Sindacato confederale"},        {"UIL", "Sindacato confederale"},
    {"ACI", "Automobile Club d'Italia"},      {"ENEL", "Ente dell'energia elettrica"},
    {"NATO", "Alleanza atlantica"},           {"UFO", "Oggetto volante non identificato"},
    {"SOS", "Richiesta di soccorso"},         {"DVD", "Disco per film"},
    {"TAC", "Tomografia assiale computerizzata"}, {"ASL", "Azienda sanitaria locale"},
    {"SIAE", "Società degli autori ed editori"}, {"FAO", "Organizzazione per l'alimentazione"},
    {"CNR", "Consiglio nazionale delle ricerche"}, {"SQL", "Linguaggio delle basi di dati"},
    {"TIR", "Grosso autocarro"},              {"ECG", "Elettrocardiogramma"},
    {"CAI", "Club alpino italiano"},          {"FIGC", "Federazione del calcio"},
    {"CONI", "Comitato olimpico nazionale"},  {"ANSA", "Agenzia di stampa"},
};

// Kept in scale order, because MusicalNote names the neighbours of a note by index. Upper case A-Z
// only, as its lower-casing is plain arithmetic on the letters.
constexpr const char* Scale[] = {"DO", "RE", "MI", "FA", "SOL", "LA", "SI"};

// A word with up to three definitions, best first. A row that lists fewer leaves the remaining
// pointers null, and GrammarWord skips those.
struct Definitions {
  const char* word;
  std::array<const char*, 3> texts;
};

// Keys carry no accents, so one row has to serve words that differ only by accent: SI covers both
// the reflexive particle and the opposite of no. The order of the texts within a row is the order
// in which they are offered.
constexpr Definitions LittleWords[] = {
    {"IL", {"Articolo maschile", "Articolo determinativo"}},
    {"LO", {"Articolo maschile", "Pronome maschile", "Articolo davanti a zaino"}},
    {"LA", {"Articolo femminile", "Pronome femminile"}},
    {"GLI", {"Articolo plurale", "A lui"}},
    {"LE", {"Articolo femminile plurale", "A lei"}},
    {"UN", {"Articolo indeterminativo", "Articolo maschile"}},
    {"UNO", {"Articolo indeterminativo", "Il primo numero"}},
    {"UNA", {"Articolo indeterminativo femminile"}},
    {"IO", {"Pronome di prima persona", "Il proprio sé"}},
    {"TU", {"Pronome di seconda persona", "Dare del ... a un amico"}},
    {"EGLI", {"Pronome di terza persona"}},
    {"ELLA", {"Pronome femminile di terza persona"}},
    {"NOI", {"Pronome di prima persona plurale", "Io e te"}},
    {"VOI", {"Pronome di seconda persona plurale", "Tu e lui"}},
    {"ESSI", {"Pronome plurale"}},
    {"ESSE", {"Pronome plurale femminile"}},
    {"LORO", {"Pronome plurale", "Quelli là"}},
    {"LUI", {"Pronome personale maschile"}},
    {"LEI", {"Pronome personale femminile", "Dare del ... per cortesia"}},
    {"ME", {"Pronome personale", "Me stesso"}},
    {"TE", {"Pronome personale", "A ... la scelta"}},
    {"MI", {"Pronome atono", "A me"}},
    {"TI", {"Pronome atono", "A te"}},
    {"CI", {"Particella pronominale", "A noi"}},
    {"VI", {"Particella pronominale", "A voi"}},
    {"SI", {"Particella riflessiva", "Il contrario di no"}},
    {"NE", {"Particella pronominale", "Congiunzione negativa"}},
    {"DI", {"Preposizione semplice"}},
    {"DA", {"Preposizione semplice"}},
    {"IN", {"Preposizione semplice"}},
    {"CON", {"Preposizione semplice"}},
    {"SU", {"Preposizione semplice", "Esortazione a muoversi"}},
    {"PER", {"Preposizione semplice", "Segno di moltiplicazione"}},
    {"TRA", {"Preposizione semplice", "Fra"}},
    {"FRA", {"Preposizione semplice", "Tra"}},
    {"DEL", {"Preposizione articolata"}},
    {"DELLO", {"Preposizione articolata"}},
    {"DELLA", {"Preposizione articolata"}},
    {"DEI", {"Preposizione articolata"}},
    {"DEGLI", {"Preposizione articolata"}},
    {"DELLE", {"Preposizione articolata"}},
    {"AL", {"Preposizione articolata"}},
    {"ALLO", {"Preposizione articolata"}},
    {"ALLA", {"Preposizione articolata"}},
    {"AI", {"Preposizione articolata"}},
    {"AGLI", {"Preposizione articolata"}},
    {"ALLE", {"Preposizione articolata"}},
    {"DAL", {"Preposizione articolata"}},
    {"DALLA", {"Preposizione articolata"}},
    {"DAI", {"Preposizione articolata", "Esortazione: forza!"}},
    {"NEL", {"Preposizione articolata"}},
    {"NELLA", {"Preposizione articolata"}},
    {"NEI", {"Preposizione articolata"}},
    {"SUL", {"Preposizione articolata"}},
    {"SULLA", {"Preposizione articolata"}},
    {"SUI", {"Preposizione articolata"}},
    {"COL", {"Preposizione articolata"}},
    {"COI", {"Preposizione articolata"}},
    {"MA", {"Congiunzione avversativa", "Però"}},
    {"SE", {"Congiunzione ipotetica", "Qualora"}},
    {"ED", {"Congiunzione davanti a vocale"}},
    {"OD", {"Disgiuntiva davanti a vocale"}},
    {"NO", {"Il contrario di sì", "Negazione"}},
    {"CHE", {"Pronome relativo", "Congiunzione"}},
    {"CHI", {"Pronome interrogativo"}},
    {"GRAN", {"Grande, in breve"}},
    {"SAN", {"Santo, in breve"}},
    {"BEL", {"Bello, in breve"}},
    {"QUEL", {"Quello, in breve"}},
    {"HO", {"Possiedo"}},
    {"HAI", {"Possiedi"}},
    {"HA", {"Possiede"}},
    {"HANNO", {"Possiedono", "Voce del verbo avere"}},
    {"ERA", {"Periodo storico", "Voce del verbo essere"}},
    {"ERANO", {"Esistevano", "Voce del verbo essere"}},
    {"SONO", {"Esisto", "Voce del verbo essere"}},
    {"SEI", {"Il numero dopo il cinque", "Voce del verbo essere"}},
    {"FU", {"Defunto", "Voce del verbo essere"}},
    {"SARAI", {"Esisterai", "Voce del verbo essere"}},
    {"SARA", {"Esisterà", "Voce del verbo essere"}},
    {"AVRAI", {"Possiederai", "Voce del verbo avere"}},
    {"AVEVA", {"Possedeva", "Voce del verbo avere"}},
};

// Knows upper case letters only, so callers pass letters of a grid key and not of the lemma as
// written. Y, J and W count as consonants.
bool IsVowel(char letter) { return letter == 'A' || letter == 'E' || letter == 'I' || letter == 'O' || letter == 'U'; }

// The noun with the article the preposition joins: "tetto" -> "del tetto".
std::string OfThe(const std::string& noun, char gender) { return OfTheNoun(noun, gender); }

// Vowels and consonants of a grid word, each in order.
std::pair<std::string, std::string> VowelsAndConsonants(const std::string& key) {
  // Each letter goes to exactly one of the two strings and repeats are kept: CASA gives AA and CS,
  // MARE gives AE and MR.
  std::string vowels;
  std::string consonants;
  for (char letter : key) {
    (IsVowel(letter) ? vowels : consonants) += letter;
  }
  return {vowels, consonants};
}

// Limit for each key of the four pair tables. As lemmas arrive most frequent first, the two
// phrases kept come from the best-ranked nouns.
constexpr std::size_t PhrasesPerPair = 2;

// Files a phrase under a pair of letters until the pair is full; later phrases are dropped
// silently. Nothing is ever replaced, so the order of the calls is the order of preference.
void Keep(std::unordered_map<std::string, std::vector<std::string>>& table, std::string pair,
          const std::string& phrase) {
  // The subscript creates an empty list the first time a pair is seen, so no separate insertion is
  // needed.
  std::vector<std::string>& kept = table[std::move(pair)];
  if (kept.size() < PhrasesPerPair) {
    kept.push_back(phrase);
  }
}

}  // namespace

// Picks the article from the grid key of the noun but joins it to the noun as written, so accents
// and case survive in the result. The tests run in a fixed order: elision first, as it applies to
// both genders, then the feminine, then the two masculine forms. Any gender other than 'F' is
// treated as masculine.
std::string OfTheNoun(std::string_view noun, char gender) {
  const std::string key = GridKey(noun);
  std::string text(noun);
  // With no grid letters there is no initial to judge by, so the bare preposition is used.
  if (key.empty()) {
    return "di " + text;
  }
  const char first = key[0];
  // The space stands for a missing second letter. It is not a vowel, so the tests below need no
  // length check of their own.
  const char second = key.size() > 1 ? key[1] : ' ';
  // An H before a vowel is silent, so the article elides as it would before the vowel: "hotel"
  // gives "dell'hotel".
  if (IsVowel(first) || (first == 'H' && IsVowel(second))) {
    return "dell'" + text;
  }
  if (gender == 'F') {
    return "della " + text;
  }
  // Initials that take "lo" instead of "il": "zaino", "gnomo" and "psicologo" give "dello". S
  // counts only before a consonant, so "stagno" gives "dello stagno" but "silicio" gives "del
  // silicio".
  const bool impure = first == 'Z' || first == 'X' || first == 'Y' || (first == 'S' && !IsVowel(second)) ||
                      (first == 'G' && second == 'N') || (first == 'P' && (second == 'S' || second == 'N'));
  return (impure ? "dello " : "del ") + text;
}

// Names with an article of their own have it merged into the preposition; the rest take a plain
// "di". An unknown sigla gives an empty string, which ProvinceSigla and Place both test for.
std::string OfTheProvince(std::string_view sigla) {
  for (const Named& province : Provinces) {
    if (sigla == province.word) {
      const std::string_view name = province.name;
      // The two characters of "L'" are cut off and replaced: "L'Aquila" becomes "dell'Aquila".
      if (name.starts_with("L'")) {
        return "dell'" + std::string(name.substr(2));
      }
      // The space in the prefix matters: without it "Latina" would match too and lose its first
      // three letters.
      if (name.starts_with("La ")) {
        return "della " + std::string(name.substr(3));
      }
      return "di " + std::string(name);
    }
  }
  return {};
}

// Relies on OfTheProvince for both the lookup and the grammar, so a word that is no sigla comes
// back as an empty list.
std::vector<std::string> ProvinceSigla(std::string_view word) {
  const std::string ofThe = OfTheProvince(word);
  if (ofThe.empty()) {
    return {};
  }
  return {"Sigla " + ofThe};
}

// Gives at most one definition, and only when the whole word matches.
std::vector<std::string> Acronym(std::string_view word) {
  for (const Named& acronym : Acronyms) {
    if (word == acronym.word) {
      return {acronym.name};
    }
  }
  return {};
}

// Searched independently of the provinces, so one word may get a definition from each: NA is both
// Napoli and sodium.
std::vector<std::string> ChemicalSymbol(std::string_view word) {
  for (const Named& element : Elements) {
    if (word == element.word) {
      // The masculine gender is fixed for the whole table, and the initial still chooses the
      // article: ZN gives "Simbolo dello zinco", AG gives "Simbolo dell'argento".
      return {"Simbolo " + OfTheNoun(element.name, 'M')};
    }
  }
  return {};
}

// Gives two definitions for a note: the general one, then its place in the scale. RE yields "Nota
// musicale" and "Nota tra il do e il mi".
std::vector<std::string> MusicalNote(std::string_view word) {
  constexpr int notes = static_cast<int>(std::size(Scale));
  for (int k = 0; k < notes; ++k) {
    if (word == Scale[k]) {
      // Shifts each letter from upper to lower case without testing it, which holds because it is
      // applied only to entries of Scale.
      auto lower = [](std::string_view note) {
        std::string text(note);
        for (char& letter : text) {
          letter = static_cast<char>(letter - 'A' + 'a');
        }
        return text;
      };
      std::vector<std::string> texts = {"Nota musicale"};
      // The first and last notes are handled apart because they lack a neighbour on one side; the
      // general case below would read outside Scale for them.
      if (k == 0) {
        texts.push_back("La prima nota");
      } else if (k == notes - 1) {
        // The neighbour is written out here, so this text depends on LA being the last but one
        // entry of Scale.
        texts.push_back("Nota che segue il la");
      } else {
        texts.push_back("Nota tra il " + lower(Scale[k - 1]) + " e il " + lower(Scale[k + 1]));
      }
      return texts;
    }
  }
  return {};
}

// Besides supplying definitions, a non-empty answer marks the word as a little word: AddTruncation
// uses it to leave such words alone. Adding a row to the table therefore also stops that word from
// being explained as a shortened one.
std::vector<std::string> GrammarWord(std::string_view word) {
  for (const Definitions& entry : LittleWords) {
    if (word == entry.word) {
      std::vector<std::string> texts;
      for (const char* text : entry.texts) {
        // Slots a row does not fill are null, and building a string from a null pointer is
        // undefined.
        if (text != nullptr) {
          texts.emplace_back(text);
        }
      }
      return texts;
    }
  }
  return {};
}

// Keeps a reference to the forms, not a copy, so the WordForms must outlive the index; Place and
// FirstName still query it after construction. The loop below relies on the sort before it,
// because emplace leaves an existing entry untouched and the earliest lemma wins each key.
WordPlayIndex::WordPlayIndex(const WordForms& forms) : forms_(forms) {
  const std::vector<Paradigm>& paradigms = forms.Paradigms();
  // Positions are sorted instead of the paradigms themselves, which are const and stay in place.
  std::vector<int> order(paradigms.size());
  std::iota(order.begin(), order.end(), 0);
  // Frequent lemmas first, by rank; the rest shortest first, as short
  // everyday nouns make the plainest definitions.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    const Paradigm& x = paradigms[a];
    const Paradigm& y = paradigms[b];
    // Rank 0 means no rank. Without this test it would sort ahead of rank 1; with it, ranks 0, 5
    // and 2 come out as 2, 5, 0.
    if ((x.rank == 0) != (y.rank == 0)) {
      return x.rank != 0;
    }
    if (x.rank != y.rank) {
      return x.rank < y.rank;
    }
    // Reached only when the ranks are equal, which includes two unranked lemmas. Remaining ties
    // keep the order of the paradigms, since the sort is stable.
    return x.Lemma().size() < y.Lemma().size();
  });
  for (int index : order) {
    const Paradigm& paradigm = paradigms[index];
    const std::string key = GridKey(paradigm.Lemma());
    // A lemma without grid letters has nothing to file, and the code below reads the first and
    // last letters of the key.
    if (key.empty()) {
      continue;
    }
    const std::size_t n = key.size();
    if (paradigm.wordClass == WordClass::Verb) {
      // The minimum of four leaves a cut form of at least three letters: FARE is filed under FAR.
      if (n >= 4 && key.back() == 'E') {
        infinitives_.emplace(key.substr(0, n - 1), paradigm.Lemma());
      }
    } else if (n >= 4 && (key.back() == 'E' || key.back() == 'O')) {
      // Truncation after L, R, N or M: fiore -> fior, uccello -> uccel.
      const char before = key[n - 2];
      // A double L loses one L along with the final vowel, so UCCELLO is filed under UCCEL and
      // BELLO under BEL. The minimum of five again leaves three letters. This has to come before
      // the general case, which would remove the vowel alone.
      if (before == 'L' && key[n - 3] == 'L' && n >= 5) {
        truncated_.emplace(key.substr(0, n - 2), paradigm.Lemma());
      } else if (before == 'L' || before == 'R' || before == 'N' || before == 'M') {
        // Only the final vowel goes: FIORE is filed under FIOR, MARE under MAR. Verbs do not get
        // here, since they took the first branch on their class.
        truncated_.emplace(key.substr(0, n - 1), paradigm.Lemma());
      }
    }
    const bool noun = paradigm.wordClass == WordClass::Noun;
    // Only nouns take an article; verbs and adjectives get a bare "di", as in "di bollare". All
    // classes go on to feed the tables for longer words below.
    const std::string phrase = noun ? OfThe(paradigm.Lemma(), paradigm.gender) : "di " + paradigm.Lemma();
    if (n >= 6) {
      // The letters in odd and in even places ("Le dispari del tetto": TTO).
      std::string odd;
      std::string even;
      for (std::size_t k = 0; k < n; ++k) {
        (k % 2 == 0 ? odd : even) += key[k];
      }
      // The index counts from 0, so even indexes are the odd places: STRADA gives SRD here and TAA
      // for the even places. One phrase is kept per key, that of the earliest lemma.
      odd_.emplace(odd, "Le dispari " + phrase);
      even_.emplace(even, "Le pari " + phrase);
      // Starts and ends of longer words define short ones.
      for (std::size_t part = 3; part <= 7 && part + 3 <= n; ++part) {
        // The part is three to seven letters long and leaves at least three letters of the word
        // outside it. A word of six letters gives only its first three and last three; STAGIONE,
        // with eight, gives parts of three, four and five.
        starts_.emplace(key.substr(0, part), "L'inizio " + phrase);
        finishes_.emplace(key.substr(n - part), "La fine " + phrase);
      }
    }
    // Letters inside a word, neither its start nor its end: ASS "Si trova
    // nella cassaforte", OLLA "Si trova in bollare".
    if (n >= 5) {
      // Turns "del" into "nel" by swapping the first two letters: "dell'albero" becomes
      // "nell'albero". It works because a noun phrase here always begins with "de": the bare "di"
      // of OfTheNoun is used only for an empty key, and those were skipped above.
      const std::string inThe = noun ? "ne" + phrase.substr(2) : "in " + paradigm.Lemma();
      for (std::size_t part = 3; part <= 7 && part + 2 <= n; ++part) {
        // Starting at 1 and stopping before the end keeps the first and last letters out. TETTO
        // has room for ETT alone; BOLLARE gives OLLA at position 1.
        for (std::size_t at = 1; at + part < n; ++at) {
          inside_.emplace(key.substr(at, part), "Si trova " + inThe);
        }
      }
    }
    // The pair tables below take nouns only, of at least four letters.
    if (!noun || n < 4) {
      continue;
    }
    // The braces build a string of the two letters. With parentheses the first letter would be
    // taken as a repeat count for the second.
    Keep(ends_, {key.front(), key.back()}, phrase);
    if (key.size() % 2 == 0) {
      // For CASA the start is 4 / 2 - 1 = 1, which gives AS. An odd length has no middle pair and
      // is left out.
      Keep(middle_, key.substr(key.size() / 2 - 1, 2), phrase);
    }
    const auto [vowels, consonants] = VowelsAndConsonants(key);
    // Exactly two vowels are needed, as the key is a pair; a repeated vowel counts twice, so CASA
    // is filed under AA. Their order matters: AE and EA are different keys.
    if (vowels.size() == 2 && consonants.size() >= 2) {
      Keep(vowels_, vowels, phrase);
    }
    if (consonants.size() == 2 && vowels.size() >= 2) {
      Keep(consonants_, consonants, phrase);
    }
  }
}

// Shared lookup of the four pair queries. It uses find, so asking for an unknown pair adds nothing
// to the table, and it returns the phrases in the order they were kept, at most PhrasesPerPair of
// them.
std::vector<std::string> WordPlayIndex::Phrases(const PairTable& table, std::string_view pair, const char* before) {
  std::vector<std::string> texts;
  const auto found = table.find(std::string(pair));
  if (found != table.end()) {
    for (const std::string& phrase : found->second) {
      // The prefix carries its own trailing space: "Gli estremi " and "del tetto" join as they
      // stand.
      texts.push_back(before + phrase);
    }
  }
  return texts;
}

// The keys are two letters long, so a longer word finds nothing; Suggest asks only for words of
// two letters. The same holds for the three queries after this one.
std::vector<std::string> WordPlayIndex::Ends(std::string_view pair) const {
  return Phrases(ends_, pair, "Gli estremi ");
}

std::vector<std::string> WordPlayIndex::Middle(std::string_view pair) const {
  return Phrases(middle_, pair, "Il centro ");
}

std::vector<std::string> WordPlayIndex::Vowels(std::string_view pair) const {
  return Phrases(vowels_, pair, "Le vocali ");
}

std::vector<std::string> WordPlayIndex::Consonants(std::string_view pair) const {
  return Phrases(consonants_, pair, "Le consonanti ");
}

// The table maps the cut form to the full lemma, so the answer shows the infinitive with its
// proper spelling.
std::vector<std::string> WordPlayIndex::TruncatedInfinitive(std::string_view word) const {
  const auto found = infinitives_.find(std::string(word));
  if (found == infinitives_.end()) {
    return {};
  }
  return {Capitalised(found->second) + ", in breve"};
}

// Separate from the infinitives, so a word that is a cut form of both a verb and a noun can get
// one definition from each query.
std::vector<std::string> WordPlayIndex::TruncatedWord(std::string_view word) const {
  const auto found = truncated_.find(std::string(word));
  if (found == truncated_.end()) {
    return {};
  }
  return {Capitalised(found->second) + ", in breve"};
}

std::vector<std::string> WordPlayIndex::StartOrEnd(std::string_view word) const {
  std::vector<std::string> texts;
  // The order of the tables is the order in which the definitions are offered. Each holds one
  // phrase per key, so the result has five texts at most. Pointers are listed so that the maps are
  // not copied.
  for (const auto* table : {&starts_, &finishes_, &odd_, &even_, &inside_}) {
    const auto found = table->find(std::string(word));
    if (found != table->end()) {
      texts.push_back(found->second);
    }
  }
  return texts;
}

// A name can belong to comuni in several provinces, so there is one definition for each sigla
// found, in the order the forms give them.
std::vector<std::string> WordPlayIndex::Place(std::string_view word) const {
  std::vector<std::string> texts;
  for (const std::string& sigla : forms_.PlaceProvinces(word)) {
    const std::string ofThe = OfTheProvince(sigla);
    // A sigla missing from the province table has no name to show and is passed over.
    if (ofThe.empty()) {
      continue;
    }
    // "di Novara" ends with the comune's own name when it is the capital.
    std::string name = GridKey(ofThe.substr(ofThe.find_first_of(" '") + 1));
    // The name is what follows the first space or apostrophe, reduced to a grid key: "di Novara"
    // gives NOVARA. The word NOVARA equals it and is a capital; ARONA does not, and gets "Comune
    // in provincia di Novara".
    texts.push_back(name == word ? "Capoluogo di provincia" : "Comune in provincia " + ofThe);
  }
  return texts;
}

// The word must not be empty once it is known as a name, since its last letter is read. Suggest
// turns empty words away before it gets here.
std::vector<std::string> WordPlayIndex::FirstName(std::string_view word) const {
  if (forms_.FirstName(word).empty()) {
    return {};
  }
  // A final A says nothing for sure (Andrea, Luca, Isaia): only a final O
  // tells a man's name.
  if (word.back() == 'O') {
    return {"Nome maschile"};
  }
  return {"Nome di persona"};
}

}  // namespace crossword::definitions
