// States: saved (both flags false), flushed but unsaved (b_filechanged),
// unflushed (b_memorydatachanged and b_filechanged). While a file is open its
// working copy exists beside it and holds the last flushed state; a detached
// store has no working copy and saves straight to the regatta file.
#include "core/store/race_file.h"

#include "core/base/atomic_file.h"
#include "core/base/codepages.h"
#include "core/base/value_text.h"
#include "core/store/key_catalogue.h"
#include "core/store/master_data.h"
#include "core/store/packed_value.h"
#include "core/store/regatta_locks.h"
#include "core/store/regatta_merge.h"
#include "core/store/store_journal.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace trg::core {
namespace {

// This section holds one marker per format conversion. A non-empty marker makes UpdateRaceFile
// skip that conversion.
constexpr QStringView kConversions = u"FormatConversions";
// This pseudo key is read as nation and sail number joined. It is never stored, so Setkey,
// Truncatekey and SetRawKey refuse it.
constexpr QStringView kNatSegelnr = u"Nat+Segelnr";
// Bounds the search for a free "noname" name so a full folder cannot hang us.
constexpr int kMaxNonameCounter = 100000;
// Long enough to ride over a command line that looks whether the file is open.
constexpr std::chrono::milliseconds kOpenLockWait{1000};

// The question is appended to a first line saying that temporary data was found. YES keeps the
// working copy for recovery; NO makes the caller switch to a free noname file.
const QString kWorkingCopyQuestion = QStringLiteral(
    "\nDrücken Sie JA, wenn das System mit den temporären Dateien geladen werden soll und nicht durch "
    "einen anderen Benutzer geöffnet ist.\nDrücken Sie NEIN, wenn die Datei aktuell durch einen anderen "
    "Benutzer geöffnet ist.");

// The certificate keys that older files keep as "ORCbrief_<x>".
constexpr QStringView kOrcCertificateKeys[] = {u"nat",
                                               u"certnr",
                                               u"fileID",
                                               u"baujahr",
                                               u"YachtTyp",
                                               u"crwgt",
                                               u"da",
                                               u"gp",
                                               u"ilcga",
                                               u"pltO",
                                               u"pldO",
                                               u"pltI",
                                               u"pldI",
                                               u"plt2h",
                                               u"pld2h",
                                               u"TriNumOff",
                                               u"TriNumIn",
                                               u"DHToD",
                                               u"DHToT",
                                               u"HandicapWindwardLeeward",
                                               u"HandicapOceanCourse",
                                               u"HandicapOlympic",
                                               u"HandicapCircularRandom",
                                               u"HandicapVariableBeat",
                                               u"HandicapVariable52",
                                               u"HandicapVariable60",
                                               u"HandicapVariable75",
                                               u"HandicapVariable90",
                                               u"HandicapVariable110",
                                               u"HandicapVariable120",
                                               u"HandicapVariable135",
                                               u"HandicapVariable150",
                                               u"HandicapVariableRun",
                                               u"AngleVariableUp",
                                               u"AngleVariableDown",
                                               u"datum",
                                               u"tmf",
                                               u"tmfoff"};

// Compares names ignoring case. afterKeyChange uses it for the master data section's name.
bool sameName(QStringView a, QStringView b) { return CaseInsensitiveEqual()(a, b); }

// Every code unit at or below 32 counts as blank, so an empty ID or one made only of spaces or
// tabs is refused as empty.
bool isBlank(QStringView text) {
  for (const QChar ch : text) {
    if (ch.unicode() > 32) {
      return false;
    }
  }
  return true;
}

// A section name that would break the INI line structure if written.
bool unsafeSectionName(QStringView ID) {
  // Control characters and either bracket make a name unfit. Only write accesses check this; reads
  // do not.
  for (const QChar ch : ID) {
    if (ch.unicode() < 32 || ch == u']' || ch == u'[') {
      return true;
    }
  }
  return false;
}

// `trg NEW.trg` names a regatta to start: after asking, it is created as a
// new regatta is (a single blank). False leaves the start to fall back.
bool createdNewRegattaFile(const QString& argument, const QString& name, Questioner& questioner, Reporter& reporter) {
  // Only an argument ending in ".trg" together with a YES answer creates the file. A write error
  // is reported and gives false, just like a refusal.
  if (!NamesNewRegatta(argument) || !questioner.askYesNo(NewRegattaQuestion(name))) {
    return false;
  }
  if (const auto error = WriteFileAtomically(name, QByteArray(kNewRegattaFileText))) {
    reporter.error(*error);
    return false;
  }
  return true;
}

}  // namespace

// Only a dot after the last "/" counts as an extension: "/a/r.old" gives "/a/r.trg", while
// "/a.b/r" gives "/a.b/r.trg".
QString ChangeFileExt(const QString& path, const QString& extension) {
  const qsizetype slash = path.lastIndexOf(u'/');
  const qsizetype dot = path.lastIndexOf(u'.');
  return (dot > slash ? path.left(dot) : path) + extension;
}

