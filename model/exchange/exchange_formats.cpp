/*
 * Describes each exchange format as one row of data and finds rows by content or by identifier.
 * Callers work from the row's function pointers and flags, where a null reader or writer means the
 * format cannot be read or written. The small adapters give the writers one common signature.
 */
#include "model/exchange/exchange_formats.h"

#include "model/exchange/exchange_texts.h"
#include "model/exchange/ipuz_format.h"
#include "model/exchange/jpz_format.h"
#include "model/exchange/puz_format.h"
#include "model/exchange/web_page.h"
#include "model/exchange/xd_format.h"

namespace crossword {
namespace {

namespace texts = exchange_texts;

// WriteIpuz takes no notes, so the parameter stays unnamed and nothing is reported through it.
std::string IpuzWriter(const ExchangeCrossword& crossword, const std::string& origin, ExportNotes&) {
  return WriteIpuz(crossword, origin);
}

std::string PuzWriter(const ExchangeCrossword& crossword, const std::string&, ExportNotes& notes) {
  return WritePuz(crossword, notes);
}

std::string XdWriter(const ExchangeCrossword& crossword, const std::string&, ExportNotes& notes) {
  return WriteXd(crossword, notes);
}

std::string WebPageWriter(const ExchangeCrossword& crossword, const std::string& origin, ExportNotes&) {
  return WriteWebPage(crossword, origin);
}

}  // namespace

const std::vector<FormatInfo>& ExchangeFormats() {
  // Built on the first call and kept until the program ends, so pointers from InfoOf stay valid.
  // Values follow the field order of FormatInfo; the two flags are holdsDate, then
  // holdsPlayersLetters.
  static const std::vector<FormatInfo> formats = {
      {ExchangeFormat::Ipuz, {".ipuz"}, MaxIpuzBytes, ReadIpuz, IpuzWriter, true, true, texts::IncompleteIpuz,
       nullptr},
      {ExchangeFormat::Puz, {".puz"}, MaxPuzBytes, ReadPuz, PuzWriter, false, true, texts::IncompletePuz,
       nullptr},
      {ExchangeFormat::Xd, {".xd"}, MaxXdBytes, ReadXd, XdWriter, true, false, texts::IncompleteXd, nullptr},
      {ExchangeFormat::Jpz, {".jpz"}, MaxJpzBytes, ReadJpz, nullptr, false, true, nullptr, nullptr,
       LooksLikeJpz},
      {ExchangeFormat::WebPage, {".html", ".htm"}, 0, nullptr, WebPageWriter, false, false, nullptr,
       texts::IncompleteWebPage},
  };
  return formats;
}

std::optional<ExchangeFormat> FormatOfContent(std::string_view bytes) {
  // The first recogniser that accepts wins; at present only the JPZ row has one.
  for (const auto& info : ExchangeFormats()) {
    if (info.recognise != nullptr && info.recognise(bytes)) {
      return info.format;
    }
  }
  return std::nullopt;
}

const FormatInfo* InfoOf(ExchangeFormat format) {
  for (const auto& info : ExchangeFormats()) {
    if (info.format == format) {
      return &info;
    }
  }
  return nullptr;
}

}  // namespace crossword
