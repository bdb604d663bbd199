// The pages of the live result server, rendered once for each content of the
// regatta file: the overview, each group's series and latest race, the entry
// list, the notice-board screen, the score JSON and the two static files.
// Requests then only pick stored bytes, so no request ever scores.
#pragma once

#include "core/store/race_file.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace trg::core {

struct LivePage {
  std::string contentType;
  std::string body;
  std::string gzipped;  // the body in gzip, for clients that accept it
  std::string etag;     // quoted, from the body
};

struct LiveSite {
  std::uint64_t version = 0;              // grows with every change of the file
  std::map<std::string, LivePage> pages;  // by path: "/", "/group/1", "/api/results/1", ...

  const LivePage* page(const std::string& path) const;
};

// The path of a group's page and JSON: "G 7" -> "7".
QString LiveGroupKey(const QString& groupId);

// Every page of `store`. `fileName` names the file in the JSON (never its
// folder); `changed` is the time of the last change shown on the pages.
std::shared_ptr<const LiveSite> RenderLiveSite(const TData_RaceFile& store, const QString& fileName,
                                               const QDateTime& changed, std::uint64_t version);

}  // namespace trg::core
