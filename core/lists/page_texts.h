// The words the list pages and the results website write, in the list
// language (list_language.h): German is the pages' own text, given as it is
// and returned byte for byte; English comes from the one table of both
// languages in page_texts.cpp.
#pragma once

#include "core/base/language.h"

#include <QString>
#include <QStringView>

namespace trg::core {

// `german` in `language`; German, and any text the table does not hold,
// unchanged.
QString PageText(QStringView german, Language language);

// A column caption: the whole caption from the table, else its part before
// a "(" ("PL(1.Wf)": "PL"), the rest kept.
QString ColumnCaption(const QString& german, Language language);

}  // namespace trg::core