// The ending is matched ignoring case, so "RACE.TRG" also names a new regatta.
bool NamesNewRegatta(const QString& argument) { return argument.endsWith(QStringLiteral(".trg"), Qt::CaseInsensitive); }

QString NewRegattaQuestion(const QString& name) {
  return QStringLiteral("Datei existiert nicht: ") + name + QStringLiteral("\nNeue Regatta anlegen?");
}

// questioner may be null, as openDetached passes it; askToUseWorkingCopy and
// takeOtherWritersChanges then act as if NO was answered. trg.ini is read from the given folder.
TData_RaceFile::TData_RaceFile(QString programFolder, Reporter& reporter, Questioner* questioner)
    : s_programpath(std::move(programFolder)),
      reporter_(reporter),
      questioner_(questioner),
      settings_(s_programpath + QStringLiteral("trg.ini")) {}

// The order matters here. The name is chosen, a found working copy is offered, the open lock is
// taken and the name is remembered, all before any data is read, so the lock and the setting
// follow the file that is actually loaded.
TData_RaceFile::TData_RaceFile(const StoreContext& context, const QStringList& arguments)
    : TData_RaceFile(context.programFolder, context.reporter, &context.questioner) {
  const QString noname = s_programpath + QStringLiteral("noname.trg");
  QString name;
  if (!arguments.isEmpty() && !arguments.front().isEmpty()) {
    // The argument's extension is replaced, so "race.txt" opens "race.trg". A missing file is
    // created only when the user agrees.
    name = ChangeFileExt(QFileInfo(arguments.front()).absoluteFilePath(), QStringLiteral(".trg"));
    if (!QFileInfo::exists(name) && !createdNewRegattaFile(arguments.front(), name, *questioner_, reporter_)) {
      name.clear();
    }
  }
  // With no usable argument, the last file from the "Files/Actual" setting is taken. The fallback
  // is noname.trg in the program folder.
  if (name.isEmpty() || !QFileInfo::exists(name)) {
    // The very first start shows the sample regatta the program folder holds.
    const QString sample = s_programpath + QStringLiteral("sample-regatta.trg");
    name = settings_.readString(QStringLiteral("Files"), QStringLiteral("Actual"),
                                QFileInfo::exists(sample) ? sample : noname);
    if (name.isEmpty() || !QFileInfo::exists(name)) {
      name = noname;
    }
  }
  setFileNames(name);
  if (QFileInfo::exists(s_workfilename) &&
      !askToUseWorkingCopy(QStringLiteral("Es wurden temporäre Daten zur TalvoNG-Datei gefunden."))) {
    // Refusing the working copy leaves it on disk untouched and switches to a noname file that has
    // no working copy.
    setFileNames(freeNonameFile());
  }
  holdOpenLock();
  rememberAsActual();

  // The catalogue check runs at every start and only reports; loading goes on.
  for (const QString& name : DoublyDefinedKeyNames(KeyCatalogue())) {
    reporter_.error(QStringLiteral("Internal error: Datafield Key doubly defined:") + name);
  }
  // A working copy that exists at this point was left by an earlier run, and its data is loaded
  // instead of the regatta file's.
  const bool recovering = QFileInfo::exists(s_workfilename);
  const FileBytes loaded = ReadWholeFile(recovering ? s_workfilename : s_filename);
  if (loaded.error) {
    reporter_.error(*loaded.error);
  }
  // lastKnownFile_ holds the regatta file's bytes even when recovering. takeOtherWritersChanges
  // compares the file on disk against it to find changes made by other writers.
  lastKnownFile_ = recovering ? ReadWholeFile(s_filename).bytes : loaded.bytes;
  loadDocument(loaded.bytes, recovering ? LoadedFrom::WorkingCopy : LoadedFrom::RegattaFile);
}

