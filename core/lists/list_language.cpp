/*
 * Keeps the list language as an integer in trg.ini [Language] "ViewNeu", reading 2 as English and
 * any other value, or a missing key, as German.
 */
#include "core/lists/list_language.h"

namespace trg::core {
namespace {

const QString kSection = QStringLiteral("Language");
const QString kKey = QStringLiteral("ViewNeu");
constexpr int kGerman = 1;
constexpr int kEnglish = 2;

}  // namespace

QStringList ListLanguageChoices() { return {QStringLiteral("German (DE)"), QStringLiteral("English (EN)")}; }

Language ReadListLanguage(const IniFile& trgIni) {
  return trgIni.readInteger(kSection, kKey, kGerman) == kEnglish ? Language::English : Language::German;
}

std::optional<QString> WriteListLanguage(const IniFile& trgIni, Language language) {
  return trgIni.writeInteger(kSection, kKey, language == Language::English ? kEnglish : kGerman);
}

}  // namespace trg::core
