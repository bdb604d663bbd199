// How the desktop program words the core's messages (core_message.h): a
// German format with %1, %2 ... and the values that fill it. The formats
// are marked for translation in the context "CoreMessage", so that the
// windows show them in the program's language (gui/base/translation.h);
// German they are the windows' texts byte for byte (GermanText).
#pragma once

#include "core/base/core_message.h"

#include <QString>
#include <QStringList>

namespace trg::core {

struct MessageWording {
  const char* format;  // UTF-8
  QStringList values{};
};
MessageWording GermanWording(const CoreMessage& message);

// The format with each %1 ... %9 replaced by its value, in one pass: a value
// that holds "%1" stays as it is. A number without a value becomes nothing.
QString FillMessage(const QString& format, const QStringList& arguments);

}  // namespace trg::core