// With DetachedUse::Change, the write lock is taken before the file is read and is kept in the
// store, so nobody else writes between this read and the save. A busy lock and a lock that cannot
// be made are told apart in the result. The store's program folder is the file's own folder.
TData_RaceFile::DetachedOpen TData_RaceFile::openDetached(const QString& path, Reporter& reporter, DetachedUse use) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  if (QFileInfo(absolute).isDir()) {
    return {nullptr, QStringLiteral("\"") + path + QStringLiteral("\" is a directory, not a regatta file.")};
  }
  std::unique_ptr<RegattaLock> writeLock;
  if (use == DetachedUse::Change) {
    writeLock = std::make_unique<RegattaLock>(WriteLockPath(absolute), kWriteLockWait);
    if (writeLock->busy()) {
      return {nullptr, QStringLiteral("\"") + path + QStringLiteral("\" is being written by another program"), true};
    }
    if (!writeLock->held()) {
      return {nullptr, writeLock->failure(), false, true};
    }
  }
  if (!QFileInfo(absolute).isFile()) {
    return {nullptr, QStringLiteral("Regatta file \"") + path + QStringLiteral("\" does not exist.")};
  }
  const FileBytes loaded = ReadWholeFile(absolute);
  if (loaded.error) {
    return {nullptr, *loaded.error};
  }
  std::unique_ptr<TData_RaceFile> store(
      new TData_RaceFile(QFileInfo(absolute).absolutePath() + u'/', reporter, nullptr));
  store->writeLock_ = std::move(writeLock);
  // This must be set before loadDocument, which would otherwise write a working copy beside the
  // file.
  store->b_detached = true;
  store->s_filename = absolute;
  store->s_workfilename = ChangeFileExt(absolute, QStringLiteral(".~trg"));
  store->loadDocument(loaded.bytes, LoadedFrom::RegattaFile);
  return {std::move(store), QString()};
}

TData_RaceFile::~TData_RaceFile() {
  // The working copy is removed unless endWithoutQuestions decided to keep it for the next start.
  if (!b_detached && !b_keepWorkingCopy) {
    QFile::remove(s_workfilename);
  }
}

void TData_RaceFile::setFileNames(const QString& regattaFile) {
  s_filename = regattaFile;
  // The working copy's name always follows the regatta file's name: "r.trg" gives "r.~trg".
  s_workfilename = ChangeFileExt(regattaFile, QStringLiteral(".~trg"));
}

void TData_RaceFile::rememberAsActual() const {
  if (const auto error = settings_.writeString(QStringLiteral("Files"), QStringLiteral("Actual"), s_filename)) {
    reporter_.error(*error);
  }
}

bool TData_RaceFile::askToUseWorkingCopy(const QString& firstLine) const {
  return questioner_ != nullptr && questioner_->askYesNo(firstLine + kWorkingCopyQuestion);
}

// Tries noname.trg, noname1.trg, noname2.trg and so on. A name is free only when neither the file
// nor its working copy exists, and the search stops after kMaxNonameCounter tries.
QString TData_RaceFile::freeNonameFile() const {
  QString candidate = s_programpath + QStringLiteral("noname.trg");
  for (int counter = 1; counter <= kMaxNonameCounter; ++counter) {
    if (!QFileInfo::exists(candidate) && !QFileInfo::exists(ChangeFileExt(candidate, QStringLiteral(".~trg")))) {
      break;
    }
    candidate = s_programpath + QStringLiteral("noname%1.trg").arg(counter);
  }
  return candidate;
}

// Every load passes here. The journal base becomes the loaded bytes and both flags are reset,
// except that working-copy data sets b_filechanged because it may differ from the saved file. The
// cache is read before UpdateRaceFile because the conversions loop over the race count.
void TData_RaceFile::loadDocument(const QByteArray& bytes, LoadedFrom from) {
  MemIniFile = IniDocument::parse(bytes);
  MemIniFile.keepChanges();
  journalBase_ = bytes;
  b_memorydatachanged = false;
  b_filechanged = from == LoadedFrom::WorkingCopy;
  if (from == LoadedFrom::RegattaFile && !b_detached) {
    writeWorkingCopy();
  }
  readCachedMasterData();
  UpdateRaceFile();
}

// Every write of the store passes here. A write lock is held for the call unless the store already
// holds one for this regatta file. Given bytes are written as they are; otherwise the document is
// merged with other writers' changes, journalled and serialized. Only a successful write forgets
// the document's changes, and only a write to the regatta file itself updates lastKnownFile_.
std::optional<QString> TData_RaceFile::writeLocked(const QString& regattaFile, const QString& path,
                                                   const std::optional<QByteArray>& bytes) {
  std::unique_ptr<RegattaLock> lock;
  if (!writeLock_ || writeLock_->path() != WriteLockPath(regattaFile)) {
    lock = std::make_unique<RegattaLock>(WriteLockPath(regattaFile), kWriteLockWait);
    if (lock->busy()) {
      return QStringLiteral("Die Datei wird gerade von einem anderen Programm geschrieben; nicht gespeichert: ") + path;
    }
    // A lock that cannot be made because the folder is gone leaves the
    // write to fail with the real cause; a full disk is said at once.
    if (!lock->held() && QFileInfo(QFileInfo(path).absolutePath()).isDir()) {
      return QStringLiteral("Cannot write \"") + path + QStringLiteral("\": ") + lock->failure();
    }
  }
  if (bytes) {
    return WriteFileAtomically(path, *bytes);
  }
  // This also runs when writing the working copy, whose regattaFile is s_filename, so every flush
  // takes in what others saved meanwhile.
  if (regattaFile == s_filename) {
    takeOtherWritersChanges();
  }
  const QByteArray serialized = MemIniFile.serialize();
  bool baseMatched = false;
  if (journal_ && regattaFile == s_filename) {
    StoreWrite write{s_filename, MemIniFile, serialized, journalBase_, path == s_filename, changeSource_};
    // A journal error stops the write before any file is touched.
    if (auto error = journal_->record(write)) {
      return error;
    }
    baseMatched = write.loadedMatched;
  }
  auto error = WriteFileAtomically(path, serialized);
  if (error) {
    if (journal_ && regattaFile == s_filename) {
      journal_->unwritten();
    }
    return error;
  }
  MemIniFile.forgetChanges();
  // The journal base is dropped only when the journal found that it matched.
  if (baseMatched) {
    journalBase_.reset();
  }
  if (path == s_filename) {
    lastKnownFile_ = serialized;
  }
  return error;
}

