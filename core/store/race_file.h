// The regatta file store `TData_RaceFile`: one regatta file held in memory,
// its working copy, and key access through the key catalogue with packed
// values. Record operations and certificate operations come with their own
// units; the catalogue is in key_catalogue.h, packing in packed_value.h.
#pragma once

#include "core/base/services.h"
#include "core/store/ini_document.h"
#include "core/store/ini_file.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace trg::core {

// Races are numbered 1..32; a larger count read from a file is cut to this.
inline constexpr int kMaxRaceCount = 32;

// What a new regatta file holds: a single blank.
inline constexpr char kNewRegattaFileText[] = " ";

class RegattaLock;
class StoreJournal;

// Certificate records (certificate_records.h).
struct RMSdatatype;
struct IRCdatatype;
enum class certificateType : int;

// Moves of a group in the group order.
enum class wertungsgruppenplatzierungAufgabe { _gruppenachoben, _gruppenachunten };

struct StoreContext {
  QString programFolder;  // ends with "/"
  Reporter& reporter;
  Questioner& questioner;
};

// One item to write (TData_RaceFile::Setkeys).
struct KeyWrite {
  QStringView key;
  int idx1 = 0;
  int idx2 = 0;
  QString value;
};

class TData_RaceFile {
 public:
  // Program start: opens the file named by the first argument (a missing
  // "*.trg" is started as a new regatta when the user says so), else the one
  // trg.ini names as opened last, else (never started before) the program
  // folder's "sample-regatta.trg", else "noname.trg" in the program folder;
  // a left-over working copy is recovered after asking.
  TData_RaceFile(const StoreContext& context, const QStringList& arguments);

  // Deletes the working copy (unless `endWithoutQuestions` kept it);
  // neither flushes nor saves.
  ~TData_RaceFile();

  TData_RaceFile(const TData_RaceFile&) = delete;
  TData_RaceFile& operator=(const TData_RaceFile&) = delete;

  enum class DetachedUse { Read, Change };
  struct DetachedOpen {
    std::unique_ptr<TData_RaceFile> store;  // null when the file could not be read
    QString error;
    bool busy = false;        // for a change: another writer held the write-lock
    bool lockFailed = false;  // for a change: the write-lock could not be made (the error says why)
  };
  // Opens one existing regatta file for a tool that must not disturb the
  // desktop program: no working copy is made and trg.ini is not touched.
  // `savefile` writes the regatta file itself. For a change the store holds
  // the file's write-lock from before reading until it is destroyed, so no
  // other writer's change falls between its read and its save.
  [[nodiscard]] static DetachedOpen openDetached(const QString& path, Reporter& reporter,
                                                 DetachedUse use = DetachedUse::Read);

  // Leaves the current file and opens `Newfilename` (created with a single
  // blank when missing). The file already open is read again from disk: its
  // own working copy is no other user's and is dropped, so the caller settles
  // unsaved changes first. False, with nothing changed, when it cannot be read
  // or created.
  bool OpenOrNewfile(const QString& Newfilename);

  // Writes unflushed changes to the working copy. False (flag kept) when the
  // write failed; the reporter has been told. Like savefile, it first takes
  // in what another writer changed in the regatta file since this store read
  // or wrote it (asking where both changed the same key).
  // `source` names for the journal who changed what is flushed (a window's
  // caption); empty: the journal's own name for this program.
  bool flushfile(const QString& source = {});
  // Drops every change since the last flush.
  void ReturnToFlushFileData();
  // Flushes and writes the regatta file. False when a write failed.
  bool savefile();
  // Flushes and writes under a new name, which becomes the current file.
  bool savefileAs(const QString& NewFileName);
  // For a program told to stop (logout, shutdown): flushes, then keeps the
  // working copy for the next start to offer when it differs from the
  // regatta file, and marks it for removal when it holds nothing unsaved.
  // False when the flush failed; the working copy is kept as it was.
  bool endWithoutQuestions();

  int GetKeyID(QStringView key) const;
  QString Getkey(QStringView ID, QStringView key, int idx1 = 0, int idx2 = 0) const;
  void Setkey(QStringView ID, QStringView key, int idx1, int idx2, const QString& value);
  void Truncatekey(QStringView ID, QStringView key, int idx1, int idx2);
  // The writes of one section, leaving it as Setkey for each in turn would
  // (race_file_batch.cpp): each key's packed value is read once, changed
  // item by item and stored once, where Setkey rebuilds it for every item.
  void Setkeys(QStringView ID, std::span<const KeyWrite> writes);
  // Writes a key's whole value as it stands in a regatta file (escaped and
  // packed), as read from another regatta file. False, with nothing written,
  // for a key outside the catalogue.
  [[nodiscard]] bool SetRawKey(QStringView ID, QStringView key, const QString& rawValue);

