// Answers are read with QDomDocument: they are small (the transfer bounds
// them) and their items are flat lists of text elements.
#include "core/federation/oesv_data.h"

#include "core/base/xml_limits.h"

#include <QDomDocument>
#include <QDomElement>
#include <QRegularExpression>

#include <climits>
#include <functional>

namespace trg::core {
namespace {

// Wraps one item element of an answer; children are looked up by exact, case-sensitive tag name,
// and the first child of that name wins.
class Item {
 public:
  explicit Item(const QDomElement& element) : element_(element) {}
  // A missing child is a null element whose text is empty, so an absent child and an empty one
  // read the same here; has() tells them apart.
  QString text(const QString& name) const { return element_.firstChildElement(name).text(); }
  // The integer of a child; 0 when it is absent or no whole number.
  std::int64_t number(const QString& name) const {
    bool ok = false;
    // The text is trimmed first, so " 42 " gives 42; "4.5", "abc", empty text or a number beyond
    // 64 bits fail the conversion and give 0.
    const std::int64_t value = text(name).trimmed().toLongLong(&ok);
    return ok ? value : 0;
  }
  int integer(const QString& name) const {
    const std::int64_t value = number(name);
    // A value outside int falls to 0 rather than being truncated: 3000000000 fits the 64-bit read
    // but gives 0 here, while -5 stays -5.
    return value >= INT_MIN && value <= INT_MAX ? static_cast<int>(value) : 0;
  }
  bool has(const QString& name) const { return !element_.firstChildElement(name).isNull(); }

