// What the list window and its tabs work with: the window services, the
// language the pages name races in, and trg.ini read once for a load or a
// build.
#pragma once

#include "core/base/atomic_file.h"
#include "core/lists/list_language.h"
#include "core/lists/list_page.h"
#include "core/scoring/race_labels.h"
#include "core/store/ini_document.h"
#include "gui/base/window_services.h"

namespace trg::gui {

struct ListWindowContext : WindowServices {
  core::Language language = core::Language::German;  // the pages name races in it
};

// What a page built now needs besides the regatta: its words follow the list
// language of trg.ini, read at each build.
inline core::ListEnvironment PageEnvironment(const ListWindowContext& context) {
  return {context.programFolder, QDateTime::currentDateTime(), context.language,
          core::ReadListLanguage(context.trgIni)};
}

inline core::IniDocument TrgIniDocument(const ListWindowContext& context) {
  return core::IniDocument::parse(core::ReadWholeFile(context.trgIni.path()).bytes);
}

}  // namespace trg::gui