  // The one-time format conversions run after every open.
  void UpdateRaceFile();
  void UpdateMeldungClassAndParticipation(QStringView ID);
  void updateMeldungCertificate(QStringView ID);

  // Record operations (race_file_records.cpp).

  // The next entry or group ID from the counters, with its (empty) section;
  // numbers are never reused.
  QString NewMeldungID();
  QString NewWertungsgruppeID();
  // Removes a section; for a group also every reference to it in other
  // groups ("includes", pick-up lists) and entries (assignments,
  // participation).
  void DeleteID(QStringView ID);
  void WertungsgruppeUmPlatzieren(QStringView IDGruppe, wertungsgruppenplatzierungAufgabe Aufgabe);
  // The group's start in race `wettfahrtnummer`: seconds (of the day, or
  // since the day-number origin when the race start holds a date), or -1
  // when the group's offset is not a time or the ID is empty.
  std::int64_t GetWertungsgruppenStartzeit(QStringView wertungsgruppenID, int wettfahrtnummer) const;
  // 0 when the group has no start offset, else 1 + the number of distinct
  // earlier offsets in that race.
  int GetStartGruppe(QStringView WertungsgruppenID, int wettfahrtnummer) const;
  void DeleteWettfahrtErgebnisse(int wettfahrtnummer);
  void CopyWettfahrtErgebnisse(int VONwettfahrtnummer, int NACHwettfahrtnummer);
  // The races the entry sails (for the group, when assigned to it), by label
  // or number, each followed by a blank.
  QString TeilnahmeUebersicht(QStringView MeldungsID, QStringView AnGruppenID) const;
  bool MeldungNimmtTeilanGruppeBeiWettfahrt(QStringView MeldungsID, QStringView AnGruppenID, int wf) const;
  // Appends GroupID + ";" and, recursively, every group it includes; a group
  // already listed is skipped, so cycles end.
  void AddGroupListingRecursive(QStringView GroupID, QString& listing) const;

  // Certificate operations (race_file_certificates.cpp).

  void SetRMSDataToID(const RMSdatatype& RMSdata, QStringView id);
  // The record SetRMSDataToID would have been given for what the entry holds
  // now: applied again it leaves every key as it is, save a stored date that
  // does not read (it becomes empty) and series items that are no plain
  // numbers ahead of a filled one (they become 0, see JoinSeriesItems).
  RMSdatatype GetRMSDataOfID(QStringView id) const;
  void SetIRCDataToID(const IRCdatatype& IRCdata, QStringView id);
  certificateType GetCertificateType(QStringView id) const;

  // The highest idx1 that has a segment in the stored value of a key: the
  // bound for counts read from the file.
  int lastStoredSegment(QStringView ID, QStringView key) const;

  int AnzWf() const { return i_AnzWf; }
  bool NurKlassenwertungen() const { return b_NurKlassenwertungen; }
  const QString& filename() const { return s_filename; }
  const QString& workfilename() const { return s_workfilename; }
  bool IsChanged() const { return b_filechanged; }
  bool IsChangedSinceLastFlush() const { return b_memorydatachanged; }

  // From now on every write is first told to `journal`, under the write-lock.
  void setJournal(std::shared_ptr<StoreJournal> journal);
  const std::shared_ptr<StoreJournal>& journal() const { return journal_; }
  // Changes the document as a whole (an undo, a restore): `edit` works on
  // it directly, and the change is unsaved like any other.
  void EditDocument(const std::function<void(IniDocument&)>& edit);

  // Read access to the whole document (section walks, raw values, dumps).
  const IniDocument& document() const { return MemIniFile; }
  // Where the store and the lists built on it report misuse.
  Reporter& reporter() const { return reporter_; }

