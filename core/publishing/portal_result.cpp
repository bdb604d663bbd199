/*
 * Reads and stores the portal account in the race file's master data, decides whether a series
 * result may go to the portal, and builds and uploads the portal's result file. ReadPortalAccount
 * and PortalChoiceOf gather the inputs. PortalSendRefusal checks them in a fixed order and ends
 * with the panel checks of PortalPanelRefusal. SendPortalResult runs those checks, then
 * PortalEventLines, PortalResultPath and PortalResultFileBytes, writes the file and hands its path
 * to CHttpUploader. Each step reports a line through the progress callback, and the first failure
 * ends the send with its message.
 */
#include "core/publishing/portal_result.h"

#include "core/base/atomic_file.h"
#include "core/base/base64_text.h"
#include "core/base/codepages.h"
#include "core/lists/list_groups.h"
#include "core/lists/list_selection.h"
#include "core/publishing/http_upload.h"
#include "core/store/master_data.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

// The portal reads the file by its section lines ("[[[event]]]" ...); only
// the event section and the page are filled, the other sections stay empty.

namespace trg::core {
namespace {

// Reads master-data item (key, idx1, 0). idx1 defaults to 0, so master(store, u"regatta") reads
// another item than the event ID, which sits at index 1.
QString master(const TData_RaceFile& store, QStringView key, int idx1 = 0) {
  return store.Getkey(kMasterDataSection, key, idx1, 0);
}

}  // namespace

PortalAccount ReadPortalAccount(const TData_RaceFile& store) {
  PortalAccount account;
  // Decodes one stored Base64 item and folds a failure into account.unreadable. A bad login still
  // marks the account even when the password decodes.
  const auto decoded = [&](int idx1) {
    const QString stored = master(store, u"TalvoUserName", idx1);
    const std::optional<QString> text = Base64DecodeTypedText(stored);
    // Only a non-empty stored value that does not decode sets the flag. An empty one reads as an
    // empty string and leaves the flag as it was.
    account.unreadable = account.unreadable || (!text && !stored.isEmpty());
    return text.value_or(QString());
  };
  // Login and password share the key "TalvoUserName" and differ only by idx1 (1 and 2).
  // IsPortalAccountItem matches exactly these two items.
  account.login = decoded(1);
  account.password = decoded(2);
  account.eventId = master(store, u"regatta", 1);
  return account;
}

bool IsPortalAccountItem(QStringView key, int idx1, int idx2) {
  // The key matches case-insensitively. The indices must match exactly, so ("talvousername", 2, 0)
  // is an account item and ("TalvoUserName", 0, 0) is not.
  return key.compare(u"TalvoUserName", Qt::CaseInsensitive) == 0 && (idx1 == 1 || idx1 == 2) && idx2 == 0;
}

void StorePortalLogin(TData_RaceFile& store, const QString& login) {
  // Stored untrimmed as Base64 so that ReadPortalAccount can decode it. Trimming happens only at
  // the checks and the upload.
  store.Setkey(kMasterDataSection, u"TalvoUserName", 1, 0, Base64EncodeText(login));
}

void StorePortalPassword(TData_RaceFile& store, const QString& password) {
  store.Setkey(kMasterDataSection, u"TalvoUserName", 2, 0, Base64EncodeText(password));
}

void StorePortalEventId(TData_RaceFile& store, const QString& eventId) {
  // Unlike login and password, the event ID is stored as plain text, trimmed.
  store.Setkey(kMasterDataSection, u"regatta", 1, 0, eventId.trimmed());
}

PortalListChoice PortalChoiceOf(const TData_RaceFile& store, const ListViewSettings& settings, int starters,
                                const QString& pageFile) {
  PortalListChoice choice;
  // Only the Gesamtergebnis list can be sent, and both refusal checks read this flag.
  choice.seriesList = settings.list == ListKind::Gesamtergebnis;
  choice.grouped = settings.grouping == Grouping::Wertungsgruppen;
  // The checked groups keep the group list's order, and PortalEventLines uses only the first of
  // them.
  for (const ListGroupItem& item : ListGroupItems(store, settings)) {
    if (item.checked) {
      choice.checkedGroups.append(item.text);
    }
  }
  choice.listName = ListNameText(settings.page.listenname);
  // The display text at the list enum's position. QStringList::value yields an empty string for an
  // index outside the list.
  choice.listKind = ListItemTexts().value(static_cast<int>(settings.list));
  choice.discards = settings.discards;
  choice.starters = starters;
  choice.pageFile = pageFile;
  return choice;
}

QString PortalHost(const QString& portalUrl) {
  const QString host = QUrl(portalUrl).host();
  // A string QUrl finds no host in, such as one without a scheme, is shown whole in the messages.
  return host.isEmpty() ? portalUrl : host;
}

std::optional<CoreMessage> PortalPanelRefusal(const PortalListChoice& choice, const QString& portalHost) {
  if (!choice.seriesList) {
    return CoreMessage{MessageCode::PortalChooseSeriesList, {portalHost}};
  }
  // An ungrouped list may have any number of groups checked, since it is sent as "Alle".
  if (choice.grouped && choice.checkedGroups.size() > 1) {
    return CoreMessage{MessageCode::PortalOneGroupOnly, {portalHost}};
  }
  return std::nullopt;
}

std::optional<CoreMessage> PortalSendRefusal(const PortalAccount& account, const PortalListChoice& choice,
                                             const QString& portalHost) {
  // The first failing check wins, so account problems are named before list problems. The panel
  // checks come last.
  if (account.unreadable) {
    return CoreMessage{MessageCode::PortalAccountUnreadable};
  }
  // A login or password of blanks only counts as missing.
  if (account.login.trimmed().isEmpty() || account.password.trimmed().isEmpty()) {
    return CoreMessage{MessageCode::PortalLoginMissing};
  }
  if (account.eventId.trimmed().isEmpty()) {
    return CoreMessage{MessageCode::PortalEventIdMissing};
  }
  // starters is 0 when no series result was built yet.
  if (choice.starters == 0) {
    return CoreMessage{MessageCode::PortalNoSeriesList};
  }
  // Only checks that the page exists as a file. It is read later, in PortalResultFileBytes.
  if (!QFileInfo(choice.pageFile).isFile()) {
    return CoreMessage{MessageCode::PortalResultFileMissing};
  }
  return PortalPanelRefusal(choice, portalHost);
}

QStringList PortalEventLines(const TData_RaceFile& store, const PortalListChoice& choice, const QDateTime& now) {
  // A checked group text such as "G 1;ILCA 7 (Class)" gives the group section "G 1" before the ';'
  // and the class label "ILCA 7 (Class)" after it.
  const QString firstGroup = choice.grouped ? choice.checkedGroups.value(0) : QString();
  // Without a ';' indexOf gives -1. Then left(-1) and mid(0) both return the whole text.
  const qsizetype separator = firstGroup.indexOf(u';');
  const QString groupId = firstGroup.left(separator);
  // Twelve fields in the order of the header line. An ungrouped list sends an empty Sid and "Alle"
  // as Klasse. Kommentar stays empty and Medalrace is always "N".
  const QStringList fields{
      groupId.isEmpty() ? QString() : store.Getkey(groupId, u"Name", 1, 0),
      master(store, u"regatta"),
      choice.grouped ? firstGroup.mid(separator + 1) : QStringLiteral("Alle"),
      choice.listName,
      choice.listKind,
      QString(),
      QString::number(choice.discards),
      QStringLiteral("N"),
      master(store, u"Zentral_Vorschoter"),
      QString::number(choice.starters),
      now.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")),
      master(store, u"Ranglistenpunkte"),
  };
  // Eight lines: the info line, the event section with its header and data line, then four empty
  // sections. PortalResultFileBytes appends the page as the ninth line.
  return {QStringLiteral("Info: "),
          QStringLiteral("[[[event]]]"),
          QStringLiteral("Sid;Regatta;Klasse;Listentyp;Listenart;Kommentar;Streicher;Medalrace;Jahrgang;SumStarter;"
                         "DateTime;Rlpunkte;"),
          fields.join(u';'),
          QStringLiteral("[[[organisation]]]"),
          QStringLiteral("[[[races]]]"),
          QStringLiteral("[[[protokoll]]]"),
          QStringLiteral("[[[html]]]")};
}

std::optional<QByteArray> PortalResultFileBytes(const QStringList& eventLines, const QString& pageFile) {
  // The page is read before anything is built. If it cannot be read, the whole file is refused.
  const std::optional<QString> page = Base64OfFile(pageFile);
  if (!page) {
    return std::nullopt;
  }
  QByteArray bytes;
  for (const QString& line : eventLines) {
    // Each event line is encoded as Windows-1252 and ended by CR LF.
    bytes += EncodeWindows1252(line);
    bytes += "\r\n";
  }
  // Base64 text is plain ASCII, so Latin-1 yields the same bytes.
  bytes += page->toLatin1();
  bytes += "\r\n";
  return bytes;
}

QString PortalResultPath(const QString& homeFolder, const QString& regattaFile, const QDateTime& now) {
  // fileName drops the folder. left(indexOf('.')) keeps the name up to its first dot, so
  // "Kiel.Woche.trg" gives "Kiel". A name without a dot is kept whole, since left(-1) returns
  // everything.
  const QString name = QFileInfo(regattaFile).fileName();
  return homeFolder + QStringLiteral("/RaceOffice/") + name.left(name.indexOf(u'.')) + u'_' +
         now.toString(QStringLiteral("yyyyMMdd_HHmmss")) + QStringLiteral(".csv");
}

PortalSendResult SendPortalResult(const TData_RaceFile& store, const PortalListChoice& choice,
                                  const PortalAccount& account, const NetworkSettings& settings, const ErrLogger& log,
                                  const QString& homeFolder, const QDateTime& now,
                                  const std::function<void(const QString&)>& progress) {
  PortalSendResult result;
  // Logs the German message text, records why and whether a check refused, and returns a copy of
  // the result as it stands.
  const auto stop = [&](const CoreMessage& why, bool refused) {
    progress(GermanText(why));
    result.failure = why;
    result.refused = refused;
    return result;
  };
  const QString host = PortalHost(settings.portalUrl);
  // Refusals come before any folder or file work, hence refused = true.
  if (const std::optional<CoreMessage> refusal = PortalSendRefusal(account, choice, host)) {
    return stop(*refusal, true);
  }
  // An empty portal URL is checked after the account and list checks, so their messages take
  // precedence.
  if (settings.portalUrl.isEmpty()) {
    return stop({MessageCode::Text, {MissingEndpointText(u"PortalUrl")}}, true);
  }
  progress(QStringLiteral("START  Daten analysieren"));
  const QStringList lines = PortalEventLines(store, choice, now);
  progress(QStringLiteral("FERTIG Daten analysieren erledigt"));

  // Must be the same folder that PortalResultPath builds.
  const QString folder = homeFolder + QStringLiteral("/RaceOffice");
  progress(QStringLiteral("Verzeichnis prüfen: ") + folder);
  if (!QFileInfo(folder).isDir()) {
    if (!QDir().mkpath(folder)) {
      progress(QStringLiteral("Verzeichnis Problem!: ") + folder);
      return stop({MessageCode::PortalAborted}, false);
    }
    progress(QStringLiteral("Verzeichnis angelegt: ") + folder);
  }
  progress(QStringLiteral("Verzeichnis prüfen: OK (") + folder + u')');

  result.file = PortalResultPath(homeFolder, store.filename(), now);
  progress(QStringLiteral("Prüfen ob Schreibrechte vorhanden: (") + result.file + u')');
  // Opening for writing creates or truncates the file, which shows write access before the real
  // write. On failure the path is cleared so the result names no file.
  QFile probe(result.file);
  if (!probe.open(QIODevice::WriteOnly)) {
    progress(QStringLiteral("Keine Schreibrechte vorhanden: (") + result.file + u')');
    result.file.clear();
    return stop({MessageCode::PortalAborted}, false);
  }
  probe.close();
  progress(QStringLiteral("Prüfen ob Schreibrechte: OK"));

  progress(QStringLiteral("START  Datei anlegen (") + result.file + u')');
  // A page that has become unreadable here stops as PortalResultFileMissing, but not as a refusal.
  const std::optional<QByteArray> bytes = PortalResultFileBytes(lines, choice.pageFile);
  if (!bytes) {
    return stop({MessageCode::PortalResultFileMissing}, false);
  }
  progress(QStringLiteral("START  Datei Umgewandelt (") + result.file + u')');
  // WriteFileAtomically returns an error text on failure and nothing on success.
  if (const std::optional<QString> error = WriteFileAtomically(result.file, *bytes)) {
    return stop({MessageCode::Text, {*error}}, false);
  }
  progress(QStringLiteral("FERTIG Datei anlegen"));

  progress(QStringLiteral("START  Prüfen Internetverbindung und Datei übertragen"));
  // The warning appears only when the URL uses http and plain http is allowed in the settings.
  if (QUrl(settings.portalUrl).scheme().compare(u"http", Qt::CaseInsensitive) == 0 && settings.allowPlainHttp) {
    progress(QStringLiteral("WARNUNG: Login und Passwort gehen unverschlüsselt (http) zu ") + host);
  }
  CHttpUploader uploader(settings, log);
  // Login and password are trimmed and Base64-encoded once more for the request. The event ID goes
  // trimmed and plain, and the file goes by its path.
  result.sent = uploader.upload(settings.portalUrl + QString::fromUtf16(kPortalResultsPath),
                                Base64EncodeText(account.login.trimmed()), result.file, account.eventId.trimmed(),
                                Base64EncodeText(account.password.trimmed()));
  // The HTTP status is kept even when the upload failed. It is 0 when no answer came.
  result.status = uploader.lastHttpResult();
  progress(QStringLiteral("FERTIG Prüfen Internetverbindung und Datei übertragen"));
  // The uploader's own failure text is carried in the message.
  if (!result.sent) {
    return stop({MessageCode::PortalNotSent, {uploader.failureText()}}, false);
  }
  progress(QStringLiteral("Ergebnisdatei ist übertragen!"));
  return result;
}

}  // namespace trg::core
