// Text pieces for the HTML pages the program writes: entities for umlauts,
// escaping of user text, and the link from an error message to its entry in
// the error documentation.
#pragma once

#include <QString>

namespace trg::core {

// With mode <= 0, "ä Ä ü Ü ö Ö ß" become "&auml; &Auml; &uuml; &Uuml; &ouml;
// &Ouml; &szlig;"; with mode > 0 the text is returned unchanged.
QString UmlautsToHtmlEntities(const QString& text, int mode);

// `text` with "&", "<", ">" and '"' as entities, safe inside an element or a
// double-quoted attribute, so that a boat name cannot break the page or carry
// a script. Run it before UmlautsToHtmlEntities, which adds entities of its
// own that must not be escaped again.
QString HtmlEscape(const QString& text);

// `text` for an XML element: HtmlEscape's entities, and the control
// characters XML 1.0 cannot hold (below 0x20 but tab, LF and CR) left out.
// Every text of an XML file the program writes line by line goes through it.
QString XmlEscape(const QString& text);

// For a message holding "]": an <address> fragment linking to
// "documentation/errors.html#" + the message up to and including its first
// "]" (an engine error's "[E:nnn]" tag), with "ERROR: " + message as the
// link text. Empty when the message holds no "]".
QString ErrorLinkHtml(const QString& message);

}  // namespace trg::core
