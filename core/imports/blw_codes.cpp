// The engine gives every DNF-like code (DNS, OCS, DSQ ...) the DNF points,
// the boats of the series + 1, or with "DNCA9" the boats that came to the
// start + 1, and DNC the boats of the series + 1. A file's code whose method
// gives exactly that keeps its own name, so that its discard rule (DNE and
// DGM are never discarded) and its text stay; any other gives redress with
// the points its method gives.
#include "core/imports/blw_codes.h"

#include "core/scoring/race_calculation_types.h"

namespace trg::core {

namespace {

// Bounds both "Score like" chains and parent-system walks, so that a cycle ends in an error or a
// fallback.
constexpr int kMaxLikeDepth = 16;

// An exact, case-sensitive lookup: "dnf" does not count.
bool dnfLike(QStringView code) {
  static const QStringList codes{QStringLiteral("DNF"), QStringLiteral("DNS"), QStringLiteral("OCS"),
                                 QStringLiteral("DSQ"), QStringLiteral("UFD"), QStringLiteral("DNE"),
                                 QStringLiteral("DGM"), QStringLiteral("BFD"), QStringLiteral("RAF"),
                                 QStringLiteral("RET"), QStringLiteral("NSC")};
  return codes.contains(code);
}

// Only whether the engine reads the code matters; the decoded status is discarded.
bool engineCode(QStringView code) {
  BoatStatus status{};
  return ReadResultCode(code, status);
}

// A comma is read as the decimal point: " 2,5 " gives 2.5; an empty or non-numeric text gives
// nullopt.
std::optional<double> number(QStringView text) {
  bool ok = false;
  const double value = text.trimmed().toString().replace(u',', u'.').toDouble(&ok);
  return ok ? std::optional<double>(value) : std::nullopt;
}

BlwCodeMapping make(BlwCodeKind kind, const QString& code, BlwPointsBase base = BlwPointsBase::None, double value = 0) {
  BlwCodeMapping mapping;
  mapping.kind = kind;
  mapping.code = code;
  mapping.base = base;
  mapping.value = value;
  return mapping;
}

BlwCodeMapping asCode(QStringView code) { return make(BlwCodeKind::Code, code.toString()); }

// The mapping of a method with a "+ n" base: the engine's own code when it
// scores the same, else redress.
BlwCodeMapping plusPoints(QStringView code, BlwPointsBase base, double n, bool dnfByStarters) {
  // Only "+ 1" can match the engine. DNC with series + 1 stays DNC; DNS with race + 1 stays DNS
  // only when DNF itself is scored by starters; DNS with series + 2 becomes RDG, base Series,
  // value 2.
  const bool one = n == 1;
  if (one && code == u"DNC" && base == BlwPointsBase::Series) {
    return asCode(code);
  }
  const BlwPointsBase dnfBase = dnfByStarters ? BlwPointsBase::Race : BlwPointsBase::Series;
  if (one && dnfLike(code) && base == dnfBase) {
    return asCode(code);
  }
  return make(BlwCodeKind::Points, QStringLiteral("RDG"), base, n);
}

BlwCodeMapped mapDefined(const QMap<QString, BlwCode>& codes, const BlwCode& def, bool dnfByStarters, int depth);

BlwCodeMapped mapCode(const QMap<QString, BlwCode>& codes, QStringView code, bool dnfByStarters, int depth) {
  // `depth` counts "Score like" hops, so a chain of more than 16 is reported as a circle.
  if (depth > kMaxLikeDepth) {
    return {std::nullopt, QStringLiteral("code %1 is scored like itself in a circle").arg(code)};
  }
  // A code the file defines is mapped by its definition even when the engine knows the same name.
  if (const auto def = codes.constFind(code.toString()); def != codes.cend()) {
    return mapDefined(codes, *def, dnfByStarters, depth);
  }
  if (engineCode(code)) {
    BlwCodeMapping mapping = asCode(code);
    mapping.method = QStringLiteral("(not defined in the file)");
    return {mapping, {}};
  }
  // Sailwave's own redress codes, when a file leaves them out.
  if (code == u"RDGa") {
    return {make(BlwCodeKind::AverageAll, QStringLiteral("RDG")), {}};
  }
  if (code == u"RDGb") {
    return {make(BlwCodeKind::AverageBefore, QStringLiteral("RDG")), {}};
  }
  return {std::nullopt, QStringLiteral("result code \"%1\" is neither defined in the file nor known here").arg(code)};
}

BlwCodeMapped mapDefined(const QMap<QString, BlwCode>& codes, const BlwCode& def, bool dnfByStarters, int depth) {
  const QString& method = def.method;
  const std::optional<double> n = number(def.value);
  BlwCodeMapped mapped;
  if (method.compare(u"Score like", Qt::CaseInsensitive) == 0) {
    mapped = mapCode(codes, def.value, dnfByStarters, depth + 1);
    // The defined code keeps its name only when both it and its target are DNF-like codes that map
    // to an engine code.
    if (mapped.mapping && mapped.mapping->kind == BlwCodeKind::Code && dnfLike(def.code) &&
        dnfLike(mapped.mapping->code)) {
      mapped.mapping->code = def.code;  // DSQ scored like DNF stays a DSQ
    }
  } else if (method.startsWith(u"Average (before", Qt::CaseInsensitive)) {
    mapped.mapping = make(BlwCodeKind::AverageBefore, QStringLiteral("RDG"));
  } else if (method.startsWith(u"Average", Qt::CaseInsensitive)) {
    mapped.mapping = make(BlwCodeKind::AverageAll, QStringLiteral("RDG"));
  } else if (method.compare(u"Set points by hand", Qt::CaseInsensitive) == 0) {
    mapped.mapping = make(BlwCodeKind::Points, QStringLiteral("RDG"), BlwPointsBase::ByHand);
  } else if (method.startsWith(u"Boats in series +", Qt::CaseInsensitive)) {
    // Unlike the fixed methods below, an unreadable number here counts as 0 and so gives redress
    // with value 0.
    mapped.mapping = plusPoints(def.code, BlwPointsBase::Series, n.value_or(0), dnfByStarters);
  } else if (method.startsWith(u"Boats in race +", Qt::CaseInsensitive)) {
    mapped.mapping = plusPoints(def.code, BlwPointsBase::Race, n.value_or(0), dnfByStarters);
  } else if (method.startsWith(u"Finishers +", Qt::CaseInsensitive)) {
    mapped.mapping = plusPoints(def.code, BlwPointsBase::Finishers, n.value_or(0), dnfByStarters);
  } else if (method.startsWith(u"Fixed points", Qt::CaseInsensitive) && n) {
    mapped.mapping = make(BlwCodeKind::Points, QStringLiteral("RDG"), BlwPointsBase::None, *n);
  } else if (method.startsWith(u"Fixed penalty", Qt::CaseInsensitive) && n) {
    mapped.mapping = make(BlwCodeKind::PointsPenalty, QStringLiteral("DPI"), BlwPointsBase::None, *n);
  } else if (method.startsWith(u"Percentage penalty", Qt::CaseInsensitive) && n) {
    mapped.mapping = make(BlwCodeKind::PercentPenalty,
                          def.code == u"ZFP" ? QStringLiteral("ZFP") : QStringLiteral("SCP"), BlwPointsBase::None, *n);
  } else {
    return {std::nullopt, QStringLiteral("code %1 has a scoring method not known here: \"%2\"").arg(def.code, method)};
  }
  // Only the outermost definition sets the flags and the method text, so a "Score like" target's
  // own flags are not used; "Boats in series +" with value "1" shows as "Boats in series + 1".
  if (mapped.mapping && depth == 0) {
    mapped.mapping->discardable = def.discardable;
    mapped.mapping->cameToStart = def.cameToStart;
    mapped.mapping->method = def.value.isEmpty() ? method : method + u' ' + def.value;
  }
  return mapped;
}

}  // namespace

// Walks up from `system` to the first system that has codes of its own and does not follow its
// parent; a missing or self-referring parent, a null system or 16 steps end the walk with the root
// system's codes, or none.
QMap<QString, BlwCode> BlwCodesFor(const BlwSeries& series, const BlwScoringSystem* system) {
  const BlwScoringSystem* root = series.rootSystem();
  for (int depth = 0; system != nullptr && depth < kMaxLikeDepth; ++depth) {
    if (!system->codes.isEmpty() && !system->followCodes) {
      return system->codes;
    }
    const auto parent = series.systems.constFind(system->parent);
    system = parent == series.systems.cend() || &*parent == system ? nullptr : &*parent;
  }
  return root != nullptr ? root->codes : QMap<QString, BlwCode>{};
}

// Follows "Score like" from DNF and is true only when the chain ends in "Boats in race +"; a DNF
// that is not defined, or a chain longer than 16, gives false.
bool BlwDnfByStarters(const QMap<QString, BlwCode>& codes) {
  QString code = QStringLiteral("DNF");
  for (int depth = 0; depth < kMaxLikeDepth; ++depth) {
    const auto def = codes.constFind(code);
    if (def == codes.cend()) {
      return false;
    }
    if (def->method.compare(u"Score like", Qt::CaseInsensitive) != 0) {
      return def->method.startsWith(u"Boats in race +", Qt::CaseInsensitive);
    }
    code = def->value;
  }
  return false;
}

// Trims the code and starts at depth 0, the only depth at which the definition's flags and method
// text are set.
BlwCodeMapped MapBlwCode(const QMap<QString, BlwCode>& codes, QStringView code, bool dnfByStarters) {
  return mapCode(codes, code.trimmed(), dnfByStarters, 0);
}

}  // namespace trg::core