 private:
  QDomElement element_;
};

// Nothing is appended until the whole text has passed the limit check, parsed and shown the
// expected root, so an unreadable answer adds nothing; clearing the list is left to the caller.
template <class T>
int readItems(const QString& document, const QString& root, const QString& itemName, CListLinkedSimple<T>& list,
              const std::function<T(const Item&)>& read) {
  QDomDocument dom;
  // The limit check runs before setContent, so text that fails it never reaches the parser; a true
  // result from CheckXmlLimits counts as unreadable.
  if (CheckXmlLimits(QStringView(document)) || !dom.setContent(document) || dom.documentElement().tagName() != root) {
    return kOesvUnreadable;
  }
  // Only direct children of the root with the item name are read, in document order; a root
  // without such items gives kOesvOk with nothing added.
  for (QDomElement e = dom.documentElement().firstChildElement(itemName); !e.isNull();
       e = e.nextSiblingElement(itemName)) {
    list.add(read(Item(e)));
  }
  return kOesvOk;
}

}  // namespace

QDate ReadOesvDate(const QString& text) {
  // Anchored, with exactly four, two and two digits: a one-digit month, a trailing time or another
  // separator gives no match.
  static const QRegularExpression pattern(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
  const QRegularExpressionMatch match = pattern.match(text.trimmed());
  if (!match.hasMatch()) {
    return {};
  }
  // Digits that pass the pattern can still name no date, such as month 13 or day 00; QDate then
  // stays invalid, as with no match.
  return QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
}

int ReadKlassen(const QString& document, Coesv_KlassenListe& list) {
  return readItems<Coesv_KlasseDO>(
      document, QStringLiteral("Klassen"), QStringLiteral("Klasse"), list, [](const Item& item) {
        Coesv_KlasseDO data;
        data.KL_KLKBez = item.text(QStringLiteral("KL_KLKBez"));
        // KL_Bez wins whenever the element exists, even with empty text; only its absence falls
        // back to the upper-case spelling.
        data.KL_Bez = item.has(QStringLiteral("KL_Bez")) ? item.text(QStringLiteral("KL_Bez"))
                                                         : item.text(QStringLiteral("KL_BEZ"));
        data.KL_LKader = item.integer(QStringLiteral("KL_LKader"));
        // integer() gives 0 for a missing value, so the struct's default of 99 is replaced by 0
        // when the answer lacks KL_Oly.
        data.KL_Oly = item.integer(QStringLiteral("KL_Oly"));
        data.KL_Crew = item.integer(QStringLiteral("KL_Crew"));
        data.KL_Jugend = item.integer(QStringLiteral("KL_Jugend"));
        return data;
      });
}

int ReadYardsticks(const QString& document, Coesv_YardStickListe& list) {
  return readItems<Coesv_YardStickDO>(document, QStringLiteral("Klassen"), QStringLiteral("Yardstick"), list,
                                      [](const Item& item) {
                                        Coesv_YardStickDO data;
                                        data.YS_Klasse = item.text(QStringLiteral("YS_Klasse"));
                                        data.YS_Tiefwasser = item.integer(QStringLiteral("YS_Tiefwasser"));
                                        // Looked up as "YS_Neusiedlersee" with a lower-case s; tag
                                        // names match case-sensitively.
                                        data.YS_NeusiedlerSee = item.integer(QStringLiteral("YS_Neusiedlersee"));
                                        return data;
                                      });
}

int ReadRegatten(const QString& document, Coesv_RegattaListe& list) {
  return readItems<Coesv_RegattaDO>(document, QStringLiteral("Regatten"), QStringLiteral("Regatta"), list,
                                    [](const Item& item) {
                                      Coesv_RegattaDO data;
                                      data.RH_No = item.integer(QStringLiteral("RH_No"));
                                      data.RH_Bezeichnung = item.text(QStringLiteral("RH_Bezeichnung"));
                                      data.RH_YCKBez = item.text(QStringLiteral("RH_YCKBez"));
                                      // The tags end in lower-case "von" and "bis"; text not in
                                      // yyyy-mm-dd form leaves the date invalid.
                                      data.RH_DatVon = ReadOesvDate(item.text(QStringLiteral("RH_Datvon")));
                                      data.RH_DatBis = ReadOesvDate(item.text(QStringLiteral("RH_Datbis")));
                                      data.RH_KLKBez = item.text(QStringLiteral("RH_KLKBez"));
                                      data.RH_Type = item.text(QStringLiteral("RH_Type"));
                                      return data;
                                    });
}

int ReadClubs(const QString& document, Coesv_ClubListe& list) {
  return readItems<Coesv_ClubDO>(document, QStringLiteral("Clubs"), QStringLiteral("Club"), list, [](const Item& item) {
    Coesv_ClubDO data;
    data.AD_AdrId = item.integer(QStringLiteral("AD_AdrId"));
    data.YC_YCKBez = item.text(QStringLiteral("YC_YCKBez"));
    data.YC_LVKBez = item.integer(QStringLiteral("YC_LVKbez"));
    data.AD_Nachname = item.text(QStringLiteral("AD_Nachname"));
    data.AD_Vorname = item.text(QStringLiteral("AD_Vorname"));
    data.YC_Revier = item.text(QStringLiteral("YC_Revier"));
    return data;
  });
}

int ReadPersonen(const QString& document, Coesv_MitgliedListe& list) {
  return readItems<Coesv_MitgliedDO>(document, QStringLiteral("Personen"), QStringLiteral("Person"), list,
                                     [](const Item& item) {
                                       Coesv_MitgliedDO data;
                                       // The member ID uses the 64-bit number(), unlike the int
                                       // IDs of the other readers, so large IDs are kept whole.
                                       data.AD_AdrID = item.number(QStringLiteral("AD_AdrID"));
                                       data.AD_Anrede = item.text(QStringLiteral("AD_Anrede"));
                                       data.AD_Nachname = item.text(QStringLiteral("AD_Nachname"));
                                       data.AD_Vorname = item.text(QStringLiteral("AD_Vorname"));
                                       data.AD_Geburtsd = ReadOesvDate(item.text(QStringLiteral("AD_Geburtsdatum")));
                                       data.ADYC_YCKBez = item.text(QStringLiteral("ADYC_YCKBez"));
                                       data.YC_ID = item.text(QStringLiteral("YC_Id"));
                                       data.MA_Geschlecht = item.text(QStringLiteral("MA_Geschlecht"));
                                       data.AD_LandId = item.text(QStringLiteral("AD_LandId"));
                                       return data;
                                     });
}

}  // namespace trg::core
