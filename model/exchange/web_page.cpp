#include "model/exchange/web_page.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <string_view>

#include "model/exchange/web_page_texts.h"
#include "model/exchange/html_text.h"
#include "model/base/windows1252.h"

namespace crossword {
namespace {

namespace texts = web_page_texts;
using nlohmann::ordered_json;

// The page, with {{NAME}} holes filled by WriteWebPage. The script reads
// everything it shows from the data block, so it holds no text of its own.
constexpr const char* PageTemplate = R"PAGE(<!DOCTYPE html>
<html lang="it">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta name="generator" content="{{ORIGIN}}">
<title>{{TITLE}}</title>
<style>
*{box-sizing:border-box}
body{margin:0;font-family:"Liberation Sans",Arial,Helvetica,sans-serif;color:#111;background:#f3f2ec}
header{padding:12px 16px;background:#1f3a5f;color:#fff}
h1{margin:0;font-size:1.4rem}
.autore{margin:2px 0 0;font-size:.95rem;opacity:.9}
main{display:flex;flex-wrap:wrap;gap:20px;padding:16px;align-items:flex-start}
.gioco{flex:0 0 auto;max-width:100%;--cella:min(38px,calc((100vw - 40px) / var(--colonne)))}
#corrente{min-height:2.8em;background:#fff;border:1px solid #b9b9b0;border-radius:4px;padding:6px 10px;margin-bottom:8px;width:calc(var(--colonne) * var(--cella) + 4px);max-width:100%}
#schema{display:grid;grid-template-columns:repeat(var(--colonne),var(--cella));gap:1px;background:#000;border:2px solid #000;width:max-content}
.cella{width:var(--cella);height:var(--cella);background:#fff;position:relative;display:flex;align-items:center;justify-content:center;font-weight:bold;font-size:calc(var(--cella) * .56);cursor:pointer;user-select:none;-webkit-user-select:none}
.cella.nera{background:#000;cursor:default}
.numero{position:absolute;top:1px;left:2px;font-size:calc(var(--cella) * .3);font-weight:normal;line-height:1}
.cella.parola{background:#cfe3ff}
.cella.attiva{background:#ffd84d}
.cella.errata .lettera{color:#c00000}
.comandi{margin-top:10px;display:flex;gap:8px;flex-wrap:wrap}
button{font-size:1rem;padding:8px 18px;border:1px solid #777;border-radius:4px;background:#fff;cursor:pointer}
button:hover{background:#e8eefb}
#esito{font-weight:bold;min-height:1.4em;max-width:calc(var(--colonne) * var(--cella) + 4px)}
#esito.riuscito{color:#0a6b1f}
#esito.sbagliato{color:#b00000}
.aiuto{font-size:.85rem;color:#555;max-width:calc(var(--colonne) * var(--cella) + 4px)}
.definizioni{flex:1 1 320px;display:flex;flex-wrap:wrap;gap:16px}
.elenco{flex:1 1 260px}
.elenco h2{font-size:1.05rem;margin:0 0 6px}
ol{list-style:none;margin:0;padding:0}
li{padding:4px 6px;border-radius:4px;cursor:pointer}
li.attiva{background:#ffd84d}
li b{display:inline-block;min-width:2.2em}
#tastiera{position:fixed;left:0;top:0;width:1px;height:1px;opacity:0;border:0;padding:0;font-size:16px}
footer{padding:8px 16px;font-size:.8rem;color:#777}
@media (max-width:640px){main{padding:8px;gap:12px}#corrente{position:sticky;top:0;z-index:2}h1{font-size:1.2rem}}
</style>
</head>
<body>
<header><h1>{{TITLE}}</h1>{{AUTHOR}}</header>
<main>
<section class="gioco" style="--colonne:{{COLS}}">
<div id="corrente" aria-live="polite"></div>
<div id="schema" role="grid" aria-label="{{GRID_LABEL}}"></div>
<div class="comandi"><button type="button" id="controlla">{{CHECK}}</button><button type="button" id="azzera">{{RESET}}</button></div>
<p id="esito" role="status"></p>
<p class="aiuto">{{HELP}}</p>
</section>
<section class="definizioni">
<div class="elenco"><h2>{{ACROSS}}</h2><ol id="orizzontali"></ol></div>
<div class="elenco"><h2>{{DOWN}}</h2><ol id="verticali"></ol></div>
</section>
</main>
<footer>{{MADE_WITH}}</footer>
<input id="tastiera" type="text" autocomplete="off" autocorrect="off" autocapitalize="characters" spellcheck="false" aria-hidden="true">
<script type="application/json" id="dati">{{DATA}}</script>
<script>
(function () {
  "use strict";
  var dati = JSON.parse(document.getElementById("dati").textContent);
  var T = dati.testi, C = dati.colonne, R = dati.righe;
  var soluzione = decodifica(dati.soluzione, dati.chiave);
  var lettere = [], celle = [], voci = [], perCella = [[], []];
  var corrente = -1, direzione = 1, inizio = Date.now();
  var schema = document.getElementById("schema");
  var barra = document.getElementById("corrente");
  var esito = document.getElementById("esito");
  var tastiera = document.getElementById("tastiera");
  var telefono = window.matchMedia("(max-width:640px)");

  function decodifica(testo, seme) {
    var b = atob(testo), k = seme >>> 0, out = "";
    for (var i = 0; i < b.length; i++) {
      k = (Math.imul(k, 1103515245) + 12345) & 0x7fffffff;
      out += String.fromCharCode(b.charCodeAt(i) ^ ((k >>> 16) & 0xff));
    }
    return out;
  }

  function nera(i) { return dati.nere.charAt(i) === "#"; }

  for (var i = 0; i < C * R; i++) {
    lettere.push("");
    perCella[0].push(-1);
    perCella[1].push(-1);
    var cella = document.createElement("div");
    cella.className = nera(i) ? "cella nera" : "cella";
    cella.setAttribute("role", "gridcell");
    cella.dataset.i = i;
    var lettera = document.createElement("span");
    lettera.className = "lettera";
    cella.appendChild(lettera);
    schema.appendChild(cella);
    celle.push(cella);
  }

  dati.parole.forEach(function (parola, k) {
    parola.celle.forEach(function (i) { perCella[parola.d - 1][i] = k; });
    if (parola.n > 0 && !celle[parola.celle[0]].querySelector(".numero")) {
      var numero = document.createElement("span");
      numero.className = "numero";
      numero.textContent = parola.n;
      celle[parola.celle[0]].appendChild(numero);
    }
    var voce = document.createElement("li");
    var b = document.createElement("b");
    b.textContent = parola.n;
    voce.appendChild(b);
    voce.appendChild(document.createTextNode(parola.def));
    voce.dataset.parola = k;
    voce.addEventListener("click", function () { seleziona(parola.celle[0], parola.d); });
    document.getElementById(parola.d === 1 ? "orizzontali" : "verticali").appendChild(voce);
    voci.push(voce);
  });

  function parolaDi(i, d) { return i < 0 ? -1 : perCella[d - 1][i]; }

  function seleziona(i, d) {
    if (parolaDi(i, d) < 0 && parolaDi(i, 3 - d) >= 0) { d = 3 - d; }
    corrente = i;
    direzione = d;
    aggiorna();
    try { tastiera.focus({ preventScroll: true }); } catch (e) { tastiera.focus(); }
  }

  function aggiorna() {
    celle.forEach(function (cella, i) {
      cella.classList.remove("parola", "attiva");
      cella.firstChild.textContent = lettere[i];
    });
    voci.forEach(function (voce) { voce.classList.remove("attiva"); });
    var k = parolaDi(corrente, direzione);
    if (k >= 0) {
      var parola = dati.parole[k];
      parola.celle.forEach(function (i) { celle[i].classList.add("parola"); });
      voci[k].classList.add("attiva");
      // On a phone the lists are below the grid: the bar shows the clue instead.
      if (voci[k].scrollIntoView && !telefono.matches) { voci[k].scrollIntoView({ block: "nearest" }); }
      barra.textContent = parola.n + " " + (parola.d === 1 ? T.orizzontale : T.verticale) + ": " + parola.def;
    } else {
      barra.textContent = "";
    }
    if (corrente >= 0) { celle[corrente].classList.add("attiva"); }
  }

  function passo(d, verso) {
    var k = parolaDi(corrente, d);
    if (k < 0) { return; }
    var parola = dati.parole[k].celle, at = parola.indexOf(corrente) + verso;
    if (at >= 0 && at < parola.length) { corrente = parola[at]; }
  }

  function sposta(dx, dy) {
    var asse = dx !== 0 ? 1 : 2;
    if (direzione !== asse && parolaDi(corrente, asse) >= 0) {
      direzione = asse;
      aggiorna();
      return;
    }
    var c = corrente % C, r = Math.floor(corrente / C);
    for (;;) {
      c += dx;
      r += dy;
      if (c < 0 || c >= C || r < 0 || r >= R) { break; }
      if (!nera(r * C + c)) { seleziona(r * C + c, asse); return; }
    }
  }

  function prossimaParola(verso) {
    var k = parolaDi(corrente, direzione);
    k = ((k < 0 ? 0 : k + verso) + voci.length) % voci.length;
    seleziona(dati.parole[k].celle[0], dati.parole[k].d);
  }

  function scrivi(lettera) {
    if (corrente < 0) { return; }
    lettere[corrente] = lettera;
    celle[corrente].classList.remove("errata");
    passo(direzione, 1);
    aggiorna();
  }

  function cancella() {
    if (corrente < 0) { return; }
    if (lettere[corrente] === "") { passo(direzione, -1); }
    lettere[corrente] = "";
    celle[corrente].classList.remove("errata");
    aggiorna();
  }

  function letteraDi(testo) {
    var l = testo.normalize("NFD").replace(/[\u0300-\u036f]/g, "").toUpperCase();
    return /^[A-Z]$/.test(l) ? l : "";
  }

  function controlla() {
    var sbagliate = 0;
    for (var i = 0; i < C * R; i++) {
      if (nera(i)) { continue; }
      if (lettere[i] !== soluzione.charAt(i)) {
        sbagliate++;
        if (lettere[i] !== "") { celle[i].classList.add("errata"); }
      }
    }
    if (sbagliate === 0) {
      var e = Math.floor((Date.now() - inizio) / 1000);
      esito.textContent = T.riuscito + Math.floor(e / 60) + T.minuti + (e % 60) + T.secondi;
      esito.className = "riuscito";
    } else {
      esito.textContent = T.sbagliato + sbagliate + T.sbagliatoDopo;
      esito.className = "sbagliato";
    }
  }

  schema.addEventListener("click", function (evento) {
    var cella = evento.target.closest(".cella");
    if (!cella || cella.classList.contains("nera")) { return; }
    var i = Number(cella.dataset.i);
    seleziona(i, i === corrente ? 3 - direzione : direzione);
  });

  document.addEventListener("keydown", function (evento) {
    if (evento.ctrlKey || evento.metaKey || evento.altKey || corrente < 0) { return; }
    var tasto = evento.key, fatto = true;
    if (tasto === "ArrowLeft") { sposta(-1, 0); }
    else if (tasto === "ArrowRight") { sposta(1, 0); }
    else if (tasto === "ArrowUp") { sposta(0, -1); }
    else if (tasto === "ArrowDown") { sposta(0, 1); }
    else if (tasto === "Backspace") { cancella(); }
    else if (tasto === "Delete") { lettere[corrente] = ""; aggiorna(); }
    else if (tasto === "Tab") { prossimaParola(evento.shiftKey ? -1 : 1); }
    else if (tasto === "Enter") { controlla(); }
    else if (tasto === " ") { seleziona(corrente, 3 - direzione); }
    else if (tasto.length === 1 && letteraDi(tasto)) { scrivi(letteraDi(tasto)); }
    else { fatto = false; }
    if (fatto) { evento.preventDefault(); }
  });

  // Phone keyboards send text, not keys.
  tastiera.addEventListener("input", function () {
    var testo = tastiera.value;
    tastiera.value = "";
    for (var j = 0; j < testo.length; j++) {
      var l = letteraDi(testo.charAt(j));
      if (l) { scrivi(l); }
    }
  });

  document.getElementById("controlla").addEventListener("click", controlla);
  document.getElementById("azzera").addEventListener("click", function () {
    if (!window.confirm(T.domandaAzzera)) { return; }
    for (var i = 0; i < lettere.length; i++) { lettere[i] = ""; celle[i].classList.remove("errata"); }
    esito.textContent = "";
    inizio = Date.now();
    aggiorna();
  });

  if (dati.parole.length > 0) { seleziona(dati.parole[0].celle[0], dati.parole[0].d); }
  document.body.dataset.pronto = "1";
})();
</script>
</body>
</html>
)PAGE";

// The template with each {{NAME}} replaced by its value, in one pass, so a
// value that looks like a hole stays as it is.
std::string FillHoles(std::string_view page, const std::map<std::string, std::string>& values) {
  std::string out;
  std::size_t at = 0;
  while (at < page.size()) {
    const std::size_t open = page.find("{{", at);
    const std::size_t close = open == std::string_view::npos ? open : page.find("}}", open);
    if (close == std::string_view::npos) {
      out += page.substr(at);
      break;
    }
    out += page.substr(at, open - at);
    const auto value = values.find(std::string(page.substr(open + 2, close - open - 2)));
    out += value != values.end() ? value->second : std::string(page.substr(open, close + 2 - open));
    at = close + 2;
  }
  return out;
}

std::uint32_t NextKey(std::uint32_t key) { return (key * 1103515245u + 12345u) & 0x7fffffffu; }

std::string Base64(const std::string& bytes) {
  static constexpr char Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    std::uint32_t group = static_cast<unsigned char>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) {
      group |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    }
    if (i + 2 < bytes.size()) {
      group |= static_cast<unsigned char>(bytes[i + 2]);
    }
    out += Digits[(group >> 18) & 63];
    out += Digits[(group >> 12) & 63];
    out += i + 1 < bytes.size() ? Digits[(group >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? Digits[group & 63] : '=';
  }
  return out;
}

// The seed follows from the grid, so the same crossword gives the same page.
unsigned SeedOf(const ExchangeCrossword& crossword) {
  std::uint32_t seed = 2166136261u;
  for (char ch : crossword.cells) {
    seed = (seed ^ static_cast<unsigned char>(ch)) * 16777619u;
  }
  return seed & 0x7fffffffu;
}

// The cells of every word in reading order of their start cells, across
// before down, with their numbers and definitions.
ordered_json Words(const ExchangeCrossword& crossword) {
  const GridNumbering numbering = NumberGrid(crossword);
  ordered_json words = ordered_json::array();
  for (int r = 1; r <= crossword.rows; ++r) {
    for (int c = 1; c <= crossword.cols; ++c) {
      const CellKind kind = numbering.kinds(c, r);
      for (int dir : {Across, Down}) {
        if (dir == Across ? !StartsAcross(kind) : !StartsDown(kind)) {
          continue;
        }
        ordered_json cells = ordered_json::array();
        for (int cc = c, rr = r;
             cc <= crossword.cols && rr <= crossword.rows && crossword.Cell(cc, rr) != '*';
             dir == Across ? ++cc : ++rr) {
          cells.push_back((rr - 1) * crossword.cols + (cc - 1));
        }
        const int number = numbering.numbers(c, r);
        const auto& clues = crossword.Clues(dir);
        const auto it = clues.find(number);
        words.push_back({{"n", number},
                         {"d", dir},
                         {"celle", std::move(cells)},
                         {"def", it == clues.end() ? std::string() : Utf8FromWindows1252(it->second)}});
      }
    }
  }
  return words;
}

// JSON that may stand inside a script element: no "<" can close it.
std::string ScriptSafe(const std::string& json) {
  std::string out;
  for (char ch : json) {
    if (ch == '<') {
      out += "\\u003c";
    } else {
      out += ch;
    }
  }
  return out;
}

}  // namespace

std::string EncodeSolution(const std::string& letters, unsigned seed) {
  std::string mixed;
  std::uint32_t key = seed;
  for (char ch : letters) {
    key = NextKey(key);
    mixed += static_cast<char>(static_cast<unsigned char>(ch) ^ ((key >> 16) & 0xFF));
  }
  return Base64(mixed);
}

std::string WriteWebPage(const ExchangeCrossword& crossword, const std::string& origin) {
  std::string blacks;
  for (char ch : crossword.cells) {
    blacks += ch == '*' ? '#' : '.';
  }
  const unsigned seed = SeedOf(crossword);
  ordered_json data;
  data["colonne"] = crossword.cols;
  data["righe"] = crossword.rows;
  data["nere"] = blacks;
  data["chiave"] = seed;
  data["soluzione"] = EncodeSolution(crossword.cells, seed);
  data["parole"] = Words(crossword);
  data["testi"] = {{"orizzontale", texts::AcrossWord},     {"verticale", texts::DownWord},
                   {"riuscito", texts::SuccessBefore},     {"minuti", texts::SuccessMinutes},
                   {"secondi", texts::SuccessSeconds},     {"sbagliato", texts::FailureBefore},
                   {"sbagliatoDopo", texts::FailureAfter}, {"domandaAzzera", texts::ResetQuestion}};

  const std::string title =
      crossword.title.empty() ? texts::DefaultTitle : Utf8FromWindows1252(crossword.title);
  const std::string author = Utf8FromWindows1252(crossword.author.value_or(""));
  return FillHoles(PageTemplate,
                   {{"ORIGIN", EscapeHtml(origin)},
                    {"TITLE", EscapeHtml(title)},
                    {"AUTHOR", author.empty() ? std::string()
                                              : "<p class=\"autore\">" +
                                                    EscapeHtml(texts::AuthorPrefix + author) + "</p>"},
                    {"COLS", std::to_string(crossword.cols)},
                    {"GRID_LABEL", EscapeHtml(texts::GridLabel)},
                    {"CHECK", EscapeHtml(texts::Check)},
                    {"RESET", EscapeHtml(texts::Reset)},
                    {"HELP", EscapeHtml(texts::Help)},
                    {"ACROSS", EscapeHtml(texts::Across)},
                    {"DOWN", EscapeHtml(texts::Down)},
                    {"MADE_WITH", EscapeHtml(texts::MadeWith + origin)},
                    {"DATA", ScriptSafe(data.dump())}});
}

}  // namespace crossword
