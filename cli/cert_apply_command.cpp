// trg-cli cert-apply: gives an entry the ORC certificate a search of a
// certificate file finds, as the entry window's "Apply" does
// (core/certificates/certificate_search); saved at once. cert-refresh then
// keeps it current.
#include "cli/commands.h"
#include "core/certificates/certificate_search.h"

namespace trg::cli {
namespace {

// simplified() collapses the gaps that empty fields leave into single spaces.
QString hitText(const core::RMSSearchHit& hit) {
  const core::RMSResultRow row = core::RMSResultRowOf(hit);
  return QStringLiteral("%1 line %2: %3 %4 %5 %6 %7 %8")
      .arg(row.file, QString::number(hit.line), row.nation, row.fileId, row.certNo, row.sailNumber, row.boatName,
           row.date)
      .simplified();
}

}  // namespace

int runCertApply(const Invocation& invocation) {
  const QString path = requireArgument(invocation, 0, "FILE");
  const QString id = requireArgument(invocation, 1, "ID");
  const QString rmsFile = requireArgument(invocation, 2, "RMSFILE");
  const core::RMSSearchCriteria criteria{invocation.nat,  invocation.fileId, invocation.certNo,
                                         invocation.sail, invocation.name,   invocation.boatClass};
  // Joining all the search fields tests at once that at least one of them holds non-blank text.
  if ((criteria.nat + criteria.fileId + criteria.certNo + criteria.sailNo + criteria.name + criteria.boatClass)
          .trimmed()
          .isEmpty()) {
    throw CommandError(kExitUsage, QStringLiteral("name the certificate: --cert-no NO (or --file-id ID, with --nat "
                                                  "NAT), --sail SAILNO, --name NAME or --class CLASS"));
  }
  // The certificate file is read before the regatta is opened, so a file that cannot be read
  // changes nothing.
  const std::vector<core::RMSFileText> texts = requireRmsFiles({rmsFile});
  const core::CertificateChoice choice = core::ChooseCertificate(core::SearchRMSTexts({rmsFile}, texts, criteria));
  // Without a single choice, both zero candidates and several candidates end as usage errors.
  // Several candidates are first listed on standard error, one line each.
  if (!choice.chosen) {
    if (choice.candidates.empty()) {
      throw CommandError(kExitUsage, QStringLiteral("no certificate of %1 fits; nothing was changed").arg(rmsFile));
    }
    for (const core::RMSSearchHit& hit : choice.candidates) {
      printErrorLine(u"trg-cli cert-apply: candidate "_qs + hitText(hit));
    }
    throw CommandError(kExitUsage, QStringLiteral("%1 certificates fit; name one with --cert-no or --file-id; nothing "
                                                  "was changed")
                                       .arg(choice.candidates.size()));
  }
  // A faulty certificate line is refused before the regatta is opened for writing.
  if (const std::optional<QString> fault = core::RMSLineFault(choice.chosen->raw)) {
    throw CommandError(kExitUsage, QStringLiteral("%1 line %2: %3; nothing was changed")
                                       .arg(rmsFile, QString::number(choice.chosen->line), *fault));
  }
  const auto store = openForWriting(invocation, path);
  // The entry must already exist under the prefix "M ".
  const QString entry = existingRecord(*store, id, u"M ");
  // The certificate is applied and the regatta saved at once; the printed line pairs the boat with
  // the hit that was applied.
  core::ApplyRMSLine(*store, entry, choice.chosen->raw);
  saveOrFail(*store);
  printLine(boatText(*store, entry) + QStringLiteral(": ") + hitText(*choice.chosen));
  return kExitOk;
}

}  // namespace trg::cli