void TData_RaceFile::setJournal(std::shared_ptr<StoreJournal> journal) { journal_ = std::move(journal); }

// This is for edits beyond single keys. Every call counts as a change and refreshes the cache, but
// the hooks in afterKeyChange do not run.
void TData_RaceFile::EditDocument(const std::function<void(IniDocument&)>& edit) {
  edit(MemIniFile);
  markChanged();
  readCachedMasterData();
}

// Performs a three-way merge: the file now on disk (theirs), the last bytes this store read or
// wrote (base), and the document in memory. Conflicts are put as a question; without a questioner,
// or on NO, memory wins. A file that is unreadable, missing or unchanged is left alone. Afterwards
// lastKnownFile_ takes the disk bytes, so the same outside change is never merged twice.
void TData_RaceFile::takeOtherWritersChanges() {
  if (b_detached) {
    return;  // a detached store holds the write-lock from its read to its save
  }
  const FileBytes now = ReadWholeFile(s_filename);
  if (now.error || now.bytes == lastKnownFile_ || !QFileInfo::exists(s_filename)) {
    return;
  }
  const IniDocument theirs = IniDocument::parse(now.bytes);
  // A file that holds no section any more was not changed by a writer of
  // regattas; the save puts the regatta back.
  if (theirs.sectionNames().isEmpty()) {
    return;
  }
  const IniDocument base = IniDocument::parse(lastKnownFile_);
  const QList<MergeConflict> conflicts = MergeConflicts(MemIniFile, base, theirs);
  const bool theirsWin =
      !conflicts.isEmpty() && questioner_ != nullptr && questioner_->askYesNo(OtherWriterQuestion(conflicts));
  if (MergeOtherWriter(MemIniFile, base, theirs, theirsWin)) {
    markChanged();
    readCachedMasterData();
  }
  lastKnownFile_ = now.bytes;
}

void TData_RaceFile::holdOpenLock() {
  const QString path = OpenLockPath(s_filename);
  // An open lock already held for this file is kept.
  if (openLock_ && openLock_->held() && openLock_->path() == path) {
    return;
  }
  // The old lock is released before the new one is made, so that at most one open lock exists at a
  // time.
  openLock_.reset();
  openLock_ = std::make_unique<RegattaLock>(path, kOpenLockWait);
}

bool TData_RaceFile::writeWorkingCopy() {
  if (const auto error = writeLocked(s_filename, s_workfilename)) {
    reporter_.error(*error);
    return false;
  }
  return true;
}

void TData_RaceFile::readCachedMasterData() {
  // An unreadable count gives 0, and the count is clamped to 0..kMaxRaceCount so that loops over
  // races stay bounded. The type is compared exactly, so "klasse" does not count.
  const int races = TextToIntDef(Getkey(kMasterDataSection, u"anzahl_wettfahrten"), 0);
  i_AnzWf = std::clamp(races, 0, kMaxRaceCount);
  b_NurKlassenwertungen = Getkey(kMasterDataSection, u"Zentral_TRGTyp") == u"Klasse";
}

