// The language of the list pages, chosen with the list window's "Sprache"
// command and kept in trg.ini [Language] "ViewNeu" (1 German, 2 English):
// the words of the pages and the results website follow it (page_texts.h),
// German as they always were.
#pragma once

#include "core/base/language.h"
#include "core/store/ini_file.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace trg::core {

// "German (DE)", "English (EN)": the choices in the order of `Language`.
QStringList ListLanguageChoices();

// English only when "ViewNeu" holds 2; anything else, or nothing, is German.
Language ReadListLanguage(const IniFile& trgIni);
[[nodiscard]] std::optional<QString> WriteListLanguage(const IniFile& trgIni, Language language);

}  // namespace trg::core
