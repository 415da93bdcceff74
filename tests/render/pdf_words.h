#pragma once

#include <QProcess>
#include <QString>
#include <QXmlStreamReader>

#include <algorithm>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace render::testing {

// One word of a PDF as `pdftotext -bbox` places it, in points from the
// page's upper left corner.
struct PdfWord {
  int page = 0;  // from 1
  std::string text;
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

inline std::vector<PdfWord> PdfWords(const std::filesystem::path& pdf) {
  QProcess process;
  process.start("pdftotext", {"-bbox", QString::fromStdString(pdf.string()), "-"});
  EXPECT_TRUE(process.waitForFinished()) << "pdftotext did not run";
  EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  std::vector<PdfWord> words;
  QXmlStreamReader xml(process.readAllStandardOutput());
  int page = 0;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) {
      continue;
    }
    if (xml.name() == QLatin1String("page")) {
      ++page;
    } else if (xml.name() == QLatin1String("word")) {
      const auto a = xml.attributes();
      PdfWord word{page,
                   {},
                   a.value("xMin").toDouble(),
                   a.value("yMin").toDouble(),
                   a.value("xMax").toDouble(),
                   a.value("yMax").toDouble()};
      word.text = xml.readElementText().toStdString();
      words.push_back(word);
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return words;
}

// The words of `page` above the first word `end` (all of the page when
// none), line by line.
inline std::string TextAbove(const std::vector<PdfWord>& words, int page, const std::string& end) {
  double limit = 1e9;
  for (const auto& w : words) {
    if (w.page == page && w.text == end) {
      limit = std::min(limit, w.yMin);
    }
  }
  std::vector<PdfWord> above;
  for (const auto& w : words) {
    if (w.page == page && w.yMax <= limit && w.text != end) {
      above.push_back(w);
    }
  }
  // Words of one line of the grid share their top exactly.
  std::sort(above.begin(), above.end(), [](const PdfWord& a, const PdfWord& b) {
    return a.yMin != b.yMin ? a.yMin < b.yMin : a.xMin < b.xMin;
  });
  std::string text;
  for (const auto& w : above) {
    text += w.text;
  }
  return text;
}

}  // namespace render::testing