// Each step can fail. The names switch to the new ".trg" file, a found working copy is offered,
// and a missing file is created from the new-regatta text. Only after the data has been read are
// the old working copy removed, the open lock moved and the document replaced. On failure the
// previous names are restored and the old document stays loaded.
bool TData_RaceFile::OpenOrNewfile(const QString& Newfilename) {
  const QString previousFile = s_filename;
  const QString previousWorkfile = s_workfilename;
  setFileNames(ChangeFileExt(QFileInfo(Newfilename).absoluteFilePath(), QStringLiteral(".trg")));
  // Reopening the file that is already open drops its working copy, so the file is read fresh
  // rather than offered for recovery.
  if (!b_detached && s_workfilename == previousWorkfile) {
    QFile::remove(s_workfilename);
  }
  if (QFileInfo::exists(s_workfilename) &&
      !askToUseWorkingCopy(QStringLiteral("Es wurden temporäre Daten zur Regattadatei gefunden."))) {
    setFileNames(freeNonameFile());
  }
  const bool recovering = QFileInfo::exists(s_workfilename);
  // With nothing on disk yet, an empty regatta is written first so that the load below has a file
  // to read.
  if (!recovering && !QFileInfo::exists(s_filename)) {
    if (const auto error = writeLocked(s_filename, s_filename, QByteArray(kNewRegattaFileText))) {
      reporter_.error(*error);
      setFileNames(previousFile);
      return false;
    }
  }
  const FileBytes loaded = ReadWholeFile(recovering ? s_workfilename : s_filename);
  if (loaded.error) {
    reporter_.error(*loaded.error);
    s_filename = previousFile;
    s_workfilename = previousWorkfile;
    return false;
  }
  // The old working copy is removed only once the new data has been read, so a failed open keeps
  // it.
  if (!b_detached && previousWorkfile != s_workfilename) {
    QFile::remove(previousWorkfile);
  }
  if (!b_detached) {
    holdOpenLock();
  }
  lastKnownFile_ = recovering ? ReadWholeFile(s_filename).bytes : loaded.bytes;
  loadDocument(loaded.bytes, recovering ? LoadedFrom::WorkingCopy : LoadedFrom::RegattaFile);
  rememberAsActual();
  return true;
}

// Writes unflushed memory to the working copy, while b_filechanged stays set until savefile.
// source reaches the journal through changeSource_ for this write only. A detached store has no
// working copy and returns true at once.
bool TData_RaceFile::flushfile(const QString& source) {
  if (!b_memorydatachanged || b_detached) {
    return true;
  }
  changeSource_ = source;
  const bool written = writeWorkingCopy();
  changeSource_.clear();
  if (!written) {
    return false;
  }
  b_memorydatachanged = false;
  return true;
}

// Drops the changes made since the last flush by reloading the working copy. b_filechanged stays
// set, because the working copy still differs from the saved file.
void TData_RaceFile::ReturnToFlushFileData() {
  if (!b_memorydatachanged || b_detached) {
    return;
  }
  const FileBytes loaded = ReadWholeFile(s_workfilename);
  if (loaded.error) {
    reporter_.error(*loaded.error);
    return;
  }
  // Conversions of an older format run again: the working copy may predate them.
  loadDocument(loaded.bytes, LoadedFrom::WorkingCopy);
}

// Flushing first means a detached store, whose flush does nothing, writes memory straight to the
// regatta file. Nothing is written when nothing has changed since the last save.
bool TData_RaceFile::savefile() {
  if (!flushfile()) {
    return false;
  }
  if (!b_filechanged) {
    return true;
  }
  if (const auto error = writeLocked(s_filename, s_filename)) {
    reporter_.error(*error);
    return false;
  }
  b_filechanged = false;
  b_memorydatachanged = false;
  return true;
}

bool TData_RaceFile::savefileAs(const QString& NewFileName) {
  // No flush first: the old working copy is dropped anyway, and a failure to
  // write it (its folder gone) must not stop saving somewhere else.
  const QString target = ChangeFileExt(QFileInfo(NewFileName).absoluteFilePath(), QStringLiteral(".trg"));
  // The bytes go to writeLocked as given, with no merge with other writers and no journal record
  // for the new target.
  const QByteArray bytes = MemIniFile.serialize();
  if (const auto error = writeLocked(target, target, bytes)) {
    reporter_.error(*error);
    return false;
  }
  // The names switch only after the write has succeeded, so a failure leaves the store on its old
  // file.
  const QString previousWorkfile = s_workfilename;
  setFileNames(target);
  lastKnownFile_ = bytes;
  // The new file's journal starts from these bytes.
  MemIniFile.forgetChanges();
  journalBase_ = bytes;
  // Saving under the same name keeps the working copy and the lock. A new name removes the old
  // copy and takes the new file's open lock.
  if (!b_detached && previousWorkfile != s_workfilename) {
    QFile::remove(previousWorkfile);
    holdOpenLock();
  }
  b_filechanged = false;
  b_memorydatachanged = false;
  if (!b_detached && !writeWorkingCopy()) {
    b_memorydatachanged = true;  // the next flush tries again
  }
  if (!b_detached) {
    rememberAsActual();
  }
  return true;
}

bool TData_RaceFile::endWithoutQuestions() {
  if (b_detached) {
    return true;
  }
  // A failed flush keeps the working copy for the next start and returns false.
  if (!flushfile()) {
    b_keepWorkingCopy = true;
    return false;
  }
  // A change made and undone leaves the data as saved: nothing to offer.
  b_keepWorkingCopy = b_filechanged && ReadWholeFile(s_filename).bytes != MemIniFile.serialize();
  return true;
}

