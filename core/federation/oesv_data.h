// The federation's data objects and their lists, and the readers that turn
// the service's answer documents into them. Every reader takes any text and
// gives a result code; nothing it is fed crashes it.
#pragma once

#include <QDate>
#include <QString>

#include <cstdint>
#include <vector>

namespace trg::core {

// The connector's result codes.
enum OesvResult : int {
  kOesvOk = 0,
  kOesvNoAnswer = 1,       // no answer, or (sending) not accepted or not sent
  kOesvUnreadable = 3,     // the answer is not the expected XML
  kOesvLoginError = 4,     // "LOGIN ERROR"
  kOesvParameterError = 5  // "PARAMETER ERROR": a search text too short
};

struct Coesv_KlasseDO {
  QString KL_KLKBez;
  QString KL_Bez;
  int KL_LKader = 0;
  int KL_Oly = 99;
  int KL_Crew = 0;
  int KL_Jugend = 0;
};

struct Coesv_YardStickDO {
  QString YS_Klasse;
  int YS_Tiefwasser = 0;
  int YS_NeusiedlerSee = 0;
};

struct Coesv_RegattaDO {
  int RH_No = 0;
  QString RH_Bezeichnung;
  QString RH_YCKBez;
  QDate RH_DatVon;  // invalid: "date 0", the answer held no yyyy-mm-dd
  QDate RH_DatBis;
  QString RH_KLKBez;
  QString RH_Type;
};

struct Coesv_ClubDO {
  int AD_AdrId = 0;
  QString YC_YCKBez;
  int YC_LVKBez = 0;
  QString AD_Nachname;
  QString AD_Vorname;
  QString YC_Revier;
};

struct Coesv_MitgliedDO {
  std::int64_t AD_AdrID = 0;
  QString AD_Anrede;
  QString AD_Nachname;
  QString AD_Vorname;
  QDate AD_Geburtsd;
  QString ADYC_YCKBez;
  QString YC_ID;
  QString MA_Geschlecht;
  QString AD_LandId;
};

// A list that owns its data objects, in the order they were added.
template <class T>
class CListLinkedSimple {
 public:
  using value_type = T;
  void add(T data) { items_.push_back(std::move(data)); }
  void clear() { items_.clear(); }
  bool isEmpty() const { return items_.empty(); }
  std::size_t size() const { return items_.size(); }
  const T& first() const { return items_.front(); }
  const T& operator[](std::size_t i) const { return items_[i]; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::vector<T> items_;
};

using Coesv_KlassenListe = CListLinkedSimple<Coesv_KlasseDO>;
using Coesv_YardStickListe = CListLinkedSimple<Coesv_YardStickDO>;
using Coesv_RegattaListe = CListLinkedSimple<Coesv_RegattaDO>;
using Coesv_ClubListe = CListLinkedSimple<Coesv_ClubDO>;
using Coesv_MitgliedListe = CListLinkedSimple<Coesv_MitgliedDO>;

// The readers of the answer documents: kOesvOk with one object per item
// ("Klasse", "Yardstick", "Regatta", "Club", "Person") appended to the list
// in document order, or kOesvUnreadable when the text is no XML document
// with the expected root (the list then holds what it held before). A
// missing child element reads as empty text or 0; elements beyond the
// known ones are ignored. The class name is read from "KL_Bez", or from
// "KL_BEZ" when only that is there.
int ReadKlassen(const QString& document, Coesv_KlassenListe& list);
int ReadYardsticks(const QString& document, Coesv_YardStickListe& list);
int ReadRegatten(const QString& document, Coesv_RegattaListe& list);
int ReadClubs(const QString& document, Coesv_ClubListe& list);
int ReadPersonen(const QString& document, Coesv_MitgliedListe& list);

// A "yyyy-mm-dd" text as a date; anything else gives an invalid date.
QDate ReadOesvDate(const QString& text);

}  // namespace trg::core
