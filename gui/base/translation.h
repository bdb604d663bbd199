// The program's English: the windows' texts are written in German (their
// source) and shown through Qt's translation, which finds them in
// translations/trg_en.ts, built into trg_en.qm beside the program's data.
#pragma once

#include "core/base/message_wording.h"

#include <QString>
#include <QStringList>

class QTranslator;

namespace trg::gui {

// Texts kept in tables built before any translation is installed hold the
// German, marked QT_TRANSLATE_NOOP("QObject", ...); these show them.
QString Translated(const QString& german);
QStringList Translated(const QStringList& german);

// A message of the core worded in the program's language.
QString WindowText(const core::CoreMessage& message);

// Where the built translations stand: "share/trg/translations" beside the
// folder of the program, in the build tree as in an install.
QString TranslationFolder();

// Installs the program's texts for the language index (0 German, 1 English)
// together with Qt's own (its buttons and file dialogs) into `program` and
// `qt`, which the caller keeps for the life of the application. German needs
// no program texts: the sources are German. False when the English texts
// cannot be loaded; the program then speaks German.
bool InstallTranslations(int languageIndex, QTranslator& program, QTranslator& qt);

}  // namespace trg::gui