int TData_RaceFile::GetKeyID(QStringView key) const { return core::GetKeyID(key); }

// Returns the key's catalogue number, or 0 after reporting. The errors are a blank ID, an ID unfit
// for a section name on writes, a key not in the catalogue, or negative indexes. Each negative
// index is reported, so (-1, -2) gives two reports.
int TData_RaceFile::checkedKeyId(QStringView ID, QStringView key, int idx1, int idx2, Access access) const {
  const auto operation = [access] {
    switch (access) {
      case Access::Get:
        return QStringLiteral("Getkey()");
      case Access::Set:
        return QStringLiteral("Setkey()");
      case Access::Truncate:
        return QStringLiteral("Truncatekey()");
    }
    return QString();
  };
  if (isBlank(ID)) {
    reporter_.error(QStringLiteral("Internal error: Empty ID given to %1.").arg(operation()) + key.toString());
    return 0;
  }
  if (access != Access::Get && unsafeSectionName(ID)) {
    reporter_.error(QStringLiteral("Internal error: ID \"%1\" given to %2 is not a valid section name.")
                        .arg(ID.toString(), operation()));
    return 0;
  }
  const int keyId = core::GetKeyID(key);
  if (keyId == 0) {
    reporter_.error(
        QStringLiteral("Internal error: Key \"%1\" given to %2 is undefined.").arg(key.toString(), operation()));
    return 0;
  }
  if (idx1 >= 0 && idx2 >= 0) {
    return keyId;
  }
  for (const int index : {idx1, idx2}) {
    if (index < 0) {
      reporter_.error(
          QStringLiteral("Internal error: Key-ID1 \"%1\" given to %2 is undefined.").arg(index).arg(operation()));
    }
  }
  return 0;
}

// Returns the key's whole unescaped value, or fallback when the section lacks the key. Setkey and
// Truncatekey pass "", so an absent key is built up from empty, not from its default.
QString TData_RaceFile::unescapedValue(QStringView ID, int keyId, QStringView fallback) const {
  const KeyCatalogueRow& row = KeyCatalogueRowOf(keyId);
  const QString* raw = MemIniFile.value(ID, row.name, keyId);
  if (raw == nullptr) {
    return fallback.toString();
  }
  return StringFromIniFileString(*raw, row.type);
}

QString TData_RaceFile::Getkey(QStringView ID, QStringView key, int idx1, int idx2) const {
  // The nation is padded to at least 3 characters, then comes a blank, then the sail number
  // right-aligned to at least 6: "AUT" and "123" give "AUT    123".
  if (key == kNatSegelnr) {
    const QString nation = Getkey(ID, u"Nation", idx1, idx2);
    const QString sailNumber = Getkey(ID, u"SegelNr", idx1, idx2);
    return nation.leftJustified(3, u' ') + u' ' + sailNumber.rightJustified(6, u' ');
  }
  const int keyId = checkedKeyId(ID, key, idx1, idx2, Access::Get);
  if (keyId == 0) {
    return {};
  }
  const KeyCatalogueRow& row = KeyCatalogueRowOf(keyId);
  const QString* raw = MemIniFile.value(ID, row.name, keyId);
  if (raw == nullptr) {
    // Every item of an absent key reads as the default; the catalogue's
    // texts live for the whole run, so no copy is needed.
    return QString::fromRawData(row.defaultValue.data(), row.defaultValue.size());
  }
  // A present key is unescaped by its type and then cut down to one item. An empty or missing item
  // gives the key's default.
  return GetValueAtIndex(StringFromIniFileString(*raw, row.type), idx1, idx2, row.defaultValue);
}

bool TData_RaceFile::refusedReadOnly(QStringView key) const {
  if (key != kNatSegelnr) {
    return false;
  }
  reporter_.error(QStringLiteral("Internal error: Readonly key cannot be set: ") + key.toString());
  return true;
}

// Reads the whole unescaped value, replaces one item, drops trailing separators and stores the
// result escaped again. The value is stored even when unchanged, but only a type-aware difference
// marks the file changed, so "7" over "07" in an integer key is no change. afterKeyChange runs
// every time.
void TData_RaceFile::Setkey(QStringView ID, QStringView key, int idx1, int idx2, const QString& value) {
  if (refusedReadOnly(key)) {
    return;
  }
  const int keyId = checkedKeyId(ID, key, idx1, idx2, Access::Set);
  if (keyId == 0) {
    return;
  }
  const KeyCatalogueRow& row = KeyCatalogueRowOf(keyId);
  const PackedChange change =
      SetValueAtIndex(unescapedValue(ID, keyId, u""), idx1, idx2, itemToSet(value), row.defaultValue, row.type);
  storeValue(ID, keyId, OptimizeKeyString(change.value));
  if (change.changed) {
    markChanged();
  }
  afterKeyChange(ID, key);
}

