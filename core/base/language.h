// The user interface language. The engine names races in it (scoring/
// race_labels), the text import names its columns in it (imports/
// text_import); trg.ini keeps the choice (app/window_geometry).
#pragma once

namespace trg::core {

enum class Language { German = 0, English = 1 };

}  // namespace trg::core