  // Data derived from the document (a T built from the store), kept until
  // the document changes. The scoring engine keeps its decoded entries here,
  // so that every race and group of a result list decodes each entry once.
  template <typename T>
  std::shared_ptr<T> derived() const {
    if (derivedRevision_ != MemIniFile.revision()) {
      derived_.clear();
      derivedRevision_ = MemIniFile.revision();
    }
    std::shared_ptr<void>& slot = derived_[std::type_index(typeid(T))];
    if (!slot) {
      slot = std::make_shared<T>(*this);
    }
    return std::static_pointer_cast<T>(slot);
  }

 private:
  TData_RaceFile(QString programFolder, Reporter& reporter, Questioner* questioner);

  enum class Access { Get, Set, Truncate };
  // The catalogue row ID of a usable access, or 0 after reporting misuse.
  int checkedKeyId(QStringView ID, QStringView key, int idx1, int idx2, Access access) const;
  QString unescapedValue(QStringView ID, int keyId, QStringView fallback) const;
  // The text Setkey stores for `value`: without separators and control
  // characters at the ends, in the file's repertoire.
  QString itemToSet(const QString& value) const;
  // True, after reporting it, for the key that is only read.
  bool refusedReadOnly(QStringView key) const;
  void storeValue(QStringView ID, int keyId, const QString& value);
  void afterKeyChange(QStringView ID, QStringView key);
  struct PendingKey;  // one key of a Setkeys batch (race_file_batch.cpp)
  void storePendingKeys(QStringView ID, const std::vector<PendingKey>& pending);
  void afterPendingKeys(QStringView ID, const std::vector<PendingKey>& pending);
  void markChanged();
  void readCachedMasterData();
  QString freeNonameFile() const;
  bool askToUseWorkingCopy(const QString& firstLine) const;
  // Makes `bytes` the regatta in memory, the one sequence of every open and
  // reload: read from the working copy (its changes stay unsaved) or from the
  // regatta file, which then gets a fresh working copy (none when detached);
  // the cached master data follow and older formats are brought up to date.
  enum class LoadedFrom { RegattaFile, WorkingCopy };
  void loadDocument(const QByteArray& bytes, LoadedFrom from);
  bool writeWorkingCopy();
  // Writes `bytes` to `path` under the write-lock of `regattaFile`; without
  // bytes the regatta in memory, after taking in what another writer changed
  // in the regatta file meanwhile.
  std::optional<QString> writeLocked(const QString& regattaFile, const QString& path,
                                     const std::optional<QByteArray>& bytes = std::nullopt);
  // Compares the regatta file with what this store last read or wrote; what
  // another writer (`trg-cli --force`) changed there is taken into memory
  // where this store left it alone, and where both changed the same key the
  // questioner decides.
  void takeOtherWritersChanges();
  // Holds the open-lock of the current file (the desktop program's store).
  void holdOpenLock();
  void setFileNames(const QString& regattaFile);
  void rememberAsActual() const;
  QString nextFreeId(const QString& counterKey, const QString& prefix);
  void removeGroupReferences(const QString& groupId);
  void convertOlderClassAndParticipation(QStringView ID);

  IniDocument MemIniFile;
  QString s_programpath;
  QString s_filename;
  QString s_workfilename;
  bool b_filechanged = false;
  bool b_memorydatachanged = false;
  int i_AnzWf = 0;
  bool b_NurKlassenwertungen = false;
  Reporter& reporter_;
  Questioner* questioner_;  // null for a detached store, which never asks
  IniFile settings_;
  bool b_detached = false;
  bool b_keepWorkingCopy = false;
  QByteArray lastKnownFile_;  // the regatta file as this store last read or wrote it
  std::shared_ptr<StoreJournal> journal_;
  std::optional<QByteArray> journalBase_;   // the bytes loaded, until a write of them is journaled
  QString changeSource_;                    // flushfile's source, for the write under way
  std::unique_ptr<RegattaLock> openLock_;   // the desktop program's, while it has the file open
  std::unique_ptr<RegattaLock> writeLock_;  // a detached store's, opened for a change
  mutable std::unordered_map<std::type_index, std::shared_ptr<void>> derived_;
  mutable std::uint64_t derivedRevision_ = 0;
};

// `path` with its extension (if any) replaced by `extension` (with the dot).
QString ChangeFileExt(const QString& path, const QString& extension);

// Whether a file name given to the program (on its command line, or handed
// over to the running program) asks for a new regatta when it is missing.
bool NamesNewRegatta(const QString& argument);
// The question asked before a new regatta is started under `name`.
QString NewRegattaQuestion(const QString& name);

}  // namespace trg::core