// A value with a blank or control character at either end, or with a character outside the plain
// set, is cleaned: separators become blanks, then TrimControl runs. When the document does not
// hold any character, only ASCII counts as plain, and the cleaned item is mapped to the
// Windows-1252 repertoire.
QString TData_RaceFile::itemToSet(const QString& value) const {
  // Nearly every value is an item already: kept, uncopied. Imports and
  // certificates set thousands.
  const bool ascii = !MemIniFile.holdsAnyCharacter();
  const auto plain = [ascii](QChar ch) {
    return ascii ? ch.unicode() < 0x80 : ch != kSegmentSeparator && ch != kItemSeparator;
  };
  // An empty value passes unchanged and is stored as an empty item, which reads back as the key's
  // default.
  if (value.isEmpty() ||
      (value.front().unicode() > 32 && value.back().unicode() > 32 && std::all_of(value.begin(), value.end(), plain))) {
    return value;
  }
  QString item = TrimControl(ClearDelimitersInString(value));
  if (!MemIniFile.holdsAnyCharacter()) {
    item = ToWindows1252Repertoire(item);
  }
  return item;
}

// Follows the same flow as Setkey, but cuts with TruncateAtIndex. Cutting past the end changes
// nothing and does not mark the file changed.
void TData_RaceFile::Truncatekey(QStringView ID, QStringView key, int idx1, int idx2) {
  if (key == kNatSegelnr) {
    reporter_.error(QStringLiteral("Key KEY_M_NatSegelnr is read only and cannot be truncated."));
    return;
  }
  const int keyId = checkedKeyId(ID, key, idx1, idx2, Access::Truncate);
  if (keyId == 0) {
    return;
  }
  const PackedChange change = TruncateAtIndex(unescapedValue(ID, keyId, u""), idx1, idx2);
  storeValue(ID, keyId, OptimizeKeyString(change.value));
  if (change.changed) {
    markChanged();
  }
  afterKeyChange(ID, key);
}

// Stores escaped file text for a key as a whole, at indexes 0, 0. An uncatalogued key gives false
// without a report, because the checks after it are skipped. The file is marked changed even when
// the value is the same.
bool TData_RaceFile::SetRawKey(QStringView ID, QStringView key, const QString& rawValue) {
  const int keyId = core::GetKeyID(key);
  if (keyId == 0 || key == kNatSegelnr || checkedKeyId(ID, key, 0, 0, Access::Set) == 0) {
    return false;
  }
  const KeyCatalogueRow& row = KeyCatalogueRowOf(keyId);
  // Read back and stored again, so that what is in memory is what the next
  // open reads, in this file's encoding.
  QString value = StringFromIniFileString(rawValue, row.type);
  if (!MemIniFile.holdsAnyCharacter()) {
    value = ToWindows1252Repertoire(value);
  }
  storeValue(ID, keyId, value);
  markChanged();
  afterKeyChange(ID, row.name);
  return true;
}

// Every stored value passes here. It is made canonical and then escaped for the key's type, so
// "a#b" is stored as "a##b". An empty result removes the key, so absent and empty stay the same.
void TData_RaceFile::storeValue(QStringView ID, int keyId, const QString& value) {
  const KeyCatalogueRow& row = KeyCatalogueRowOf(keyId);
  // A blank at either end (an item cut short, a separator turned into a
  // blank) goes here already: what is in memory is exactly what the next
  // open reads.
  const QString escaped = StringToIniFileString(CanonicalKeyString(value), row.type);
  if (escaped.isEmpty()) {
    MemIniFile.removeKey(ID, row.name);
  } else {
    // The catalogue's names live for the whole run: the key needs no copy.
    MemIniFile.setValue(ID, QString::fromRawData(row.name.data(), row.name.size()), escaped);
  }
}

// A change in memory is also a change against the saved file, so both flags go up together.
void TData_RaceFile::markChanged() {
  b_filechanged = true;
  b_memorydatachanged = true;
}

void TData_RaceFile::afterKeyChange(QStringView ID, QStringView key) {
  // Only the race count and the regatta type are cached, and only from the master data section,
  // whose name is matched ignoring case.
  if (sameName(ID, kMasterDataSection) && (key == u"anzahl_wettfahrten" || key == u"Zentral_TRGTyp")) {
    readCachedMasterData();
  }
  // The newer participation keys are built from these older keys and are rebuilt after every
  // change to them.
  if (key == u"Teilnahme" || key == u"Wertungsgruppen") {
    UpdateMeldungClassAndParticipation(ID);
  }
}

