/*
 * Supplies the wording of conversions as inline constants, so that several source files can
 * include them without clashing definitions. Some are whole sentences; others are pieces to be put
 * around a value, and the blanks, quotes and brackets at the joins belong to the pieces. The
 * format table keeps pointers to some of them, which works because string literals last as long as
 * the program. Crossword text is Windows-1252 while these are UTF-8, so such text has to be
 * converted before it is joined to them.
 */
#pragma once

// Every text the conversions to and from other crossword formats show, as
// the user sees it (UTF-8): the messages of the model, then the menu entries
// and the file chooser of the programs.
namespace crossword::exchange_texts {

// Told for imports and exports alike, also for a .tvg name, which has no row in the format table.
// The list of extensions is written by hand and has to follow that table.
inline constexpr const char* UnknownFormat =
    "Formato di file non riconosciuto: usare un file .tvg, .ipuz, .puz, .xd, .jpz o .html.";
// Told when the name ends in .html or .htm and the content is not recognised as another format, or
// cannot be read.
inline constexpr const char* CannotImportWebPage = "Una pagina web non può essere importata.";
inline constexpr const char* CannotExportJpz = "Un file .jpz può essere importato ma non scritto.";
inline constexpr const char* ReadError = "Errore di lettura del file!";
inline constexpr const char* WriteError = "Errore di scrittura del file!";
inline constexpr const char* NoSuchFile = "Errore: file inesistente!";
// Gives no figure because each format has its own limit.
inline constexpr const char* TooLarge = "Il file è troppo grande per essere un cruciverba.";

inline constexpr const char* BadSizeBefore = "Dimensioni dello schema non ammesse (";
inline constexpr const char* BadSizeAfter =
    "): sono consentite da 3 a 25 caselle orizzontali e da 3 a 15 verticali.";
// Made to enclose a cell name in the form of CellName: "La casella di riga 3, colonna 12
// contiene...". Without the blanks at the joins the words would run together.
inline constexpr const char* BadLetterBefore = "La casella di ";
inline constexpr const char* BadLetterAfter =
    " contiene caratteri non ammessi (ammessi solo caratteri alfabetici da A a Z).";
inline constexpr const char* RebusBefore = "La casella di ";
inline constexpr const char* RebusAfter =
    " contiene più di una lettera: gli schemi con caselle a più lettere non possono essere importati.";
inline constexpr const char* NumberingBefore =
    "La numerazione del file non corrisponde a quella dello schema (casella di ";
inline constexpr const char* NumberingAfter = ").";
inline constexpr const char* ClueWithoutWordBefore = "La definizione ";
// Follows a clue name, as do the next two pieces: "La definizione 12 orizzontale compare due volte
// nel file."
inline constexpr const char* ClueWithoutWordAfter = " non corrisponde a nessuna parola dello schema.";
inline constexpr const char* ClueTwiceAfter = " compare due volte nel file.";
inline constexpr const char* ClueCharactersAfter = " contiene caratteri che non è possibile rappresentare.";
inline constexpr const char* AuthorCharacters =
    "L'autore contiene caratteri che non è possibile rappresentare.";
// The leading blank lets the word follow the number directly: 12 and " orizzontale" give "12
// orizzontale".
inline constexpr const char* AcrossWord = " orizzontale";
inline constexpr const char* DownWord = " verticale";
// ImportCrossword puts the joined names in between: "...non sono state importate: note, stili."
inline constexpr const char* DroppedBefore = "Alcune parti del file non sono state importate: ";
inline constexpr const char* DroppedAfter = ".";

// What an import changed to fit, each followed by the list of places.
inline constexpr const char* NoteReplacedBefore =
    "Caratteri che non è possibile rappresentare sostituiti con \"?\" in: ";
// AddNoteItem finds the note to extend by how it starts, so no opening used with it may be the
// start of another.
inline constexpr const char* NoteControlsBefore = "Caratteri di controllo sostituiti con spazi in: ";
// The figure repeats MaxImportedDefinitionLength; a new value there needs a new text here.
inline constexpr const char* NoteCutBefore = "Definizioni accorciate a 255 caratteri: ";
// Opens a bracket and a quote that NoteDateAfter, below the next text, closes around the date as
// the file had it.
inline constexpr const char* NoteDateBefore = "La data del file (\"";
inline constexpr const char* NoteOmittedAsBlack =
    "Le caselle omesse dal file (fuori dallo schema) sono state importate come caselle nere.";
inline constexpr const char* NoteDateAfter = "\") non è nel formato gg-mm-aaaa: è stata usata la data di oggi.";
inline constexpr const char* AuthorName = "autore";
// What a .puz export changed: "€ → EUR, ’ → '".
inline constexpr const char* PuzReplacedBefore =
    "Il formato .puz non contiene alcuni caratteri, che sono stati sostituiti: ";
inline constexpr const char* PuzReplacedAfter = ".";
inline constexpr const char* AnswersNotKept =
    "Il formato scelto non conserva le lettere inserite dal giocatore: sono state tralasciate.";

inline constexpr const char* IpuzNotJson =
    "Il file non è un file ipuz valido (JSON danneggiato o incompleto).";
inline constexpr const char* IpuzTooDeep = "Il file non è un file ipuz valido (struttura troppo annidata).";
inline constexpr const char* IpuzNotCrossword = "Il file ipuz non contiene un cruciverba.";
// The field's name goes between the escaped quotes, as in: il campo "puzzle" manca o ha un tipo
// errato.
inline constexpr const char* IpuzWrongTypeBefore = "Il file ipuz non è valido: il campo \"";
inline constexpr const char* IpuzWrongTypeAfter = "\" manca o ha un tipo errato.";
inline constexpr const char* IpuzRagged =
    "Lo schema del file ipuz non è rettangolare: mancano righe o caselle, o ce ne sono troppe.";
inline constexpr const char* IpuzOmittedCellBefore = "La casella di ";
inline constexpr const char* IpuzOmittedCellAfter =
    " è omessa: gli schemi con caselle mancanti non possono essere importati.";
inline constexpr const char* Bars = "Lo schema usa sbarre al posto delle caselle nere: non può essere importato.";
inline constexpr const char* BarsAtBefore = "Lo schema usa sbarre al posto delle caselle nere (casella di ";
inline constexpr const char* BarsAtAfter = "): non può essere importato.";
inline constexpr const char* IpuzDiagramless =
    "Il file ipuz è un cruciverba senza schema (diagramless), in cui le caselle nere vanno trovate da chi lo "
    "risolve: non può essere importato.";
inline constexpr const char* IpuzSolutionMismatchBefore =
    "La soluzione del file non corrisponde allo schema (casella di ";
inline constexpr const char* IpuzSolutionMismatchAfter = ").";
inline constexpr const char* IpuzDirectionBefore = "Direzione delle definizioni sconosciuta: ";
inline constexpr const char* IpuzBadClue =
    "Il file ipuz non è valido: una definizione non ha numero o testo.";

inline constexpr const char* PuzNotPuz = "Il file non è un file .puz valido.";
inline constexpr const char* PuzTruncated = "Il file .puz è incompleto.";
inline constexpr const char* PuzChecksum = "Il file .puz è danneggiato (somma di controllo errata).";
inline constexpr const char* PuzScrambled = "Il file .puz ha la soluzione cifrata: non può essere importato.";
inline constexpr const char* PuzRebus =
    "Il file .puz contiene caselle con più lettere (rebus): non può essere importato.";
// A .puz file stores its definitions in order without numbers, so a wrong count leaves no way to
// tell which word each belongs to.
inline constexpr const char* PuzClueCount =
    "Il numero di definizioni del file .puz non corrisponde alle parole dello schema.";

// Told after the file has been written, hence the past tense; the .puz and XD texts below are
// warnings of the same kind.
inline constexpr const char* IncompleteIpuz =
    "Lo schema non è completo: il file ipuz è stato scritto senza soluzione (le lettere presenti restano "
    "nello schema).";
inline constexpr const char* IncompletePuz =
    "Lo schema non è completo: nel file .puz le caselle senza lettera restano vuote anche nella soluzione.";
inline constexpr const char* IncompleteXd =
    "Lo schema non è completo: nel file XD le caselle senza lettera sono scritte \".\", che alcuni programmi "
    "leggono come caselle nere.";
// A refusal and not a warning: ExportCrossword tells it and returns before writing anything.
inline constexpr const char* IncompleteWebPage =
    "Lo schema non è completo: la pagina web si può creare solo per un cruciverba con tutte le lettere.";

// Names of the parts of an ipuz file that are not kept.
inline constexpr const char* DroppedNotes = "note";
inline constexpr const char* DroppedStyles = "stili";
inline constexpr const char* DroppedIntro = "introduzione";
inline constexpr const char* DroppedExplanation = "spiegazioni";
inline constexpr const char* DroppedCopyright = "copyright";
inline constexpr const char* DroppedPublisher = "editore";
inline constexpr const char* DroppedEnumerations = "enumerazioni";
// Can cover several fields with one entry, since JoinDropped lists a repeated name once.
inline constexpr const char* DroppedOther = "altri campi";
inline constexpr const char* DroppedTitle = "titolo";
inline constexpr const char* DroppedTimer = "tempo di gioco";
inline constexpr const char* DroppedEditor = "curatore";
// Of a .puz file: bytes before its header, and after its last section.
inline constexpr const char* DroppedPreamble = "dati prima dell'intestazione";
inline constexpr const char* DroppedTrailing = "dati in fondo al file";

inline constexpr const char* XdRagged = "Lo schema del file XD non è rettangolare: le righe hanno lunghezze diverse.";
inline constexpr const char* XdRebus =
    "Il file XD contiene caselle con più lettere (rebus): non può essere importato.";
inline constexpr const char* XdNoGrid = "Il file non è un file XD valido (manca lo schema).";
inline constexpr const char* XdBadClueBefore = "Il file XD non è valido: definizione non riconosciuta (\"";
inline constexpr const char* XdBadClueAfter = "\").";
inline constexpr const char* JpzNotXml = "Il file non è un file .jpz valido (XML danneggiato o incompleto).";
inline constexpr const char* JpzNotCrossword = "Il file .jpz non contiene un cruciverba a griglia rettangolare.";
// A .jpz may be plain XML or a zip archive around it; damage to the archive has this text, damage
// to the XML has JpzNotXml.
inline constexpr const char* JpzBadZip = "Il file .jpz compresso è danneggiato o usa una compressione sconosciuta.";
inline constexpr const char* JpzBadCell = "Il file .jpz non è valido: una casella è fuori dallo schema o ripetuta.";
inline constexpr const char* JpzBadWord = "Il file .jpz non è valido: una definizione rimanda a una parola sconosciuta.";
// The start cell's name goes in the open bracket, which JpzCrookedWordAfter closes.
inline constexpr const char* JpzCrookedWordBefore =
    "Il file .jpz ha parole che non sono file di caselle consecutive in orizzontale o in verticale (parola che "
    "inizia nella casella di ";
inline constexpr const char* JpzCrookedWordAfter = "): non può essere importato.";
// Three pieces because two values are inserted: the cell's name after the first, its type in
// quotes after the second.
inline constexpr const char* JpzCellTypeBefore = "La casella di ";
inline constexpr const char* JpzCellTypeMiddle = " è di un tipo che lo schema non può avere (\"";
inline constexpr const char* JpzCellTypeAfter = "\"): il file non può essere importato.";
inline constexpr const char* JpzOtherWordBefore = "La parola del file che inizia nella casella di ";

// Entries of the File menu of both programs.
inline constexpr const char* MenuExportIpuz = "Esporta ipu&z...";
// The ampersand marks the access key. The eight entries use Z, I, O, U, D, X, J and W, so a new
// one needs a letter not among these.
inline constexpr const char* MenuImportIpuz = "Importa &ipuz...";
inline constexpr const char* MenuExportPuz = "Esp&orta .puz...";
inline constexpr const char* MenuImportPuz = "Importa .p&uz...";
inline constexpr const char* MenuExportXd = "Esporta X&D...";
inline constexpr const char* MenuImportXd = "Importa &XD...";
// JPZ has no export entry and the web page no import entry, as their rows have no writer and no
// reader.
inline constexpr const char* MenuImportJpz = "Importa &JPZ...";
inline constexpr const char* MenuExportWebPage = "Esporta pagina &web...";

inline constexpr const char* ExportIpuzCaption = "Esporta ipuz";
inline constexpr const char* ImportIpuzCaption = "Importa ipuz";
inline constexpr const char* ExportPuzCaption = "Esporta .puz";
inline constexpr const char* ImportPuzCaption = "Importa .puz";
inline constexpr const char* ExportXdCaption = "Esporta XD";
inline constexpr const char* ImportXdCaption = "Importa XD";
inline constexpr const char* ImportJpzCaption = "Importa JPZ";
inline constexpr const char* ExportWebPageCaption = "Esporta pagina web";

inline constexpr const char* IpuzFilter = "Cruciverba ipuz (*.ipuz)";
inline constexpr const char* PuzFilter = "Cruciverba .puz (*.puz)";
inline constexpr const char* XdFilter = "Cruciverba XD (*.xd)";
// Offers .xml as well, because a JPZ is recognised by its content under any name.
inline constexpr const char* JpzFilter = "Cruciverba JPZ (*.jpz *.xml)";
inline constexpr const char* WebPageFilter = "Pagina web (*.html)";
// Proposed for a crossword that has no name yet.
inline constexpr const char* UnnamedProposal = "Travo000";

// Labels of the file chooser.
inline constexpr const char* LookIn = "Cerca in:";
inline constexpr const char* FileName = "Nome file:";
inline constexpr const char* FileType = "Tipo file:";
// The buttons carry an access key; the field labels above have none.
inline constexpr const char* Save = "&Salva";
inline constexpr const char* Open = "&Apri";
inline constexpr const char* Cancel = "&Annulla";

}  // namespace crossword::exchange_texts
