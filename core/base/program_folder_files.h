// Finding files in the program folder ("documentation", "Logos", "trg.ini"
// ...) without regard to the case of their names, as users and installers on
// other systems spell them differently.
#pragma once

#include <QString>

namespace trg::core {

// `folder` + "/" + `relativePath` ("/"-separated), each name replaced by the
// entry of that folder that matches it ignoring case; an exact match wins.
// From the first name that has no match on, the names stay as given, so the
// result also serves as the path of a file still to be written.
QString FindPathIgnoringCase(const QString& folder, const QString& relativePath);

}  // namespace trg::core