void TData_RaceFile::UpdateRaceFile() {
  // Each conversion runs once per file. It is skipped when its marker is set; otherwise it runs on
  // every section sectionNames gives for "M " and then sets its marker to "DONE". A run marks the
  // file changed, so a converted file is offered for saving. The class and participation
  // conversion runs before the certificate conversion.
  const auto runOnEntries = [this](QStringView marker, auto conversion) {
    const QString* done = MemIniFile.value(kConversions, marker);
    if (done != nullptr && !done->isEmpty()) {
      return;
    }
    for (const QString& section : MemIniFile.sectionNames(u"M ")) {
      (this->*conversion)(section);
    }
    MemIniFile.setValue(kConversions.toString(), marker.toString(), QStringLiteral("DONE"));
    markChanged();
  };
  runOnEntries(u"ClassAndParticipationAssignments", &TData_RaceFile::convertOlderClassAndParticipation);
  runOnEntries(u"CertificatesIMSORCunificationV2", &TData_RaceFile::updateMeldungCertificate);
}

void TData_RaceFile::convertOlderClassAndParticipation(QStringView ID) {
  // An entry with only the newer keys (a file that lost its conversion
  // marker) has nothing older to rebuild from and keeps its groups.
  const auto stored = [&](QStringView key) {
    const QString* value = MemIniFile.value(ID, key);
    return value != nullptr && !value->isEmpty();
  };
  const bool older = stored(u"Teilnahme") || stored(u"Wertungsgruppen");
  const bool newer = stored(u"ClassesAssignedToYacht") || stored(u"ParticipationsOfYacht");
  // The rebuild runs when older keys exist or when neither kind does. Only an entry holding newer
  // keys alone keeps them as they are.
  if (older || !newer) {
    UpdateMeldungClassAndParticipation(ID);
  }
}

// Rebuilds "ParticipationsOfYacht". Segment 0 takes the overall participation per race at items
// 1..i_AnzWf. Each filled group slot 1..5 becomes the next segment, with the group name at item 0
// and its participation per race after it. Empty slots are skipped, so filled slots 1 and 3 give
// segments 1 and 2.
void TData_RaceFile::UpdateMeldungClassAndParticipation(QStringView ID) {
  // The writes go to other keys than the reads, so they can wait for the end.
  std::vector<KeyWrite> writes;
  for (int race = 1; race <= i_AnzWf; ++race) {
    writes.push_back({u"ParticipationsOfYacht", 0, race, Getkey(ID, u"Teilnahme", 0, race)});
  }
  int assignment = 0;
  QString groups;
  for (int slot = 1; slot <= 5; ++slot) {
    const QString group = Getkey(ID, u"Wertungsgruppen", slot, 0);
    if (group.isEmpty()) {
      continue;
    }
    ++assignment;
    groups += group + u';';
    writes.push_back({u"ParticipationsOfYacht", assignment, 0, group});
    for (int race = 1; race <= i_AnzWf; ++race) {
      writes.push_back({u"ParticipationsOfYacht", assignment, race, Getkey(ID, u"Teilnahme", slot, race)});
    }
  }
  Setkeys(ID, writes);
  // Segments left over from an earlier, longer list are cut off: with two groups, segment 3 and
  // everything after it go.
  Truncatekey(ID, u"ParticipationsOfYacht", assignment + 1, 0);
  // The group names each followed by ";", such as "A;B;"; the text is empty when no slot is
  // filled.
  Setkey(ID, u"ClassesAssignedToYacht", 0, 0, groups);
}

// An IMS version of "V1.1" is only renamed to "IMS1.1". An ORC version of "V1.1" becomes "ORC1.1",
// and each listed ORCbrief_ value is copied as stored text into the matching Imsbrief_ key; an
// absent or empty source removes the target. The ORCbrief_ keys stay, and other versions are left
// alone.
void TData_RaceFile::updateMeldungCertificate(QStringView ID) {
  const QString* imsVersion = MemIniFile.value(ID, u"Imsbrief_Version");
  const QString* orcVersion = MemIniFile.value(ID, u"ORCbrief_Version");
  // IMS is checked first, so an entry with both versions at "V1.1" gets only the IMS rename.
  if (imsVersion != nullptr && *imsVersion == u"V1.1") {
    Setkey(ID, u"Imsbrief_Version", 0, 0, QStringLiteral("IMS1.1"));
    return;
  }
  if (orcVersion == nullptr || *orcVersion != u"V1.1") {
    return;
  }
  Setkey(ID, u"Imsbrief_Version", 0, 0, QStringLiteral("ORC1.1"));
  for (const QStringView key : kOrcCertificateKeys) {
    const QString* source = MemIniFile.value(ID, QStringLiteral("ORCbrief_") + key.toString());
    const QString target = QStringLiteral("Imsbrief_") + key.toString();
    if (source == nullptr || source->isEmpty()) {
      MemIniFile.removeKey(ID, target);
    } else {
      // The copy bypasses Setkey, so the stored text is not escaped a second time.
      MemIniFile.setValue(ID.toString(), target, *source);
    }
  }
  markChanged();
}

}  // namespace trg::core
