// The results website of a regatta, rendered once for each content of the
// regatta file: the overview, each group's series and latest race, the entry
// list, the notice-board screen, the score JSON (whole and per group) and the
// style sheet and script. The live server serves these files from memory
// (live_server.h) and trg-cli publish-site writes them into a folder
// (site_folder.h): one builder, so both always show the same.
#pragma once

#include "core/base/language.h"
#include "core/store/race_file.h"

#include <QDateTime>
#include <QString>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace trg::core {

struct SiteFile {
  std::string contentType;
  std::string body;
};

// A list printed as the list window prints it, beside the pages (site_pdf.h).
struct PrintedList {
  int race = 0;      // 0: the series of every group, else that race's results
  QString title;     // "Gesamtergebnis", "3. Wettfahrt"
  std::string file;  // its path in the site: "pdf/wettfahrt-3.pdf"
};

// The files by their path in the site's folder: "index.html", "board.html",
// "entries.html", "decisions.html" (the jury's list), "group/1.html",
// "results.json", "results/1.json",
// "style-HASH.css", "live-HASH.js" (the style and script named by their
// content, so that a cache may keep them for a year). Every link between
// them is relative, so the folder works from any path and from a disk.
struct LiveSite {
  std::map<std::string, SiteFile, std::less<>> files;
  std::vector<PrintedList> printedLists;  // listed on "pdf/index.html", written by site_pdf

  const SiteFile* file(std::string_view path) const;
};

// The name a group goes by in paths: "G 7" -> "7"; a character that has no
// place in a file name becomes "_".
QString LiveGroupKey(const QString& groupId);

struct SiteOptions {
  // "pdf/index.html" with the printed lists of the series and of each race
  // sailed, linked from the overview (trg-cli publish-site --pdf).
  bool printedLists = false;
  // The words of the pages: the list language of trg.ini (list_language.h).
  Language language = Language::German;
};

// Every file of `store`. `fileName` names the file in the JSON (never its
// folder); `changed`, the time of the file's last change, is shown on the
// overview only, so that a change rewrites only the pages whose content
// it changes.
LiveSite RenderLiveSite(const TData_RaceFile& store, const QString& fileName, const QDateTime& changed,
                        const SiteOptions& options = {});

// The 32-bit FNV-1a fingerprint of `bytes` as 8 hex digits: the pages carry
// that of the JSON they show, which their script compares (site_assets.cpp).
std::string SiteFingerprint(std::string_view bytes);

}  // namespace trg::core
