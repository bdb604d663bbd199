// Change sets made from documents and applied to them: the store's changed
// sections against what they held before (only what was written is looked
// at), two whole documents against each other, and a change set applied
// forward (to its new values) or backward (to its old ones), putting keys
// and sections back at their places so that the bytes come out as they were.
#pragma once

#include "core/journal/change_set.h"
#include "core/store/ini_document.h"

#include <QByteArrayView>
#include <QString>

namespace trg::core {

// A fingerprint of a regatta's bytes: 16 hex digits.
QString Fingerprint(QByteArrayView bytes);

// How a document writes its bytes ("cp1252 crlf", "utf8 lf" ...), and the
// same given back to a document.
QString FormatOf(const IniDocument& document);
void SetFormat(IniDocument& document, const QString& format);

// The sections and keys `document` changed against its changedSections().
void AddKeptChanges(const IniDocument& document, ChangeSet& set);
// Everything `after` holds differently from `before`.
void AddDifferences(const IniDocument& before, const IniDocument& after, ChangeSet& set);

enum class ApplyDirection { ToNew, ToOld };
// Makes the places `set` names hold its new (or old) values; the rest of
// the document stays as it is.
void ApplyChangeSet(IniDocument& document, const ChangeSet& set, ApplyDirection direction);

}  // namespace trg::core
